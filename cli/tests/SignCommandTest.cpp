#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/tests/CliRun.h"
#include "content/tests/SectionFixture.h"
#include "content/tests/TestDatabase.h"

namespace qorvane::cli::testing {
namespace {

const std::string kAriesIq =
    "    智商： 80。学东西靠动手，说明书往往最后才看，宁可在一次次试错里自己摸出门道。"
    "脑子转得快，时间越紧越清醒，限时的题目反而做得最好。毛病是常把冒出来的第一个念头当成答案，把题目从头读到尾再动笔，失分会少很多。";

// The program copied beside a BrelmFile.dll made by the test, whose texts
// the expectations below write out.
class SignCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy_file(QORVANE_CLI, directory_.path() / "qorvane-cli");
    qorvane::testing::MakeSectionFixture(directory_.path());
    options_.executable = (directory_.path() / "qorvane-cli").string();
  }
  CliResult Run(const std::vector<std::string>& args) const { return RunCli(args, options_); }

  qorvane::testing::TempDir directory_;
  CliRunOptions options_;
};

TEST_F(SignCommand, PrintsTheFullReportLineForLine) {
  const CliResult result = Run({"sign", "白羊座"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(Lines(result.out), (std::vector<std::string>{
                                   "您的星座为白羊座,经系统分析如下:", "", "星座运程:", kAriesIq,
                                   "", "情商分析:", "白羊座的情商",
                                   "", "星座实力:", "白羊座的实力",
                                   "", "星座名人:", "白羊座的名人甲", "白羊座的名人乙",
                                   "", "身体保健:", "",  // no row for the sign
                                   "", "五大建议:", "白羊座的五条建议",
                                   "", "星座缺陷:", "白羊座的缺陷"}));
}

// Each code reads its own table, under the short header.
TEST_F(SignCommand, PrintsOneSectionUnderTheShortHeader) {
  const struct {
    const char* code;
    std::vector<std::string> text;
  } cases[] = {
      {"0", {"白羊座的情商"}},
      {"1", {"白羊座的实力"}},
      {"2", {"白羊座的名人甲", "白羊座的名人乙"}},
      {"3", {""}},
      {"4", {"白羊座的五条建议"}},
      {"6", {"白羊座的缺陷"}},
  };
  for (const auto& c : cases) {
    const CliResult result = Run({"sign", "白羊座", "--section", c.code});
    EXPECT_EQ(result.status, 0) << c.code;
    std::vector<std::string> expected{"您的星座为白羊座...", ""};
    expected.insert(expected.end(), c.text.begin(), c.text.end());
    EXPECT_EQ(Lines(result.out), expected) << c.code;
  }
}

// A sign written by its short, older or English name gets the same report
// as by its own name.
TEST_F(SignCommand, TakesTheSignByEachOfItsNames) {
  const CliResult expected = Run({"sign", "白羊座"});
  ASSERT_EQ(expected.status, 0);
  for (const char* name : {"白羊", "牡羊座", "牡羊", "Aries", "ARIES", "aries", " 白羊 "}) {
    const CliResult result = Run({"sign", name});
    EXPECT_EQ(result.status, 0) << name;
    EXPECT_EQ(result.out, expected.out) << name;
  }
  EXPECT_EQ(Lines(Run({"sign", "Sagittarius", "--section", "0"}).out).front(), "您的星座为射手座...");
  EXPECT_EQ(Lines(Run({"sign", "人马座", "--section", "0"}).out).front(), "您的星座为射手座...");
}

}  // namespace
}  // namespace qorvane::cli::testing

// dream: the dream book on the command line, over a dream.dll made by the test.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/tests/CliRun.h"
#include "content/tests/TestDatabase.h"
#include "dreambook/tests/DreamFixture.h"

namespace qorvane::cli::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;
using Lines_ = std::vector<std::string>;

// The program copied beside the fixture book (dreambook/tests/DreamFixture.h).
class DreamCommand : public ::testing::Test {
 protected:
  // Copies the program into a temporary directory and builds the fixture dream book beside it, so
  // every run reads that book.
  void SetUp() override {
    std::filesystem::copy_file(QORVANE_CLI, directory_.path() / "qorvane-cli");
    qorvane::testing::MakeDreamFixture(directory_.path());
    options_.executable = (directory_.path() / "qorvane-cli").string();
  }
  // Every test runs through here so the copied executable beside the fixture is used.
  CliResult Run(const std::vector<std::string>& args) const { return RunCli(args, options_); }

  qorvane::testing::TempDir directory_;
  CliRunOptions options_;
};

TEST_F(DreamCommand, PrintsEachMatchingDreamWithItsReadingBestFirst) {
  const CliResult result = Run({"dream", "蛇"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  // Two matches of three lines each, with one empty line between them and none after the last; 梦见蛇
  // comes before 梦见被蛇追.
  EXPECT_EQ(Lines(result.out), (Lines_{"梦见蛇", "梦见蛇的解说。", "蛇在梦里出现。", "",
                                       "梦见被蛇追", "梦见被蛇追的解说。", "被蛇追在梦里出现。"}));
}

TEST_F(DreamCommand, FindsByKeywordAndByPinyinInEitherCase) {
  // Cases cover a Chinese keyword, Latin letters in lower, mixed and upper case, and a word padded
  // with spaces; the expected titles are compared in order.
  const struct {
    const char* word;
    Lines_ titles;
  } cases[] = {
      {"牙齿", {"梦见掉牙"}},
      {"yc", {"梦见掉牙"}},
      {"She", {"梦见蛇", "梦见被蛇追"}},
      {"YS", {"梦见钥匙", "梦见下雨"}},
      {" ktv ", {"梦见KTV"}},
  };
  for (const auto& c : cases) {
    const CliResult result = Run({"dream", c.word});
    EXPECT_EQ(result.status, 0) << c.word;
    Lines_ titles;
    for (const std::string& line : Lines(result.out)) {
      // A title is any line starting with 梦见 that does not end with 。, which separates titles from
      // reading lines in this fixture.
      if (line.starts_with("梦见") && !line.ends_with("。")) titles.push_back(line);
    }
    EXPECT_EQ(titles, c.titles) << c.word;
  }
}

TEST_F(DreamCommand, NothingFoundEndsWithStatusOneAndSaysSo) {
  // Neither a Chinese word nor a Latin one with no match may print to standard output, and the
  // error line is compared whole.
  for (const char* word : {"飞机", "zzq"}) {
    const CliResult result = Run({"dream", word});
    EXPECT_EQ(result.status, 1) << word;
    EXPECT_EQ(result.out, "") << word;
    EXPECT_EQ(result.err, std::string("qorvane-cli dream: no dream found for '") + word + "'\n");
  }
}

TEST_F(DreamCommand, ListsTheCategoriesAndTheTitlesOfOne) {
  const CliResult categories = Run({"dream", "--list"});
  EXPECT_EQ(categories.status, 0);
  // All seven categories, in this order.
  EXPECT_EQ(Lines(categories.out), (Lines_{"人物", "动物", "植物", "物品", "活动", "生活", "自然"}));
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"dream", "--list", "动物"}, {"dream", "动物", "--list"}}) {
    const CliResult titles = Run(args);
    EXPECT_EQ(titles.status, 0);
    EXPECT_EQ(Lines(titles.out), (Lines_{"梦见被蛇追", "梦见狗", "梦见猫", "梦见蛇"}));
  }
}

// A category the book does not have is a usage error that names those it has.
TEST_F(DreamCommand, AnUnknownCategoryIsAUsageError) {
  // 鬼神 is not among the fixture's categories, so this is a usage error with status 2.
  const CliResult result = Run({"dream", "--list", "鬼神"});
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_THAT(result.err, StartsWith("qorvane-cli dream: unknown category '鬼神': use one of 人物 动物 植物 物品 "
                                     "活动 生活 自然\n"));
  EXPECT_THAT(result.err, HasSubstr("Try 'qorvane-cli dream --help'."));
}

// A dream.dll from before the dream book, or none at all: status 1, with the
// file named.
TEST(DreamCommandWithoutTheBook, FailsWithStatusOneNamingTheFile) {
  qorvane::testing::TempDir directory;
  std::filesystem::copy_file(QORVANE_CLI, directory.path() / "qorvane-cli");
  CliRunOptions options;
  options.executable = (directory.path() / "qorvane-cli").string();
  const std::string file = (std::filesystem::canonical(directory.path()) / "dream.dll").string();
  // First with no dream.dll at all, then with a database holding only a shouji table; both must
  // give the same failure.
  for (bool withOldFile : {false, true}) {
    if (withOldFile) {
      qorvane::testing::MakeDatabase(directory.path() / "dream.dll",
                                     "create table shouji(num text, title text, jx text, content text);");
    }
    // Both a search and --list need the book, so both fail the same way.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"dream", "蛇"}, {"dream", "--list"}}) {
      const CliResult result = RunCli(args, options);
      EXPECT_EQ(result.status, 1) << args.back();
      EXPECT_EQ(result.out, "");
      EXPECT_THAT(result.err, StartsWith("qorvane-cli dream: 内容文件 dream.dll 无法读取，请重新安装 Qorvane。\n"
                                         "qorvane-cli dream: " + file + ": "));
    }
  }
}

}  // namespace
}  // namespace qorvane::cli::testing

/*
 * Tests the `terms` command through RunCli. With a year it must print 24 lines, one per term, from
 * 小寒 in January to 冬至 in December. Default lines give date, weekday and time; `--tsv` gives
 * tab-separated date, time and name. Without a year it lists the current local year.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "cli/tests/CliRun.h"

namespace qorvane::cli::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::SizeIs;

TEST(TermsCommand, ListsTheTwentyFourTermsOfAYearWithTheirBeijingTimes) {
  const CliResult result = RunCli({"terms", "2026"});
  ASSERT_EQ(result.status, 0);
  const std::vector<std::string> lines = Lines(result.out);
  ASSERT_THAT(lines, SizeIs(24));
  EXPECT_EQ(lines.front(), "小寒：2026-01-05 星期一 16:23");
  // Index 5 is the sixth term counted from 小寒, which is 春分.
  EXPECT_EQ(lines[5], "春分：2026-03-20 星期五 22:46");
  EXPECT_EQ(lines.back(), "冬至：2026-12-22 星期二 04:50");
}

TEST(TermsCommand, TsvGivesDateTimeAndName) {
  const CliResult result = RunCli({"terms", "--tsv", "2200"});
  ASSERT_EQ(result.status, 0);
  const std::vector<std::string> lines = Lines(result.out);
  ASSERT_THAT(lines, SizeIs(24));
  // A far year checks that the calculation holds outside the present century.
  EXPECT_EQ(lines.front(), "2200-01-05\t22:00\t小寒");
  EXPECT_EQ(lines.back(), "2200-12-22\t10:26\t冬至");
}

TEST(TermsCommand, WithoutAYearListsThisYear) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // The expected year is read from the local calendar, as the command is expected to use when no
  // year is given.
  localtime_r(&now, &local);
  const std::vector<std::string> lines = Lines(RunCli({"terms", "--tsv"}).out);
  ASSERT_THAT(lines, SizeIs(24));
  EXPECT_EQ(lines.front().substr(0, 4), std::to_string(local.tm_year + 1900));
}

}  // namespace
}  // namespace qorvane::cli::testing

// chart: the traditional boy-or-girl chart as a table, as tab-separated cells
// and as one answer, and the command lines it refuses.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/BoyGirlChart.h"
#include "cli/tests/CliRun.h"

namespace qorvane::cli::testing {
namespace {

using ::testing::HasSubstr;

// A word of a printed line and the terminal column where it starts. The chart
// holds ASCII and CJK characters only: a multi-byte character is two columns.
struct Word {
  std::string text;
  int column;
  int width;
};

std::vector<Word> Words(const std::string& line) {
  std::vector<Word> words;
  int column = 0;
  for (std::size_t i = 0; i < line.size();) {
    const auto lead = static_cast<unsigned char>(line[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    const int width = lead < 0x80 ? 1 : 2;
    if (line[i] == ' ') {
      column += 1;
      i += 1;
      continue;
    }
    if (words.empty() || words.back().column + words.back().width != column) words.push_back({"", column, 0});
    words.back().text += line.substr(i, length);
    words.back().width += width;
    column += width;
    i += length;
  }
  return words;
}

// The table: each sheet's title centred over its grid, then the age row and the
// twelve month rows, the same texts the chart window draws, in columns that
// line up down the sheet.
TEST(ChartCommand, PrintsBothSheetsAsTheWindowShowsThem) {
  const CliResult result = RunCli({"chart"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  const std::vector<std::string> lines = Lines(result.out);
  ASSERT_EQ(lines.size(), 2 * 14 + 1u);
  EXPECT_EQ(lines[14], "");
  for (std::size_t s = 0; s < kBoyGirlChartSheets.size(); ++s) {
    const BoyGirlChartSheet& sheet = kBoyGirlChartSheets[s];
    SCOPED_TRACE(std::string(sheet.title));
    const std::size_t first = s * 15;
    const std::vector<std::vector<std::string>> grid = BoyGirlChartSheetRows(sheet);
    ASSERT_EQ(grid.size(), 13u);

    const std::vector<Word> header = Words(lines[first + 1]);
    ASSERT_FALSE(header.empty());
    const int gridWidth = header.back().column + header.back().width;
    const std::vector<Word> title = Words(lines[first]);
    ASSERT_EQ(title.size(), 1u) << lines[first];
    EXPECT_EQ(title[0].text, sheet.title);
    EXPECT_EQ(title[0].column, (gridWidth - title[0].width) / 2) << "title not centred: " << lines[first];

    for (std::size_t r = 0; r < grid.size(); ++r) {
      const std::vector<Word> words = Words(lines[first + 1 + r]);
      std::vector<std::string> texts;
      for (const Word& word : words) texts.push_back(word.text);
      EXPECT_EQ(texts, grid[r]) << lines[first + 1 + r];
      // Every age column starts where the header's age does.
      for (std::size_t c = 1; c < words.size() && c < header.size(); ++c) {
        EXPECT_EQ(words[c].column, header[c].column) << lines[first + 1 + r];
      }
    }
  }
}

TEST(ChartCommand, TsvPrintsEveryCellAgeByAgeAndMonthByMonth) {
  const CliResult result = RunCli({"chart", "--tsv"});
  ASSERT_EQ(result.status, 0) << result.err;
  const std::vector<std::string> lines = Lines(result.out);
  ASSERT_EQ(lines.size(), 324u);
  std::size_t at = 0;
  for (int age = kChartFirstAge; age <= kChartLastAge; ++age) {
    for (int month = 1; month <= 12; ++month, ++at) {
      EXPECT_EQ(lines[at], std::to_string(age) + "\t" + std::to_string(month) + "\t" +
                               std::string(BoyGirlChartCell(age, month)));
    }
  }
  // Telling cells of the traditional chart.
  EXPECT_EQ(lines[0], "18\t1\t女");
  EXPECT_EQ(lines[3 * 12], "21\t1\t男");
  EXPECT_EQ(lines[3 * 12 + 1], "21\t2\t女");
  EXPECT_EQ(lines[12 * 12], "30\t1\t男");
  EXPECT_EQ(lines.back(), "44\t12\t女");
}

TEST(ChartCommand, AgeAndMonthPrintTheOneAnswer) {
  const struct {
    std::vector<std::string> args;
    const char* answer;
  } cases[] = {
      {{"chart", "21", "1"}, "男\n"},  {{"chart", "21", "12"}, "女\n"}, {{"chart", "18", "4"}, "男\n"},
      {{"chart", "18", "3"}, "女\n"},  {{"chart", "30", "1"}, "男\n"},  {{"chart", "44", "12"}, "女\n"},
      {{"chart", "032", "01"}, "男\n"},
  };
  for (const auto& c : cases) {
    const CliResult result = RunCli(c.args);
    EXPECT_EQ(result.status, 0) << c.args[1] << " " << c.args[2];
    EXPECT_EQ(result.out, c.answer) << c.args[1] << " " << c.args[2];
    EXPECT_EQ(result.err, "");
  }
}

// A command line outside the chart is a usage error: status 2, a message that
// says what is wrong, and nothing on standard output.
TEST(ChartCommand, RefusesAgesAndMonthsOutsideTheChart) {
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"chart", "17", "1"}, "invalid age '17': use 18-44"},
      {{"chart", "45", "1"}, "invalid age '45': use 18-44"},
      {{"chart", "30", "0"}, "invalid month '0': use 1-12"},
      {{"chart", "30", "13"}, "invalid month '13': use 1-12"},
      {{"chart", "三十", "1"}, "invalid age '三十': not a whole number"},
      {{"chart", "30", "1.5"}, "invalid month '1.5': not a whole number"},
      {{"chart", "30"}, "missing argument: expected AGE MONTH"},
      {{"chart", "30", "1", "2"}, "too many arguments: '2' after AGE MONTH"},
      {{"chart", "--tsv", "30", "1"}, "--tsv prints the whole chart: no AGE or MONTH with it"},
  };
  for (const auto& c : cases) {
    const CliResult result = RunCli(c.args);
    EXPECT_EQ(result.status, 2) << c.message;
    EXPECT_EQ(result.out, "") << c.message;
    EXPECT_EQ(result.err, std::string("qorvane-cli chart: ") + c.message + "\nTry 'qorvane-cli chart --help'.\n");
  }
}

TEST(ChartCommand, HelpSaysItIsFolkloreAndNamesTheExitStatuses) {
  const CliResult result = RunCli({"chart", "--help"});
  EXPECT_EQ(result.status, 0);
  EXPECT_THAT(result.out, HasSubstr("folklore, for entertainment only"));
  EXPECT_THAT(result.out, HasSubstr("Exit status:\n"
                                    "  0  success\n"
                                    "  1  failure: the output cannot be written\n"
                                    "  2  usage error: an unknown option, a missing or extra argument, an invalid\n"
                                    "     value; or AGE is outside 18-44 or MONTH outside 1-12\n"));
}

}  // namespace
}  // namespace qorvane::cli::testing

/*
 * Prints the boy-or-girl chart in one of three forms, chosen by the arguments: every cell as
 * tab-separated lines, a single cell for an age and a month, or each sheet as an aligned text
 * grid. For the grid, SheetLines takes the rows that BoyGirlChartSheetRows gives, measures each
 * column by display width and centres every cell in its column.
 */
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "calendar/BoyGirlChart.h"
#include "cli/ArgumentChecks.h"
#include "cli/Commands.h"
#include "cli/DisplayWidth.h"
#include "cli/Translate.h"
#include "cli/UsageError.h"

namespace qorvane::cli {

namespace {

// A centred cell or title can end in padding; these blanks are cut so that no printed line ends in
// spaces.
std::string WithoutTrailingBlanks(std::string line) {
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

// A sheet as the chart window draws it: the title centred over the grid, then
// the age row and the twelve month rows, each text centred in its column.
std::vector<std::string> SheetLines(const BoyGirlChartSheet& sheet) {
  const std::vector<std::vector<std::string>> grid = BoyGirlChartSheetRows(sheet);
  // widths[c] ends up as the widest display width in column c over all rows; rows may differ in
  // length, so the vector grows to fit the longest row.
  std::vector<int> widths;
  for (const std::vector<std::string>& row : grid) {
    widths.resize(std::max(widths.size(), row.size()), 0);
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], DisplayWidth(row[c]));
  }
  // Starting at -1 counts one separating space between columns but none after the last: widths 4
  // and 6 give -1+5+7 = 11.
  int gridWidth = -1;
  for (int width : widths) gridWidth += width + 1;

  std::vector<std::string> lines = {WithoutTrailingBlanks(CentreInColumns(sheet.title, gridWidth))};
  for (const std::vector<std::string>& row : grid) {
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c) {
      if (c > 0) line += ' ';
      line += CentreInColumns(row[c], widths[c]);
    }
    lines.push_back(WithoutTrailingBlanks(std::move(line)));
  }
  return lines;
}

}  // namespace

int RunChart(const Arguments& arguments, CliContext& context) {
  const auto& positionals = arguments.Positionals();
  if (arguments.Has("tsv")) {
    if (!positionals.empty()) throw UsageError(Translate("--tsv prints the whole chart: no AGE or MONTH with it"));
    for (int age = kChartFirstAge; age <= kChartLastAge; ++age) {
      for (int month = 1; month <= 12; ++month) {
        context.out << age << '\t' << month << '\t' << BoyGirlChartCell(age, month) << '\n';
      }
    }
    return 0;
  }
  // A single positional gets the usual missing-argument wording here, because ExpectPositionals
  // alone would accept anything from 0 to 2.
  if (positionals.size() == 1) throw UsageError(Format(Translate("missing argument: expected %s"), "AGE MONTH"));
  ExpectPositionals(arguments, 0, 2, "AGE MONTH");
  if (positionals.size() == 2) {
    const int age = ParseIntegerArgument(positionals[0], kChartFirstAge, kChartLastAge, N_("age"));
    const int month = ParseIntegerArgument(positionals[1], 1, 12, N_("month"));
    context.out << BoyGirlChartCell(age, month) << '\n';
    return 0;
  }
  for (std::size_t s = 0; s < kBoyGirlChartSheets.size(); ++s) {
    if (s > 0) context.out << '\n';
    for (const std::string& line : SheetLines(kBoyGirlChartSheets[s])) context.out << line << '\n';
  }
  return 0;
}

}  // namespace qorvane::cli

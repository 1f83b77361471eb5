#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qorvane {

// The traditional boy-or-girl chart: the mother's nominal age (虚岁) against
// the lunar month of conception. Folklore, shown for entertainment.
inline constexpr int kChartFirstAge = 18;
inline constexpr int kChartLastAge = 44;

// "男" or "女" for a nominal age 18–44 and a lunar month 1–12; "" outside the chart.
std::string_view BoyGirlChartCell(int age, int month);

// One sheet of the chart as the chart window shows it on a tab and
// qorvane-cli prints it: a title that says the chart is for entertainment,
// and the ages firstAge…lastAge.
struct BoyGirlChartSheet {
  std::string_view title;
  int firstAge;
  int lastAge;
};

inline constexpr std::array<BoyGirlChartSheet, 2> kBoyGirlChartSheets = {{
    {"生男生女传统对照表（仅供娱乐）", 18, 31},
    {"续表（仅供娱乐）", 32, 44},
}};

// The texts of a sheet's grid, row by row: first the corner "月份\岁" and the
// ages, then for each lunar month 1 to 12 its name ("1月") and the answers.
std::vector<std::vector<std::string>> BoyGirlChartSheetRows(const BoyGirlChartSheet& sheet);

}  // namespace qorvane

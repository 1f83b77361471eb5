// The traditional boy-or-girl chart behind both chart sheets and `qorvane-cli chart`.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/BoyGirlChart.h"

using namespace qorvane;

namespace {
// A row of the chart as one text, months 1 to 12.
std::string Row(int age) {
  std::string row;
  for (int month = 1; month <= 12; ++month) row += std::string(BoyGirlChartCell(age, month));
  return row;
}
}  // namespace

// Cells by which the folk chart is recognised: the age-21 row that is a boy
// only in the first month, the boy-heavy age-18 row, and age 30 in month 1.
TEST(BoyGirlChart, TellingCellsOfTheTraditionalChart) {
  EXPECT_EQ(Row(21), "男女女女女女女女女女女女");
  EXPECT_EQ(Row(18), "女男女男男男男男男男男男");
  EXPECT_EQ(BoyGirlChartCell(30, 1), "男");
  EXPECT_EQ(Row(30), "男女女女女女女女女女男男");
  EXPECT_EQ(Row(44), "男男女男男男女男女男女女");
}

// 158 boys and 166 girls over the 324 cells: a slip in any row changes the count.
TEST(BoyGirlChart, EveryCellIsBoyOrGirlInTheChartsProportions) {
  int boys = 0;
  int girls = 0;
  for (int age = kChartFirstAge; age <= kChartLastAge; ++age) {
    for (int month = 1; month <= 12; ++month) {
      const std::string cell(BoyGirlChartCell(age, month));
      EXPECT_TRUE(cell == "男" || cell == "女") << age << "/" << month;
      boys += cell == "男";
      girls += cell == "女";
    }
  }
  EXPECT_EQ(boys, 158);
  EXPECT_EQ(girls, 166);
}

TEST(BoyGirlChart, OutsideTheChartIsEmpty) {
  for (auto [age, month] : {std::pair{17, 1}, {45, 1}, {18, 0}, {18, 13}, {0, 0}, {-1, 5}}) {
    EXPECT_TRUE(BoyGirlChartCell(age, month).empty()) << age << "/" << month;
  }
}

// The two sheets cover the ages 18-44 between them, each says the chart is for
// entertainment, and each grid is the age row and twelve month rows.
TEST(BoyGirlChart, TwoSheetsWithTheNoticeAndTheirGrids) {
  ASSERT_EQ(kBoyGirlChartSheets.size(), 2u);
  EXPECT_EQ(kBoyGirlChartSheets[0].title, "生男生女传统对照表（仅供娱乐）");
  EXPECT_EQ(kBoyGirlChartSheets[1].title, "续表（仅供娱乐）");
  EXPECT_EQ(kBoyGirlChartSheets[0].firstAge, kChartFirstAge);
  EXPECT_EQ(kBoyGirlChartSheets[1].firstAge, kBoyGirlChartSheets[0].lastAge + 1);
  EXPECT_EQ(kBoyGirlChartSheets[1].lastAge, kChartLastAge);

  const std::vector<std::vector<std::string>> grid = BoyGirlChartSheetRows(kBoyGirlChartSheets[1]);
  ASSERT_EQ(grid.size(), 13u);
  EXPECT_EQ(grid[0], (std::vector<std::string>{"月份\\岁", "32", "33", "34", "35", "36", "37", "38", "39", "40",
                                               "41", "42", "43", "44"}));
  EXPECT_EQ(grid[1], (std::vector<std::string>{"1月", "男", "女", "男", "男", "女", "男", "女", "男", "女", "男",
                                               "女", "男", "男"}));
  EXPECT_EQ(grid[12].front(), "12月");
  for (const std::vector<std::string>& row : grid) EXPECT_EQ(row.size(), 14u);
}

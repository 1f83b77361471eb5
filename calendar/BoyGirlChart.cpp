#include "calendar/BoyGirlChart.h"

#include <cstddef>
#include <iterator>

namespace qorvane {

namespace {

// The traditional folk chart, often called 清宫表, as it has circulated for
// decades, transcribed from the copies that Chinese parenting sites and city
// portals publish (the project's issue tracker holds the transcription the
// rows were checked against cell by cell). One row per nominal age from
// 18, one character per lunar month from 1. It is folklore, for
// entertainment and not medicine, and the chart window and qorvane-cli say so
// where the chart is read.
constexpr std::string_view kChart[] = {
    "女男女男男男男男男男男男",  // 18
    "男女男女女男男男男男女女",  // 19
    "女男女男男男男男男女男男",  // 20
    "男女女女女女女女女女女女",  // 21
    "女男男女男女女男女女女女",  // 22
    "男男女男男女男女男男男女",  // 23
    "男女男男女男男女女女女女",  // 24
    "女男男女女男女男男男男男",  // 25
    "男女男女女男女男女女女女",  // 26
    "女男女男女女男男男男女男",  // 27
    "男女男女女女男男男男女女",  // 28
    "女男女女男男男男男女女女",  // 29
    "男女女女女女女女女女男男",  // 30
    "男女男女女女女女女女女男",  // 31
    "男女男女女女女女女女女男",  // 32
    "女男女男女女女男女女女男",  // 33
    "男女男女女女女女女女男男",  // 34
    "男男女男女女女男女女男男",  // 35
    "女男男女男女女女男男男男",  // 36
    "男女男男女男女男女男女男",  // 37
    "女男女男男女男女男女男女",  // 38
    "男女男男男女女男女男女女",  // 39
    "女男女男女男男女男女男女",  // 40
    "男女男女男女男男女男女男",  // 41
    "女男女男女男女男男女男女",  // 42
    "男女男女男女男女男男男男",  // 43
    "男男女男男男女男女男女女",  // 44
};
static_assert(std::size(kChart) == kChartLastAge - kChartFirstAge + 1);

constexpr std::size_t kCharacterBytes = std::string_view("男").size();  // both answers take three bytes

constexpr bool EveryRowIsTwelveAnswers() {
  for (std::string_view row : kChart) {
    if (row.size() != 12 * kCharacterBytes) return false;
    for (std::size_t at = 0; at < row.size(); at += kCharacterBytes) {
      const std::string_view cell = row.substr(at, kCharacterBytes);
      if (cell != "男" && cell != "女") return false;
    }
  }
  return true;
}
static_assert(EveryRowIsTwelveAnswers(), "a row of the chart is not twelve answers 男 or 女");

}  // namespace

std::string_view BoyGirlChartCell(int age, int month) {
  if (age < kChartFirstAge || age > kChartLastAge || month < 1 || month > 12) return {};
  return kChart[age - kChartFirstAge].substr(static_cast<std::size_t>(month - 1) * kCharacterBytes, kCharacterBytes);
}

std::vector<std::vector<std::string>> BoyGirlChartSheetRows(const BoyGirlChartSheet& sheet) {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> ages = {"月份\\岁"};
  for (int age = sheet.firstAge; age <= sheet.lastAge; ++age) ages.push_back(std::to_string(age));
  rows.push_back(std::move(ages));
  for (int month = 1; month <= 12; ++month) {
    std::vector<std::string> row = {std::to_string(month) + "月"};
    for (int age = sheet.firstAge; age <= sheet.lastAge; ++age) row.emplace_back(BoyGirlChartCell(age, month));
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace qorvane

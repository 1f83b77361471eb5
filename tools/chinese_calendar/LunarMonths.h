#pragma once
#include <chrono>
#include <vector>

namespace chinese_calendar {

// A principal term (中气) on its Beijing day, with the number of the lunar
// month it names: 雨水 1, 春分 2, … 冬至 11, 大寒 12.
struct PrincipalTerm {
    std::chrono::sys_days day;
    int monthNumber;
};

// A lunar month as the calendar numbers it: it runs from its first day to the
// day before the next month's first day.
struct LunarMonth {
    std::chrono::sys_days start;
    int number;  // 1-12
    bool leap;
    int principalTerms;  // how many 中气 fall on its days
};

// Numbers the months that begin on `monthStarts` (the Beijing days of
// consecutive new moons) by the rules of the Chinese calendar (GB/T
// 33661-2017):
//   - the month that holds 冬至 is the 11th;
//   - when 13 months begin from one 11th month up to the next, the first of
//     them that holds no principal term is a leap month and takes the number
//     of the month before it.
// Only the months from the first 11th month to the one before the last 11th
// month are numbered and returned; the last start closes the last month.
std::vector<LunarMonth> NumberMonths(const std::vector<std::chrono::sys_days>& monthStarts,
                                     const std::vector<PrincipalTerm>& principalTerms);

}  // namespace chinese_calendar

/*
 * Numbers lunar months in two passes: it first records which principal terms fall in each month
 * and which months hold 冬至, then walks each stretch between consecutive 11th months and counts its
 * months.
 */
#include "LunarMonths.h"

#include <stdexcept>

namespace chinese_calendar {

using std::chrono::sys_days;

std::vector<LunarMonth> NumberMonths(const std::vector<sys_days>& monthStarts,
                                     const std::vector<PrincipalTerm>& principalTerms) {
    // Which principal terms fall in each month, and where the 11th months are.
    const std::size_t count = monthStarts.size() - 1;
    std::vector<std::vector<int>> termsOf(count);
    std::vector<std::size_t> eleventh;
    for (std::size_t i = 0; i < count; ++i) {
        for (const PrincipalTerm& term : principalTerms) {
            // Month i covers the days from its own start up to, but not including, the next start,
            // so a term on that next start belongs to the next month.
            if (term.day < monthStarts[i] || term.day >= monthStarts[i + 1]) continue;
            termsOf[i].push_back(term.monthNumber);
            if (term.monthNumber == 11) eleventh.push_back(i);
        }
    }
    if (eleventh.size() < 2) throw std::runtime_error("fewer than two winter solstices in the months given");

    std::vector<LunarMonth> months;
    for (std::size_t s = 0; s + 1 < eleventh.size(); ++s) {
        const std::size_t first = eleventh[s];
        const std::size_t next = eleventh[s + 1];
        const std::size_t span = next - first;
        if (span != 12 && span != 13) throw std::runtime_error("a year of neither 12 nor 13 months");
        // Setting leap to next means no leap month, because the numbering loop stops before index
        // next.
        std::size_t leap = next;  // none
        if (span == 13) {
            for (std::size_t i = first + 1; i < next && leap == next; ++i)
                if (termsOf[i].empty()) leap = i;
            if (leap == next) throw std::runtime_error("a year of 13 months without a month free of principal terms");
        }
        int number = 11;
        for (std::size_t i = first; i < next; ++i) {
            const bool isLeap = i == leap;
            // From 11 the numbers run 12, 1, 2 and on; a leap month skips this step and keeps the
            // number of the month before it.
            if (i != first && !isLeap) number = number % 12 + 1;
            months.push_back({monthStarts[i], number, isLeap, static_cast<int>(termsOf[i].size())});
        }
    }
    return months;
}

}  // namespace chinese_calendar

/*
 * Answers two questions from the packed tables: which solar term, if any, falls on a Gregorian
 * date, and on what day and Beijing minute a given term of a year falls. SolarTermIndex decodes
 * the month's byte in SolarTermTable and numbers the month's two terms 2(M-1)+1 and 2(M-1)+2.
 * SolarTermName and SolarTermWithTime build on SolarTermIndex. SolarTermWithTime then takes the
 * minute from SolarTermOfYear, which reads the same byte and also SolarTermMinutes.
 */
#include <cstdint>
#include <cstdio>

#include "calendar/CalendarAnnotations.h"
#include "calendar/SolarTermNames.h"
#include "calendar/SolarTermTable.h"
#include "calendar/SolarTermTimes.h"

namespace qorvane {

namespace {

bool InTable(int year) { return year >= SolarTermFirstYear && year <= SolarTermLastYear; }

}  // namespace

int SolarTermIndex(int year, int month, int day) {
    if (!InTable(year) || month < 1 || month > 12) return 0;
    const std::uint8_t b = SolarTermTable[(year - SolarTermFirstYear) * 12 + month - 1];
    // The first term of a month falls before the 15th, the second on or after it.
    if (day < 15) return day == 15 - (b >> 4) ? 2 * (month - 1) + 1 : 0;
    return day == 15 + (b & 0x0F) ? 2 * (month - 1) + 2 : 0;
}

std::string SolarTermName(std::chrono::year_month_day date) {
    const int index = SolarTermIndex(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                                     static_cast<int>(static_cast<unsigned>(date.day())));
    return std::string(SolarTermNames[index]);
}

std::optional<SolarTermMoment> SolarTermOfYear(int year, int index) {
    if (!InTable(year) || index < 1 || index > 24) return std::nullopt;
    // Two terms share a month: indices 17 and 18 both give (index + 1) / 2 = 9.
    const int month = (index + 1) / 2;
    const std::uint8_t b = SolarTermTable[(year - SolarTermFirstYear) * 12 + month - 1];
    const int day = index % 2 == 1 ? 15 - (b >> 4) : 15 + (b & 0x0F);
    const int minute = SolarTermMinutes[(year - SolarTermFirstYear) * 24 + index - 1];
    return SolarTermMoment{std::chrono::year{year} / month / day, minute};
}

std::string SolarTermWithTime(std::chrono::year_month_day date) {
    const int year = static_cast<int>(date.year());
    const int index = SolarTermIndex(year, static_cast<int>(static_cast<unsigned>(date.month())),
                                     static_cast<int>(static_cast<unsigned>(date.day())));
    if (index == 0) return {};
    // A nonzero index comes only from a year inside the table and an index of 1-24, so
    // SolarTermOfYear returns a value here.
    const int minute = SolarTermOfYear(year, index)->minuteOfDay;
    char time[16];
    // Minute 290 prints as "04:50".
    std::snprintf(time, sizeof time, "%02d:%02d", minute / 60, minute % 60);
    return std::string(SolarTermNames[index]) + " " + time;
}

}  // namespace qorvane

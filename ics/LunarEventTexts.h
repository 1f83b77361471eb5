#pragma once
#include <chrono>
#include <string>
#include <string_view>

#include "ics/LunarAnniversary.h"
#include "ics/LunarFestivalDays.h"
#include "ics/SolarTermDays.h"

namespace qorvane {

// "八月十五", "闰四月三十".
std::string LunarDateText(LunarDate date);

// "2026年9月25日".
std::string GregorianDateText(std::chrono::year_month_day date);

// "农历生日（八月十五）", the title of a birthday unless one is given.
std::string DefaultBirthdayTitle(LunarDate date);
// "农历纪念日（八月十五）", the same for any other lunar anniversary.
std::string DefaultAnniversaryTitle(LunarDate date);

// A title as the user typed it, fit for a calendar's one-line summary:
// control characters (line breaks among them) become blanks, and blanks at
// either end go. Empty when nothing is left. The text is UTF-8.
std::string CleanTitle(std::string_view title);

// The two rules of every lunar anniversary, in the words of the descriptions.
extern const std::string_view kAnniversaryRules;

// What an event says of itself beyond its title: the lunar date it stands
// for, its day in that year and, for anniversaries, the rules (and which of
// them moved this year's day). Lines are separated by "\n".
std::string BirthdayDescription(std::chrono::year_month_day birth, LunarDate date, const AnniversaryDay& day);
std::string AnniversaryDescription(LunarDate date, const AnniversaryDay& day);
std::string FestivalDescription(const LunarFestivalDay& festival);
// The term's longitude and day, and its moment to the minute when known.
std::string SolarTermDescription(const SolarTermDay& term);

}  // namespace qorvane

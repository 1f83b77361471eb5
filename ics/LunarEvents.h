#pragma once
#include <chrono>
#include <string_view>
#include <vector>

#include "ics/CalendarEvent.h"
#include "ics/ExportYears.h"
#include "ics/LunarAnniversary.h"

namespace qorvane {

// The events of an export, one all-day event a day, each on a day whose
// Gregorian year lies in `years`. An empty title takes the default one
// (DefaultBirthdayTitle, DefaultAnniversaryTitle); titles are cleaned with
// CleanTitle.

// The lunar birthday of someone born on `birth`; none when `birth` has no
// lunar date.
std::vector<CalendarEvent> BirthdayEvents(std::chrono::year_month_day birth, std::string_view title, YearSpan years);
// A lunar anniversary given by its lunar date.
std::vector<CalendarEvent> AnniversaryEvents(LunarDate date, std::string_view title, YearSpan years);
// The traditional lunar festivals, as the calendar shows them.
std::vector<CalendarEvent> FestivalEvents(YearSpan years);
// The 24 solar terms.
std::vector<CalendarEvent> SolarTermEvents(YearSpan years);

}  // namespace qorvane

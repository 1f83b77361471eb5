/*
 * Turns a birthday, a lunar anniversary, the festivals or the solar terms into CalendarEvents for
 * a span of years. Each builder takes its days from its source (AnniversaryDays, LunarFestivalDays
 * or SolarTermDays) and gives all its events one summary. It also writes an identity string for
 * each event, from which EventUid later makes the UID. The identity includes the lunar or
 * Gregorian year, so each occurrence of the same date gets its own UID.
 */
#include "ics/LunarEvents.h"

#include <cstdio>
#include <string>

#include "ics/LunarEventTexts.h"
#include "ics/LunarFestivalDays.h"
#include "ics/SolarTermDays.h"

namespace qorvane {

namespace {

// "lunar|8|15|0|2026|title", "birthday|8|15|0|2026|1990-10-03|title": the
// fixed fields first and the title last, so that no title can pass for other
// fields. A birthday also names the birth date, so that two people born on
// the same lunar date keep two events under the same title.
std::string AnniversaryIdentity(std::string_view kind, LunarDate date, int lunarYear, std::string_view birth,
                                std::string_view title) {
  std::string identity(kind);
  // The fields come in a fixed order; leap 4/30 in lunar year 2025 gives "lunar|4|30|1|2025".
  for (const int field : {date.month, date.day, date.leap ? 1 : 0, lunarYear}) {
    identity += '|';
    identity += std::to_string(field);
  }
  // Only birthdays pass a birth date, and anniversaries pass an empty one and skip the field.
  if (!birth.empty()) {
    identity += '|';
    identity += birth;
  }
  identity += '|';
  identity += title;
  return identity;
}

// "1990-10-03".
std::string IsoDate(std::chrono::year_month_day date) {
  char text[16];
  // %04d pads the year, giving for example "1990-10-03"; the year's sign and width decide whether
  // it fits the 16 bytes.
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

std::string TitleOr(std::string_view title, const std::string& fallback) {
  std::string clean = CleanTitle(title);
  // A title that cleans down to nothing takes the default title.
  return clean.empty() ? fallback : clean;
}

}  // namespace

std::vector<CalendarEvent> BirthdayEvents(std::chrono::year_month_day birth, std::string_view title,
                                          YearSpan years) {
  std::vector<CalendarEvent> events;
  const std::optional<LunarDate> date = LunarDateOf(birth);
  // A birth date outside the lunar calendar's years yields no events.
  if (!date) return events;
  const std::string summary = TitleOr(title, DefaultBirthdayTitle(*date));
  for (const AnniversaryDay& day : AnniversaryDays(*date, years)) {
    events.push_back({day.day, summary, BirthdayDescription(birth, *date, day),
                      AnniversaryIdentity("birthday", *date, day.lunarYear, IsoDate(birth), summary)});
  }
  return events;
}

std::vector<CalendarEvent> AnniversaryEvents(LunarDate date, std::string_view title, YearSpan years) {
  std::vector<CalendarEvent> events;
  // An invalid lunar date yields no events, instead of indexing the name tables out of range.
  if (!date.Valid()) return events;
  const std::string summary = TitleOr(title, DefaultAnniversaryTitle(date));
  for (const AnniversaryDay& day : AnniversaryDays(date, years)) {
    events.push_back({day.day, summary, AnniversaryDescription(date, day),
                      AnniversaryIdentity("lunar", date, day.lunarYear, {}, summary)});
  }
  return events;
}

std::vector<CalendarEvent> FestivalEvents(YearSpan years) {
  std::vector<CalendarEvent> events;
  for (const LunarFestivalDay& festival : LunarFestivalDays(years)) {
    // A festival is identified by its lunar year and its name.
    std::string identity = "festival|" + std::to_string(festival.lunarYear) + '|';
    identity += festival.name;
    events.push_back({festival.day, festival.name, FestivalDescription(festival), std::move(identity)});
  }
  return events;
}

std::vector<CalendarEvent> SolarTermEvents(YearSpan years) {
  std::vector<CalendarEvent> events;
  for (const SolarTermDay& term : SolarTermDays(years)) {
    events.push_back({term.day, std::string(term.name), SolarTermDescription(term),
                      "term|" + std::to_string(static_cast<int>(term.day.year())) + '|' + std::to_string(term.index)});
  }
  return events;
}

}  // namespace qorvane

/*
 * Builds an iCalendar text with libical. WriteIcsCalendar makes a VCALENDAR with its header
 * properties, turns each CalendarEvent into a VEVENT through MakeEvent, and lets AddAlarm add a
 * VALARM when a reminder is set; it then serializes the whole component and copies it into a
 * std::string. Components are held by unique_ptr until handed to their parent. Every libical
 * allocation passes through Made, so a null result becomes std::bad_alloc. Each UID is EventUid's
 * hash of the event's identity text.
 */
#include "ics/IcsCalendar.h"

#include <libical/ical.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <new>

#ifndef QORVANE_VERSION
// Without a version from the build, PRODID names the version "unknown".
#define QORVANE_VERSION "unknown"
#endif

namespace qorvane {

namespace {

using namespace std::chrono;

struct ComponentDeleter {
  void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

// libical answers a failed allocation with null.
template <class T>
T* Made(T* made) {
  if (made == nullptr) throw std::bad_alloc();
  return made;
}

Component NewComponent(icalcomponent_kind kind) { return Component(Made(icalcomponent_new(kind))); }

void Add(icalcomponent* component, icalproperty* property) {
  // The property is checked before it is attached, so a failed allocation throws instead of
  // handing null to libical.
  icalcomponent_add_property(component, Made(property));
}

icaltimetype DateValue(year_month_day date) {
  // Starting from a null date value leaves is_date set, so DTSTART and DTEND are written as
  // VALUE=DATE.
  icaltimetype value = icaltime_null_date();
  value.year = static_cast<int>(date.year());
  value.month = static_cast<int>(static_cast<unsigned>(date.month()));
  value.day = static_cast<int>(static_cast<unsigned>(date.day()));
  return value;
}

void AddAlarm(icalcomponent* event, Reminder reminder, const std::string& summary) {
  if (reminder == Reminder::None) return;
  // Relative to the start of the day the event lies on: 9:00 that day, or
  // 9:00 the day before (15 hours ahead of its midnight).
  const int seconds = reminder == Reminder::OnTheDay ? 9 * 3600 : -15 * 3600;
  // A relative trigger: its duration counts from DTSTART, here +9 hours or -15 hours.
  icaltriggertype trigger = icaltriggertype_from_int(0);
  trigger.duration = icaldurationtype_from_int(seconds);
  Component alarm = NewComponent(ICAL_VALARM_COMPONENT);
  Add(alarm.get(), icalproperty_new_action(ICAL_ACTION_DISPLAY));
  Add(alarm.get(), icalproperty_new_trigger(trigger));
  Add(alarm.get(), icalproperty_new_description(summary.c_str()));
  // Ownership passes to the event only after every Add has succeeded; if one throws, the
  // unique_ptr frees the half-built alarm.
  icalcomponent_add_component(event, alarm.release());
}

Component MakeEvent(const CalendarEvent& event, const IcsCalendarOptions& options, icaltimetype stamp) {
  Component vevent = NewComponent(ICAL_VEVENT_COMPONENT);
  icalcomponent* e = vevent.get();
  Add(e, icalproperty_new_uid(EventUid(event.identity).c_str()));
  Add(e, icalproperty_new_dtstamp(stamp));
  Add(e, icalproperty_new_dtstart(DateValue(event.day)));
  // DTEND is exclusive, so the next day makes a one-day event. Going through sys_days rolls over
  // month and year ends: 2026-12-31 gives 2027-01-01.
  Add(e, icalproperty_new_dtend(DateValue(year_month_day{sys_days{event.day} + days{1}})));
  Add(e, icalproperty_new_summary(event.summary.c_str()));
  Add(e, icalproperty_new_description(event.description.c_str()));
  Add(e, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
  AddAlarm(e, options.reminder, event.summary);
  return vevent;
}

}  // namespace

std::string WriteIcsCalendar(std::span<const CalendarEvent> events, const IcsCalendarOptions& options) {
  Component calendar = NewComponent(ICAL_VCALENDAR_COMPONENT);
  icalcomponent* c = calendar.get();
  Add(c, icalproperty_new_prodid(IcsProductId().c_str()));
  Add(c, icalproperty_new_version("2.0"));
  Add(c, icalproperty_new_calscale("GREGORIAN"));
  icalproperty* name = Made(icalproperty_new_x(options.calendarName.c_str()));
  icalproperty_set_x_name(name, "X-WR-CALNAME");
  icalcomponent_add_property(c, name);

  // The seconds of options.stamp become one UTC time, shared by the DTSTAMP of every event.
  const icaltimetype stamp = icaltime_from_timet_with_zone(
      static_cast<time_t>(options.stamp.time_since_epoch().count()), 0, icaltimezone_get_utc_timezone());
  for (const CalendarEvent& event : events) icalcomponent_add_component(c, MakeEvent(event, options, stamp).release());

  // This call returns a heap string owned by the caller, so it is copied and then freed with
  // std::free.
  char* text = icalcomponent_as_ical_string_r(c);
  if (text == nullptr) throw std::bad_alloc();
  std::string result(text);
  std::free(text);
  return result;
}

// FNV-1a, 64 bits: a fixed, documented function of the bytes alone, unlike
// std::hash, which may differ between builds. The UID needs stability, not
// secrecy; a user's events are far too few for a collision to be likely.
std::string EventUid(std::string_view identity) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const char c : identity) {
    hash ^= static_cast<unsigned char>(c);
    // Each byte is XORed in and then multiplied by the FNV prime; the unsigned product wraps
    // modulo 2^64.
    hash *= 0x100000001b3ULL;
  }
  char uid[32];
  // Sixteen hex digits, the suffix and the terminator take 25 bytes, well inside the buffer.
  std::snprintf(uid, sizeof uid, "%016llx@qorvane", static_cast<unsigned long long>(hash));
  return uid;
}

std::string IcsProductId() { return "-//Qorvane//Qorvane " QORVANE_VERSION "//ZH"; }

}  // namespace qorvane

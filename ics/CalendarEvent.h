#pragma once
#include <chrono>
#include <string>

namespace qorvane {

// One all-day event of an exported calendar.
struct CalendarEvent {
  std::chrono::year_month_day day;
  std::string summary;
  std::string description;
  // What the event is, written out: its kind, lunar date or term, title and
  // year (and a birthday's birth date). The event's UID is made from it, so that an export made again later
  // names the same events and a calendar program updates them in place.
  std::string identity;
};

}  // namespace qorvane

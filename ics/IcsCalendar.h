#pragma once
#include <chrono>
#include <span>
#include <string>
#include <string_view>

#include "ics/CalendarEvent.h"

namespace qorvane {

// When a calendar program reminds of an event: never, at 9:00 on its day, or
// at 9:00 the day before.
enum class Reminder { None, OnTheDay, DayBefore };

struct IcsCalendarOptions {
  std::string calendarName;  // X-WR-CALNAME, the name a program lists the calendar by; one line
  Reminder reminder = Reminder::None;
  std::chrono::sys_seconds stamp{};  // DTSTAMP: when the file was made
};

// The events as an iCalendar file (RFC 5545), made by libical, which folds
// the lines at 75 octets, escapes the texts and ends every line with CR LF:
// a VCALENDAR (PRODID, VERSION 2.0, CALSCALE GREGORIAN, X-WR-CALNAME) with one
// VEVENT an event: DTSTART;VALUE=DATE on its day and DTEND the next day,
// DTSTAMP, UID, SUMMARY, DESCRIPTION, TRANSP:TRANSPARENT (a festival keeps no
// one from other plans), and a DISPLAY alarm when a reminder is asked for.
std::string WriteIcsCalendar(std::span<const CalendarEvent> events, const IcsCalendarOptions& options);

// "0123456789abcdef@qorvane": the same identity gives the same UID in every
// run and on every machine.
std::string EventUid(std::string_view identity);

// "-//Qorvane//Qorvane 1.0.0//ZH", naming the program and its version.
std::string IcsProductId();

}  // namespace qorvane

// The written file as a calendar program reads it: parsed back by libical
// without a complaint, its lines as RFC 5545 wants them, every event on the
// day the engine gives.
#include <libical/ical.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "calendar/LunarCalendar.h"
#include "calendar/tests/DateText.h"
#include "ics/IcsCalendar.h"
#include "ics/LunarEvents.h"
#include "text/GbkCodec.h"

namespace qorvane {
namespace {

using namespace std::chrono;
using ::testing::HasSubstr;

// Frees parsed components with icalcomponent_free, as the writer does with its own.
struct ComponentDeleter {
  void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

// 2026-12-13 10:00:00 UTC.
constexpr sys_seconds kStamp{seconds{1797156000}};

Component Parse(const std::string& text) {
  // Clears libical's error number first, so the check below sees only errors from this parse.
  icalerror_clear_errno();
  Component parsed(icalparser_parse_string(text.c_str()));
  EXPECT_EQ(icalerrno, ICAL_NO_ERROR) << icalerror_strerror(icalerrno);
  return parsed;
}

std::vector<icalcomponent*> Children(icalcomponent* parent, icalcomponent_kind kind) {
  std::vector<icalcomponent*> children;
  // get_first and get_next step an iterator kept in the parent itself, so only one walk per parent
  // and kind may run at a time.
  for (icalcomponent* child = icalcomponent_get_first_component(parent, kind); child != nullptr;
       child = icalcomponent_get_next_component(parent, kind)) {
    children.push_back(child);
  }
  return children;
}

year_month_day DateOf(icaltimetype time) {
  return year{time.year} / month{static_cast<unsigned>(time.month)} / day{static_cast<unsigned>(time.day)};
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Splits on CR LF only. A lone LF stays inside a line, where the loop of the folding test then
  // catches it.
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  // start reaches the size only if the text ends with CR LF; any unterminated tail is dropped from
  // the lines and fails here.
  EXPECT_EQ(start, text.size()) << "the text does not end with CR LF";
  return lines;
}

struct ExportCase {
  const char* what;
  std::vector<CalendarEvent> events;
  Reminder reminder;
};

// Names each parameterized case by its description in gtest's output.
void PrintTo(const ExportCase& c, std::ostream* out) { *out << c.what; }

std::vector<ExportCase> Exports() {
  return {
      {"a birthday, reminded on the day", BirthdayEvents(1990y / 10 / 3, "", {2026, 2030}), Reminder::OnTheDay},
      {"a leap 30th, reminded the day before", AnniversaryEvents({4, 30, true}, "清明,扫墓; a\\b", {2019, 2030}),
       Reminder::DayBefore},
      {"the festivals of the first years", FestivalEvents({LunarExportYears().first, LunarExportYears().first + 2}),
       Reminder::None},
      {"the terms of the last year", SolarTermEvents({SolarTermExportYears().last, SolarTermExportYears().last}),
       Reminder::None},
      {"nothing", AnniversaryEvents({8, 15, false}, "", {2030, 2029}), Reminder::None},
  };
}

class WrittenCalendar : public ::testing::TestWithParam<ExportCase> {
 protected:
  std::string Write(const std::string& name = "农历纪念日") const {
    // Uses the case's events and reminder, the given name and the fixed kStamp.
    return WriteIcsCalendar(GetParam().events, {name, GetParam().reminder, kStamp});
  }
};

TEST_P(WrittenCalendar, ParsesBackWithoutErrorsWithEveryEventAsWritten) {
  const ExportCase& c = GetParam();
  const Component calendar = Parse(Write());
  ASSERT_NE(calendar, nullptr);
  EXPECT_EQ(icalcomponent_isa(calendar.get()), ICAL_VCALENDAR_COMPONENT);
  // libical reports lines it could not read as X-LIC-ERROR properties, which this count includes.
  EXPECT_EQ(icalcomponent_count_errors(calendar.get()), 0);
  EXPECT_STREQ(icalproperty_get_prodid(icalcomponent_get_first_property(calendar.get(), ICAL_PRODID_PROPERTY)),
               "-//Qorvane//Qorvane " QORVANE_VERSION "//ZH");
  EXPECT_STREQ(icalproperty_get_version(icalcomponent_get_first_property(calendar.get(), ICAL_VERSION_PROPERTY)),
               "2.0");
  EXPECT_STREQ(icalproperty_get_calscale(icalcomponent_get_first_property(calendar.get(), ICAL_CALSCALE_PROPERTY)),
               "GREGORIAN");

  const std::vector<icalcomponent*> events = Children(calendar.get(), ICAL_VEVENT_COMPONENT);
  // Events must come back in the order they were written, so index i pairs each parsed event with
  // its expected one.
  ASSERT_EQ(events.size(), c.events.size());
  std::set<std::string> uids;
  for (std::size_t i = 0; i < events.size(); ++i) {
    icalcomponent* event = events[i];
    const CalendarEvent& expected = c.events[i];
    const std::string where = DateText(expected.day);
    const icaltimetype start = icalcomponent_get_dtstart(event);
    const icaltimetype end = icalcomponent_get_dtend(event);
    EXPECT_TRUE(start.is_date) << where;
    EXPECT_TRUE(end.is_date) << where;
    EXPECT_EQ(DateText(DateOf(start)), where);
    // DTEND must be exactly one day after DTSTART.
    EXPECT_EQ(sys_days{DateOf(end)} - sys_days{DateOf(start)}, days{1}) << where;
    EXPECT_NE(GregorianToLunar(DateOf(start)), 0) << where << " has no lunar date";
    // DTSTAMP goes through UTC and must come back as the same epoch seconds.
    EXPECT_EQ(icaltime_as_timet(icalcomponent_get_dtstamp(event)), kStamp.time_since_epoch().count()) << where;
    EXPECT_EQ(icalcomponent_get_uid(event), EventUid(expected.identity)) << where;
    uids.insert(icalcomponent_get_uid(event));
    // Summary and description are compared after unescaping, so commas, semicolons, backslashes
    // and "\n" must round-trip.
    EXPECT_EQ(icalcomponent_get_summary(event), expected.summary) << where;
    EXPECT_EQ(icalcomponent_get_description(event), expected.description) << where;
    EXPECT_EQ(icalproperty_get_transp(icalcomponent_get_first_property(event, ICAL_TRANSP_PROPERTY)),
              ICAL_TRANSP_TRANSPARENT);

    const std::vector<icalcomponent*> alarms = Children(event, ICAL_VALARM_COMPONENT);
    if (c.reminder == Reminder::None) {
      EXPECT_TRUE(alarms.empty()) << where;
      continue;
    }
    ASSERT_EQ(alarms.size(), 1u) << where;
    EXPECT_EQ(icalproperty_get_action(icalcomponent_get_first_property(alarms[0], ICAL_ACTION_PROPERTY)),
              ICAL_ACTION_DISPLAY);
    const icaltriggertype trigger =
        icalproperty_get_trigger(icalcomponent_get_first_property(alarms[0], ICAL_TRIGGER_PROPERTY));
    // Either +9 hours from the start of the day, or -15 hours, which is 9:00 the day before.
    EXPECT_EQ(icaldurationtype_as_int(trigger.duration), c.reminder == Reminder::OnTheDay ? 9 * 3600 : -15 * 3600);
    EXPECT_EQ(icalcomponent_get_description(alarms[0]), expected.summary);
  }
  // Identities differ within each case, so no two events may share a UID.
  EXPECT_EQ(uids.size(), events.size());
}

// Lines of at most 75 octets, each ending in CR LF, folded between
// characters, never inside one (some programs show a broken character).
TEST_P(WrittenCalendar, LinesAreFoldedBetweenCharactersAndEndInCrLf) {
  const std::string text = Write();
  // Checks the first LF only: it must sit right after a CR.
  EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1) << "a line break without CR";
  for (const std::string& line : Lines(text)) {
    // The limit is in octets, not characters, so a line of Chinese text in UTF-8 fills it at about
    // 25 characters.
    EXPECT_LE(line.size(), 75u) << line;
    // A fold inside a multibyte character would leave invalid UTF-8 on both of the lines it
    // splits.
    EXPECT_TRUE(IsValidUtf8(line)) << line;
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
  }
}

TEST_P(WrittenCalendar, TheCalendarsNameReadsBackAsGiven) {
  // A comma, a semicolon and a backslash, all of which must survive escaping in the calendar name.
  const std::string name = "奶奶, 生日; a\\b";
  const Component calendar = Parse(Write(name));
  EXPECT_EQ(icalcomponent_count_errors(calendar.get()), 0);
  // X-WR-CALNAME is the only X- property the writer adds, so the first one found is it.
  icalproperty* property = icalcomponent_get_first_property(calendar.get(), ICAL_X_PROPERTY);
  ASSERT_NE(property, nullptr);
  EXPECT_STREQ(icalproperty_get_x_name(property), "X-WR-CALNAME");
  EXPECT_EQ(icalproperty_get_x(property), name);
}

INSTANTIATE_TEST_SUITE_P(Exports, WrittenCalendar, ::testing::ValuesIn(Exports()));

TEST(WriteIcsCalendar, EscapesTextThatLibicalWouldReadAsStructure) {
  const std::vector<CalendarEvent> events = AnniversaryEvents({8, 15, false}, "中秋, 团圆; 赏月\\", {2026, 2026});
  const std::string text = WriteIcsCalendar(events, {"x", Reminder::None, kStamp});
  // In the raw text a comma becomes "\,", a semicolon "\;" and a backslash "\\".
  EXPECT_THAT(text, HasSubstr("\r\nSUMMARY:中秋\\, 团圆\\; 赏月\\\\\r\n"));
  EXPECT_THAT(text, HasSubstr("\r\nDTSTART;VALUE=DATE:20260925\r\nDTEND;VALUE=DATE:20260926\r\n"));
  // kStamp is written in UTC, marked by the Z suffix.
  EXPECT_THAT(text, HasSubstr("\r\nDTSTAMP:20261213T100000Z\r\n"));
}

}  // namespace
}  // namespace qorvane

// The events of the four exports: their days, titles, descriptions and the
// identities their UIDs come from.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "calendar/CalendarAnnotations.h"
#include "calendar/tests/DateText.h"
#include "ics/IcsCalendar.h"
#include "ics/LunarEventTexts.h"
#include "ics/LunarEvents.h"
#include "ics/LunarFestivalDays.h"
#include "ics/SolarTermDays.h"

namespace qorvane {
namespace {

using namespace std::chrono;
using ::testing::HasSubstr;

std::vector<std::string> DayAndSummary(const std::vector<CalendarEvent>& events) {
  std::vector<std::string> lines;
  for (const CalendarEvent& event : events) lines.push_back(DateText(event.day) + " " + event.summary);
  return lines;
}

TEST(FestivalEvents, AreTheDaysTheCalendarMarks) {
  EXPECT_EQ(DayAndSummary(FestivalEvents({2008, 2008})),
            (std::vector<std::string>{"2008-01-15 腊八节", "2008-02-06 除夕", "2008-02-07 春节", "2008-02-21 元宵节",
                                      "2008-06-08 端午节", "2008-08-07 七夕节", "2008-09-14 中秋节",
                                      "2008-10-07 重阳节"}));
}

// Every lunar year that lies wholly in the calendar has each festival once.
TEST(FestivalEvents, EveryWholeLunarYearHasEachFestivalOnce) {
  const YearSpan all = LunarExportYears();
  std::map<int, std::multiset<std::string>> byLunarYear;
  for (const LunarFestivalDay& festival : LunarFestivalDays(all)) {
    EXPECT_EQ(LunarFestival(festival.day), festival.name) << DateText(festival.day);
    byLunarYear[festival.lunarYear].insert(festival.name);
  }
  const std::multiset<std::string> eight = {"春节", "元宵节", "端午节", "七夕节", "中秋节", "重阳节", "腊八节", "除夕"};
  for (int lunarYear = all.first; lunarYear < all.last; ++lunarYear) EXPECT_EQ(byLunarYear[lunarYear], eight) << lunarYear;
  // The tables' first weeks hold 除夕 of the year before, and its 腊八节
  // unless that fell in the December before the tables.
  const std::multiset<std::string>& yearBefore = byLunarYear[all.first - 1];
  EXPECT_EQ(yearBefore.count("除夕"), 1u);
  EXPECT_EQ(yearBefore.size(), 1 + yearBefore.count("腊八节"));
}

TEST(SolarTermEvents, TwentyFourAYearInOrderOnTheEnginesDays) {
  const std::vector<CalendarEvent> terms2008 = SolarTermEvents({2008, 2008});
  ASSERT_EQ(terms2008.size(), 24u);
  EXPECT_EQ(DayAndSummary(terms2008).front(), "2008-01-06 小寒");
  EXPECT_EQ(DayAndSummary(terms2008)[2], "2008-02-04 立春");
  EXPECT_EQ(DayAndSummary(terms2008).back(), "2008-12-21 冬至");

  const YearSpan all = SolarTermExportYears();
  for (const int year : {all.first, all.last}) {
    const std::vector<SolarTermDay> terms = SolarTermDays({year, year});
    ASSERT_EQ(terms.size(), 24u) << year;
    for (int index = 1; index <= 24; ++index) {
      const SolarTermDay& term = terms[static_cast<std::size_t>(index - 1)];
      EXPECT_EQ(term.index, index);
      EXPECT_EQ(SolarTermName(term.day), term.name) << DateText(term.day);
      EXPECT_EQ(static_cast<unsigned>(term.day.month()), static_cast<unsigned>((index + 1) / 2)) << term.name;
    }
  }
  EXPECT_TRUE(SolarTermDays({all.last + 1, all.last + 5}).empty());
  EXPECT_TRUE(SolarTermDays({2010, 2009}).empty());
}

TEST(Titles, DefaultToTheLunarDateAndAreCleanedOfControlCharacters) {
  const YearSpan years{2026, 2026};
  EXPECT_EQ(BirthdayEvents(1990y / 10 / 3, "", years).at(0).summary, "农历生日（八月十五）");
  EXPECT_EQ(AnniversaryEvents({4, 30, true}, "", years).at(0).summary, "农历纪念日（闰四月三十）");
  EXPECT_EQ(BirthdayEvents(1990y / 10 / 3, " \t ", years).at(0).summary, "农历生日（八月十五）");
  EXPECT_EQ(AnniversaryEvents({8, 15, false}, "  奶奶\r\n生日;\x7f ", years).at(0).summary, "奶奶  生日;");
  EXPECT_TRUE(BirthdayEvents(year{LunarExportYears().last + 1} / 1 / 1, "", years).empty());
}

TEST(Descriptions, SayWhichLunarDateAndWhichRulesApply) {
  const CalendarEvent birthday = BirthdayEvents(1990y / 10 / 3, "奶奶生日", {2026, 2026}).at(0);
  EXPECT_EQ(birthday.description,
            "农历生日：八月十五，生于公历1990年10月3日。\n"
            "本次是农历2026年的八月十五：公历2026年9月25日。\n" +
                std::string(kAnniversaryRules));

  // 2021 has no 闰四, and its 四月 has 29 days.
  const CalendarEvent moved = AnniversaryEvents({4, 30, true}, "", {2021, 2021}).at(0);
  EXPECT_THAT(moved.description, HasSubstr("本次是农历2021年的闰四月三十：公历2021年6月9日（这一年没有闰四月，按四月过；"
                                           "这一年的四月只有二十九天，按廿九过）。"));
  // Both rules, in words a reader follows without the manual.
  EXPECT_THAT(moved.description, HasSubstr("闰月的日子，在没有这个闰月的年份，按同一数字的平常月过"));
  EXPECT_THAT(moved.description, HasSubstr("三十日，在这个月只有二十九天的年份，按这个月的最后一天（廿九）过"));

  EXPECT_EQ(FestivalEvents({2008, 2008}).at(1).description,
            "除夕：农历2007年的腊月三十，公历2008年2月6日。\n农历年的最后一天。");
  // 立春 2008 came at 19:00 Beijing time, as published.
  EXPECT_EQ(SolarTermEvents({2008, 2008}).at(2).description,
            "立春：二十四节气之一，太阳到达黄经315°。\n交节时刻：北京时间2008年2月4日19:00。");
}

// Where the engine knows a term's moment, the description gives it.
TEST(Descriptions, GiveATermsMomentToTheMinuteWhereKnown) {
  const SolarTermDay spring{6, "春分", 2026y / 3 / 20, 22 * 60 + 46};
  EXPECT_EQ(SolarTermDescription(spring), "春分：二十四节气之一，太阳到达黄经0°。\n交节时刻：北京时间2026年3月20日22:46。");
  const SolarTermDay midnight{1, "小寒", 2026y / 1 / 5, 0};
  EXPECT_THAT(SolarTermDescription(midnight), HasSubstr("2026年1月5日00:00"));
}

std::vector<std::string> Uids(const std::vector<CalendarEvent>& events) {
  std::vector<std::string> uids;
  for (const CalendarEvent& event : events) uids.push_back(EventUid(event.identity));
  return uids;
}

// Made again, an export names the same events: a calendar program updates
// them instead of adding copies. Different events never share a UID.
TEST(Uids, AreTheSameInEveryRunAndDifferBetweenEvents) {
  const YearSpan years{2026, 2056};
  const std::vector<std::vector<CalendarEvent>> exports = {
      BirthdayEvents(1990y / 10 / 3, "", years), AnniversaryEvents({8, 15, false}, "", years),
      BirthdayEvents(1990y / 10 / 3, "奶奶生日", years), AnniversaryEvents({4, 30, true}, "", years),
      FestivalEvents(years), SolarTermEvents(years)};
  std::set<std::string> all;
  std::size_t count = 0;
  for (const std::vector<CalendarEvent>& events : exports) {
    for (const std::string& uid : Uids(events)) all.insert(uid);
    count += events.size();
  }
  EXPECT_EQ(all.size(), count) << "two events share a UID";

  EXPECT_EQ(Uids(BirthdayEvents(1990y / 10 / 3, "", years)), Uids(exports[0]));
  EXPECT_EQ(Uids(FestivalEvents(years)), Uids(exports[4]));
  // The same anniversary in a shorter export keeps its UIDs.
  EXPECT_EQ(Uids(BirthdayEvents(1990y / 10 / 3, "", {2030, 2030})).at(0), Uids(exports[0]).at(4));
  // Two people born on the same lunar date keep two events.
  EXPECT_NE(Uids(BirthdayEvents(1971y / 10 / 3, "", {2030, 2030})), Uids(BirthdayEvents(1990y / 10 / 3, "", {2030, 2030})));
}

// The UID is a fixed function of the identity (FNV-1a), the same on every
// machine and in every build: these values must never change.
TEST(Uids, AreAFixedFunctionOfTheIdentity) {
  EXPECT_EQ(EventUid(""), "cbf29ce484222325@qorvane");
  EXPECT_EQ(EventUid("a"), "af63dc4c8601ec8c@qorvane");
  EXPECT_THAT(EventUid("birthday|8|15|0|2026|农历生日（八月十五）"), ::testing::MatchesRegex("[0-9a-f]{16}@qorvane"));
}

}  // namespace
}  // namespace qorvane

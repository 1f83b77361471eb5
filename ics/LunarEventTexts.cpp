/*
 * Builds the Chinese texts of exported events: lunar and Gregorian date strings, default titles, a
 * cleaned user title, and the descriptions of birthdays, anniversaries, festivals and solar terms.
 * Birthday and anniversary descriptions join LunarDateText with ThisYearsDay and end with
 * kAnniversaryRules, so each of them repeats the same rules paragraph. Lines are joined with "\n".
 */
#include "ics/LunarEventTexts.h"

#include <algorithm>

#include "calendar/LunarDayNames.h"
#include "calendar/LunarMonthNames.h"

namespace qorvane {

using namespace std::chrono;

const std::string_view kAnniversaryRules =
    "换算规则：闰月的日子，在没有这个闰月的年份，按同一数字的平常月过；"
    "三十日，在这个月只有二十九天的年份，按这个月的最后一天（廿九）过。"
    "平常月的日子从不移到闰月。";

namespace {

// "闰四月", "八月".
std::string MonthText(int month, bool leap) {
  // The month indexes the name table directly, so it must be 1-12. ThisYearsDay only gets dates
  // that AnniversaryInLunarYear has already accepted as valid.
  return std::string(leap ? "闰" : "") + std::string(LunarMonthNames[static_cast<std::size_t>(month)]) + "月";
}

// "本次是农历2026年的八月十五：公历2026年9月25日。", with the rules that
// moved the day this year.
std::string ThisYearsDay(LunarDate date, const AnniversaryDay& day) {
  std::string text = "本次是农历" + std::to_string(day.lunarYear) + "年的" + LunarDateText(date) + "：公历" +
                     GregorianDateText(day.day);
  std::string notes;
  if (day.leapMonthMissing) {
    // This note is added only when the leap month was replaced. For example, leap 4/15 in a year
    // without 闰四月 notes that 四月 was used.
    notes = "这一年没有" + MonthText(date.month, true) + "，按" + MonthText(date.month, false) + "过";
  }
  if (day.thirtiethMissing) {
    if (!notes.empty()) notes += "；";
    // Names the month actually used: the leap month only if the date is leap and the year has it.
    // A leap 4/30 falling in a 29-day ordinary 四月 gets both notes, joined by "；".
    notes += "这一年的" + MonthText(date.month, date.leap && !day.leapMonthMissing) + "只有二十九天，按廿九过";
  }
  if (!notes.empty()) text += "（" + notes + "）";
  return text + "。";
}

}  // namespace

std::string LunarDateText(LunarDate date) {
  // An invalid date gives empty text instead of indexing the name tables out of range.
  if (!date.Valid()) return {};
  std::string text = date.leap ? "闰" : "";
  text += LunarMonthNames[static_cast<std::size_t>(date.month)];
  text += "月";
  text += LunarDayNames[static_cast<std::size_t>(date.day)];
  return text;
}

std::string GregorianDateText(year_month_day date) {
  return std::to_string(static_cast<int>(date.year())) + "年" + std::to_string(static_cast<unsigned>(date.month())) +
         "月" + std::to_string(static_cast<unsigned>(date.day())) + "日";
}

std::string DefaultBirthdayTitle(LunarDate date) { return "农历生日（" + LunarDateText(date) + "）"; }

std::string DefaultAnniversaryTitle(LunarDate date) { return "农历纪念日（" + LunarDateText(date) + "）"; }

std::string CleanTitle(std::string_view title) {
  std::string clean;
  clean.reserve(title.size());
  for (const char c : title) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes below 0x20 and DEL become blanks. Bytes of 0x80 and above pass through unchanged, so
    // UTF-8 sequences stay whole.
    clean += byte < 0x20 || byte == 0x7F ? ' ' : c;
  }
  const auto first = clean.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  // For example, "  a b\n" becomes "  a b " and then "a b".
  return clean.substr(first, clean.find_last_not_of(' ') - first + 1);
}

std::string BirthdayDescription(year_month_day birth, LunarDate date, const AnniversaryDay& day) {
  return "农历生日：" + LunarDateText(date) + "，生于公历" + GregorianDateText(birth) + "。\n" +
         ThisYearsDay(date, day) + "\n" + std::string(kAnniversaryRules);
}

std::string AnniversaryDescription(LunarDate date, const AnniversaryDay& day) {
  return "农历纪念日：" + LunarDateText(date) + "。\n" + ThisYearsDay(date, day) + "\n" +
         std::string(kAnniversaryRules);
}

std::string FestivalDescription(const LunarFestivalDay& festival) {
  // The lunar date is worked out again from the Gregorian day. If the day has none, the date part
  // of the text is left empty.
  const std::optional<LunarDate> date = LunarDateOf(festival.day);
  std::string text = festival.name + "：农历" + std::to_string(festival.lunarYear) + "年的" +
                     (date ? LunarDateText(*date) : std::string()) + "，公历" + GregorianDateText(festival.day) + "。";
  if (festival.name == "除夕") text += "\n农历年的最后一天。";
  return text;
}

std::string SolarTermDescription(const SolarTermDay& term) {
  std::string text = std::string(term.name) + "：二十四节气之一，太阳到达黄经" +
                     std::to_string(SolarTermLongitude(term.index)) + "°。\n";
  if (term.minuteOfDay) {
    // The clamp keeps each digit in 0-9. For example, 1035 minutes gives '1','7',':','1','5', that
    // is "17:15".
    const int minute = std::clamp(*term.minuteOfDay, 0, 24 * 60 - 1);
    const char time[] = {static_cast<char>('0' + minute / 600), static_cast<char>('0' + minute / 60 % 10), ':',
                         static_cast<char>('0' + minute % 60 / 10), static_cast<char>('0' + minute % 10), '\0'};
    text += "交节时刻：北京时间" + GregorianDateText(term.day) + time + "。";
  } else {
    text += "交节日：公历" + GregorianDateText(term.day) + "（北京时间）。";
  }
  return text;
}

}  // namespace qorvane

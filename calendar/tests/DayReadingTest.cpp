/*
 * Checks that DayReading writes a whole day as one line: the Gregorian date, the weekday, the
 * lunar month and day, then any festival and solar term names in the order the expected texts fix.
 * Outside the lunar tables, only the date, the weekday and a Gregorian festival remain.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "calendar/DayReading.h"
#include "calendar/tests/DateText.h"

namespace qorvane {
namespace {

using namespace std::chrono;

struct ReadingCase {
    year_month_day date;
    const char* reading;
};

// Days with one, two or no annotations, leap months, the ends of the tables
// and days outside them.
TEST(DayReading, ReadsTheWholeDayInOneLine) {
    const ReadingCase cases[] = {
        {2008y / 2 / 7, "2008年2月7日 星期四 正月初一 春节"},
        {2008y / 2 / 6, "2008年2月6日 星期三 腊月三十 除夕"},
        {2008y / 2 / 8, "2008年2月8日 星期五 正月初二"},
        {2008y / 8 / 7, "2008年8月7日 星期四 七月初七 七夕节 立秋"},
        {2009y / 6 / 21, "2009年6月21日 星期日 五月廿九 夏至 父亲节"},
        {2001y / 10 / 1, "2001年10月1日 星期一 八月十五 中秋节 国庆节"},
        {2009y / 6 / 23, "2009年6月23日 星期二 闰五月初一"},
        {2033y / 12 / 22, "2033年12月22日 星期四 闰冬月初一"},
        {2008y / 3 / 8, "2008年3月8日 星期六 二月初一 妇女节"},
        {1901y / 1 / 1, "1901年1月1日 星期二 冬月十一 元旦节"},
        {2050y / 12 / 31, "2050年12月31日 星期六 冬月十八"},
        {2051y / 1 / 1, "2051年1月1日 星期日 冬月十九 元旦节"},
        {1900y / 12 / 31, "1900年12月31日 星期一 冬月初十"},
        {2201y / 1 / 1, "2201年1月1日 星期四 元旦节"},
        {1899y / 12 / 31, "1899年12月31日 星期日"},
    };
    // Each case compares the full text, so a changed separator or order fails; DateText names the
    // date that failed.
    for (const ReadingCase& c : cases) EXPECT_EQ(DayReading(c.date), c.reading) << DateText(c.date);
}

}  // namespace
}  // namespace qorvane

// What the month grid shows: which cells, their day numbers, the line under
// each day with its colour, and the header around the grid.
#include <QLabel>
#include <QRect>

#include "CalendarDialogFixture.h"

namespace qorvane::calendar_test {
namespace {

// Expected colours, compared with QColor equality, so a label drawn in a colour that differs in
// even one component fails every test that uses the constant.
const QColor kLunarGreen{0, 64, 0};
const QColor kRed{255, 0, 0};
const QColor kOrange{255, 128, 0};
const QColor kTermBlue{83, 83, 255};
const QColor kBlack{0, 0, 0};

// The shape of one month on the grid: it fills the cells from firstCell to firstCell + length - 1
// with no gaps.
struct MonthShape {
  int year;
  unsigned month;
  int firstCell;  // the weekday of the 1st, Sunday = 1
  int length;
};

// googletest finds this PrintTo by argument lookup and uses it to name a failing parameter by year
// and month only, such as 2009-2.
void PrintTo(const MonthShape& shape, std::ostream* out) { *out << shape.year << "-" << shape.month; }

// Each instance opens the dialog with today set to the 1st of its month, so the month under test
// is the one drawn.
class MonthShapeTest : public CalendarDialogTest, public ::testing::WithParamInterface<MonthShape> {};

TEST_P(MonthShapeTest, ShowsEveryDayOfTheMonthInItsWeekdayColumnAndNothingElse) {
  const MonthShape shape = GetParam();
  Open(Date(shape.year, shape.month, 1));

  std::vector<int> expectedCells;
  // Day d lies in cell firstCell + d - 1; for 2009-02 (firstCell 1, 28 days) that is cells 1 to
  // 28.
  for (int day = 1; day <= shape.length; ++day) expectedCells.push_back(shape.firstCell + day - 1);
  // The whole list must match, so a cell shown before the 1st, one shown after the last day, or a
  // missing day all fail here.
  EXPECT_EQ(VisibleCells(), expectedCells);

  for (int day = 1; day <= shape.length; ++day) {
    const int cell = shape.firstCell + day - 1;
    // SCOPED_TRACE adds the day to every failure reported inside this loop body.
    SCOPED_TRACE(::testing::Message() << "day " << day);
    EXPECT_EQ(dialog().DayCells[cell]->text(), QString::number(day));
    // Both labels of a cell carry the day number as their tag, not the cell index.
    EXPECT_EQ(dialog().DayCells[cell]->tag(), day);
    EXPECT_EQ(dialog().LunarCells[cell]->tag(), day);
    // Day numbers are black in every column, weekends included, unlike the weekday captions.
    EXPECT_EQ(FontColour(dialog().DayCells[cell]), kBlack);
    // Inside 1900-2200 every day has a line under it.
    EXPECT_FALSE(dialog().LunarCells[cell]->text().isEmpty());
  }
}

// The months are picked at the grid's edges; the lambda names each instance year_month, such as
// 2014_3, and these names must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    EdgeMonths, MonthShapeTest,
    ::testing::Values(MonthShape{2014, 3, 7, 31},   // Saturday start, 31 days: ends in cell 37
                      MonthShape{2015, 8, 7, 31},   // the same shape
                      MonthShape{2009, 2, 1, 28},   // Sunday start, 28 days: rows 4 and 5 empty
                      MonthShape{2008, 2, 6, 29},   // leap February
                      MonthShape{2009, 6, 2, 30},   // holds a leap lunar month
                      MonthShape{2008, 8, 6, 31},   //
                      MonthShape{2001, 10, 2, 31},  //
                      MonthShape{2200, 12, 2, 31},  // the last month the calendar knows
                      MonthShape{1900, 1, 2, 31}),  // the first
    [](const auto& info) {
      return std::to_string(info.param.year) + "_" + std::to_string(info.param.month);
    });

TEST_F(CalendarDialogTest, CellsLieOnTheFormsGrid) {
  Open(Date(2014, 3, 1));
  // Cell 1: row 0, Sunday; cell 37: row 5, Monday.
  EXPECT_EQ(dialog().DayCells[1]->geometry(), QRect(14, 56, 36, 16));
  // The lunar label sits 1 pixel left of its day label and 17 pixels lower: 14 - 1 = 13 and 56 +
  // 17 = 73.
  EXPECT_EQ(dialog().LunarCells[1]->geometry(), QRect(13, 73, 36, 12));
  // Cell 37 is row 5, column 1, so x = 14 + 42 * 1 = 56 and y = 56 + 32 * 5 = 216.
  EXPECT_EQ(dialog().DayCells[37]->geometry(), QRect(56, 216, 36, 16));
  EXPECT_EQ(dialog().LunarCells[37]->geometry(), QRect(55, 233, 36, 12));
  // Cell 13 is row (13 - 1) / 7 = 1 and column (13 - 1) % 7 = 5, which gives x 224 and y 88.
  EXPECT_EQ(dialog().DayCells[13]->geometry(), QRect(14 + 42 * 5, 56 + 32, 36, 16));
}

// One expected line under a day; why appears only in the failure output, through PrintTo.
struct DayLine {
  int year;
  unsigned month;
  int day;
  const char* text;
  QColor colour;
  const char* why;
};

void PrintTo(const DayLine& line, std::ostream* out) {
  *out << line.year << "-" << line.month << "-" << line.day << " (" << line.why << ")";
}

class DayLineTest : public CalendarDialogTest, public ::testing::WithParamInterface<DayLine> {};

// The dialog opens on the 1st so that the tested day's month is the one drawn; the day is then
// found through LunarText and LunarColour.
TEST_P(DayLineTest, ShowsTheLineOfHighestPriorityInItsColour) {
  const DayLine line = GetParam();
  Open(Date(line.year, line.month, 1));
  EXPECT_EQ(LunarText(line.day), QString::fromUtf8(line.text));
  EXPECT_EQ(LunarColour(line.day), line.colour);
}

// Where a day has two possible lines, why names the one that loses; the cases rank a lunar
// festival over a solar term and over 国庆节, a solar term over 父亲节, and a Gregorian festival over
// the lunar day name.
INSTANTIATE_TEST_SUITE_P(
    EdgeDays, DayLineTest,
    ::testing::Values(
        DayLine{2008, 2, 6, "除夕", kOrange, "lunar New Year's Eve"},
        DayLine{2008, 2, 7, "春节", kOrange, "lunar New Year"},
        DayLine{2008, 2, 21, "元宵节", kOrange, "lantern festival"},
        DayLine{2008, 2, 22, "十六", kLunarGreen, "a plain lunar day"},
        DayLine{2008, 2, 4, "立春", kTermBlue, "a solar term"},
        DayLine{2008, 2, 14, "情人节", kOrange, "a Gregorian festival"},
        DayLine{2008, 3, 8, "妇女节", kOrange, "a Gregorian festival wins over 二月初一"},
        DayLine{2009, 6, 21, "夏至", kTermBlue, "the solar term wins over 父亲节"},
        DayLine{2009, 6, 23, "闰五", kRed, "first day of a leap month"},
        DayLine{2009, 6, 22, "三十", kLunarGreen, "the day before it"},
        DayLine{2008, 8, 7, "七夕节", kOrange, "the lunar festival wins over 立秋"},
        DayLine{2008, 8, 1, "建军节", kOrange, "a Gregorian festival on 七月初一"},
        DayLine{2008, 8, 31, "八月", kRed, "first day of a regular month"},
        DayLine{2001, 10, 1, "中秋节", kOrange, "the lunar festival wins over 国庆节"},
        DayLine{2014, 3, 31, "三月", kRed, "the 37th cell"},
        DayLine{2200, 12, 31, "廿五", kLunarGreen, "the last day the calendar knows"},
        DayLine{2200, 12, 22, "冬至", kTermBlue, "the last solar term"}),
    [](const auto& info) {
      // Each case is named year_month_day, which is unique because no two cases share a date.
      return std::to_string(info.param.year) + "_" + std::to_string(info.param.month) + "_" +
             std::to_string(info.param.day);
    });

// Today is 2008-02-06, the day before the 春节 case in EdgeDays, so the animal is still that of the
// year ending.
TEST_F(CalendarDialogTest, HeaderShowsTheYearMonthAnimalAndSignOfToday) {
  Open(Date(2008, 2, 6));
  EXPECT_EQ(dialog().Label1->text(), "2008");
  EXPECT_EQ(dialog().Label20->text(), "2008");
  EXPECT_EQ(dialog().Label17->text(), "2");  // no leading zero
  EXPECT_EQ(dialog().Label16->text(), "2");
  EXPECT_EQ(dialog().Label21->text(), "亥猪");  // before the lunar New Year
  EXPECT_EQ(dialog().Label22->text(), "水瓶座");
  // The highlight is compared by position with the place it would have on today's cell.
  EXPECT_EQ(HighlightPlace(), HighlightPlaceOf(CellOfDay(6)));
}

TEST_F(CalendarDialogTest, WeekdayRowsStartOnSundayWithTheWeekendInRed) {
  Open(Date(2008, 2, 6));
  const char* captions[] = {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
  // The top row's label names are not in column order (Label6 is 星期三, Label5 星期四), so they are
  // looked up through this table; the bottom row runs Label9 to Label15 in order.
  const char* header[] = {"Label2", "Label3", "Label4", "Label6", "Label5", "Label8", "Label7"};
  for (int column = 0; column < 7; ++column) {
    SCOPED_TRACE(captions[column]);
    // Only column 0 (Sunday) and column 6 (Saturday) expect red.
    const QColor expected = (column == 0 || column == 6) ? kRed : kBlack;
    const auto* top = dialog().findChild<QLabel*>(QString::fromLatin1(header[column]));
    const auto* bottom = dialog().findChild<QLabel*>(QStringLiteral("Label%1").arg(9 + column));
    // ASSERT returns from the test, so a missing label stops it before either pointer is
    // dereferenced.
    ASSERT_TRUE(top && bottom);
    EXPECT_EQ(top->text(), QString::fromUtf8(captions[column]));
    EXPECT_EQ(bottom->text(), QString::fromUtf8(captions[column]));
    // Both rows step 40 pixels per column, but the top starts at x 19 and the bottom at 20: column
    // 3 is at 139 on top and 140 below.
    EXPECT_EQ(top->geometry(), QRect(19 + 40 * column, 40, 36, 12));
    EXPECT_EQ(bottom->geometry(), QRect(20 + 40 * column, 253, 36, 12));
    EXPECT_EQ(FontColour(top), expected);
    EXPECT_EQ(FontColour(bottom), expected);
  }
}

TEST_F(CalendarDialogTest, WindowHasTheFormsCaptionSizeAndFrame) {
  Open(Date(2008, 2, 6));
  EXPECT_EQ(dialog().windowTitle(), "Ostrin日历");
  EXPECT_EQ(dialog().size(), QSize(331, 285));
  EXPECT_EQ(dialog().palette().color(QPalette::Window), QColor(Qt::white));
  // The close button is kept, while both the minimise and the maximise buttons must be absent.
  EXPECT_TRUE(dialog().windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(dialog().windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(dialog().windowFlags() & Qt::WindowMaximizeButtonHint);
}

// A today outside the lunar tables, with the one Gregorian festival its month shows and the
// expected animal and sign.
struct FarToday {
  int year;
  unsigned month;
  unsigned day;
  int festivalDay;  // the one day whose line is not empty
  const char* festival;
  const char* animal;
  const char* sign;
};

void PrintTo(const FarToday& today, std::ostream* out) {
  *out << today.year << "-" << today.month << "-" << today.day;
}

class TodayOutsideTheTablesTest : public CalendarDialogTest, public ::testing::WithParamInterface<FarToday> {};

TEST_P(TodayOutsideTheTablesTest, ShowsTheGregorianMonthWithOnlyItsGregorianFestival) {
  const FarToday today = GetParam();
  Open(Date(today.year, today.month, today.day));

  EXPECT_EQ(dialog().Label1->text(), QString::number(today.year));
  EXPECT_EQ(dialog().Label17->text(), QString::number(today.month));
  EXPECT_EQ(dialog().Label21->text(), QString::fromUtf8(today.animal));
  EXPECT_EQ(dialog().Label22->text(), QString::fromUtf8(today.sign));
  EXPECT_EQ(HighlightPlace(), HighlightPlaceOf(CellOfDay(static_cast<int>(today.day))));
  // Both cases fall in 31-day months, so 31 cells are expected.
  EXPECT_EQ(VisibleCells().size(), 31u);
  for (int day = 1; day <= 31; ++day) {
    SCOPED_TRACE(::testing::Message() << "day " << day);
    // Every day except festivalDay must have an empty line, with no lunar day name at all.
    EXPECT_EQ(LunarText(day), day == today.festivalDay ? QString::fromUtf8(today.festival) : QString());
  }
  EXPECT_EQ(LunarColour(today.festivalDay), kOrange);
}

// One date after 2200 and one before 1900; each is named by its year, which is unique among the
// cases.
INSTANTIATE_TEST_SUITE_P(
    FarDates, TodayOutsideTheTablesTest,
    ::testing::Values(FarToday{2260, 8, 15, 1, "建军节", "子鼠", "狮子座"},
                      FarToday{1899, 12, 30, 25, "圣诞节", "亥猪", "摩羯座"}),
    [](const auto& info) { return std::to_string(info.param.year); });

}  // namespace
}  // namespace qorvane::calendar_test

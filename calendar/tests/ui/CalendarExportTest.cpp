// The calendar's exports driven as a user drives them: a day's menu by a
// right click or from the keyboard, the export dialogs, the save dialog
// (answered through its seam) and the message that ends it all; and the file
// that is left.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>

#include <gmock/gmock.h>

#include "CalendarDialogFixture.h"
#include "calendar/LunarYearTable.h"
#include "calendar/ui/AnniversaryExportDialog.h"
#include "calendar/ui/FestivalExportDialog.h"
#include "content/tests/TestDatabase.h"
#include "platform/FileDialogs.h"
#include "platform/ModalWindow.h"
#include "platform/ShowInfo.h"

namespace qorvane::calendar_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Values(const std::string& ics, const std::string& name) {
  std::vector<std::string> values;
  const std::regex line("\r\n" + name + ":([^\r]*)");
  for (auto match = std::sregex_iterator(ics.begin(), ics.end(), line); match != std::sregex_iterator(); ++match) {
    values.push_back((*match)[1]);
  }
  return values;
}

// Runs `answer` on the first widget that `find` finds, from the event loop
// of the menu or dialog that shows it, once it is the active window, as a
// window manager makes a new dialog (the offscreen platform activates none).
// Gives up after `turns` turns.
void WhenShown(std::function<QWidget*()> find, std::function<void(QWidget*)> answer, int turns = 200) {
  QTimer::singleShot(0, [find, answer, turns] {
    if (QWidget* shown = find(); shown != nullptr && shown->isVisible()) {
      if (shown->windowType() != Qt::Popup) QApplication::setActiveWindow(shown);
      answer(shown);
    } else if (turns > 1) {
      WhenShown(find, answer, turns - 1);
    }
  });
}

QWidget* OpenMenu() { return QApplication::activePopupWidget(); }

template <class Dialog>
QWidget* OpenDialog() {
  return ModalInstance<Dialog>().data();
}

// A click on item `index` of an open menu.
void Choose(QWidget* popup, int index) {
  auto* menu = static_cast<QMenu*>(popup);
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().at(index)).center());
}

QStringList ActionTexts(QMenu* menu) {
  QStringList texts;
  for (const QAction* action : menu->actions()) texts << action->text() + (action->isEnabled() ? "" : " (disabled)");
  return texts;
}

// Types Chinese text one character at a time, as an input method hands it over.
void TypeText(QWidget* widget, const QString& text) {
  for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

class CalendarExportTest : public CalendarDialogTest {
 protected:
  void SetUp() override {
    ResetFileDialogsForTesting();
    SetShowInfoSinkForTesting([this](const QString& text) { messages_ << text; });
  }
  void TearDown() override {
    SetShowInfoSinkForTesting({});
    ResetFileDialogsForTesting();
    CalendarDialogTest::TearDown();
  }

  // A right click on the lunar line of day `day`, as the mouse makes it: a
  // press, the context-menu event, a release.
  void RightClick(int day) {
    CellLabel* label = dialog().LunarCells[CellOfDay(day)];
    const QPoint inside = label->rect().center();
    QTest::mousePress(label, Qt::RightButton, {}, inside);
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside, label->mapToGlobal(inside));
    QApplication::sendEvent(label, &event);
    QTest::mouseRelease(label, Qt::RightButton, {}, inside);
  }

  std::filesystem::path Answer(const std::string& name) {
    const std::filesystem::path path = folder_.path() / name;
    SetNextFileNameForTesting(QString::fromStdString(path.string()));
    return path;
  }

  QStringList messages_;
  qorvane::testing::TempDir folder_;
};

// 25 September 2026 is 八月十五. A right click on it, the first item, a title
// and the years, 确定: the file holds the five days of 八月十五.
TEST_F(CalendarExportTest, ByMouseTheAnniversaryOfADayGoesToAFile) {
  OpenActive(Date(2026, 9, 1));
  const QString usualFolder = FileDialogStartFolder();
  const std::filesystem::path chosen = Answer("奶奶生日");
  QStringList menuTexts;
  WhenShown(OpenMenu, [&](QWidget* menu) {
    menuTexts = ActionTexts(static_cast<QMenu*>(menu));
    Choose(menu, 0);
  });
  QString shownDate;
  QString shownTitle;
  WhenShown(OpenDialog<AnniversaryExportDialog>, [&](QWidget* widget) {
    auto* export_ = static_cast<AnniversaryExportDialog*>(widget);
    shownDate = export_->lunarDateEdit->text();
    shownTitle = export_->titleEdit->text();
    EXPECT_TRUE(export_->lunarDateEdit->isReadOnly());
    export_->titleEdit->clear();
    QTest::mouseClick(export_->titleEdit, Qt::LeftButton);
    TypeText(export_->titleEdit, QStringLiteral("奶奶生日"));
    export_->years.toYear->setValue(2030);
    export_->reminderBox->setCurrentIndex(1);  // 当天 9:00
    QTest::mouseClick(export_->buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
  });
  RightClick(25);

  EXPECT_THAT(menuTexts, ElementsAre("导出农历纪念日…", "导出节日和节气…"));
  EXPECT_EQ(shownDate, "八月十五");
  EXPECT_EQ(shownTitle, "农历纪念日（八月十五）");
  ASSERT_EQ(messages_.size(), 1) << messages_.join('\n').toStdString();
  EXPECT_THAT(messages_[0].toStdString(), HasSubstr("已导出 5 个事件"));
  const std::filesystem::path written = chosen.string() + ".ics";
  EXPECT_THAT(messages_[0].toStdString(), HasSubstr(written.string()));
  const std::string ics = ReadFile(written);
  EXPECT_THAT(Values(ics, "DTSTART;VALUE=DATE"), ElementsAre("20260925", "20270915", "20281003", "20290922", "20300912"));
  EXPECT_THAT(Values(ics, "SUMMARY"), ::testing::Each(std::string("奶奶生日")));
  EXPECT_THAT(Values(ics, "TRIGGER"), ::testing::Each(std::string("PT9H")));

  // The save dialog asked for *.ics under the title's name, from the usual folder.
  const std::optional<FileDialogRequest> request = LastFileDialogRequestForTesting();
  ASSERT_TRUE(request.has_value());
  EXPECT_THAT(request->filter.toStdString(), HasSubstr("(*.ics)"));
  EXPECT_EQ(request->fileName, "奶奶生日.ics");
  EXPECT_EQ(request->folder, usualFolder);
  // The next save starts where this one went.
  EXPECT_EQ(std::filesystem::path(FileDialogStartFolder().toStdString()), folder_.path());
  EXPECT_TRUE(dialog().isVisible()) << "the calendar closed behind its own dialog";
}

// The Menu key on the selected day, Down and Return: the anniversary dialog,
// filled and confirmed from the keyboard alone.
TEST_F(CalendarExportTest, ByKeyboardTheMenuKeyOpensTheSelectedDaysMenu) {
  OpenActive(Date(2026, 9, 25));
  const std::filesystem::path chosen = Answer("中秋.ics");
  const QWidget* selected = dialog().DayCells[CellOfDay(25)];
  const QPoint belowSelected = selected->mapToGlobal(QPoint(0, selected->height()));
  QPoint menuAt;
  WhenShown(OpenMenu, [&](QWidget* menu) {
    menuAt = menu->pos();
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
  });
  WhenShown(OpenDialog<AnniversaryExportDialog>, [&](QWidget* widget) {
    auto* export_ = static_cast<AnniversaryExportDialog*>(widget);
    EXPECT_EQ(QApplication::focusWidget(), export_->titleEdit);
    TypeText(export_->titleEdit, QStringLiteral("中秋"));  // replaces the selected default
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), export_->years.fromYear);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), export_->years.toYear);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "2027");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), export_->reminderBox);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);  // 提前一天 9:00
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  });
  Press(Qt::Key_Menu);

  // Under the selected day, give or take the menu's frame.
  EXPECT_LE((menuAt - belowSelected).manhattanLength(), 6) << menuAt.x() << "," << menuAt.y();
  ASSERT_EQ(messages_.size(), 1);
  EXPECT_THAT(messages_[0].toStdString(), HasSubstr("已导出 2 个事件"));
  const std::string ics = ReadFile(chosen);
  EXPECT_THAT(Values(ics, "DTSTART;VALUE=DATE"), ElementsAre("20260925", "20270915"));
  EXPECT_THAT(Values(ics, "SUMMARY"), ElementsAre("中秋", "中秋"));
  EXPECT_THAT(Values(ics, "TRIGGER"), ElementsAre("-PT15H", "-PT15H"));
}

// Shift+F10, the second item: festivals and terms, here the festivals alone.
TEST_F(CalendarExportTest, ByKeyboardShiftF10ExportsTheFestivals) {
  OpenActive(Date(2008, 2, 7));
  const std::filesystem::path chosen = Answer("节日.ics");
  WhenShown(OpenMenu, [&](QWidget* menu) {
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
  });
  WhenShown(OpenDialog<FestivalExportDialog>, [&](QWidget* widget) {
    auto* export_ = static_cast<FestivalExportDialog*>(widget);
    EXPECT_TRUE(export_->festivalsBox->isChecked());
    EXPECT_TRUE(export_->termsBox->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), export_->years.fromYear);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "2008");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "2008");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), export_->festivalsBox);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), export_->termsBox);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_FALSE(export_->termsBox->isChecked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  });
  Press(Qt::Key_F10, Qt::ShiftModifier);

  ASSERT_EQ(messages_.size(), 1);
  EXPECT_THAT(messages_[0].toStdString(), HasSubstr("已导出 8 个事件"));
  const std::string ics = ReadFile(chosen);
  EXPECT_THAT(Values(ics, "SUMMARY"), ElementsAre("腊八节", "除夕", "春节", "元宵节", "端午节", "七夕节", "中秋节", "重阳节"));
  EXPECT_THAT(Values(ics, "X-WR-CALNAME"), ElementsAre("传统节日"));
}

// Festivals and terms together make one calendar in the order of days.
TEST_F(CalendarExportTest, FestivalsAndTermsTogetherInOrderOfDays) {
  OpenActive(Date(2008, 2, 7));
  const std::filesystem::path chosen = Answer("节日和节气.ics");
  WhenShown(OpenMenu, [](QWidget* menu) { Choose(menu, 1); });
  WhenShown(OpenDialog<FestivalExportDialog>, [&](QWidget* widget) {
    auto* export_ = static_cast<FestivalExportDialog*>(widget);
    export_->years.fromYear->setValue(2008);
    export_->years.toYear->setValue(2008);
    export_->buttons->button(QDialogButtonBox::Ok)->click();
  });
  RightClick(7);
  const std::vector<std::string> days = Values(ReadFile(chosen), "DTSTART;VALUE=DATE");
  ASSERT_EQ(days.size(), 32u);
  EXPECT_TRUE(std::is_sorted(days.begin(), days.end()));
  EXPECT_THAT(messages_.join(' ').toStdString(), HasSubstr("已导出 32 个事件"));
}

struct RefusalCase {
  const char* what;
  std::function<void(AnniversaryExportDialog&)> fill;
  std::string answer;  // what the save dialog answers; "" for Cancel
  const char* message;  // what the user is told; "" for nothing
  bool saveDialogShown;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.what; }

class AnniversaryRefusalTest : public CalendarExportTest, public ::testing::WithParamInterface<RefusalCase> {};

// What cannot be written is said, never swallowed, and the dialog stays open
// for another try; nothing is left on disk.
TEST_P(AnniversaryRefusalTest, SaysWhyAndKeepsTheDialogOpen) {
  const RefusalCase& c = GetParam();
  OpenActive(Date(2026, 9, 25));
  SetNextFileNameForTesting(c.answer.empty() ? QString() : QString::fromStdString((folder_.path() / c.answer).string()));
  bool stayedOpen = false;
  WhenShown(OpenMenu, [](QWidget* menu) { Choose(menu, 0); });
  WhenShown(OpenDialog<AnniversaryExportDialog>, [&](QWidget* widget) {
    auto* export_ = static_cast<AnniversaryExportDialog*>(widget);
    c.fill(*export_);
    export_->buttons->button(QDialogButtonBox::Ok)->click();
    stayedOpen = export_->isVisible();
    export_->reject();
  });
  RightClick(25);

  EXPECT_TRUE(stayedOpen);
  if (*c.message == '\0') {
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join('\n').toStdString();
  } else {
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_THAT(messages_[0].toStdString(), HasSubstr(c.message));
  }
  EXPECT_EQ(LastFileDialogRequestForTesting().has_value(), c.saveDialogShown);
  EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(folder_.path()), {}), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnniversaryRefusalTest,
    ::testing::Values(
        RefusalCase{"the first year after the last",
                    [](AnniversaryExportDialog& d) {
                      d.years.fromYear->setValue(2030);
                      d.years.toYear->setValue(2026);
                    },
                    "x.ics", "起始年份不能晚于结束年份。", false},
        RefusalCase{"a folder that does not exist", [](AnniversaryExportDialog&) {}, "no such folder/x.ics",
                    "无法写入日历文件", true},
        RefusalCase{"the save dialog cancelled", [](AnniversaryExportDialog&) {}, "", "", true}));

TEST_F(CalendarExportTest, TheFestivalDialogWantsOneKindAtLeast) {
  OpenActive(Date(2026, 9, 25));
  bool stayedOpen = false;
  WhenShown(OpenMenu, [](QWidget* menu) { Choose(menu, 1); });
  WhenShown(OpenDialog<FestivalExportDialog>, [&](QWidget* widget) {
    auto* export_ = static_cast<FestivalExportDialog*>(widget);
    export_->festivalsBox->setChecked(false);
    export_->termsBox->setChecked(false);
    export_->buttons->button(QDialogButtonBox::Ok)->click();
    stayedOpen = export_->isVisible();
    export_->reject();
  });
  RightClick(25);
  EXPECT_TRUE(stayedOpen);
  EXPECT_THAT(messages_, ElementsAre("请至少选择传统节日或二十四节气中的一项。"));
  EXPECT_FALSE(LastFileDialogRequestForTesting().has_value());
}

// A day the lunar tables do not reach has no lunar date to export; the
// festivals of the years they cover still can be.
TEST_F(CalendarExportTest, ADayBeyondTheLunarTablesOffersOnlyTheFestivals) {
  OpenActive(Date(LunarTableLastYear + 1, 1, 15));
  QStringList menuTexts;
  WhenShown(OpenMenu, [&](QWidget* menu) {
    menuTexts = ActionTexts(static_cast<QMenu*>(menu));
    menu->close();
  });
  RightClick(15);
  EXPECT_THAT(menuTexts, ElementsAre("导出农历纪念日… (disabled)", "导出节日和节气…"));
}

// A screen reader opens the day's menu through the cell's own action, and
// hears every field of the dialogs by name.
TEST_F(CalendarExportTest, AssistiveToolsOpenTheMenuAndHearEveryField) {
  OpenActive(Date(2026, 9, 25));
  QStringList names;
  WhenShown(OpenMenu, [](QWidget* menu) { Choose(menu, 0); });
  WhenShown(OpenDialog<AnniversaryExportDialog>, [&](QWidget* widget) {
    auto* export_ = static_cast<AnniversaryExportDialog*>(widget);
    for (QWidget* field : std::initializer_list<QWidget*>{export_->lunarDateEdit, export_->titleEdit,
                                                          export_->years.fromYear, export_->years.toYear}) {
      names << QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name);
    }
    // A combo box reads its choice as its name on Linux; its label comes
    // through its label relation.
    QAccessibleInterface* reminder = QAccessible::queryAccessibleInterface(export_->reminderBox);
    for (const auto& [label, relation] : reminder->relations(QAccessible::Label)) {
      names << label->text(QAccessible::Name);
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(export_)->text(QAccessible::Name), "导出农历纪念日");
    export_->reject();
  });
  QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(dialog().DayCells[CellOfDay(25)]);
  ASSERT_NE(cell->actionInterface(), nullptr);
  ASSERT_TRUE(cell->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
  cell->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
  EXPECT_THAT(names, ElementsAre("农历日期", "标题", "起始年份", "结束年份", "提醒(R)："));
}

}  // namespace
}  // namespace qorvane::calendar_test

/*
 * Tests the main window's menus, hints, icons, label placement and colours, and the reports its
 * commands write to the result area. RecordingMainWindow overrides the click handlers so that each
 * trigger only logs the handler's name, which lets the wiring of every menu item, button and label
 * be checked without running any of them. The report tests build the window on a content directory
 * that is either empty or filled by a section fixture. They then inspect the result memo through
 * helpers that read the line at the top of the view, whether the last line is visible, and the
 * caret position.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "app/CommandTable.h"
#include "app/ui/ResultMemo.h"
#include "app/ui/TFrmmain.h"
#include "numbers/tests/NumberDialogDriver.h"
#include "platform/ClickableLabel.h"
#include "platform/SvgPicture.h"
#include "content/ContentDb.h"
#include "content/tests/SectionFixture.h"
#include "content/tests/TestDatabase.h"

using namespace qorvane;

namespace {

// Every window in this file is built through here; only the content directory and an empty banner
// server differ from the default services.
MainWindowServices ServicesIn(const std::filesystem::path& directory) {
  MainWindowServices services;
  services.contentDirectory = directory;
  services.bannerServer.clear();  // no banner downloads: the banners have tests of their own
  return services;
}

// The window with the shipped databases of the build.
MainWindowServices BuiltServices() { return ServicesIn(QORVANE_BINARY_DIR); }

// Labels are matched by hint because they carry no text; a null result is turned into a fatal
// assertion by ClickSign.
ClickableLabel* SignLabel(TFrmmain& window, const QString& hint) {
  for (ClickableLabel* label : window.SignLabels) {
    if (label->hint() == hint) return label;
  }
  return nullptr;
}

void ClickSign(TFrmmain& window, const QString& hint) {
  ClickableLabel* label = SignLabel(window, hint);
  ASSERT_NE(label, nullptr) << hint.toStdString();
  QTest::mouseClick(label, Qt::LeftButton);
}

// Returns null when no action has this object name; callers that need the action assert on it.
QAction* Action(TFrmmain& window, const char* name) {
  return window.findChild<QAction*>(QString::fromUtf8(name));
}

// The intelligence lines of the report, written out as the window shows them.
const QString kAriesIq = QStringLiteral(
    "    智商： 80。学东西靠动手，说明书往往最后才看，宁可在一次次试错里自己摸出门道。"
    "脑子转得快，时间越紧越清醒，限时的题目反而做得最好。毛病是常把冒出来的第一个念头当成答案，把题目从头读到尾再动笔，失分会少很多。");
// The empty-content test expects this line for 摩羯座 even with no databases present, so the window
// writes it without reading content.
const QString kCancerIq = QStringLiteral(
    "    智商： 90。学东西靠日积月累，不靠一时灵感：笔记整齐，温习勤快，学过的知识讲得清来龙去脉。"
    "遇到新问题，先看前人怎么做，再拿自己的经验比一比。在熟悉安静的环境里思路最顺，被人催着当场表态就容易失常。");
// This is checked at index 3 of 天蝎座's report, right after the header, the blank line and the
// section title.
const QString kScorpioIq = QStringLiteral(
    "    智商：120。遇到问题爱一层层往下问，表面的解释很难让你满意。喜欢读第一手材料，"
    "自己推敲出的结论才肯相信。想法多在心里成形，没有十足把握不轻易说出口。只是不爱开口请教，常一个人琢磨到深夜，其实问一句往往就能省下半天。");

// The menu item with this caption, looked for in every menu and submenu.
QAction* ItemCaptioned(QMenu* menu, const QString& caption) {
  // The search is depth first in menu order and returns the first match. A submenu entry is never
  // matched by its own caption, only by the items inside it.
  for (QAction* action : menu->actions()) {
    if (action->menu()) {
      if (QAction* inner = ItemCaptioned(action->menu(), caption)) return inner;
    } else if (action->text() == caption) {
      return action;
    }
  }
  return nullptr;
}

QAction* ItemCaptioned(TFrmmain& window, const char* caption) {
  // Menu titles themselves are never matched. If a caption appears in two menus, the one earlier
  // on the menu bar wins.
  for (QAction* top : window.menuBar()->actions()) {
    // top->menu() is dereferenced by the overload above, so every menu-bar action must carry a
    // menu.
    if (QAction* action = ItemCaptioned(top->menu(), QString::fromUtf8(caption))) return action;
  }
  return nullptr;
}

void Choose(TFrmmain& window, const char* caption) {
  QAction* action = ItemCaptioned(window, caption);
  ASSERT_NE(action, nullptr) << caption;
  // Triggering the action runs its connected handler without opening any popup.
  action->trigger();
}

// What the result area shows: the number of the line at the top of its view
// and whether its last line is in view, and where the caret stands.
int TopLineInView(ResultMemo& memo) { return memo.cursorForPosition(QPoint(1, 1)).blockNumber(); }
// This probes the block two pixels above the viewport's bottom edge. For example, with 80 lines
// scrolled to the end, the probe lands on block 79, which equals blockCount() - 1.
bool LastLineInView(ResultMemo& memo) {
  QWidget* viewport = memo.viewport();
  return memo.cursorForPosition(QPoint(1, viewport->height() - 2)).blockNumber() == memo.blockCount() - 1;
}
// line is the zero-based block number and column is the offset within that block; the defaulted ==
// lets EXPECT_EQ compare carets.
struct Caret {
  int line;
  int column;
  bool operator==(const Caret&) const = default;
};
// Found by gtest through argument-dependent lookup, so failed caret checks print readable
// positions.
void PrintTo(const Caret& caret, std::ostream* out) { *out << "line " << caret.line << " column " << caret.column; }
Caret CaretOf(ResultMemo& memo) {
  QTextCursor cursor = memo.textCursor();
  return {cursor.blockNumber(), cursor.positionInBlock()};
}
// A fresh cursor is used so that finding the end leaves the memo's own caret where it was.
Caret EndOf(ResultMemo& memo) {
  QTextCursor cursor(memo.document());
  cursor.movePosition(QTextCursor::End);
  return {cursor.blockNumber(), cursor.positionInBlock()};
}
// The caret and the view at the end, as after reading to the bottom.
void GoToEnd(ResultMemo& memo) {
  // This leaves both the caret and the view at the end, which is the state the scroll tests begin
  // from.
  memo.moveCursor(QTextCursor::End);
  memo.ensureCursorVisible();
}

// Records which handler each control reaches, instead of running it.
class RecordingMainWindow : public TFrmmain {
 public:
  // Built on the shipped databases; the overrides below keep any real handler from running.
  RecordingMainWindow() : TFrmmain(BuiltServices()) {}
  // The names of the handlers reached, in order; each check clears this list before its trigger.
  QStringList calls;
// Each expansion overrides one handler so that it appends only its own name. The override keyword
// makes compilation fail if TFrmmain's handler is not virtual.
#define RECORD(name) \
  void name() override { calls << QStringLiteral(#name); }
  RECORD(dxBarButtonNewClick)
  RECORD(dxBarButton1Click) RECORD(dxBarButton2Click) RECORD(dxBarButton16Click) RECORD(dxBarButton61Click)
  RECORD(dxBarButton3Click) RECORD(dxBarButton5Click) RECORD(dxBarButton6Click) RECORD(dxBarButton14Click)
  RECORD(dxBarButton76Click) RECORD(dxBarButton75Click) RECORD(dxBarButton79Click) RECORD(dxBarButton78Click)
  RECORD(dxBarButton77Click) RECORD(dxBarButton110Click) RECORD(dxBarButton112Click) RECORD(dxBarButton27Click)
  RECORD(dxBarButton26Click) RECORD(dxBarButton28Click) RECORD(dxBarButton38Click) RECORD(dxBarButton55Click)
  RECORD(dxBarButton19Click) RECORD(dxBarButton22Click) RECORD(dxBarButton23Click) RECORD(dxBarButton82Click)
  RECORD(dxBarButton39Click) RECORD(dxBarButton43Click) RECORD(dxBarButton53Click) RECORD(dxBarButton63Click)
  RECORD(dxBarButton64Click) RECORD(dxBarButton134Click) RECORD(dxBarButton60Click) RECORD(dxBarButton44Click)
  RECORD(dxBarButton45Click) RECORD(dxBarButton47Click) RECORD(RzBitBtnprintClick) RECORD(Label2Click)
  RECORD(Label3Click) RECORD(Label4Click) RECORD(Label5Click) RECORD(Label22Click) RECORD(Label26Click)
  RECORD(Label27Click) RECORD(Label28Click) RECORD(RzStatusPanekkClick)
#undef RECORD
  void Label11Click(ClickableLabel* label) override { calls << QStringLiteral("Label11Click:") + label->hint(); }
};

// The captions of a menu, "----" for a separator, submenus as "name>" + their items.
QStringList Captions(QMenu* menu) {
  // Nested submenus collapse into one entry; for example, a submenu X holding items A and B
  // becomes "X>A,B".
  QStringList out;
  for (QAction* action : menu->actions()) {
    if (action->isSeparator()) {
      out << QStringLiteral("----");
    } else if (action->menu()) {
      out << action->text() + QStringLiteral(">") + Captions(action->menu()).join(QLatin1Char(','));
    } else {
      out << action->text();
    }
  }
  return out;
}

}  // namespace

// The menus are compared entry by entry, including separators, so adding or reordering any item
// fails this test.
TEST(MainWindow, HasTheSixMenusWithTheirItemsInOrder) {
  TFrmmain window(BuiltServices());
  QList<QAction*> top = window.menuBar()->actions();
  const QStringList expected[] = {
      {"新建测算", "打开记录...", "----", "保存测算", "另存测算", "----", "打印设置...", "打印结果", "----", "退出系统"},
      {"本年运程", "星座运程", "----", "情商解析", "星座实力", "星座名人", "身体保健", "五大建议", "星座缺陷", "星座缘分"},
      {"星座配对", "生肖配对", "血型配对"},
      {"周公解析", "解梦全书", "----", "手机号码分析", "QQ号码分析", "更多数字分析", "网名分析", "----", "生男生女", "万年历法"},
      {"客户服务", "给我们发邮件", "与QQ对话", "----", "其他产品>Qorvane设备管家"},
      {"公司主页", "关于系统", "----", "软件升级"},
  };
  // The titles include their & mnemonic markers, because text() returns them unstripped.
  const QStringList titles = {"系统(&S)", "星座(&Z)", "配对(&P)", "工具(&Q)", "服务(&F)", "帮助(&H)"};
  ASSERT_EQ(top.size(), 6);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(top[i]->text(), titles[i]);
    EXPECT_EQ(Captions(top[i]->menu()), expected[i]) << titles[i].toStdString();
  }
}

// Each hint is the item's caption with any trailing "..." removed, for example 打开记录... becomes
// 打开记录.
TEST(MainWindow, HintsAreCaptionsWithoutTrailingDots) {
  TFrmmain window(BuiltServices());
  const std::pair<const char*, const char*> cases[] = {
      {"dxBarButton1", "打开记录"}, {"dxBarButton61", "打印设置"}, {"dxBarButton82", "网名与性格"},
      {"dxBarButton5", "退出系统"}, {"dxBarButton134", "Qorvane设备管家"}, {"dxBarButtonNew", "新建测算"}};
  for (const auto& [name, hint] : cases) {
    QAction* action = Action(window, name);
    ASSERT_NE(action, nullptr) << name;
    EXPECT_EQ(action->toolTip(), QString::fromUtf8(hint)) << name;
  }
}

TEST(MainWindow, MenuIconsAreThereWhenTheirMenuOpens) {
  TFrmmain window(BuiltServices());
  // Icons are expected only once a menu's aboutToShow has fired, so the signal is emitted by hand
  // rather than opening popups.
  for (QAction* top : window.menuBar()->actions()) emit top->menu()->aboutToShow();
  for (const MenuCommand& command : MainMenuCommands()) {
    // Table entries with a null caption are skipped.
    if (!command.caption) continue;
    QAction* action = Action(window, command.objectName);
    // Items in a submenu need their own submenu's signal as well; the action's parent must be that
    // QMenu for the cast to succeed.
    if (command.submenu) emit qobject_cast<QMenu*>(action->parent())->aboutToShow();
    // The icon is null exactly when the command table gives no icon.
    EXPECT_EQ(action->icon().isNull(), command.icon == nullptr) << command.objectName;
    if (command.icon) {
      // A non-null 16-pixel pixmap shows that the icon actually renders, not just that it is set.
      EXPECT_FALSE(action->icon().pixmap(16, 16).isNull()) << command.objectName;
    }
  }
}

TEST(MainWindow, EveryControlReachesItsHandler) {
  RecordingMainWindow window;
  // Each item by its caption, with the handler of what it does; "" for the
  // items that do nothing.
  const struct {
    const char* menu;
    const char* caption;
    const char* handler;
  } items[] = {
      {"系统(&S)", "新建测算", "dxBarButtonNewClick"},
      {"系统(&S)", "打开记录...", "dxBarButton1Click"},
      {"系统(&S)", "保存测算", "dxBarButton2Click"},
      {"系统(&S)", "另存测算", "dxBarButton16Click"},
      {"系统(&S)", "打印设置...", "dxBarButton61Click"},
      {"系统(&S)", "打印结果", "dxBarButton3Click"},
      {"系统(&S)", "退出系统", "dxBarButton5Click"},
      {"星座(&Z)", "本年运程", "dxBarButton6Click"},
      {"星座(&Z)", "星座运程", "dxBarButton14Click"},
      {"星座(&Z)", "情商解析", "dxBarButton76Click"},
      {"星座(&Z)", "星座实力", "dxBarButton75Click"},
      {"星座(&Z)", "星座名人", "dxBarButton79Click"},
      {"星座(&Z)", "身体保健", "dxBarButton78Click"},
      {"星座(&Z)", "五大建议", "dxBarButton77Click"},
      {"星座(&Z)", "星座缺陷", "dxBarButton110Click"},
      {"星座(&Z)", "星座缘分", "dxBarButton112Click"},
      {"配对(&P)", "星座配对", "dxBarButton27Click"},
      {"配对(&P)", "生肖配对", "dxBarButton26Click"},
      {"配对(&P)", "血型配对", "dxBarButton28Click"},
      {"工具(&Q)", "周公解析", "dxBarButton38Click"},
      {"工具(&Q)", "解梦全书", "dxBarButton55Click"},
      {"工具(&Q)", "手机号码分析", "dxBarButton19Click"},
      {"工具(&Q)", "QQ号码分析", "dxBarButton22Click"},
      {"工具(&Q)", "更多数字分析", "dxBarButton23Click"},
      {"工具(&Q)", "网名分析", "dxBarButton82Click"},
      {"工具(&Q)", "生男生女", "dxBarButton39Click"},
      {"工具(&Q)", "万年历法", "dxBarButton43Click"},
      {"服务(&F)", "客户服务", "dxBarButton53Click"},
      {"服务(&F)", "给我们发邮件", "dxBarButton63Click"},
      {"服务(&F)", "与QQ对话", "dxBarButton64Click"},
      {"服务(&F)", "Qorvane设备管家", "dxBarButton134Click"},
      {"帮助(&H)", "公司主页", "dxBarButton44Click"},
      {"帮助(&H)", "关于系统", "dxBarButton45Click"},
      {"帮助(&H)", "软件升级", "dxBarButton47Click"},
  };
  // Submenus count by their items and separators count as zero, the bool becoming 0 or 1. The
  // menus above give 7 + 9 + 3 + 8 + 4 + 3 = 34, the number of rows in the table.
  int itemCount = 0;
  for (QAction* top : window.menuBar()->actions()) {
    for (QAction* action : top->menu()->actions()) {
      itemCount += action->menu() ? int(action->menu()->actions().size()) : !action->isSeparator();
    }
  }
  EXPECT_EQ(itemCount, int(std::size(items)));
  for (const auto& item : items) {
    QAction* action = nullptr;
    for (QAction* top : window.menuBar()->actions()) {
      // Each item is searched only under its own menu, so a caption repeated elsewhere cannot
      // match the wrong item.
      if (top->text() == QString::fromUtf8(item.menu)) action = ItemCaptioned(top->menu(), QString::fromUtf8(item.caption));
    }
    ASSERT_NE(action, nullptr) << item.caption;
    window.calls.clear();
    action->trigger();
    // An empty handler name would mean no call at all is expected.
    const QStringList expected = *item.handler ? QStringList{QString::fromUtf8(item.handler)} : QStringList{};
    EXPECT_EQ(window.calls, expected) << item.caption;
  }

  // Several controls share a handler; for example, RzBitBtn5 and RzBitBtn1 both reach
  // dxBarButton53Click, and Image1 reaches Label3Click.
  const std::pair<QWidget*, const char*> clicks[] = {
      {window.RzBitBtnprint, "RzBitBtnprintClick"}, {window.BitBtnsave, "dxBarButton2Click"},
      {window.RzBitBtn3, "dxBarButton64Click"},     {window.RzBitBtn5, "dxBarButton53Click"},
      {window.RzBitBtn1, "dxBarButton53Click"},     {window.RzBitBtn4, "dxBarButton5Click"},
      {window.RzStatusPane2, "dxBarButton134Click"}, {window.RzStatusPanekk, "RzStatusPanekkClick"},
      {window.Image1, "Label3Click"},
  };
  // The menu triggers above need no visible window, but the mouse clicks below are delivered to
  // shown widgets.
  window.show();
  for (const auto& [widget, handler] : clicks) {
    window.calls.clear();
    QTest::mouseClick(widget, Qt::LeftButton);
    EXPECT_EQ(window.calls, QStringList{QString::fromUtf8(handler)}) << widget->objectName().toStdString();
  }

  const std::pair<const char*, const char*> links[] = {
      {"Label5", "Label5Click"},   {"Label3", "Label3Click"},   {"Label4", "Label4Click"},
      {"Label2", "Label2Click"},   {"Label6", "Label3Click"},   {"Label7", "Label3Click"},
      {"Label8", "Label3Click"},   {"Label9", "Label3Click"},   {"Label10", "Label3Click"},
      {"Label21", "Label3Click"},  {"Label23", "Label3Click"},  {"Label24", "Label3Click"},
      {"Label25", "Label3Click"},  {"Label22", "Label22Click"}, {"Label26", "Label26Click"},
      {"Label27", "Label27Click"}, {"Label28", "Label28Click"},
  };
  // LinkLabels is compared index by index, so its order is part of what this test fixes.
  ASSERT_EQ(window.LinkLabels.size(), std::size(links));
  for (size_t i = 0; i < std::size(links); ++i) {
    ClickableLabel* label = window.LinkLabels[i];
    EXPECT_EQ(label->objectName(), QString::fromUtf8(links[i].first));
    window.calls.clear();
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(window.calls, QStringList{QString::fromUtf8(links[i].second)}) << links[i].first;
  }

  window.calls.clear();
  // All twelve signs share one handler that takes the label; the recorded hint shows which label
  // called it, from 白羊座 first to 双鱼座 last.
  for (ClickableLabel* label : window.SignLabels) QTest::mouseClick(label, Qt::LeftButton);
  EXPECT_EQ(window.calls.size(), 12);
  EXPECT_EQ(window.calls.front(), QStringLiteral("Label11Click:白羊座"));
  EXPECT_EQ(window.calls.back(), QStringLiteral("Label11Click:双鱼座"));
}

TEST(MainWindow, SignLabelsSitAtTheirPlacesWithHintsButNoTooltips) {
  TFrmmain window(BuiltServices());
  struct Place {
    const char* name;
    const char* hint;
    int x, y;
  } places[] = {{"Label11", "白羊座", 0, 2},   {"Label12", "金牛座", 55, 2},  {"Label13", "双子座", 103, 6},
                {"Label14", "巨蟹座", 155, 3}, {"Label15", "狮子座", 210, 3}, {"Label16", "处女座", 259, 2},
                {"Label17", "天秤座", 312, 2}, {"Label18", "天蝎座", 363, 0}, {"Label19", "射手座", 417, 3},
                {"Label20", "摩羯座", 467, 2}, {"Label29", "水瓶座", 519, 3}, {"Label30", "双鱼座", 567, 3}};
  ASSERT_EQ(window.SignLabels.size(), 12u);
  for (size_t i = 0; i < 12; ++i) {
    ClickableLabel* label = window.SignLabels[i];
    EXPECT_EQ(label->objectName(), QString::fromUtf8(places[i].name));
    EXPECT_EQ(label->hint(), QString::fromUtf8(places[i].hint));
    // Every sign label is 49 by 57 pixels; the x and y offsets are not evenly spaced and are
    // checked one by one.
    EXPECT_EQ(label->geometry(), QRect(places[i].x, places[i].y, 49, 57)) << places[i].name;
    EXPECT_TRUE(label->toolTip().isEmpty());
    EXPECT_TRUE(label->text().isEmpty());
  }
}

// The pixels of `colour`, give or take the edges of smoothed glyphs, in what
// `widget` draws: text drawn in black, navy, red or green has none of the
// others.
int PixelsOf(QWidget* widget, QColor colour) {
  // The image is converted to RGB32 so that channel values compare the same whatever format grab()
  // returns.
  const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      // A pixel counts when the sum of its channel differences is under 60. Navy (0,0,128) against
      // black gives 128 and is not counted, while a glyph-edge pixel at (0,0,100) against navy
      // gives 28 and is.
      count += std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
                   std::abs(pixel.blue() - colour.blue()) <
               60;
    }
  }
  return count;
}

TEST(MainWindow, LinksAndStatusPanesAreDrawnInTheirColours) {
  TFrmmain window(BuiltServices());
  window.show();
  const QColor red(0xFF, 0, 0), navy(0, 0, 0x80), green(0, 0x80, 0);
  const struct {
    const char* name;
    QColor colour;
    bool bold;
    bool hand;
    int width;  // 0: not fixed
  } looks[] = {
      {"Label5", red, true, true, 0},      {"Label3", red, true, true, 0},      {"Label4", red, true, true, 0},
      {"Label2", red, true, true, 0},      {"Label6", navy, true, true, 0},     {"Label7", navy, true, true, 0},
      {"Label8", navy, true, true, 0},     {"Label9", navy, true, true, 0},     {"Label10", navy, true, true, 0},
      {"Label21", navy, true, true, 0},    {"Label23", navy, true, true, 0},    {"Label24", navy, true, true, 0},
      {"Label25", navy, true, true, 0},    {"Label22", green, true, true, 0},   {"Label26", green, true, true, 0},
      {"Label27", green, true, true, 0},   {"Label28", green, true, true, 0},
      {"RzStatusPane1", navy, false, false, 463},
      {"RzFieldStatus1", green, false, false, 64},
      {"RzStatusPane2", red, false, true, 96},
      {"RzStatusPanekk", red, false, true, 152},
  };
  int paneWidths = 0;
  for (const auto& look : looks) {
    auto* label = window.findChild<QLabel*>(QString::fromUtf8(look.name));
    ASSERT_NE(label, nullptr) << look.name;
    // More than ten matching pixels shows that the text is drawn in that colour.
    EXPECT_GT(PixelsOf(label, look.colour), 10) << look.name;
    EXPECT_EQ(label->font().bold(), look.bold) << look.name;
    EXPECT_EQ(label->cursor().shape() == Qt::PointingHandCursor, look.hand) << look.name;
    if (look.width) {
      // The form's width, or wider where this desktop's font needs more room
      // for the text; only the welcome line gives up room, so the bar keeps
      // the form's width.
      EXPECT_GE(label->width(), QFontMetrics(label->font()).horizontalAdvance(label->text())) << look.name;
      // RzStatusPane1 alone is allowed to be narrower than the form's width, since it gives up
      // room to the others.
      if (std::string_view(look.name) != "RzStatusPane1") {
        EXPECT_GE(label->width(), look.width) << look.name;
      }
      paneWidths += label->width();
    }
  }
  // The fixed total is 775. Any pane widened for a larger font must be balanced by the welcome
  // pane shrinking by the same amount.
  EXPECT_EQ(paneWidths, 463 + 64 + 96 + 152);
}

TEST(MainWindow, TheResultAreaIsPaleGreen) {
  TFrmmain window(BuiltServices());
  window.show();
  ClickSign(window, QStringLiteral("白羊座"));
  // The lines are cleared after the sign click so the memo is visible but empty, and the sampled
  // pixels are background rather than text.
  window.RzMemo1->clearLines();
  const QImage image = window.RzMemo1->viewport()->grab().toImage();
  ASSERT_FALSE(image.isNull());
  // The centre and a point near the corner are both sampled, so a margin in another colour would
  // show.
  EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(0xF6, 0xFF, 0xEE));
  EXPECT_EQ(image.pixelColor(2, 2), QColor(0xF6, 0xFF, 0xEE));
}

TEST(MainWindow, StartsWithThePictureAndTheTitle) {
  TFrmmain window(BuiltServices());
  window.show();
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Qorvane"));
  EXPECT_TRUE(window.Image15->isVisible());
  EXPECT_FALSE(window.RzMemo1->isVisible());
  EXPECT_TRUE(window.RzMemo1->isReadOnly());
  EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window.SignName().isEmpty());
  // Both connection strings must name the same content directory the window was built on.
  EXPECT_EQ(window.ADOQname.toStdString(), ContentConnectionString(QORVANE_BINARY_DIR));
  EXPECT_EQ(window.ADOteam, window.ADOQname);
}

TEST(MainWindow, ARightClickInTheResultAreaShowsNoMenu) {
  TFrmmain window(BuiltServices());
  window.show();
  ClickSign(window, QStringLiteral("白羊座"));
  QWidget* viewport = window.RzMemo1->viewport();
  // The event is sent straight to the viewport; with no popup open afterwards, the memo must be
  // showing no context menu of its own.
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), viewport->mapToGlobal(QPoint(10, 10)));
  QApplication::sendEvent(viewport, &event);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// The report's lines come from a database made by the test, written out here.
class SignCommands : public ::testing::Test {
 protected:
  // The body runs after both members are built, so the database is written after the window
  // exists. The tests therefore rely on the window reading content only when a command runs.
  SignCommands() {
    qorvane::testing::MakeSectionFixture(content.path());
    window.show();
  }
  // Declared before the window so that its path exists when the window's initializer runs.
  qorvane::testing::TempDir content;
  TFrmmain window{ServicesIn(content.path())};
};

TEST_F(SignCommands, ASignClickWritesTheFullReportOnce) {
  ClickSign(window, QStringLiteral("白羊座"));
  // A second click replaces the report rather than appending to it, so the expected lines appear
  // only once.
  ClickSign(window, QStringLiteral("白羊座"));  // the same report again, not appended
  EXPECT_EQ(window.RzMemo1->lines(),
            (QStringList{"您的星座为白羊座,经系统分析如下:", "", "星座运程:", kAriesIq,
                         "", "情商分析:", "白羊座的情商",
                         "", "星座实力:", "白羊座的实力",
                         "", "星座名人:", "白羊座的名人甲", "白羊座的名人乙",
                         "", "身体保健:", "",  // no row for the sign
                         "", "五大建议:", "白羊座的五条建议",
                         "", "星座缺陷:", "白羊座的缺陷"}));
  EXPECT_EQ(window.SignName(), QStringLiteral("白羊座"));
  EXPECT_TRUE(window.RzMemo1->isVisible());
  EXPECT_FALSE(window.Image15->isVisible());
}

// With an empty directory there are no content files at all, so each section read fails.
TEST(SignCommandsWithoutContent, TheReportStopsAtTheFirstSectionAndNamesTheFile) {
  qorvane::testing::TempDir empty;
  qorvane::testing::MessageRecorder messages;
  TFrmmain window(ServicesIn(empty.path()));
  window.show();
  ClickSign(window, QStringLiteral("摩羯座"));
  EXPECT_EQ(window.RzMemo1->lines(),
            (QStringList{"您的星座为摩羯座,经系统分析如下:", "", "星座运程:", kCancerIq, "", "情商分析:"}));
  // A single-section command fails after its first two lines.
  Choose(window, "身体保健");
  // A single-section command writes a shortened header and a blank line, then stops at its failed
  // section.
  EXPECT_EQ(window.RzMemo1->lines(), (QStringList{"您的星座为摩羯座...", ""}));
  // One message for each command, not one for each section.
  const QString unreadable = QStringLiteral("内容文件 BrelmFile.dll 无法读取，请重新安装 Qorvane。");
  // Two messages in total: one for the sign click and one for the menu command.
  EXPECT_EQ(messages.errors, QStringList({unreadable, unreadable}));
}

TEST_F(SignCommands, SingleSectionsAndTheIntelligenceReading) {
  ClickSign(window, QStringLiteral("白羊座"));
  const struct {
    const char* caption;
    QStringList text;
  } cases[] = {
      {"情商解析", {"白羊座的情商"}},
      {"星座实力", {"白羊座的实力"}},
      {"星座名人", {"白羊座的名人甲", "白羊座的名人乙"}},
      {"身体保健", {""}},
      {"五大建议", {"白羊座的五条建议"}},
      {"星座缺陷", {"白羊座的缺陷"}},
  };
  for (const auto& c : cases) {
    Choose(window, c.caption);
    // Each command replaces the whole memo with the short header, a blank line and its own
    // section.
    EXPECT_EQ(window.RzMemo1->lines(), QStringList({"您的星座为白羊座...", ""}) + c.text) << c.caption;
  }
  Choose(window, "星座运程");
  // 星座运程 writes the full header, a blank line and only the intelligence line.
  EXPECT_EQ(window.RzMemo1->lines(), (QStringList{"您的星座为白羊座,经系统分析如下:", "", kAriesIq}));
}

// Which commands bring the report back to its first line, as the user sees
// it: the line at the top of the view and the caret.
struct TopCase {
  const char* caption;
  bool backToTheTop;  // otherwise the area shows the end of what the command wrote
};
// The first three commands bring the view and the caret back to the top; the other four leave the
// view showing the end of what they wrote.
const TopCase kTopCases[] = {
    {"本年运程", true},  {"情商解析", true},  {"身体保健", true},  {"星座实力", false},
    {"星座名人", false}, {"五大建议", false}, {"星座缺陷", false},
};

TEST_F(SignCommands, ASignClickShowsTheTopOfItsReport) {
  ClickSign(window, QStringLiteral("天蝎座"));
  // More than 300 blocks is far more than the view holds, so the top-of-view and last-line checks
  // are meaningful.
  ASSERT_GT(window.RzMemo1->blockCount(), 300);
  EXPECT_EQ(window.RzMemo1->lines()[3], kScorpioIq);
  EXPECT_EQ(TopLineInView(*window.RzMemo1), 0);
  EXPECT_FALSE(LastLineInView(*window.RzMemo1));
  EXPECT_EQ(CaretOf(*window.RzMemo1), (Caret{1, 0}));
}

TEST_F(SignCommands, OnlySomeCommandsScrollBackToTheFirstLine) {
  for (const TopCase& c : kTopCases) {
    ClickSign(window, QStringLiteral("天蝎座"));
    GoToEnd(*window.RzMemo1);
    const QString before = window.RzMemo1->toPlainText();
    Choose(window, c.caption);
    ResultMemo& memo = *window.RzMemo1;
    ASSERT_GT(memo.blockCount(), 60) << c.caption;  // longer than the area shows
    // 本年运程 rewrites exactly the text the sign click wrote.
    if (c.caption == std::string_view("本年运程")) {
      EXPECT_EQ(memo.toPlainText(), before);
    }
    if (c.backToTheTop) {
      EXPECT_EQ(TopLineInView(memo), 0) << c.caption;
      EXPECT_FALSE(LastLineInView(memo)) << c.caption;
      EXPECT_EQ(CaretOf(memo), (Caret{1, 0})) << c.caption;
    } else {
      EXPECT_GT(TopLineInView(memo), 0) << c.caption;
      EXPECT_TRUE(LastLineInView(memo)) << c.caption;
      EXPECT_EQ(CaretOf(memo), EndOf(memo)) << c.caption;
    }
  }
  // The intelligence reading is short: all of it is in view.
  Choose(window, "星座运程");
  EXPECT_EQ(TopLineInView(*window.RzMemo1), 0);
  EXPECT_TRUE(LastLineInView(*window.RzMemo1));
}

TEST_F(SignCommands, BeforeAnySignOnlySomeCommandsMoveTheCaretAndNothingElseChanges) {
  // A long saved result opened before any sign: it stays behind the picture.
  QStringList saved;
  // Eighty lines, 第1行 to 第80行, which is longer than the view holds.
  for (int i = 1; i <= 80; ++i) saved << QStringLiteral("第%1行").arg(i);
  for (const TopCase& c : kTopCases) {
    window.RzMemo1->setLines(saved.join(QLatin1Char('\n')));
    GoToEnd(*window.RzMemo1);
    const Caret end = CaretOf(*window.RzMemo1);
    Choose(window, c.caption);
    EXPECT_EQ(window.RzMemo1->lines(), saved) << c.caption;
    EXPECT_EQ(CaretOf(*window.RzMemo1), (c.backToTheTop ? Caret{1, 0} : end)) << c.caption;
    EXPECT_TRUE(window.Image15->isVisible()) << c.caption;
    EXPECT_FALSE(window.RzMemo1->isVisible()) << c.caption;
  }
  // Run on an empty memo, both commands leave it empty and the picture still visible.
  for (const char* caption : {"星座运程", "新建测算"}) {
    window.RzMemo1->clearLines();
    Choose(window, caption);
    EXPECT_TRUE(window.RzMemo1->lines().isEmpty()) << caption;
    EXPECT_TRUE(window.Image15->isVisible()) << caption;
  }
  EXPECT_TRUE(window.SignName().isEmpty());
}

// The program's windows under a dark desktop theme: the desktop's dark palette
// is set on the application first, then the program starts as main() does.
// Wherever the program draws text on its own backgrounds, the text must stand
// out from them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <memory>

#include "app/tests/ContrastSampler.h"
#include "app/tests/ShellTestSupport.h"
#include "app/ui/ResultMemo.h"
#include "app/ui/TAbout.h"
#include "app/ui/TFrmMsG.h"
#include "app/ui/TFrm_NanNv.h"
#include "app/ui/TFrm_servers.h"
#include "app/ui/TFrmmain.h"
#include "calendar/ui/AnniversaryExportDialog.h"
#include "calendar/ui/TFRM_Date.h"
#include "content/ContentDb.h"
#include "dreambook/ReadDreamBook.h"
#include "dreambook/ui/TFrmDream.h"
#include "netname/ui/TFrmWangming.h"
#include "numbers/ui/TFrmQQhm.h"
#include "pairing/ui/TFrmAnimalPair.h"
#include "pairing/ui/TFrmSignPair.h"
#include "platform/ClickableLabel.h"
#include "platform/ProgramLook.h"
#include "platform/ShowInfo.h"

using namespace qorvane;
using namespace qorvane::testing;

namespace {

// Adwaita's dark colours, as Qt's GTK 3 theme hands them to the application.
QPalette DarkDesktopPalette() {
  // The QPalette arguments run window text, button, light, dark, mid, text, bright text, base and
  // window: light text over dark window and base greys.
  QPalette dark(QColor(0xF0, 0xF0, 0xF0), QColor(0x32, 0x32, 0x32), QColor(0x4B, 0x4B, 0x4B),
                QColor(0x21, 0x21, 0x21), QColor(0x26, 0x26, 0x26), QColor(0xF0, 0xF0, 0xF0),
                QColor(0xF0, 0xF0, 0xF0), QColor(0x24, 0x24, 0x24), QColor(0x32, 0x32, 0x32));
  dark.setColor(QPalette::HighlightedText, QColor(0xF0, 0xF0, 0xF0));
  dark.setColor(QPalette::ButtonText, QColor(0xF0, 0xF0, 0xF0));
  return dark;
}

// Stands in for the exit dialog's home-page store: it reads nothing and drops writes.
class NoHomePage : public HomePageStore {
 public:
  std::string ReadStartPage() override { return {}; }
  void WriteStartPage(const std::string&) override {}
};

// A region to read: `widget`'s own rectangle, or `local` in its coordinates,
// as its window draws it (labels are transparent over their panels).
struct Probe {
  QWidget* window;
  QRect region;
};

// The region is taken in the window's coordinates, and the whole window is grabbed, so a
// transparent label is read over the panel behind it. A null `local` means the widget's whole
// rectangle.
Probe Inside(QWidget* widget, QRect local = {}) {
  QWidget* window = widget->window();
  const QRect area = local.isNull() ? widget->rect() : local;
  return {window, area.translated(widget->mapTo(window, QPoint(0, 0)))};
}

template <class Widget = QWidget>
Widget* Named(QWidget* parent, const char* name) {
  auto* widget = parent->findChild<Widget*>(QString::fromUtf8(name));
  // A missing child is reported with its object name.
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

// Every window of the program, built and filled after the desktop turned dark.
struct Windows {
  // Every window is built after SetUp turned the desktop dark, and is filled so that text is
  // actually drawn: a sign report, an open menu, a number, a net name, a pairing, a date and a
  // dream search.
  Windows() {
    MainWindowServices services;
    services.contentDirectory = QORVANE_BINARY_DIR;
    // No banner server, so the window downloads nothing.
    services.bannerServer.clear();
    main = std::make_unique<TFrmmain>(services);
    main->show();
    QTest::mouseClick(main->SignLabels.front(), Qt::LeftButton);  // 白羊座's report
    menu = main->dxBarManager1->actions().front()->menu();
    // The first menu is popped up just below the menu bar, so its items are drawn and can be
    // sampled.
    menu->popup(main->mapToGlobal(QPoint(0, 22)));

    qq = std::make_unique<TFrmQQhm>();
    qq->show();
    qq->edtmun->setText(QStringLiteral("12345"));
    QTest::mouseClick(qq->RzBitBtn1, Qt::LeftButton);

    netName = new TFrmWangming;  // deletes itself on close
    // The guard deletes the window when Windows ends, since the test never closes it.
    netNameGuard.reset(netName);
    netName->show();
    netName->edtmun->setText(QStringLiteral("ABC"));
    QTest::mouseClick(netName->RzBitBtn1, Qt::LeftButton);

    signPair = new TFrmSignPair(QORVANE_BINARY_DIR, "白羊座");  // deletes itself on close
    signPairGuard.reset(signPair);
    signPair->show();
    // Picks a second sign so that the pairing button has something to pair.
    signPair->cbxSecond->setCurrentIndex(4);
    QTest::mouseClick(signPair->RzBitBtn1, Qt::LeftButton);
    animalPair = new TFrmAnimalPair(QORVANE_BINARY_DIR);
    animalPairGuard.reset(animalPair);
    animalPair->show();

    exit = std::make_unique<TFrmMsG>(homePages);
    exit->show();
    about = std::make_unique<TAbout>(shell);
    about->show();
    servers = std::make_unique<TFrm_servers>();
    servers->show();
    chart = std::make_unique<TFrm_NanNv>();
    chart->show();
    // A fixed day, so the drawn month does not depend on today's date.
    calendar = std::make_unique<TFRM_Date>(nullptr, [] { return std::chrono::year{2008} / 2 / 7; });
    calendar->show();

    // The shipped book, 水 typed and the first of its dreams read.
    dream = std::make_unique<TFrmDream>(ReadDreamBook(DreamConnectionString(QORVANE_BINARY_DIR)), DreamTab::Search);
    dream->show();
    dream->edtDream->setText(QStringLiteral("水"));
    QTest::keyClick(dream->edtDream, Qt::Key_Return);
    anniversaryExport = std::make_unique<AnniversaryExportDialog>(LunarDate{8, 15, false}, 2026);
    anniversaryExport->show();
  }
  // The popup menu is hidden before the windows go.
  ~Windows() { menu->hide(); }

  // Declared before the windows that use them, so they are destroyed after them.
  NoHomePage homePages;
  RecordingShellOpener shell;
  std::unique_ptr<TFrmmain> main;
  QMenu* menu = nullptr;
  std::unique_ptr<TFrmQQhm> qq;
  TFrmWangming* netName = nullptr;
  std::unique_ptr<QWidget> netNameGuard;
  TFrmSignPair* signPair = nullptr;
  std::unique_ptr<QWidget> signPairGuard;
  TFrmAnimalPair* animalPair = nullptr;
  std::unique_ptr<QWidget> animalPairGuard;
  std::unique_ptr<TFrmMsG> exit;
  std::unique_ptr<TAbout> about;
  std::unique_ptr<TFrm_servers> servers;
  std::unique_ptr<TFrm_NanNv> chart;
  std::unique_ptr<TFRM_Date> calendar;
  std::unique_ptr<TFrmDream> dream;
  std::unique_ptr<AnniversaryExportDialog> anniversaryExport;
};

// WCAG's level for ordinary text, and the level the form's pure red, pure
// green, lavender and highlight-blue texts reach on its light backgrounds
// (about 3.2 to 4.5): they keep the form's colours, and must never sink below.
constexpr double kText = 4.5;
// The floor for the form's coloured texts, below kText but never lower than 3.
constexpr double kSignalColour = 3.0;

struct ContrastCase {
  const char* what;
  double minimum;
  // Called only once Windows is built, as the widgets it reads exist only then.
  std::function<Probe(Windows&)> probe;
};

const ContrastCase kCases[] = {
    {"report text in the result area", kText,
     [](Windows& w) { return Inside(w.main->RzMemo1->viewport(), QRect(0, 0, 400, 36)); }},
    {"menu bar caption 系统(S)", kText,
     [](Windows& w) {
       return Inside(w.main->dxBarManager1,
                     w.main->dxBarManager1->actionGeometry(w.main->dxBarManager1->actions().front()));
     }},
    {"menu item 新建测算", kText,
     [](Windows& w) { return Probe{w.menu, w.menu->actionGeometry(w.menu->actions().front())}; }},
    {"button caption 打印 (right of its glyph)", kText,
     [](Windows& w) {
       QPushButton* print = w.main->RzBitBtnprint;
       // The button's right half, minus small margins, so the glyph's colours do not count.
       return Inside(print, QRect(print->width() / 2 - 4, 2, print->width() / 2, print->height() - 4));
     }},
    {"welcome status pane (navy)", kText, [](Windows& w) { return Inside(w.main->RzStatusPane1); }},
    {"link column label (navy)", kText, [](Windows& w) { return Inside(w.main->LinkLabels.at(4)); }},
    {"product status pane (red)", kSignalColour, [](Windows& w) { return Inside(w.main->RzStatusPane2); }},
    {"other-products field (green)", kSignalColour, [](Windows& w) { return Inside(w.main->RzFieldStatus1); }},
    {"number dialog prompt", kText, [](Windows& w) { return Inside(w.qq->RzLabel1); }},
    {"number dialog edit", kText, [](Windows& w) { return Inside(w.qq->edtmun); }},
    {"number dialog 测算 button", kText, [](Windows& w) { return Inside(w.qq->RzBitBtn1); }},
    {"number dialog status value", kText, [](Windows& w) { return Inside(w.qq->RzLabel10); }},
    {"number dialog verdict (red)", kSignalColour, [](Windows& w) { return Inside(w.qq->RzLabel9); }},
    {"net-name prompt on pale blue", kText, [](Windows& w) { return Inside(w.netName->RzLabel1); }},
    {"net-name edit", kText, [](Windows& w) { return Inside(w.netName->edtmun); }},
    {"net-name personality (navy)", kText, [](Windows& w) { return Inside(w.netName->RzLabel8); }},
    {"net-name name line (green)", kSignalColour, [](Windows& w) { return Inside(w.netName->RzLabel11); }},
    {"sign pairing chooser", kText, [](Windows& w) { return Inside(w.signPair->cbxFirst); }},
    {"sign pairing title", kText, [](Windows& w) { return Inside(w.signPair->lblTitle); }},
    {"sign pairing stars (red)", kSignalColour, [](Windows& w) { return Inside(w.signPair->lblRating); }},
    {"sign pairing reading", kText,
     [](Windows& w) { return Inside(w.signPair->lblReading, QRect(0, 0, w.signPair->lblReading->width(), 18)); }},
    {"sign pairing 仅供娱乐", kText, [](Windows& w) { return Inside(w.signPair->lblNote); }},
    // Inside its frame: the face is a gradient of many greys, each less
    // frequent than the frame's one.
    {"animal pairing empty chooser", kText,
     [](Windows& w) { return Inside(w.animalPair->cbxFirst, w.animalPair->cbxFirst->rect().adjusted(2, 2, -2, -2)); }},
    {"animal pairing birth field hint", kText, [](Windows& w) { return Inside(w.animalPair->edtFirstBirth); }},
    {"animal pairing what the fields take", kText, [](Windows& w) { return Inside(w.animalPair->lblBirthHint); }},
    {"exit question", kText, [](Windows& w) { return Inside(w.exit->Label1); }},
    {"exit home-page box", kText, [](Windows& w) { return Inside(w.exit->CheckBox1); }},
    {"exit 是(Y) button", kText, [](Windows& w) { return Inside(w.exit->Button1); }},
    {"about product name (navy)", kText, [](Windows& w) { return Inside(w.about->RzLabel2); }},
    {"about contact line", kText, [](Windows& w) { return Inside(w.about->RzLabel4); }},
    {"about mail link (highlight)", kSignalColour, [](Windows& w) { return Inside(w.about->RzURLLabel1); }},
    {"customer service heading (navy on white)", kText, [](Windows& w) { return Inside(w.servers->Label1); }},
    {"customer service text on white", kText, [](Windows& w) { return Inside(w.servers->Label2); }},
    {"chart note on white", kText, [](Windows& w) { return Inside(w.chart->RzLabel1); }},
    {"chart tab caption", kText,
     [](Windows& w) {
       QTabBar* tabs = w.chart->RzPageControl1->tabBar();
       return Inside(tabs, tabs->tabRect(0));
     }},
    {"calendar weekday 星期一 on white", kText,
     [](Windows& w) { return Inside(Named(w.calendar.get(), "Label3")); }},
    {"calendar year (blue)", kText, [](Windows& w) { return Inside(Named(w.calendar.get(), "Label1")); }},
    {"calendar 今天 on pale green", kText,
     [](Windows& w) { return Inside(Named(w.calendar.get(), "StaticText1")); }},
    {"calendar month (lavender)", kSignalColour,
     [](Windows& w) { return Inside(Named(w.calendar.get(), "Label17")); }},
    {"dream search field", kText, [](Windows& w) { return Inside(w.dream->edtDream); }},
    {"dream match (selected)", kText,
     [](Windows& w) {
       QListWidget* list = w.dream->lstMatches;
       // The first match is the one that Return selected.
       return Inside(list->viewport(), list->visualItemRect(list->item(0)));
     }},
    {"dream match", kText,
     [](Windows& w) {
       QListWidget* list = w.dream->lstMatches;
       // Needs a second match, so that an unselected row is read too.
       EXPECT_GT(list->count(), 1);
       return Inside(list->viewport(), list->visualItemRect(list->item(1)));
     }},
    {"dream title", kText, [](Windows& w) { return Inside(w.dream->lblTitle); }},
    {"dream reading", kText,
     [](Windows& w) { return Inside(w.dream->memReading->viewport(), QRect(0, 0, 200, 40)); }},
    {"dream entertainment notice", kText, [](Windows& w) { return Inside(w.dream->lblNotice); }},
    {"dream page tab", kText,
     [](Windows& w) {
       QTabBar* tabs = w.dream->PageControl1->tabBar();
       return Inside(tabs, tabs->tabRect(1));
     }},
    {"calendar export note", kText,
     [](Windows& w) { return Inside(Named(w.anniversaryExport.get(), "rulesLabel")); }},
    {"calendar export title edit", kText, [](Windows& w) { return Inside(w.anniversaryExport->titleEdit); }},
};

class DarkDesktop : public ::testing::Test {
 protected:
  // The dark palette goes on first and UseProgramLook runs after it, as at start-up. The old style
  // and palette are saved so that TearDown can restore them for the tests that follow in the same
  // process.
  void SetUp() override {
    savedPalette_ = QApplication::palette();
    savedStyle_ = QApplication::style()->name();
    QApplication::setPalette(DarkDesktopPalette());
    UseProgramLook();
  }
  void TearDown() override {
    QApplication::setStyle(QStyleFactory::create(savedStyle_));
    QApplication::setPalette(savedPalette_);
  }

 private:
  QPalette savedPalette_;
  QString savedStyle_;
};

std::string Describe(const TextSample& sample) {
  return "text " + sample.text.name().toStdString() + " on " + sample.background.name().toStdString() +
         ", ratio " + std::to_string(sample.ratio);
}

TEST_F(DarkDesktop, EveryWindowKeepsItsTextReadableOnItsOwnBackgrounds) {
  Windows windows;
  for (const ContrastCase& test : kCases) {
    SCOPED_TRACE(test.what);
    const Probe probe = test.probe(windows);
    // An empty region would sample nothing and report ratio 1.
    ASSERT_FALSE(probe.region.isEmpty());
    // The probe's window is grabbed, not the widget, so that backgrounds drawn by parents are
    // included.
    const TextSample sample = SampleText(probe.window, probe.region);
    EXPECT_GE(sample.ratio, test.minimum) << Describe(sample);
  }
}

// The information box is Qt's own: it may take any palette, but stays readable.
TEST_F(DarkDesktop, TheInformationBoxStaysReadable) {
  TextSample sample;
  QString caption;
  // The callback meets the message box that ShowInfo opens, samples its text label and accepts it,
  // which lets ShowInfo return.
  AnswerNextModal([&](QWidget* modal) {
    caption = modal->windowTitle();
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(text, nullptr);
    // The label's rectangle is mapped into the box, since the box is grabbed as a whole.
    sample = SampleText(box, QRect(text->mapTo(box, QPoint(0, 0)), text->size()));
    box->accept();
  });
  ShowInfo(QStringLiteral("感谢你的使用,软件是最新版无需升级!"));
  EXPECT_EQ(caption, QStringLiteral("提示"));
  EXPECT_GE(sample.ratio, kText) << Describe(sample);
}

// The sampler itself: black on white is 21, equal colours 1, and a text is
// found on a background that covers most of the region.
TEST(ContrastSampler, MeasuresKnownColours) {
  EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(QColor(0x77, 0x77, 0x77), QColor(0x77, 0x77, 0x77)), 1.0, 1e-9);
  // #767676 on white gives about 4.54, just above the 4.5 floor for text.
  EXPECT_NEAR(ContrastRatio(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);

  QLabel label(QStringLiteral("白羊座"));
  label.setAutoFillBackground(true);
  QPalette palette = label.palette();
  palette.setColor(QPalette::Window, Qt::white);
  palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
  label.setPalette(palette);
  label.resize(80, 20);
  // White covers most of the label, so it is taken for the background, and the navy glyph pixels
  // give a ratio above 10.
  const TextSample sample = SampleText(&label, label.rect());
  EXPECT_EQ(sample.background, QColor(Qt::white));
  EXPECT_GT(sample.ratio, 10.0) << Describe(sample);
}

}  // namespace

// Printing the result area into real PDF files and reading them back with
// poppler's pdftotext and pdfinfo: the one printer of the run, the page setup
// with its preview and print dialog driven through Qt's real widgets, and the
// failures.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <stdexcept>

#include "app/ui/ResultMemo.h"
#include "app/ui/TFrmmain.h"
#include "platform/CommandGuard.h"
#include "app/tests/ShellTestSupport.h"

using namespace qorvane;
using namespace qorvane::testing;

namespace {

QString Output(const QString& command) {
  std::string out;
  if (FILE* pipe = popen(command.toLocal8Bit().constData(), "r")) {
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    pclose(pipe);
  }
  return QString::fromUtf8(out);
}

QString PdfInfo(const QString& pdf) { return Output(QStringLiteral("pdfinfo '%1' 2>/dev/null").arg(pdf)); }
QString PdfText(const QString& pdf) { return Output(QStringLiteral("pdftotext -layout '%1' - 2>/dev/null").arg(pdf)); }

// The pages of a PDF file, each as the numbers of the report lines it shows
// ("第17行" → 17), in print order.
std::vector<std::vector<int>> PdfPages(const QString& pdf) {
  std::vector<std::vector<int>> pages;
  QStringList texts = Output(QStringLiteral("pdftotext '%1' - 2>/dev/null").arg(pdf)).split(QLatin1Char('\f'));
  if (!texts.isEmpty() && texts.last().trimmed().isEmpty()) texts.removeLast();
  static const QRegularExpression line(QStringLiteral("第(\\d+)行"));
  for (const QString& text : texts) {
    std::vector<int> numbers;
    for (const QRegularExpressionMatch& match : line.globalMatch(text)) numbers.push_back(match.captured(1).toInt());
    pages.push_back(numbers);
  }
  return pages;
}

// The top-left corner, in points, of the first word on the first page.
QPointF FirstWordCorner(const QString& pdf) {
  const QString html = Output(QStringLiteral("pdftotext -bbox -f 1 -l 1 '%1' - 2>/dev/null").arg(pdf));
  const QRegularExpression word(QStringLiteral(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)")re"));
  const QRegularExpressionMatch match = word.match(html);
  if (!match.hasMatch()) return {-1, -1};
  return {match.captured(1).toDouble(), match.captured(2).toDouble()};
}

// What to choose in a print dialog: the PDF file to print into, the pages
// (0: all), "current page", copies and collation.
struct PrintChoice {
  int from = 0;
  int to = 0;
  bool currentPage = false;
  int copies = 1;
  bool collate = true;
  QString file = {};
};

// Fills in Qt's print dialog as a user would and prints.
void ChooseAndPrint(QWidget* dialog, const PrintChoice& choice) {
  auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
  ASSERT_TRUE(printers);
  printers->setCurrentIndex(printers->count() - 1);  // "Print to File (PDF)", always the last
  dialog->findChild<QLineEdit*>(QStringLiteral("filename"))->setText(choice.file);
  if (choice.from > 0) {
    dialog->findChild<QRadioButton*>(QStringLiteral("printRange"))->setChecked(true);
    dialog->findChild<QSpinBox*>(QStringLiteral("from"))->setValue(choice.from);
    dialog->findChild<QSpinBox*>(QStringLiteral("to"))->setValue(choice.to);
  }
  if (choice.currentPage) {
    auto* current = dialog->findChild<QRadioButton*>(QStringLiteral("printCurrentPage"));
    EXPECT_FALSE(current->isHidden()) << "the print dialog offers no current page";
    current->setChecked(true);
  }
  dialog->findChild<QSpinBox*>(QStringLiteral("copies"))->setValue(choice.copies);
  dialog->findChild<QCheckBox*>(QStringLiteral("collate"))->setChecked(choice.collate);
  static_cast<QDialog*>(dialog)->accept();
}

// Chooses `paper` and `orientation` in the page-setup dialog's own fields.
void ChoosePage(QDialog& pageSetup, const QString& paper, const char* orientation) {
  auto* papers = pageSetup.findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
  ASSERT_TRUE(papers);
  ASSERT_GE(papers->findText(paper), 0) << paper.toStdString();
  papers->setCurrentIndex(papers->findText(paper));
  pageSetup.findChild<QRadioButton*>(QLatin1String(orientation))->click();
}

class Printing : public ::testing::Test {
 protected:
  Printing() : window(fixture.services()) {
    SetErrorReportSinkForTesting([this](const QString& text) { errors << text; });
  }
  ~Printing() override { SetErrorReportSinkForTesting({}); }

  // A report long enough for three Letter pages, each line with its number.
  static QStringList LongReport() {
    QStringList lines;
    for (int i = 1; i <= 150; ++i) lines << QStringLiteral("第%1行 星座运程 line%1").arg(i);
    return lines;
  }
  void Fill(const QStringList& lines) {
    for (const QString& line : lines) window.RzMemo1->addLine(line);
  }
  QString In(const char* name) const { return QString::fromStdString((fixture.dir.path() / name).string()); }

  // "打印结果" into the fixture's file, made afresh.
  void PrintResult() {
    std::filesystem::remove(fixture.pdf.toStdString());
    window.findChild<QAction*>(QStringLiteral("dxBarButton3"))->trigger();
  }
  // "打印设置...", with `inside` acting on the open dialog; it must end it.
  void PageSetup(std::function<void(QDialog&)> inside) {
    AnswerNextModal([inside](QWidget* dialog) { inside(*static_cast<QDialog*>(dialog)); });
    window.findChild<QAction*>(QStringLiteral("dxBarButton61"))->trigger();
  }
  // Presses one of the page-setup dialog's own buttons with `answer` ready
  // for the dialog it opens.
  static void Press(QDialog& pageSetup, const char* button, std::function<void(QWidget*)> answer) {
    AnswerNextModal(std::move(answer));
    pageSetup.findChild<QPushButton*>(QLatin1String(button))->click();
  }

  ShellFixture fixture;
  TFrmmain window;
  QStringList errors;
};

}  // namespace

TEST_F(Printing, PrintsEveryLineOnLetterPagesInsideTheMargins) {
  const QStringList report = LongReport();
  Fill(report);  // the result area is not even shown
  PrintResult();
  ASSERT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();

  const QString info = PdfInfo(fixture.pdf);
  EXPECT_TRUE(info.contains(QStringLiteral("612 x 792 pts (letter)"))) << info.toStdString();
  EXPECT_EQ(PdfPages(fixture.pdf).size(), 3u);

  const QString text = PdfText(fixture.pdf);
  for (const QString& line : report) EXPECT_TRUE(text.contains(line)) << line.toStdString();

  // 12.7 mm is 36 points; the engine adds no margin of its own.
  const QPointF corner = FirstWordCorner(fixture.pdf);
  EXPECT_NEAR(corner.x(), 36.0, 2.0);
  EXPECT_GE(corner.y(), 35.0);
  EXPECT_LT(corner.y(), 50.0);
}

TEST_F(Printing, ThePrintButtonPrintsTheSame) {
  Fill({QStringLiteral("您的星座为白羊座,经系统分析如下:")});
  window.RzBitBtnprint->click();
  EXPECT_TRUE(PdfText(fixture.pdf).contains(QStringLiteral("您的星座为白羊座,经系统分析如下:")));
  EXPECT_TRUE(errors.isEmpty());
}

// A PDF file takes every print of the run: each print says where it went in
// the first status pane, shortened to fit with the whole path in its tip,
// and the welcome line comes back a few seconds later.
TEST_F(Printing, EachPrintToAFileSaysWhereItWent) {
  const QString welcome = window.RzStatusPane1->text();
  const QString note = QStringLiteral("已打印到 ") + fixture.pdf;
  Fill({QStringLiteral("第1行")});
  for (int print = 0; print < 2; ++print) {
    window.RzStatusPane1->setText(welcome);
    PrintResult();
    ASSERT_TRUE(std::filesystem::exists(fixture.pdf.toStdString()));
    EXPECT_EQ(window.RzStatusPane1->toolTip(), note);
    const QString shown = window.RzStatusPane1->text();
    EXPECT_TRUE(shown == note || (shown.startsWith(QStringLiteral("已打印到")) && shown.contains(QChar(0x2026))))
        << shown.toStdString();
    EXPECT_LE(window.RzStatusPane1->fontMetrics().horizontalAdvance(shown),
              window.RzStatusPane1->contentsRect().width());
  }
  auto* timer = window.findChild<QTimer*>(QStringLiteral("statusNoteTimer"));
  ASSERT_NE(timer, nullptr);
  EXPECT_TRUE(timer->isActive());
  EXPECT_GE(timer->interval(), 3000);  // long enough to be read
  timer->start(0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return window.RzStatusPane1->text() == welcome; }));
  EXPECT_TRUE(window.RzStatusPane1->toolTip().isEmpty());
  EXPECT_TRUE(errors.isEmpty());
}

TEST_F(Printing, PageSetupOkKeepsPaperAndOrientationAndCancelChangesNothing) {
  Fill({QStringLiteral("第1行")});
  QStringList buttons;
  PageSetup([&](QDialog& dialog) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) buttons << button->text();
    ChoosePage(dialog, QStringLiteral("A4"), "landscape");
    dialog.accept();
  });
  EXPECT_TRUE(buttons.contains(QStringLiteral("预览")));
  EXPECT_TRUE(buttons.contains(QStringLiteral("打印")));
  PrintResult();
  EXPECT_TRUE(PdfInfo(fixture.pdf).contains(QStringLiteral("842 x 595 pts (A4)"))) << PdfInfo(fixture.pdf).toStdString();

  // The next page setup starts from what OK kept; Cancel throws a change away.
  QString shownPaper;
  PageSetup([&](QDialog& dialog) {
    shownPaper = dialog.findChild<QComboBox*>(QStringLiteral("pageSizeCombo"))->currentText();
    ChoosePage(dialog, QStringLiteral("Letter / ANSI A"), "portrait");
    dialog.reject();
  });
  EXPECT_EQ(shownPaper, QStringLiteral("A4"));
  PrintResult();
  EXPECT_TRUE(PdfInfo(fixture.pdf).contains(QStringLiteral("842 x 595 pts (A4)"))) << PdfInfo(fixture.pdf).toStdString();
  EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Printing, ThePreviewShowsWhatTheDialogShowsAndCancelStillRestores) {
  Fill(LongReport());
  QPageLayout previewed;
  int previewPages = 0;
  PageSetup([&](QDialog& dialog) {
    ChoosePage(dialog, QStringLiteral("A4"), "landscape");
    Press(dialog, "previewButton", [&](QWidget* preview) {
      previewed = static_cast<QPrintPreviewDialog*>(preview)->printer()->pageLayout();
      previewPages = preview->findChild<QPrintPreviewWidget*>()->pageCount();
      static_cast<QDialog*>(preview)->reject();
    });
    dialog.reject();
  });
  EXPECT_EQ(previewed.pageSize().id(), QPageSize::A4);
  EXPECT_EQ(previewed.orientation(), QPageLayout::Landscape);
  EXPECT_GT(previewPages, 3);  // 150 lines on short landscape pages

  PrintResult();
  EXPECT_TRUE(PdfInfo(fixture.pdf).contains(QStringLiteral("612 x 792 pts (letter)"))) << PdfInfo(fixture.pdf).toStdString();

  // A preview followed by OK keeps the change.
  PageSetup([&](QDialog& dialog) {
    ChoosePage(dialog, QStringLiteral("A4"), "portrait");
    Press(dialog, "previewButton", [](QWidget* preview) { static_cast<QDialog*>(preview)->reject(); });
    dialog.accept();
  });
  PrintResult();
  EXPECT_TRUE(PdfInfo(fixture.pdf).contains(QStringLiteral("595 x 842 pts (A4)"))) << PdfInfo(fixture.pdf).toStdString();

  // The preview's own orientation button turns the page; the dialog then
  // shows it, and OK keeps it.
  bool shownLandscape = false;
  PageSetup([&](QDialog& dialog) {
    Press(dialog, "previewButton", [](QWidget* preview) {
      const QString landscape = QCoreApplication::translate("QPrintPreviewDialog", "Landscape");
      for (QAction* action : preview->findChildren<QAction*>()) {
        if (action->text() == landscape) action->trigger();
      }
      static_cast<QDialog*>(preview)->reject();
    });
    shownLandscape = dialog.findChild<QRadioButton*>(QStringLiteral("landscape"))->isChecked();
    dialog.accept();
  });
  EXPECT_TRUE(shownLandscape);
  PrintResult();
  EXPECT_TRUE(PdfInfo(fixture.pdf).contains(QStringLiteral("842 x 595 pts (A4)"))) << PdfInfo(fixture.pdf).toStdString();
  EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Printing, ThePageSetupPrintDialogIsObeyedAndItsFileKept) {
  Fill(LongReport());
  PrintResult();
  const std::vector<std::vector<int>> page = PdfPages(fixture.pdf);  // the three pages as 打印结果 prints them
  ASSERT_EQ(page.size(), 3u);

  struct Case {
    const char* name;
    PrintChoice choice;
    std::vector<std::vector<int>> expected;
  };
  const Case cases[] = {
      {"pages 2-2", {.from = 2, .to = 2}, {page[1]}},
      {"pages 2-3", {.from = 2, .to = 3}, {page[1], page[2]}},
      {"two collated copies", {.copies = 2, .collate = true}, {page[0], page[1], page[2], page[0], page[1], page[2]}},
      {"two copies of page 3, uncollated", {.from = 3, .to = 3, .copies = 2, .collate = false}, {page[2], page[2]}},
  };
  for (const Case& c : cases) {
    PrintChoice choice = c.choice;
    choice.file = In("chosen.pdf");
    std::filesystem::remove(choice.file.toStdString());
    PageSetup([&](QDialog& dialog) {
      Press(dialog, "printButton", [&](QWidget* printDialog) { ChooseAndPrint(printDialog, choice); });
      dialog.reject();  // the printer and file chosen in the print dialog stay all the same
    });
    EXPECT_EQ(PdfPages(choice.file), c.expected) << c.name;
  }

  // 打印结果 goes on writing the chosen file, all pages once, on the old paper.
  std::filesystem::remove(In("chosen.pdf").toStdString());
  PrintResult();
  EXPECT_FALSE(std::filesystem::exists(fixture.pdf.toStdString()));
  EXPECT_EQ(PdfPages(In("chosen.pdf")), page);
  EXPECT_TRUE(PdfInfo(In("chosen.pdf")).contains(QStringLiteral("612 x 792 pts (letter)")));
  EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Printing, ThePrintDialogOfThePreviewPrintsTheCurrentPage) {
  Fill(LongReport());
  PrintResult();
  const std::vector<std::vector<int>> page = PdfPages(fixture.pdf);
  ASSERT_EQ(page.size(), 3u);

  const QString chosen = In("current.pdf");
  PageSetup([&](QDialog& dialog) {
    Press(dialog, "previewButton", [&](QWidget* preview) {
      preview->findChild<QPrintPreviewWidget*>()->setCurrentPage(3);
      const QString print = QCoreApplication::translate("QPrintPreviewDialog", "Print");
      for (QAction* action : preview->findChildren<QAction*>()) {
        if (action->text() != print) continue;
        AnswerNextModal([&](QWidget* printDialog) { ChooseAndPrint(printDialog, {.currentPage = true, .file = chosen}); });
        action->trigger();
        break;
      }
      if (preview->isVisible()) static_cast<QDialog*>(preview)->reject();
    });
    dialog.reject();
  });
  EXPECT_EQ(PdfPages(chosen), std::vector<std::vector<int>>{page[2]});
  EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

TEST(PrintingWithoutAPrinter, PrintToAFileChosenInPageSetupForTheRestOfTheRun) {
  ShellFixture fixture;
  MainWindowServices services = fixture.services();
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    services.printerTarget = DefaultPrinter;  // the machine's own answer
  } else {
    services.printerTarget = [] {  // what Qt hands back where no printer is installed
      auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
      printer->setOutputFormat(QPrinter::PdfFormat);
      return printer;
    };
  }
  QStringList errors;
  SetErrorReportSinkForTesting([&](const QString& text) { errors << text; });
  TFrmmain window(services);
  const QStringList report = {QStringLiteral("您的星座为双鱼座,经系统分析如下:"), QStringLiteral("星座运程:")};
  FillResult(window, report);

  window.dxBarButton3Click();
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors.front().startsWith(QStringLiteral("打印失败")));
  // It tells the user the way that works.
  EXPECT_TRUE(errors.front().contains(QStringLiteral("打印设置"))) << errors.front().toStdString();
  EXPECT_TRUE(errors.front().contains(QStringLiteral("打印到文件"))) << errors.front().toStdString();

  const QString pdf = QString::fromStdString((fixture.dir.path() / "mine.pdf").string());
  AnswerNextModal([&](QWidget* pageSetup) {
    AnswerNextModal([&](QWidget* printDialog) { ChooseAndPrint(printDialog, {.file = pdf}); });
    pageSetup->findChild<QPushButton*>(QStringLiteral("printButton"))->click();
    static_cast<QDialog*>(pageSetup)->accept();
  });
  window.dxBarButton61Click();
  ASSERT_TRUE(std::filesystem::exists(pdf.toStdString()));

  std::filesystem::remove(pdf.toStdString());
  window.dxBarButton3Click();
  ASSERT_TRUE(std::filesystem::exists(pdf.toStdString())) << "打印结果 wrote no file";
  const QString printed = PdfText(pdf);
  for (const QString& line : report) EXPECT_TRUE(printed.contains(line)) << line.toStdString();
  EXPECT_EQ(errors.size(), 1) << errors.join(QLatin1Char('\n')).toStdString();
  SetErrorReportSinkForTesting({});
}

namespace {

// A printer whose driver will not take any page layout it is given.
class RefusingPrinter : public QPrinter {
 public:
  using QPrinter::QPrinter;
  bool setPageLayout(const QPageLayout&) override { return false; }
};

}  // namespace

TEST(PrintingFailures, ReachTheErrorReportWithAMessage) {
  ShellFixture fixture;
  const QString unwritable = QString::fromStdString((fixture.dir.path() / "no-such-dir" / "x.pdf").string());
  struct Case {
    const char* name;
    PrinterTarget target;
    QString says;
  };
  const Case cases[] = {
      {"cannot start",
       [unwritable] {
         auto printer = std::make_unique<QPrinter>();
         printer->setOutputFileName(unwritable);
         return printer;
       },
       unwritable},
      {"refuses the page layout",
       [&fixture] {
         auto printer = std::make_unique<RefusingPrinter>(QPrinter::HighResolution);
         printer->setOutputFileName(fixture.pdf);
         return printer;
       },
       QStringLiteral("不接受这样的页面设置（纸张 Letter / ANSI A，纵向，页边距 左 12.7 上 12.7 右 12.7 下 12.7 毫米）")},
  };
  for (const Case& c : cases) {
    QStringList errors;
    SetErrorReportSinkForTesting([&](const QString& text) { errors << text; });
    MainWindowServices services = fixture.services();
    services.printerTarget = c.target;
    TFrmmain window(services);
    window.RzMemo1->addLine(QStringLiteral("x"));
    const QString welcome = window.RzStatusPane1->text();
    window.dxBarButton3Click();
    SetErrorReportSinkForTesting({});
    EXPECT_EQ(window.RzStatusPane1->text(), welcome) << c.name;  // nothing printed, nothing said
    ASSERT_EQ(errors.size(), 1) << c.name;
    EXPECT_TRUE(errors.front().startsWith(QStringLiteral("打印失败"))) << c.name;
    EXPECT_TRUE(errors.front().contains(c.says)) << c.name << ": " << errors.front().toStdString();
    EXPECT_FALSE(std::filesystem::exists(fixture.pdf.toStdString())) << c.name;
  }
}

TEST(PageSetupFailures, AreIgnored) {
  ShellFixture fixture;
  MainWindowServices services = fixture.services();
  services.printerTarget = []() -> std::unique_ptr<QPrinter> { throw std::runtime_error("broken"); };
  QStringList errors;
  SetErrorReportSinkForTesting([&](const QString& text) { errors << text; });
  TFrmmain window(services);
  window.dxBarButton61Click();
  SetErrorReportSinkForTesting({});
  EXPECT_TRUE(errors.isEmpty());
}

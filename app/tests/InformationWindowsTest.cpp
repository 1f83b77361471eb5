// The about, customer-service and chart windows, and the upgrade answer.
#include <gtest/gtest.h>

#include <QAction>
#include <algorithm>
#include <map>
#include <set>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "app/ui/BoyGirlChartView.h"
#include "app/ui/TAbout.h"
#include "app/ui/TFrm_NanNv.h"
#include "app/ui/TFrm_servers.h"
#include "app/ui/TFrmmain.h"
#include "calendar/BoyGirlChart.h"
#include "platform/ClickableLabel.h"
#include "platform/ModalWindow.h"
#include "platform/ShowInfo.h"
#include "platform/SvgPicture.h"
#include "app/tests/DrawnTexts.h"
#include "app/tests/ShellTestSupport.h"
#include "cli/tests/CliRun.h"

using namespace qorvane;
using namespace qorvane::testing;

namespace {

// Opens a window twice through `open` and checks that the second is a new
// one and the first is gone.
template <class Dialog>
void OpensFreshEachTime(const std::function<void()>& open) {
  QPointer<Dialog> first;
  AnswerNextModal([&](QWidget* modal) {
    first = qobject_cast<Dialog*>(modal);
    modal->close();
  });
  open();
  ASSERT_FALSE(first.isNull()) << "the window did not open";
  EXPECT_EQ(ModalInstance<Dialog>().data(), first.data());
  EXPECT_TRUE(first->isHidden());  // closed, only hidden, until the next opening

  QPointer<Dialog> second;
  AnswerNextModal([&](QWidget* modal) {
    second = qobject_cast<Dialog*>(modal);
    modal->close();
  });
  open();
  ASSERT_FALSE(second.isNull());
  EXPECT_TRUE(first.isNull()) << "the earlier window is still alive";
  EXPECT_EQ(ModalInstance<Dialog>().data(), second.data());
}

QAction* Action(TFrmmain& window, const char* name) {
  return window.findChild<QAction*>(QString::fromUtf8(name));
}

}  // namespace

TEST(InformationWindows, EachOpensFreshEachTime) {
  ShellFixture fixture;
  TFrmmain window(fixture.services());
  OpensFreshEachTime<TAbout>([&] { Action(window, "dxBarButton45")->trigger(); });
  OpensFreshEachTime<TFrm_servers>([&] { Action(window, "dxBarButton53")->trigger(); });
  OpensFreshEachTime<TFrm_NanNv>([&] { Action(window, "dxBarButton39")->trigger(); });
  EXPECT_TRUE(fixture.shell->calls.empty());
}

TEST(InformationWindows, TheHomeButtonAndTheServiceButtonOpenCustomerService) {
  ShellFixture fixture;
  TFrmmain window(fixture.services());
  OpensFreshEachTime<TFrm_servers>([&] { window.RzBitBtn1->click(); });
  OpensFreshEachTime<TFrm_servers>([&] { window.RzBitBtn5->click(); });
  EXPECT_TRUE(fixture.shell->calls.empty());  // "主页" is no web page
}

TEST(InformationWindows, AboutShowsTheMakerAndItsMailLinkOpensMail) {
  RecordingShellOpener shell;
  TAbout about(shell);
  EXPECT_EQ(about.windowTitle(), QStringLiteral("关于系统"));
  EXPECT_EQ(about.size(), QSize(321, 149));
  EXPECT_EQ(about.Image1->geometry(), QRect(0, 0, 153, 149));
  EXPECT_TRUE(about.Image1->isValid());
  EXPECT_EQ(about.RzLabel2->text(), QStringLiteral("Qorvane"));
  // The version of the build: the CMake project's, as qorvane-cli --version gives it too.
  EXPECT_EQ(about.lblVersion->text(), QStringLiteral("版本 ") + QStringLiteral(QORVANE_VERSION));
  EXPECT_TRUE(about.rect().contains(about.lblVersion->geometry()));
  EXPECT_TRUE(about.RzLabel4->text().startsWith(QStringLiteral("联系人：")));
  EXPECT_EQ(about.RzLabel3->text(), QStringLiteral("QQ：8000"));
  EXPECT_TRUE(about.RzLabel6->text().startsWith(QStringLiteral("TEL：")));
  EXPECT_EQ(about.RzURLLabel1->text(), QStringLiteral("邮件：kf@qorvane.example"));
  EXPECT_FALSE(about.windowFlags() & Qt::WindowMaximizeButtonHint);
  about.show();
  QTest::mouseClick(about.RzURLLabel1, Qt::LeftButton);
  ASSERT_EQ(shell.calls.size(), 1u);
  EXPECT_EQ(shell.calls.front(),
            (RecordingShellOpener::Call{ShellWay::DefaultHandler, QStringLiteral("mailto:kf@qorvane.example")}));
}

TEST(InformationWindows, CustomerServiceHasItsFourRows) {
  TFrm_servers servers;
  EXPECT_EQ(servers.windowTitle(), QStringLiteral("客户服务"));
  EXPECT_EQ(servers.size(), QSize(420, 273));
  EXPECT_EQ(servers.Label1->text(), QStringLiteral("市场合作:"));
  EXPECT_EQ(servers.Label5->text(), QStringLiteral("服务电话：020-0555-0123"));
  EXPECT_EQ(servers.Label4->text(), QStringLiteral("QQ在线支持：8000"));
  EXPECT_EQ(servers.Label7->text(), QStringLiteral("技术支持邮箱：kf@qorvane.example"));
  EXPECT_EQ(servers.Label3->text(), QStringLiteral("当您在使用产品的时候有任何问题、建议或疑问，欢迎您拨打热线电话。"));
  EXPECT_EQ(servers.Label6->text(),
            QStringLiteral("所有的业务咨询，我们都会于当日给您答复，所以如果您发贴后没有马上看到答复请您耐心等待，稍后可以再来查看。"));
  EXPECT_EQ(servers.Label8->text(),
            QStringLiteral("当您在使用我们的软件过程中，有不明白或有别的问题时，您可以发送邮件到这里，我们会尽快给您答复。"));
  for (QLabel* text : {servers.Label2, servers.Label3, servers.Label6, servers.Label8}) {
    EXPECT_TRUE(text->wordWrap());
    EXPECT_EQ(text->width(), 324);
  }
  // Rows stand 65 pixels apart, each with a drawn icon.
  EXPECT_EQ(servers.Label5->y() - servers.Label1->y(), 65);
  EXPECT_EQ(servers.Label7->y() - servers.Label4->y(), 65);
  for (SvgPicture* icon : {servers.Image1, servers.Image2, servers.Image3, servers.Image4}) {
    EXPECT_TRUE(icon->isValid());
  }
}

TEST(InformationWindows, TheChartWindowHasItsTabsAndNote) {
  TFrm_NanNv chart;
  EXPECT_EQ(chart.windowTitle(), QStringLiteral("生男生女"));
  ASSERT_EQ(chart.RzPageControl1->count(), 3);
  EXPECT_EQ(chart.RzPageControl1->tabText(0), QStringLiteral("18到31岁"));
  EXPECT_EQ(chart.RzPageControl1->tabText(1), QStringLiteral("32到44岁"));
  EXPECT_EQ(chart.RzPageControl1->tabText(2), QStringLiteral("生男生女有秘诀"));
  EXPECT_EQ(chart.RzPageControl1->currentIndex(), 0);
  EXPECT_EQ(chart.RzPageControl1->size(), QSize(582, 393));
  EXPECT_EQ(std::pair(chart.Image1->firstAge(), chart.Image1->lastAge()), std::pair(18, 31));
  EXPECT_EQ(std::pair(chart.Image2->firstAge(), chart.Image2->lastAge()), std::pair(32, 44));
  // Where the chart is read, it says what it is.
  EXPECT_EQ(chart.Image1->title(), QStringLiteral("生男生女传统对照表（仅供娱乐）"));
  EXPECT_EQ(chart.Image2->title(), QStringLiteral("续表（仅供娱乐）"));
  EXPECT_TRUE(chart.Image3->isValid());
  EXPECT_EQ(chart.RzLabel1->text(),
            QStringLiteral("说明：此表年龄为母亲虚岁年龄，月份指怀孕月份，以农历为准。遇闰月，上半月以上个月份计算，"
                           "下半月以下个月份计算。查表时，看年龄与月份坐标交叉点即可知道孕育是男还是女。"));
  EXPECT_TRUE(chart.RzLabel1->wordWrap());
  EXPECT_EQ(chart.RzLabel1->width(), 552);
}

// The two chart sheets and `qorvane-cli chart` show one and the same table:
// the same titles, the same age rows and the same answers in every cell.
TEST(InformationWindows, TheChartSheetsShowTheTableThatTheCommandLinePrints) {
  const cli::testing::CliResult printed = cli::testing::RunCli({"chart"});
  ASSERT_EQ(printed.status, 0) << printed.err;
  std::vector<std::vector<QStringList>> blocks(1);
  for (const std::string& line : cli::testing::Lines(printed.out)) {
    if (line.empty()) {
      blocks.emplace_back();
    } else {
      blocks.back().push_back(QString::fromStdString(line).split(QLatin1Char(' '), Qt::SkipEmptyParts));
    }
  }
  TFrm_NanNv chart;
  const std::vector<BoyGirlChartView*> sheets = {chart.Image1, chart.Image2};
  ASSERT_EQ(blocks.size(), sheets.size());
  for (std::size_t s = 0; s < sheets.size(); ++s) {
    SCOPED_TRACE(sheets[s]->title().toStdString());
    ASSERT_EQ(blocks[s].size(), 1 + sheets[s]->grid().size());
    EXPECT_EQ(blocks[s][0], QStringList{sheets[s]->title()});
    for (std::size_t r = 0; r < sheets[s]->grid().size(); ++r) {
      EXPECT_EQ(blocks[s][r + 1], sheets[s]->grid()[r]) << "row " << r;
    }
  }
  // A telling cell, to be sure both show the traditional chart: age 21 has a
  // boy in the first month only.
  ASSERT_EQ(chart.Image1->grid().size(), 13u);
  EXPECT_EQ(chart.Image1->grid()[1][4], QStringLiteral("男"));   // month 1, age 21
  EXPECT_EQ(chart.Image1->grid()[2][4], QStringLiteral("女"));   // month 2, age 21
}

// Each sheet draws, where an age column and a month row cross, the chart's
// answer for that age and month.
TEST(InformationWindows, TheChartSheetsDrawTheChartCells) {
  TFrm_NanNv chart;
  chart.show();
  for (BoyGirlChartView* sheet : {chart.Image1, chart.Image2}) {
    sheet->resize(578, 370);
    DrawnTexts drawn(sheet->size());
    sheet->render(&drawn);
    std::map<int, double> ageColumns;    // age -> x
    std::map<int, double> monthRows;     // month -> y
    std::vector<DrawnTexts::Text> cells;
    for (const DrawnTexts::Text& text : drawn.texts()) {
      bool isNumber = false;
      const int value = text.text.toInt(&isNumber);
      if (isNumber) {
        ageColumns[value] = text.centre.x();
      } else if (text.text.endsWith(QStringLiteral("月"))) {
        monthRows[text.text.chopped(1).toInt()] = text.centre.y();
      } else if (text.text == QStringLiteral("男") || text.text == QStringLiteral("女")) {
        cells.push_back(text);
      }
    }
    const int ages = sheet->lastAge() - sheet->firstAge() + 1;
    ASSERT_EQ(int(ageColumns.size()), ages);
    EXPECT_EQ(ageColumns.begin()->first, sheet->firstAge());
    ASSERT_EQ(monthRows.size(), 12u);
    ASSERT_EQ(int(cells.size()), ages * 12);
    auto nearest = [](const std::map<int, double>& keys, double at) {
      return std::min_element(keys.begin(), keys.end(), [at](const auto& a, const auto& b) {
               return std::abs(a.second - at) < std::abs(b.second - at);
             })->first;
    };
    std::set<std::pair<int, int>> seen;
    for (const DrawnTexts::Text& cell : cells) {
      const int age = nearest(ageColumns, cell.centre.x());
      const int month = nearest(monthRows, cell.centre.y());
      EXPECT_TRUE(seen.insert({age, month}).second) << age << "/" << month << " drawn twice";
      const std::string_view answer = BoyGirlChartCell(age, month);
      EXPECT_EQ(cell.text, QString::fromUtf8(answer.data(), qsizetype(answer.size()))) << age << "/" << month;
    }
  }
}

TEST(InformationWindows, UpgradeOnlyThanksTheUser) {
  ShellFixture fixture;
  TFrmmain window(fixture.services());
  QStringList messages;
  SetShowInfoSinkForTesting([&](const QString& text) { messages << text; });
  Action(window, "dxBarButton47")->trigger();
  SetShowInfoSinkForTesting({});
  EXPECT_EQ(messages, QStringList{QStringLiteral("感谢你的使用,软件是最新版无需升级!")});
  EXPECT_TRUE(fixture.shell->calls.empty());
}

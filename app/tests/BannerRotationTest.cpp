/*
 * Tests of the main window's banner panes against a local HTTP server that serves the list page
 * and the flag page. The fixture builds a TFrmmain with a pane factory that records each parent it
 * is asked for and hands back a RecordingPane, or nothing when no browser is to be had. The tests
 * then read the two enable flags, the panes, the timers and the hidden memo. They step the
 * rotation by calling Timer1Timer (top pane) and Timer2Timer (main pane) directly, except in the
 * last test, which lets the timers tick in the event loop.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "app/BannerList.h"
#include "app/ui/TFrmmain.h"
#include "platform/BrowserPane.h"
#include "platform/GradientPanel.h"
#include "platform/tests/LocalHttpServer.h"
#include "platform/tests/RecordingPane.h"

using namespace qorvane;
using qorvane::testing::LocalHttpServer;
using qorvane::testing::RecordingPane;

namespace {

// The list and flag pages as the server hands them out.
struct ServerPages {
  // Answers for repeated requests to one path, handed out in turn; with two flag answers, the
  // second request gets the second one.
  std::vector<LocalHttpServer::Response> list;
  std::vector<LocalHttpServer::Response> flags;
};

// A plain 200 answer carrying `body`.
LocalHttpServer::Response Page(const std::string& body) { return {200, body, {}}; }

class BannerWindow : public ::testing::Test {
 protected:
  // A main window whose banner server is `address`; the panes it makes are recorded.
  std::unique_ptr<TFrmmain> Open(const std::string& address) {
    MainWindowServices services;
    services.contentDirectory = QORVANE_BINARY_DIR;
    services.bannerServer = address;
    // Kept short so that the silent-server case waits only half a second per download.
    services.bannerDownloadLimits.timeout = std::chrono::milliseconds(500);
    services.browserPaneFactory = [this](QWidget* parent) -> std::unique_ptr<BrowserPane> {
      // The parent is recorded before the availability check, so a missing browser still counts as
      // one request for a pane.
      panelsAsked.push_back(parent);
      // A null pane stands for a machine without a browser; the window must run on without it.
      if (!browserAvailable) return nullptr;
      return std::make_unique<RecordingPane>(parent);
    };
    return std::make_unique<TFrmmain>(std::move(services));
  }

  std::unique_ptr<TFrmmain> OpenWith(const ServerPages& pages) {
    // An empty vector leaves the path unserved, so that download fails.
    if (!pages.list.empty()) server.Serve(std::string(kBannerListPath), pages.list);
    if (!pages.flags.empty()) server.Serve(std::string(kBannerFlagPath), pages.flags);
    return Open(server.Address());
  }

  std::unique_ptr<TFrmmain> OpenWith(const std::string& list, const std::string& flags) {
    return OpenWith({{Page(list)}, {Page(flags)}});
  }

  // The cast holds because this fixture's factory only ever makes RecordingPane; the result is
  // null when the pane is off or no browser was made.
  static RecordingPane* MainPane(TFrmmain& window) { return static_cast<RecordingPane*>(window.EmbeddedWB1); }
  static RecordingPane* TopPane(TFrmmain& window) { return static_cast<RecordingPane*>(window.EmbeddedWB2); }

  LocalHttpServer server;
  std::vector<QWidget*> panelsAsked;
  bool browserAvailable = true;
};

const std::string kTwoPanesList =
    "0>5>http://m.example/0\r\n"
    "1>6>http://t.example/1\r\n"
    "0>7>http://m.example/2\r\n"
    "1>8>http://t.example/3\r\n";

// One step of each timer, as their ticks would run.
void StepBoth(TFrmmain& window) {
  window.Timer1Timer();
  window.Timer2Timer();
}

}  // namespace

// The flag page is two digits, the first for the main pane and the second for the top one. Any
// non-zero digit switches a pane on ("29" gives 2 and 9). A short page, or one with a non-digit,
// switches both off.
TEST_F(BannerWindow, TheFlagsSwitchEachPane) {
  struct Case {
    const char* flags;
    int main, top;
  } cases[] = {
      {"11", 1, 1}, {"10", 1, 0}, {"01", 0, 1}, {"00", 0, 0}, {"29", 2, 9},
      {"1", 0, 0},     // one character: no second flag, both off
      {"x1", 0, 0},    // not a digit
      {"1x", 0, 0},
  };
  for (const Case& c : cases) {
    panelsAsked.clear();
    std::unique_ptr<TFrmmain> window = OpenWith(kTwoPanesList, c.flags);
    EXPECT_EQ(window->MainEnabled(), c.main) << c.flags;
    EXPECT_EQ(window->TopEnabled(), c.top) << c.flags;
    // Only a pane that is switched on has a browser at all.
    EXPECT_EQ(window->EmbeddedWB1 != nullptr, c.main != 0) << c.flags;
    EXPECT_EQ(window->EmbeddedWB2 != nullptr, c.top != 0) << c.flags;
    // One factory call per switched-on pane, e.g. "10" asks once and "00" never.
    EXPECT_EQ(panelsAsked.size(), std::size_t(c.main != 0) + std::size_t(c.top != 0)) << c.flags;
    StepBoth(*window);
    if (c.main) {
      EXPECT_EQ(MainPane(*window)->addresses, std::vector<std::string>{"http://m.example/0"}) << c.flags;
    }
    if (c.top) {
      EXPECT_EQ(TopPane(*window)->addresses, std::vector<std::string>{"http://t.example/1"}) << c.flags;
    }
  }
}

TEST_F(BannerWindow, TheTopSwitchComesFromTheSecondAnswerOfTheFlagPage) {
  // The main flag is the first digit of the first answer ("10" gives 1), and the top flag is the
  // second digit of the second answer ("01" gives 1), so the flag page is fetched twice.
  std::unique_ptr<TFrmmain> window = OpenWith({{Page(kTwoPanesList)}, {Page("10"), Page("01")}});
  EXPECT_EQ(window->MainEnabled(), 1);
  EXPECT_EQ(window->TopEnabled(), 1);
  EXPECT_EQ(server.RequestedPaths(), (std::vector<std::string>{std::string(kBannerListPath),
                                                                std::string(kBannerFlagPath),
                                                                std::string(kBannerFlagPath)}));
}

TEST_F(BannerWindow, SwitchedOnPanesLieInTheirPanelsAndWaitForTheirTimers) {
  std::unique_ptr<TFrmmain> window = OpenWith(kTwoPanesList, "11");
  ASSERT_NE(window->EmbeddedWB1, nullptr);
  ASSERT_NE(window->EmbeddedWB2, nullptr);
  // The main pane lies in RzPanel4 and the top pane in RzPanel1, at fixed rectangles; the top one
  // starts at negative offsets inside its panel.
  EXPECT_EQ(window->EmbeddedWB1->widget()->parentWidget(), static_cast<QWidget*>(window->RzPanel4));
  EXPECT_EQ(window->EmbeddedWB1->widget()->geometry(), QRect(186, 170, 612, 345));
  EXPECT_EQ(window->EmbeddedWB2->widget()->parentWidget(), static_cast<QWidget*>(window->RzPanel1));
  EXPECT_EQ(window->EmbeddedWB2->widget()->geometry(), QRect(-12, -16, 803, 107));
  EXPECT_TRUE(MainPane(*window)->browserVisible);
  EXPECT_TRUE(MainPane(*window)->addresses.empty());  // blank until the first tick
  for (QTimer* timer : {window->Timer1, window->Timer2}) {
    // Both timers start at one second, so nothing loads before the first tick.
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1000);
  }
  // The index of the last list line: four lines give 3, and an empty list gives -1.
  EXPECT_EQ(window->LastLineIndex(), 3);
  // The memo keeps the list with its CRLF endings turned into line breaks and no trailing empty
  // line, and stays hidden.
  EXPECT_EQ(window->Memo1->toPlainText().toStdString(),
            "0>5>http://m.example/0\n1>6>http://t.example/1\n0>7>http://m.example/2\n1>8>http://t.example/3");
  EXPECT_FALSE(window->Memo1->isVisibleTo(window.get()));
}

TEST_F(BannerWindow, AnEmptyListHidesBothPanes) {
  std::unique_ptr<TFrmmain> window = OpenWith("", "11");
  EXPECT_EQ(window->LastLineIndex(), -1);
  ASSERT_NE(window->EmbeddedWB1, nullptr);
  ASSERT_NE(window->EmbeddedWB2, nullptr);
  EXPECT_FALSE(MainPane(*window)->browserVisible);
  EXPECT_FALSE(TopPane(*window)->browserVisible);
  // With nothing to show, each pane keeps its x and is moved far above its panel, the main one to
  // -1000 and the top one to -200.
  EXPECT_EQ(window->EmbeddedWB1->widget()->pos(), QPoint(186, -1000));
  EXPECT_EQ(window->EmbeddedWB2->widget()->pos(), QPoint(-12, -200));
  StepBoth(*window);
  EXPECT_TRUE(MainPane(*window)->addresses.empty());
  EXPECT_TRUE(TopPane(*window)->addresses.empty());
}

TEST_F(BannerWindow, AFailedDownloadSwitchesBothPanesOff) {
  struct Case {
    const char* what;
    ServerPages pages;
    // -1 when the list itself failed; 3 when the list arrived and only the flags failed.
    int lastLineIndex;  // what the list kept
  } cases[] = {
      {"list 404", {{{404, "gone", {}}}, {Page("11")}}, -1},
      {"flags 404", {{Page(kTwoPanesList)}, {{404, "gone", {}}}}, 3},
      {"flags 404 the second time", {{Page(kTwoPanesList)}, {Page("11"), {404, "gone", {}}}}, 3},
  };
  for (const Case& c : cases) {
    // A server per case, so one case's answers never reach another case's window.
    LocalHttpServer own;
    if (!c.pages.list.empty()) own.Serve(std::string(kBannerListPath), c.pages.list);
    if (!c.pages.flags.empty()) own.Serve(std::string(kBannerFlagPath), c.pages.flags);
    panelsAsked.clear();
    std::unique_ptr<TFrmmain> window = Open(own.Address());
    EXPECT_EQ(window->MainEnabled(), 0) << c.what;
    EXPECT_EQ(window->TopEnabled(), 0) << c.what;
    EXPECT_EQ(window->LastLineIndex(), c.lastLineIndex) << c.what;
    // A failed download turns both flags off before any pane is asked for.
    EXPECT_TRUE(panelsAsked.empty()) << c.what;  // the browser never starts
  }
}

TEST_F(BannerWindow, NoServerOrASilentOneSwitchesBothPanesOff) {
  LocalHttpServer silent(LocalHttpServer::Behaviour::NeverAnswer);
  // A closed port, a server that never answers (held until the 500 ms time-out), and no address at
  // all.
  for (const std::string& address : {LocalHttpServer::ClosedAddress(), silent.Address(), std::string()}) {
    panelsAsked.clear();
    std::unique_ptr<TFrmmain> window = Open(address);
    EXPECT_EQ(window->MainEnabled(), 0) << address;
    EXPECT_EQ(window->TopEnabled(), 0) << address;
    EXPECT_EQ(window->LastLineIndex(), -1) << address;
    EXPECT_TRUE(panelsAsked.empty()) << address;
    StepBoth(*window);  // steps of panes that are off do nothing
  }
  // The silent server got the list request and held it until the time-out.
  EXPECT_EQ(silent.RequestedPaths(), std::vector<std::string>{std::string(kBannerListPath)});
}

TEST_F(BannerWindow, WithoutABrowserThePanesStayOffAndTheProgramRunsOn) {
  browserAvailable = false;
  std::unique_ptr<TFrmmain> window = OpenWith(kTwoPanesList, "11");
  // Both panes are on, so the factory is asked twice, and both times it returns nothing.
  EXPECT_EQ(panelsAsked.size(), 2u);
  EXPECT_EQ(window->EmbeddedWB1, nullptr);
  EXPECT_EQ(window->EmbeddedWB2, nullptr);
  StepBoth(*window);
  // The steps leave both positions at 0, since there is no pane to load into.
  EXPECT_EQ(window->MainIndex(), 0);
  EXPECT_EQ(window->TopIndex(), 0);
}

TEST_F(BannerWindow, EachPaneRotatesThroughItsOwnLinesAtTheirIntervals) {
  std::unique_ptr<TFrmmain> window = OpenWith(kTwoPanesList, "11");
  RecordingPane* top = TopPane(*window);
  RecordingPane* main = MainPane(*window);
  ASSERT_TRUE(top && main);

  // Each entry pairs the address loaded with the timer's interval after that step, i.e. the shown
  // line's seconds times 1000.
  std::vector<std::pair<std::string, int>> topSteps, mainSteps;
  for (int i = 0; i < 4; ++i) {
    window->Timer1Timer();
    topSteps.emplace_back(top->addresses.back(), window->Timer1->interval());
  }
  for (int i = 0; i < 5; ++i) {
    const std::size_t before = main->addresses.size();
    window->Timer2Timer();
    // "-" marks a step that loaded nothing.
    mainSteps.emplace_back(main->addresses.size() > before ? main->addresses.back() : "-",
                           window->Timer2->interval());
  }
  EXPECT_EQ(topSteps, (std::vector<std::pair<std::string, int>>{{"http://t.example/1", 6000},
                                                                 {"http://t.example/3", 8000},
                                                                 {"http://t.example/1", 6000},
                                                                 {"http://t.example/3", 8000}}));
  // After line 2 the main pane finds nothing, keeps line 2 for one more
  // interval and starts again from the first line.
  EXPECT_EQ(mainSteps, (std::vector<std::pair<std::string, int>>{{"http://m.example/0", 5000},
                                                                  {"http://m.example/2", 7000},
                                                                  {"-", 7000},
                                                                  {"http://m.example/0", 5000},
                                                                  {"http://m.example/2", 7000}}));
  EXPECT_TRUE(window->Timer1->isActive());
  EXPECT_TRUE(window->Timer2->isActive());
}

// Each case serves its own list with both flags on and steps only the main timer. A line is split
// at its first two '>' only, so the address may hold more of them. Seconds of 0 stop the timer
// after that line. Seconds that are not a number keep the previous interval but still advance, so
// after a, b and c the interval is c's 6000. A file address is never loaded, so the web line
// repeats.
TEST_F(BannerWindow, UnusualListsStepAsTheListSays) {
  struct Case {
    const char* what;
    std::string list;
    int steps;
    std::vector<std::string> shown;  // the main pane's loads over the steps
    int interval;                    // the main timer's interval afterwards
    bool running;
  } cases[] = {
      {"one line of the type: reloaded at every step", "1>3>http://t.example/\r\n0>4>http://m.example/only", 3,
       {"http://m.example/only", "http://m.example/only", "http://m.example/only"}, 4000, true},
      {"no line of the type: visible, blank, unchanged", "1>3>http://t.example/\r\n2>4>http://m.example/", 3, {},
       1000, true},
      {"an address with '>'", "0>4>http://m.example/?a=1>2>3", 1, {"http://m.example/?a=1>2>3"}, 4000, true},
      {"seconds 0: the page stays for good", "0>0>http://m.example/stay\r\n0>4>http://m.example/next", 1,
       {"http://m.example/stay"}, 0, false},
      {"seconds not a number: the interval stays, the step advances",
       "0>4>http://m.example/a\r\n0>soon>http://m.example/b\r\n0>6>http://m.example/c", 3,
       {"http://m.example/a", "http://m.example/b", "http://m.example/c"}, 6000, true},
      {"a file address is skipped", "0>4>file:///etc/passwd\r\n0>5>http://m.example/web", 2,
       {"http://m.example/web", "http://m.example/web"}, 5000, true},
  };
  for (const Case& c : cases) {
    LocalHttpServer own;
    own.Serve(std::string(kBannerListPath), c.list);
    own.Serve(std::string(kBannerFlagPath), "11");
    std::unique_ptr<TFrmmain> window = Open(own.Address());
    RecordingPane* main = MainPane(*window);
    ASSERT_NE(main, nullptr) << c.what;
    for (int i = 0; i < c.steps; ++i) window->Timer2Timer();
    EXPECT_EQ(main->addresses, c.shown) << c.what;
    // Every list here has lines, so the main pane stays visible even when it loads nothing.
    EXPECT_EQ(main->browserVisible, true) << c.what;
    // A stopped timer's interval is not checked; only whether it runs.
    if (c.running) {
      EXPECT_EQ(window->Timer2->interval(), c.interval) << c.what;
    }
    EXPECT_EQ(window->Timer2->isActive(), c.running) << c.what;
  }
}

TEST_F(BannerWindow, SecondsZeroStopsOnlyItsOwnPane) {
  // The main line's 0 seconds stops Timer2, while Timer1 runs on at the top line's 9 seconds.
  std::unique_ptr<TFrmmain> window = OpenWith("0>0>http://m.example/\r\n1>9>http://t.example/", "11");
  StepBoth(*window);
  EXPECT_FALSE(window->Timer2->isActive());
  EXPECT_TRUE(window->Timer1->isActive());
  EXPECT_EQ(window->Timer1->interval(), 9000);
}

// The timers themselves, as they run: each steps its own pane, also while a
// modal dialog or message box holds the program. The top pane's lines last a
// second; the main pane's line has 0 seconds, which stops its timer after the
// first step.
TEST_F(BannerWindow, TheRunningTimersStepEachPaneOnItsOwnTicks) {
  const std::string list =
      "1>1>http://t.example/a\r\n"
      "0>0>http://m.example/stay\r\n"
      "1>1>http://t.example/b\r\n";
  // Each case either watches the panes in the open event loop, or opens a modal window from the
  // menu and watches from inside that window's own loop.
  const struct {
    const char* what;
    const char* command;  // the caption of a menu item that holds a modal window open, or nothing
  } cases[] = {{"no modal window", nullptr}, {"the upgrade message box", "软件升级"}, {"the about window", "关于系统"}};
  for (const auto& c : cases) {
    LocalHttpServer own;
    own.Serve(std::string(kBannerListPath), list);
    own.Serve(std::string(kBannerFlagPath), "11");
    std::unique_ptr<TFrmmain> window = Open(own.Address());
    window->show();
    RecordingPane* top = TopPane(*window);
    RecordingPane* main = MainPane(*window);
    ASSERT_TRUE(top && main) << c.what;

    // What the panes showed once the top pane had stepped twice.
    std::vector<std::string> topShown, mainShown;
    // Starts true, so a watch that never ran cannot pass the final check by accident.
    bool mainTimerRunning = true;
    QString modalTitle;
    auto watch = [&] {
      // Waits up to five seconds for the top pane's second one-second line; a time-out is reported
      // by the checks below, not here.
      static_cast<void>(QTest::qWaitFor([&] { return top->addresses.size() >= 2; }, 5000));
      topShown = top->addresses;
      mainShown = main->addresses;
      mainTimerRunning = window->Timer2->isActive();
    };
    if (c.command) {
      // trigger() blocks while the modal window is open, so this zero-delay timer fires inside the
      // modal's loop, watches from there and then closes it, which lets trigger() return.
      QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // With no modal window, modalTitle stays empty and the check after trigger() fails.
        if (!modal) return;
        modalTitle = modal->windowTitle();
        watch();
        modal->close();
      });
      QAction* item = nullptr;
      for (QAction* action : window->findChildren<QAction*>()) {
        // Items are matched by caption; if several match, the last one found is used.
        if (action->text() == QString::fromUtf8(c.command)) item = action;
      }
      ASSERT_NE(item, nullptr) << c.command;
      item->trigger();
      EXPECT_FALSE(modalTitle.isEmpty()) << c.what << ": no modal window opened";
    } else {
      watch();
    }
    EXPECT_EQ(topShown, (std::vector<std::string>{"http://t.example/a", "http://t.example/b"})) << c.what;
    EXPECT_EQ(mainShown, std::vector<std::string>{"http://m.example/stay"}) << c.what;
    EXPECT_FALSE(mainTimerRunning) << c.what;
    EXPECT_TRUE(window->Timer1->isActive()) << c.what;
  }
}

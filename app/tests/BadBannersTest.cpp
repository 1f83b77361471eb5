// Banner servers that send too much, too slowly or nonsense, through the main
// window's start-up downloads and its rotation steps. Already covered by
// HttpGetTest and BannerRotationTest: a server that accepts and never answers, a refused connection,
// error statuses, a body over the limit at the download level.
#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/BannerList.h"
#include "app/ui/TFrmmain.h"
#include "platform/BrowserPane.h"
#include "platform/tests/LocalHttpServer.h"
#include "platform/tests/RecordingPane.h"
#include "numbers/tests/NumberDialogDriver.h"

using namespace qorvane;
using qorvane::testing::LocalHttpServer;
using qorvane::testing::RecordingPane;
using qorvane::testing::MessageRecorder;

namespace {

// Answers every request with a 200 header for a long body, then sends that
// body one byte a second.
class TricklingServer {
 public:
  // Listening on port 0 lets the system pick a free local port, which Address then reports; a
  // failure to listen throws, so no test runs without a server.
  TricklingServer() {
    if (!server_.listen(QHostAddress::LocalHost, 0)) throw std::runtime_error("cannot listen on 127.0.0.1");
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 1000\r\n\r\n");
        // The timer is a child of the socket, so it stops and is freed with its connection. Each
        // tick adds one byte, so the promised 1000 bytes would take over sixteen minutes.
        auto* timer = new QTimer(socket);
        QObject::connect(timer, &QTimer::timeout, socket, [this, socket] {
          socket->write("0");
          // Counts bytes over every connection, so a test can see how far the body got before the
          // client gave up.
          ++bytesSent;
        });
        timer->start(1000);
      }
    });
  }
  std::string Address() const { return "127.0.0.1:" + std::to_string(server_.serverPort()); }
  int bytesSent = 0;

 private:
  QTcpServer server_;
};

class BadBanners : public ::testing::Test {
 protected:
  // Builds the main window against the given banner server and download time-out. The pane factory
  // counts every browser pane the window asks for, so panesMade stays 0 when the window never
  // creates its panes.
  std::unique_ptr<TFrmmain> Open(const std::string& address, std::chrono::milliseconds timeout) {
    MainWindowServices services;
    services.contentDirectory = QORVANE_BINARY_DIR;
    services.bannerServer = address;
    services.bannerDownloadLimits.timeout = timeout;
    services.browserPaneFactory = [this](QWidget* parent) -> std::unique_ptr<BrowserPane> {
      ++panesMade;
      return std::make_unique<RecordingPane>(parent);
    };
    return std::make_unique<TFrmmain>(std::move(services));
  }
  // Both banner pages come from the fixture's local server, with a 5 s time-out far above what a
  // local answer needs.
  std::unique_ptr<TFrmmain> Serving(const std::string& list, const std::string& flags) {
    server.Serve(std::string(kBannerListPath), list);
    server.Serve(std::string(kBannerFlagPath), flags);
    return Open(server.Address(), std::chrono::milliseconds(5000));
  }
  // The static_cast holds because the fixture's factory only ever makes RecordingPane objects.
  static RecordingPane* Main(TFrmmain& window) { return static_cast<RecordingPane*>(window.EmbeddedWB1); }
  static RecordingPane* Top(TFrmmain& window) { return static_cast<RecordingPane*>(window.EmbeddedWB2); }

  LocalHttpServer server;
  // Records message boxes; the tests require its error list to stay empty.
  MessageRecorder messages;
  int panesMade = 0;
};

}  // namespace

TEST_F(BadBanners, ATenMebibyteListIsRefusedAndThePanesStayOff) {
  std::string list;
  while (list.size() < 10u * 1024u * 1024u) list += "0>5>http://m.example/page\r\n";
  // The flag page "11" would switch both panes on, so only the list's size keeps them off here;
  // the rotation steps that follow must then do nothing and raise no error.
  std::unique_ptr<TFrmmain> window = Serving(list, "11");
  EXPECT_EQ(window->MainEnabled(), 0);
  EXPECT_EQ(window->TopEnabled(), 0);
  EXPECT_EQ(window->LastLineIndex(), -1);
  EXPECT_EQ(panesMade, 0);
  window->Timer1Timer();
  window->Timer2Timer();
  EXPECT_TRUE(messages.errors.isEmpty());
}

TEST_F(BadBanners, AListOfAHundredThousandLinesRotates) {
  std::string list;
  // 99,999 lines of "x" plus one usable line make 100,000 lines, the last at index 99,999; each
  // rotation step has to pass all the junk to reach it.
  for (int i = 0; i < 99999; ++i) list += "x\r\n";
  list += "0>5>http://m.example/last";
  std::unique_ptr<TFrmmain> window = Serving(list, "11");
  ASSERT_EQ(window->LastLineIndex(), 99999);
  ASSERT_NE(Main(*window), nullptr);
  for (int i = 0; i < 2; ++i) {
    window->Timer1Timer();
    window->Timer2Timer();
  }
  // Both main steps land on the only usable line, and its seconds field of 5 shows up as Timer2's
  // 5000 ms interval.
  EXPECT_EQ(Main(*window)->addresses,
            (std::vector<std::string>{"http://m.example/last", "http://m.example/last"}));
  EXPECT_TRUE(Top(*window)->addresses.empty());
  EXPECT_EQ(window->Timer2->interval(), 5000);
  EXPECT_TRUE(messages.errors.isEmpty());
}

// The time-out bounds the whole download, not only each silence: a server
// that never falls silent for a whole time-out still cannot hold the start.
TEST_F(BadBanners, AServerSendingOneByteASecondCannotHoldTheStart) {
  TricklingServer trickling;
  // A 1.5 s time-out against a body that needs 1000 s: bytesSent staying below 1000 shows the
  // download was abandoned early.
  std::unique_ptr<TFrmmain> window = Open(trickling.Address(), std::chrono::milliseconds(1500));
  EXPECT_EQ(window->MainEnabled(), 0);
  EXPECT_EQ(window->TopEnabled(), 0);
  EXPECT_EQ(window->LastLineIndex(), -1);
  EXPECT_LT(trickling.bytesSent, 1000);
  EXPECT_EQ(panesMade, 0);
}

TEST_F(BadBanners, LinesOfSeparatorsOnlyShowNothing) {
  // Five lines holding only separators and spaces give LastLineIndex 4, yet none yields an
  // address, so nothing loads and both indices stay at 0.
  std::unique_ptr<TFrmmain> window = Serving(">\r\n>>\r\n > \r\n>>>\r\n>", "11");
  ASSERT_EQ(window->LastLineIndex(), 4);
  ASSERT_NE(Main(*window), nullptr);
  for (int i = 0; i < 3; ++i) {
    window->Timer1Timer();
    window->Timer2Timer();
  }
  EXPECT_TRUE(Main(*window)->addresses.empty());
  EXPECT_TRUE(Top(*window)->addresses.empty());
  EXPECT_EQ(window->MainIndex(), 0);
  EXPECT_EQ(window->TopIndex(), 0);
  EXPECT_TRUE(messages.errors.isEmpty());
}

TEST_F(BadBanners, BinaryPagesSwitchNothingOnAndLoadNothingButWebAddresses) {
  // A fixed seed makes the random bytes the same on every run.
  std::mt19937 random(3);
  std::string binary(4096, '\0');
  for (char& c : binary) c = static_cast<char>(random() & 0xFF);
  {
    // A flag page of binary bytes: no switch is a digit.
    std::unique_ptr<TFrmmain> window = Serving("0>5>http://m.example/\r\n", std::string("\xFF\x00\x81\x40", 4));
    EXPECT_EQ(window->MainEnabled(), 0);
    EXPECT_EQ(window->TopEnabled(), 0);
    EXPECT_EQ(panesMade, 0);
  }
  {
    // A list of binary bytes with the panes on.
    LocalHttpServer own;
    // One usable line of type 1 sits between two 4096-byte runs of random bytes.
    own.Serve(std::string(kBannerListPath), binary + "\r\n1>2>http://t.example/\r\n" + binary);
    own.Serve(std::string(kBannerFlagPath), "11");
    std::unique_ptr<TFrmmain> window = Open(own.Address(), std::chrono::milliseconds(5000));
    ASSERT_NE(Top(*window), nullptr);
    for (int i = 0; i < 3; ++i) {
      window->Timer1Timer();
      window->Timer2Timer();
    }
    // Whatever the binary lines yield, a pane may only be sent addresses that pass IsWebAddress;
    // the check after these loops shows the usable line still reached the top pane.
    for (const std::string& address : Top(*window)->addresses) EXPECT_TRUE(IsWebAddress(address)) << address;
    for (const std::string& address : Main(*window)->addresses) EXPECT_TRUE(IsWebAddress(address)) << address;
    EXPECT_FALSE(Top(*window)->addresses.empty());
  }
  EXPECT_TRUE(messages.errors.isEmpty());
}

// Saving and opening the result area through the main window's commands, with
// the file dialogs answered ahead of time and real files on disk.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/resource.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <cerrno>
#include <csignal>
#include <set>

#include "app/FileReplacement.h"
#include "app/ResultFile.h"
#include "app/ui/ResultFileCommands.h"
#include "app/ui/ResultMemo.h"
#include "app/ui/TFrmmain.h"
#include "platform/CommandGuard.h"
#include "platform/AskYesNo.h"
#include "platform/FileDialogs.h"
#include "platform/ShowInfo.h"
#include "platform/ShowWarning.h"
#include "platform/SvgPicture.h"
#include "app/tests/ShellTestSupport.h"

using namespace qorvane;
using namespace qorvane::testing;

namespace {

const QStringList kReport = {QStringLiteral("您的星座为白羊座,经系统分析如下:"), QString(),
                             QStringLiteral("星座运程:"), QStringLiteral("    热情勇敢，行动力十足。"), QString(),
                             QStringLiteral("五大建议:"), QStringLiteral("1. 放慢脚步 (slow down)")};

// "您的星座为白羊座,经系统分析如下:" and the rest of kReport as the file holds them.
std::string ReportBytes() {
  std::vector<std::string> lines;
  for (const QString& line : kReport) lines.push_back(line.toStdString());
  return EncodeResultFile(lines);
}

// HOME pointed at a folder of the test's own, and no XDG_CONFIG_HOME (whose
// user-dirs.dirs could name another documents folder), while it lives.
class TestHome {
 public:
  explicit TestHome(const std::filesystem::path& home)
      : home_(qgetenv("HOME")), config_(qgetenv("XDG_CONFIG_HOME")), hadConfig_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) {
    qputenv("HOME", QByteArray::fromStdString(home.string()));
    qunsetenv("XDG_CONFIG_HOME");
  }
  ~TestHome() {
    qputenv("HOME", home_);
    if (hadConfig_) qputenv("XDG_CONFIG_HOME", config_);
  }
  TestHome(const TestHome&) = delete;

 private:
  QByteArray home_;
  QByteArray config_;
  bool hadConfig_;
};

QString Folder(const std::filesystem::path& path) { return QDir::cleanPath(QString::fromStdString(path.string())); }

class ResultText : public ::testing::Test {
 protected:
  ResultText() : window(fixture.services()) {
    ResetFileDialogsForTesting();
    SetShowInfoSinkForTesting([this](const QString& text) { messages << text; });
    SetErrorReportSinkForTesting([this](const QString& text) { messages << text; });
    SetWarningSinkForTesting([this](const QString& caption, const QString& text) { messages << caption + ": " + text; });
    SetQuestionSinkForTesting([this](const QString& caption, const QString& text) {
      questions << caption + ": " + text;
      if (answers.isEmpty()) {
        ADD_FAILURE() << "unexpected question: " << text.toStdString();
        return false;
      }
      return answers.takeFirst();
    });
  }
  ~ResultText() override {
    ResetFileDialogsForTesting();
    SetShowInfoSinkForTesting({});
    SetErrorReportSinkForTesting({});
    SetWarningSinkForTesting({});
    SetQuestionSinkForTesting({});
  }

  void Fill(const QStringList& lines) { FillResult(window, lines); }
  void Save(const std::filesystem::path& answer) { SaveResultAs(window, answer); }
  void Open(const std::filesystem::path& answer) { OpenResultFrom(window, answer); }
  std::filesystem::path In(const char* name) const { return fixture.dir.path() / name; }

  // The files of the test's folder, by name.
  std::set<std::string> Files() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(fixture.dir.path())) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  ShellFixture fixture;
  TFrmmain window;
  QStringList messages;   // information, warnings ("caption: text") and error reports
  QStringList questions;  // "caption: text"
  QList<bool> answers;    // to the questions, in turn: true for 是
};

}  // namespace

TEST_F(ResultText, SaveWritesGbkWithCrLfUnderTheNamePlusTxt) {
  Fill(kReport);
  Save(In("report.txt"));
  EXPECT_EQ(ReadFile(In("report.txt.txt")), ReportBytes());
  EXPECT_FALSE(std::filesystem::exists(In("report.txt")));
  // The exact first bytes: GBK, no byte-order mark.
  EXPECT_EQ(ReadFile(In("report.txt.txt")).substr(0, 4), "\xC4\xFA\xB5\xC4");  // 您的
  const auto request = LastFileDialogRequestForTesting();
  ASSERT_TRUE(request);
  EXPECT_EQ(request->title, QStringLiteral("保存"));
  EXPECT_EQ(request->filter, QStringLiteral("文本文件 (*.txt)"));
  EXPECT_EQ(request->fileName, QString());
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ResultText, SavingAndOpeningGivesTheSameLines) {
  Fill(kReport);
  Save(In("round"));
  window.RzMemo1->clearLines();
  Open(In("round.txt"));
  EXPECT_EQ(window.RzMemo1->lines(), kReport);
}

TEST_F(ResultText, TheSecondSaveOffersStarTxt) {
  Fill(kReport);
  Save(In("first"));
  Save(In("second"));
  EXPECT_EQ(LastFileDialogRequestForTesting()->fileName, QStringLiteral("*.txt"));
  EXPECT_TRUE(std::filesystem::exists(In("second.txt")));
}

TEST_F(ResultText, FileDialogsStartInTheDocumentsFolderThenWhereTheLastFileWent) {
  const std::filesystem::path home = In("home");
  const std::filesystem::path elsewhere = In("elsewhere");
  std::filesystem::create_directories(home / "Documents");
  std::filesystem::create_directories(elsewhere);
  const TestHome testHome(home);
  const auto startFolder = [] { return LastFileDialogRequestForTesting()->folder; };
  Fill(kReport);

  Save(elsewhere / "first");
  EXPECT_EQ(startFolder(), Folder(home / "Documents"));
  Save(elsewhere / "second");
  EXPECT_EQ(startFolder(), Folder(elsewhere));
  EXPECT_EQ(LastFileDialogRequestForTesting()->fileName, QStringLiteral("*.txt"));  // the remembered-name rule holds
  Open(home / "Documents" / "nothing.txt");  // the open dialog shares the folder
  EXPECT_EQ(startFolder(), Folder(elsewhere));
  Open(elsewhere / "second.txt");  // a file that could not be read moved nothing
  EXPECT_EQ(startFolder(), Folder(elsewhere));
  EXPECT_EQ(window.RzMemo1->lines(), kReport);
  Save(home / "no such folder" / "third");  // nor does a save that failed
  Open(elsewhere / "second.txt");
  EXPECT_EQ(startFolder(), Folder(elsewhere));

  // A folder that has gone is not offered; without a documents folder the
  // dialog starts at home, never in the working directory.
  std::filesystem::remove_all(elsewhere);
  Save(home / "Documents" / "third");
  EXPECT_EQ(startFolder(), Folder(home / "Documents"));
  std::filesystem::remove_all(home / "Documents");
  Save(home / "fourth");
  EXPECT_EQ(startFolder(), Folder(home));
  ASSERT_NE(QDir::currentPath(), Folder(home));
}

TEST(ResultTextNames, OnlyTheSevenCharactersResetTheOfferedName) {
  const std::pair<const char*, const char*> cases[] = {
      {"report", "report"}, {"a*b", "*.txt"}, {"a/b", "*.txt"},       {"a<b", "*.txt"},
      {"a>b", "*.txt"},     {"a?b", "*.txt"}, {"a\\b", "*.txt"},      {"a|b", "*.txt"},
      {"c:report", "c:report"}, {"\"q\"", "\"q\""}, {"", ""}};
  for (const auto& [remembered, offered] : cases) {
    EXPECT_EQ(OfferedSaveName(QString::fromUtf8(remembered)), QString::fromUtf8(offered)) << remembered;
  }
}

TEST_F(ResultText, ABlankResultAreaIsNotSavedAndNoDialogOpens) {
  for (const QStringList& blank : {QStringList{}, QStringList{QStringLiteral("   "), QString(), QStringLiteral("\t")}}) {
    Fill(blank);
    window.findChild<QAction*>(QStringLiteral("dxBarButton16"))->trigger();
    EXPECT_FALSE(LastFileDialogRequestForTesting());
  }
  EXPECT_TRUE(std::filesystem::is_empty(fixture.dir.path()));
}

TEST_F(ResultText, ACancelledSaveWritesNothing) {
  Fill(kReport);
  SetNextFileNameForTesting(QString());
  window.findChild<QPushButton*>(QStringLiteral("BitBtnsave"))->click();
  EXPECT_TRUE(LastFileDialogRequestForTesting());
  EXPECT_TRUE(std::filesystem::is_empty(fixture.dir.path()));
}

TEST_F(ResultText, AFailedSaveLeavesTheExistingFileUntouchedAndSaysWhy) {
  const std::string old = "old contents\r\n";
  WriteFile(In("keep.txt"), old);
  Fill(kReport);
  answers = {true};  // replace keep.txt: yes
  // A file-size limit makes the write fail half-way, even for root.
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit tiny = saved;
  tiny.rlim_cur = 16;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
  Save(In("keep"));
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_EQ(ReadFile(In("keep.txt")), old);
  EXPECT_EQ(window.RzMemo1->lines(), kReport);
  const QString keep = QString::fromStdString(In("keep.txt").string());
  EXPECT_EQ(messages, QStringList{QStringLiteral("保存失败: 文件 %1 没有保存：文件超过了允许的大小。原来的 keep.txt 没有改动。").arg(keep)});
  // No temporary file is left behind either.
  EXPECT_EQ(Files(), std::set<std::string>{"keep.txt"});
}

// What a failing file system does to a save, at the writer's seam where the
// failure cannot be had for real (a full disk, a read-only file system, a
// failing device): the old file keeps its bytes, nothing is left behind, the
// user reads which file and why, and the remembered name stays: the next
// dialog offers what it offered before the failure.
TEST_F(ResultText, SaveFailuresNameTheFileAndTheReason) {
  const std::string old = "old contents\r\n";
  const struct {
    const char* name;
    int error;
    std::size_t afterBytes;
    const char* reason;
  } cases[] = {
      {"disk full at once", ENOSPC, 0, "磁盘已满"},
      {"disk full half-way", ENOSPC, 20, "磁盘已满"},
      {"quota used up", EDQUOT, 5, "磁盘配额已用完"},
      {"read-only file system", EROFS, 0, "文件系统是只读的"},
      {"failing device", EIO, 0, "磁盘读写出错"},
  };
  Fill(kReport);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool existing : {true, false}) {
      std::filesystem::remove(In("mine.txt"));
      if (existing) WriteFile(In("mine.txt"), old);
      messages.clear();
      if (existing) answers = {true};
      FailNextFileWriteForTesting({c.error, std::system_category()}, c.afterBytes);
      Save(In("mine"));
      const QString path = QString::fromStdString(In("mine.txt").string());
      const QString text = QStringLiteral("保存失败: 文件 %1 没有保存：%2。").arg(path, QString::fromUtf8(c.reason));
      if (existing) {
        EXPECT_EQ(messages, QStringList{text + QStringLiteral("原来的 mine.txt 没有改动。")});
        EXPECT_EQ(ReadFile(In("mine.txt")), old);
        EXPECT_EQ(Files(), std::set<std::string>{"mine.txt"});
      } else {
        EXPECT_EQ(messages, QStringList{text});
        EXPECT_TRUE(Files().empty());
      }
    }
  }
  // Nothing was saved in the run: the dialog still offers the empty name
  // of the first save, not "*.txt" after a remembered path.
  SetNextFileNameForTesting(QString());
  window.dxBarButton2Click();
  EXPECT_EQ(LastFileDialogRequestForTesting()->fileName, QString());
}

TEST_F(ResultText, SavingIntoAFolderThatIsGoneSaysSo) {
  Fill(kReport);
  Save(In("gone") / "mine");
  const QString path = QString::fromStdString((In("gone") / "mine.txt").string());
  EXPECT_EQ(messages, QStringList{QStringLiteral("保存失败: 文件 %1 没有保存：文件夹不存在。").arg(path)});
  EXPECT_TRUE(questions.isEmpty());
  EXPECT_TRUE(Files().empty());
}

// The name typed gets ".txt" after the dialog, so the dialog itself cannot
// ask about the file written: the command asks, once, about NAME.txt, with
// 否 the answer that keeps the old bytes.
TEST_F(ResultText, SavingOverAnExistingFileAsksFirst) {
  const std::string old = "old contents\r\n";
  const QString mine = QString::fromStdString(In("mine").string());
  const QString question = QStringLiteral("保存: mine.txt 已存在。要替换它吗？");
  Fill(kReport);
  WriteFile(In("mine.txt"), old);
  WriteFile(In("mine"), "a file of the name typed, never touched\n");

  // 否: back to the dialog with the name kept; a cancel there ends the save.
  answers = {false};
  SetNextFileNameForTesting(mine);
  SetNextFileNameForTesting(QString());
  window.dxBarButton2Click();
  EXPECT_EQ(questions, QStringList{question});
  EXPECT_EQ(LastFileDialogRequestForTesting()->fileName, mine);
  EXPECT_EQ(ReadFile(In("mine.txt")), old);

  // 否, then another name: that one is written, mine.txt keeps its bytes.
  questions.clear();
  answers = {false};
  SetNextFileNameForTesting(mine);
  Save(In("other"));
  EXPECT_EQ(questions, QStringList{question});
  EXPECT_EQ(ReadFile(In("mine.txt")), old);
  EXPECT_EQ(ReadFile(In("other.txt")), ReportBytes());

  // 是: replaced, with the permissions the old file had.
  ASSERT_EQ(chmod(In("mine.txt").c_str(), 0640), 0);
  questions.clear();
  answers = {true};
  Save(In("mine"));
  EXPECT_EQ(questions, QStringList{question});
  EXPECT_EQ(ReadFile(In("mine.txt")), ReportBytes());
  EXPECT_EQ(std::filesystem::status(In("mine.txt")).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                std::filesystem::perms::group_read);
  EXPECT_EQ(ReadFile(In("mine")), "a file of the name typed, never touched\n");
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_EQ(Files(), (std::set<std::string>{"mine", "mine.txt", "other.txt"}));

  // A new name asks nothing.
  questions.clear();
  Save(In("fresh"));
  EXPECT_TRUE(questions.isEmpty());
  EXPECT_EQ(ReadFile(In("fresh.txt")), ReportBytes());
}

// The save dialog itself never asks: its question would be about the name
// typed, not the name written, and a save would ask twice.
TEST_F(ResultText, TheSaveDialogLeavesTheQuestionToTheCommand) {
  Fill(kReport);
  bool confirms = true;
  bool seen = false;
  AnswerNextModal([&](QWidget* modal) {
    if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
      seen = true;
      confirms = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
    }
    modal->close();
  });
  window.dxBarButton2Click();
  EXPECT_TRUE(seen);
  EXPECT_FALSE(confirms);
}

struct OpenCase {
  const char* name;
  std::string bytes;
  QStringList lines;
};

TEST_F(ResultText, OpeningReadsGbkOrUtf8WithAnyLineEnds) {
  const OpenCase cases[] = {
      {"lf", "one\ntwo\n\nfour\n", {"one", "two", "", "four"}},
      {"cr", "one\rtwo\r", {"one", "two"}},
      {"gbk", "\xB0\xD7\xD1\xF2\xD7\xF9\r\n\xC4\xFA\xBA\xC3", {"白羊座", "您好"}},
      {"utf8", "白羊座\n您好\n", {"白羊座", "您好"}},
      {"utf8bom", "\xEF\xBB\xBF白羊座\r\n", {"白羊座"}},
      {"emptyline", "\r\n", {""}},
  };
  for (const OpenCase& c : cases) {
    Fill({QStringLiteral("before")});
    WriteFile(In(c.name), c.bytes);
    Open(In(c.name));
    EXPECT_EQ(window.RzMemo1->lines(), c.lines) << c.name;
  }
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ResultText, AFileThatCannotBeReadEmptiesTheAreaAndSaysWhy) {
  std::filesystem::create_directory(In("folder"));
  {
    QFile huge(QString::fromStdString(In("huge").string()));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(static_cast<qint64>(kMaxResultFileBytes) + 1));  // sparse
  }
  // A FIFO with no writer would block a plain read for ever.
  ASSERT_EQ(mkfifo(In("fifo").c_str(), 0600), 0);
  const std::pair<const char*, const char*> cases[] = {
      {"missing", "文件不存在"},
      {"folder", "这是一个文件夹"},
      {"huge", "文件太大（超过 4 MB），不是测算记录"},
      {"fifo", "这不是普通的文本文件"},
  };
  for (const auto& [name, reason] : cases) {
    Fill(kReport);
    messages.clear();
    Open(In(name));
    EXPECT_TRUE(window.RzMemo1->lines().isEmpty()) << name;
    EXPECT_TRUE(window.RzMemo1->toPlainText().isEmpty()) << name;
    EXPECT_EQ(messages, QStringList{QStringLiteral("打开失败: 文件 %1 无法打开：%2。")
                                        .arg(QString::fromStdString(In(name).string()), QString::fromUtf8(reason))})
        << name;
  }
}

TEST_F(ResultText, ACancelledOpenKeepsTheArea) {
  Fill(kReport);
  SetNextFileNameForTesting(QString());
  window.dxBarButton1Click();
  EXPECT_EQ(window.RzMemo1->lines(), kReport);
}

TEST_F(ResultText, OpeningChangesNeitherTheSignNorWhatIsShown) {
  window.show();
  WriteFile(In("saved.txt"), "line\r\n");
  Open(In("saved.txt"));
  EXPECT_EQ(window.RzMemo1->lines(), QStringList{QStringLiteral("line")});
  EXPECT_TRUE(window.Image15->isVisible());
  EXPECT_FALSE(window.RzMemo1->isVisible());
  EXPECT_TRUE(window.SignName().isEmpty());
  // Hidden as it is, it can still be saved.
  Save(In("again"));
  EXPECT_EQ(ReadFile(In("again.txt")), "line\r\n");
}

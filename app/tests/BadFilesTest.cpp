// Files that are no result file, or that cannot be read or written, through
// the open and save commands of the main window. Already covered elsewhere
// (app/tests/ResultTextTest.cpp): a directory, a missing file, a file over the
// size limit (the 50 MiB case takes the same path as its 16 MiB + 1), a UTF-8
// file with a byte-order mark, and a save that fails half-way over an existing
// file.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <QAction>
#include <QTest>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <set>

#include "app/ui/ResultMemo.h"
#include "app/ui/TFrmmain.h"
#include "platform/ClickableLabel.h"
#include "platform/FileDialogs.h"
#include "app/tests/ShellTestSupport.h"
#include "app/tests/FileAccessDenied.h"
#include "numbers/tests/NumberDialogDriver.h"

using namespace qorvane;
using namespace qorvane::testing;

namespace {

const QStringList kReport = {QStringLiteral("您的星座为白羊座,经系统分析如下:"), QString(),
                             QStringLiteral("星座运程:"), QStringLiteral("    热情勇敢。")};

MainWindowServices WithoutBanners(ShellFixture& fixture) {
  MainWindowServices services = fixture.services();
  services.bannerServer.clear();
  return services;
}

class BadFiles : public ::testing::Test {
 protected:
  BadFiles() : window(WithoutBanners(fixture)) {
    ResetFileDialogsForTesting();
    ClickAries();
    fullReport = window.RzMemo1->lines();
  }
  ~BadFiles() override { ResetFileDialogsForTesting(); }

  void Fill(const QStringList& lines) { FillResult(window, lines); }
  void Save(const std::filesystem::path& answer) { SaveResultAs(window, answer); }
  void Open(const std::filesystem::path& answer) { OpenResultFrom(window, answer); }
  void ClickAries() {
    for (ClickableLabel* label : window.SignLabels) {
      if (label->hint() == QStringLiteral("白羊座")) QTest::mouseClick(label, Qt::LeftButton);
    }
  }
  // The program still works: a sign click writes the whole report again.
  void ExpectSignReportStillWorks() {
    ClickAries();
    EXPECT_EQ(window.RzMemo1->lines(), fullReport);
  }
  std::filesystem::path In(const char* name) const { return fixture.dir.path() / name; }

  ShellFixture fixture;
  TFrmmain window;
  MessageRecorder messages;
  QStringList fullReport;  // of 白羊座, from the shipped database
};

std::string RandomBytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
  return bytes;
}

}  // namespace

TEST_F(BadFiles, BinaryAndBrokenGbkFilesOpenAsShowableText) {
  std::string everyByte;
  for (int i = 0; i < 256 * 4; ++i) everyByte.push_back(static_cast<char>(i & 0xFF));
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"every byte", everyByte},
      {"random", RandomBytes(64 * 1024, 7)},
      {"stray lead bytes", "\x81\x20" "abc\xFF\xFE\r\n\xB0\xD7\xA3"},
      {"nul only", std::string(100, '\0')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(In("input"), c.bytes);
    Fill(kReport);
    Open(In("input"));
    const QStringList lines = window.RzMemo1->lines();
    EXPECT_FALSE(lines.isEmpty());
    for (const QString& line : lines) {
      EXPECT_FALSE(line.contains(QChar(0)));
      EXPECT_TRUE(line.isValidUtf16());
    }
    // What is shown can be saved again.
    std::filesystem::remove(In("again.txt"));
    Save(In("again"));
    EXPECT_TRUE(std::filesystem::exists(In("again.txt")));
  }
  // Broken GBK shows replacement characters where the bytes were, and keeps the rest.
  WriteFile(In("broken"), "ab\xFF" "cd\r\n\xB0\xD7\xD1\xF2\xD7\xF9\x81");
  Open(In("broken"));
  EXPECT_EQ(window.RzMemo1->lines(), QStringList({QStringLiteral("ab\uFFFDcd"), QStringLiteral("白羊座\uFFFD")}));
  EXPECT_TRUE(messages.infos.isEmpty());
  EXPECT_TRUE(messages.errors.isEmpty());
  ExpectSignReportStillWorks();
}

TEST_F(BadFiles, AFileWithoutReadPermissionEmptiesTheAreaAndSaysWhy) {
  WriteFile(In("secret.txt"), "not for you\r\n");
  ASSERT_EQ(chmod(In("secret.txt").c_str(), 0), 0);
  Fill(kReport);
  {
    FileAccessDenied denied;
    Open(In("secret.txt"));
  }
  EXPECT_TRUE(window.RzMemo1->lines().isEmpty());
  EXPECT_EQ(messages.warnings, QStringList{QStringLiteral("打开失败: 文件 %1 无法打开：没有读取权限。")
                                               .arg(QString::fromStdString(In("secret.txt").string()))});
  EXPECT_TRUE(messages.infos.isEmpty());
  EXPECT_TRUE(messages.errors.isEmpty());
  ExpectSignReportStillWorks();
}

TEST_F(BadFiles, SavingIntoAReadOnlyDirectoryChangesNothingThere) {
  const std::filesystem::path folder = In("readonly");
  std::filesystem::create_directory(folder);
  WriteFile(folder / "keep.txt", "old contents\r\n");
  ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
  Fill(kReport);
  messages.answers = {true};  // replace keep.txt: yes
  {
    FileAccessDenied denied;
    Save(folder / "keep");  // over the existing file
    Save(folder / "new");   // a new file
  }
  ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
  EXPECT_EQ(ReadFile(folder / "keep.txt"), "old contents\r\n");
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++files;
  EXPECT_EQ(files, 1);  // no new file and no temporary left behind
  EXPECT_EQ(window.RzMemo1->lines(), kReport);
  const auto path = [&](const char* name) { return QString::fromStdString((folder / name).string()); };
  EXPECT_EQ(messages.warnings,
            QStringList({QStringLiteral("保存失败: 文件 %1 没有保存：没有写入权限。原来的 keep.txt 没有改动。").arg(path("keep.txt")),
                         QStringLiteral("保存失败: 文件 %1 没有保存：没有写入权限。").arg(path("new.txt"))}));
  EXPECT_TRUE(messages.infos.isEmpty());
  EXPECT_TRUE(messages.errors.isEmpty());
  // The same report saves where it may.
  Save(In("elsewhere"));
  EXPECT_TRUE(std::filesystem::exists(In("elsewhere.txt")));
}

// A real file system that is full: a 64 KiB tmpfs mounted for the test, which
// needs the right to mount (root outside a container, as on a CI runner);
// elsewhere the same failure is injected at the writer's seam
// (ResultTextTest.cpp). The old file keeps its bytes and the user reads why.
TEST_F(BadFiles, SavingOntoAFullDiskSaysSoAndKeepsTheOldFile) {
  const std::filesystem::path disk = In("disk");
  std::filesystem::create_directory(disk);
  if (::mount("tmpfs", disk.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0755") != 0) {
    GTEST_SKIP() << "no tmpfs to fill: " << std::strerror(errno);
  }
  struct Unmount {
    std::filesystem::path at;
    ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
  } unmount{disk};
  WriteFile(disk / "keep.txt", "old contents\r\n");
  {
    // Fill the disk to its last byte.
    std::FILE* filler = std::fopen((disk / "filler").c_str(), "wb");
    ASSERT_NE(filler, nullptr);
    std::setvbuf(filler, nullptr, _IONBF, 0);
    while (std::fputc('x', filler) != EOF) {
    }
    std::fclose(filler);
  }

  // A report far longer than any block the filler may have left.
  QStringList longReport;
  for (int i = 0; i < 200; ++i) longReport << kReport;
  Fill(longReport);
  messages.answers = {true};
  Save(disk / "keep");
  EXPECT_EQ(ReadFile(disk / "keep.txt"), "old contents\r\n");
  EXPECT_EQ(messages.warnings, QStringList{QStringLiteral("保存失败: 文件 %1 没有保存：磁盘已满。原来的 keep.txt 没有改动。")
                                               .arg(QString::fromStdString((disk / "keep.txt").string()))});
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(disk)) names.insert(entry.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{"filler", "keep.txt"}));
  // Room again: the same report saves.
  std::filesystem::remove(disk / "filler");
  messages.answers = {true};
  Save(disk / "keep");
  EXPECT_EQ(window.RzMemo1->lines(), longReport);
  EXPECT_EQ(ReadFile(disk / "keep.txt").substr(0, 4), "\xC4\xFA\xB5\xC4");  // 您的, in GBK
  EXPECT_EQ(messages.warnings.size(), 1);
}

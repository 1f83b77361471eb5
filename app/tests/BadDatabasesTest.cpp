// Broken content databases under the commands that read them: a sign click
// (BrelmFile.dll), the phone-number dialog and the dream book (dream.dll). The query-level
// cases (missing file, missing table or column, a file that is no database,
// NULL columns) have tests in content/ and numbers/; here each kind of damage
// goes through the window, which must say once which file cannot be read,
// keep what it showed and work again once the file is good.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <ostream>
#include <random>

#include "app/ui/ResultMemo.h"
#include "app/ui/TFrmmain.h"
#include "platform/ClickableLabel.h"
#include "app/tests/ShellTestSupport.h"
#include "content/ContentDb.h"
#include "dreambook/ui/TFrmDream.h"
#include "numbers/tests/NumberDialogDriver.h"
#include "platform/ModalWindow.h"
#include "numbers/ui/TFrm_SJcs.h"

using namespace qorvane;
using namespace qorvane::testing;

namespace {

enum class Damage { Missing, Empty, RandomBytes, MissingTable, MissingColumn, NullContent, MiBContent };

struct DamageCase {
  const char* name;
  Damage damage;
  bool queryFails;
};

const DamageCase kDamages[] = {
    {"missing", Damage::Missing, true},
    {"empty", Damage::Empty, true},
    {"random bytes", Damage::RandomBytes, true},
    {"missing table", Damage::MissingTable, true},
    {"missing column", Damage::MissingColumn, true},
    {"NULL content", Damage::NullContent, false},
    {"1 MiB content", Damage::MiBContent, false},
};

const std::string kMiBText = [] {
  std::string text;
  while (text.size() < 1024 * 1024) text += "好运";
  return text;
}();

// Puts a copy of the shipped file `name` into `directory`, damaged in `table`
// (row `key` of column `keyColumn` for the row-level damage).
void PlaceDamaged(const std::filesystem::path& directory, std::string_view name, Damage damage,
                  const std::string& table, const std::string& keyColumn, const std::string& key) {
  const std::filesystem::path file = directory / name;
  std::filesystem::remove(file);
  switch (damage) {
    case Damage::Missing:
      return;
    case Damage::Empty:
      WriteFile(file, "");
      return;
    case Damage::RandomBytes: {
      std::mt19937 random(11);
      std::string bytes(64 * 1024, '\0');
      for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
      WriteFile(file, bytes);
      return;
    }
    default:
      break;
  }
  std::filesystem::copy_file(std::filesystem::path(QORVANE_BINARY_DIR) / name, file);
  SQLite::Database db(file.string(), SQLite::OPEN_READWRITE);
  switch (damage) {
    case Damage::MissingTable:
      db.exec("drop table " + table);
      break;
    case Damage::MissingColumn:
      db.exec("alter table " + table + " drop column content");
      break;
    case Damage::NullContent:
      db.exec("update " + table + " set content = NULL where " + keyColumn + " = '" + key + "'");
      break;
    case Damage::MiBContent: {
      SQLite::Statement update(db, "update " + table + " set content = ? where " + keyColumn + " = ?");
      update.bind(1, kMiBText);
      update.bind(2, key);
      update.exec();
      break;
    }
    default:
      break;
  }
}

void PlaceShipped(const std::filesystem::path& directory, std::string_view name) {
  std::filesystem::remove(directory / name);
  std::filesystem::copy_file(std::filesystem::path(QORVANE_BINARY_DIR) / name, directory / name);
}

void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

const QString kBrelmFileUnreadable = QStringLiteral("内容文件 BrelmFile.dll 无法读取，请重新安装 Qorvane。");
const QString kDreamUnreadable = QStringLiteral("内容文件 dream.dll 无法读取，请重新安装 Qorvane。");

class BadContentFile : public ::testing::TestWithParam<DamageCase> {};

// The sign label whose hint is `sign`, or nothing.
ClickableLabel* SignLabel(const TFrmmain& window, const QString& sign) {
  for (ClickableLabel* label : window.SignLabels) {
    if (label->hint() == sign) return label;
  }
  return nullptr;
}

}  // namespace

// The section of code 3 (health care, table baojian) is the fourth query of
// the report: what the first three wrote stays when it fails.
TEST_P(BadContentFile, SignReportNamesTheFileOnceAndRecovers) {
  const DamageCase& c = GetParam();
  TempDir directory;
  MessageRecorder messages;
  MainWindowServices services;
  services.contentDirectory = directory.path();
  services.bannerServer.clear();
  TFrmmain window(std::move(services));
  ClickableLabel* aries = SignLabel(window, QStringLiteral("白羊座"));
  ASSERT_NE(aries, nullptr);

  PlaceShipped(directory.path(), kContentFileName);
  QTest::mouseClick(aries, Qt::LeftButton);
  const QStringList fullReport = window.RzMemo1->lines();
  ASSERT_GT(fullReport.size(), 20);

  PlaceDamaged(directory.path(), kContentFileName, c.damage, "baojian", "title", "白羊座");
  QTest::mouseClick(aries, Qt::LeftButton);
  const QStringList lines = window.RzMemo1->lines();
  if (c.queryFails) {
    // What was written before the failing query stays: at least the header,
    // the reading and the label of the first section.
    EXPECT_GE(lines.size(), 5);
    EXPECT_LT(lines.size(), fullReport.size());
    EXPECT_EQ(lines, fullReport.mid(0, lines.size()));
  } else {
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.front(), fullReport.front());
    EXPECT_EQ(lines.back(), fullReport.back());  // the report ran to its end
  }
  if (c.damage == Damage::MiBContent) {
    const QString mib = QString::fromStdString(kMiBText);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& line) { return line.contains(mib); }));
  }
  EXPECT_TRUE(messages.infos.isEmpty());
  EXPECT_EQ(messages.errors, c.queryFails ? QStringList{kBrelmFileUnreadable} : QStringList());

  PlaceShipped(directory.path(), kContentFileName);
  messages.errors.clear();
  QTest::mouseClick(aries, Qt::LeftButton);
  EXPECT_EQ(window.RzMemo1->lines(), fullReport);
  EXPECT_TRUE(messages.errors.isEmpty());
  EXPECT_FALSE(std::filesystem::exists(directory.path() / kDreamFileName));  // nothing else made
}

// 13912345678 has the key 5678 mod 80 = 78.
TEST_P(BadContentFile, PhoneDialogNamesTheFileOnceAndKeepsItsReading) {
  const DamageCase& c = GetParam();
  TempDir directory;
  MessageRecorder messages;
  PlaceShipped(directory.path(), kDreamFileName);
  TFrm_SJcs dialog(directory.path());
  const auto enter = [&](const QString& number) {
    dialog.edtmun->clear();
    TypeKeys(dialog.edtmun, number);
    dialog.RzBitBtn1->click();
  };
  const auto values = [&] {
    return QStringList{dialog.RzLabel11->text(), dialog.RzLabel10->text(), dialog.RzLabel9->text(),
                       dialog.RzLabel8->text()};
  };
  enter(QStringLiteral("13912345601"));  // key 1
  const QStringList before = values();
  ASSERT_FALSE(before.at(1).isEmpty());

  PlaceDamaged(directory.path(), kDreamFileName, c.damage, "shouji", "num", "78");
  enter(QStringLiteral("13912345678"));
  if (c.queryFails) {
    EXPECT_EQ(values(), before);
  } else {
    EXPECT_EQ(dialog.RzLabel11->text(), QStringLiteral("13912345678"));
    EXPECT_EQ(dialog.RzLabel8->text(), c.damage == Damage::MiBContent ? QString::fromStdString(kMiBText) : QString());
  }
  EXPECT_TRUE(messages.infos.isEmpty());
  EXPECT_EQ(messages.errors, c.queryFails ? QStringList{kDreamUnreadable} : QStringList());

  PlaceShipped(directory.path(), kDreamFileName);
  messages.errors.clear();
  enter(QStringLiteral("13912345601"));
  EXPECT_EQ(values(), before);
  EXPECT_TRUE(messages.errors.isEmpty());
}

// The file replaced by junk, then removed, while the window runs: each
// command that meets it says so once, the single-section commands as the
// sign click; put back, the next command works again.
TEST(BadContentFileDuringARun, EachCommandSaysSoOnceUntilTheFileIsBack) {
  TempDir directory;
  MessageRecorder messages;
  MainWindowServices services;
  services.contentDirectory = directory.path();
  services.bannerServer.clear();
  TFrmmain window(std::move(services));
  ClickableLabel* leo = SignLabel(window, QStringLiteral("狮子座"));
  ASSERT_NE(leo, nullptr);
  PlaceShipped(directory.path(), kContentFileName);
  QTest::mouseClick(leo, Qt::LeftButton);
  const QStringList fullReport = window.RzMemo1->lines();
  ASSERT_GT(fullReport.size(), 20);

  for (Damage damage : {Damage::RandomBytes, Damage::Missing}) {
    PlaceDamaged(directory.path(), kContentFileName, damage, "", "", "");
    messages.errors.clear();
    QTest::mouseClick(leo, Qt::LeftButton);
    EXPECT_EQ(window.RzMemo1->lines(), fullReport.mid(0, 6));  // up to "情商分析:"
    EXPECT_EQ(messages.errors, QStringList{kBrelmFileUnreadable});
    window.dxBarButton78Click();  // 身体保健 alone
    EXPECT_EQ(window.RzMemo1->lines(), QStringList({QStringLiteral("您的星座为狮子座..."), QString()}));
    EXPECT_EQ(messages.errors, QStringList({kBrelmFileUnreadable, kBrelmFileUnreadable}));
  }
  PlaceShipped(directory.path(), kContentFileName);
  messages.errors.clear();
  QTest::mouseClick(leo, Qt::LeftButton);
  EXPECT_EQ(window.RzMemo1->lines(), fullReport);
  EXPECT_TRUE(messages.errors.isEmpty());
  EXPECT_TRUE(messages.infos.isEmpty());
}

// 周公解析 reads the whole book as it opens. A book that cannot be read opens
// no window; a NULL or a 1 MiB reading shows as it is; the next opening after
// the file is good works again.
TEST_P(BadContentFile, DreamBookOpensNothingOrShowsWhatIsThere) {
  const DamageCase& c = GetParam();
  if (c.damage == Damage::NullContent) {
    GTEST_SKIP() << "the dreambook table refuses NULL; dreambook/tests reads one from a table that takes it";
  }
  TempDir directory;
  MessageRecorder messages;
  MainWindowServices services;
  services.contentDirectory = directory.path();
  services.bannerServer.clear();
  TFrmmain window(std::move(services));
  // Opens 周公解析, reads 蛇 and closes the window; empty when none opened.
  const auto readSnake = [&] {
    QString reading = QStringLiteral("<no window>");
    QTimer::singleShot(0, [&] {
      TFrmDream* dream = ModalInstance<TFrmDream>().data();
      if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != dream) modal->close();
      if (!dream || !dream->isVisible()) return;
      TypeKeys(dream->edtDream, QStringLiteral("蛇"));
      QTest::keyClick(dream->edtDream, Qt::Key_Return);
      reading = dream->memReading->toPlainText();
      dream->close();
    });
    window.findChild<QAction*>(QStringLiteral("dxBarButton38"))->trigger();
    QApplication::processEvents();
    return reading;
  };

  PlaceShipped(directory.path(), kDreamFileName);
  const QString shipped = readSnake();
  ASSERT_GT(shipped.size(), 20);

  PlaceDamaged(directory.path(), kDreamFileName, c.damage, "dreambook", "title", "梦见蛇");
  const QString damaged = readSnake();
  if (c.queryFails) {
    EXPECT_EQ(damaged, QStringLiteral("<no window>"));
  } else {
    EXPECT_EQ(damaged, c.damage == Damage::MiBContent ? QString::fromStdString(kMiBText) : QString());
  }
  EXPECT_TRUE(messages.infos.isEmpty());
  EXPECT_EQ(messages.errors, c.queryFails ? QStringList{kDreamUnreadable} : QStringList());
  messages.errors.clear();

  PlaceShipped(directory.path(), kDreamFileName);
  EXPECT_EQ(readSnake(), shipped);
}

INSTANTIATE_TEST_SUITE_P(Damages, BadContentFile, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<DamageCase>& info) {
                           std::string name;
                           for (const char* p = info.param.name; *p; ++p) {
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           }
                           return name;
                         });

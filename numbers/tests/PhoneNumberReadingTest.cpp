// The phone reading that both the dialog and qorvane-cli show: the typed
// text in, the number and its row of shouji, or the dialog's refusal, out.
#include "numbers/PhoneNumberReading.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/ContentDb.h"
#include "content/tests/TestDatabase.h"
#include "text/ContentFileUnreadable.h"

namespace qorvane {
namespace {

using ::testing::ElementsAre;

class PhoneNumberReadingTest : public ::testing::Test {
 protected:
  void MakeDream() {
    testing::MakeDatabase(directory_.path() / std::string(kDreamFileName),
                          "create table shouji(num text, title text, jx text, content text);"
                          "insert into shouji values('78', ' 一帆风顺 ', '吉', '顺顺当当。\r\n');"
                          "insert into shouji values('1', '开门见喜', '吉带凶', '好事多磨。');");
  }
  std::string Connection() const { return DreamConnectionString(directory_.path()); }

  testing::TempDir directory_;
};

// Every second digit from 3 to 9 begins a mobile number; typed in full width,
// in mixed widths or between blanks of either width, the number is the same.
TEST_F(PhoneNumberReadingTest, ReadsEveryPrefixOfTodaysNumbersInEitherWidth) {
  MakeDream();
  const struct {
    const char* typed;
    const char* number;
  } cases[] = {
      {"13912345678", "13912345678"},
      {"14512345678", "14512345678"},
      {"15912345678", "15912345678"},
      {"16612345678", "16612345678"},
      {"17012345678", "17012345678"},
      {"18812345678", "18812345678"},
      {"19912345678", "19912345678"},
      {"１８８１２３４５６７８", "18812345678"},
      {"188１２３４5678", "18812345678"},
      {"\u3000１９９１２３４５６７８ ", "19912345678"},
      {" \u00A017012345678\u3000\u3000", "17012345678"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadPhoneNumber(c.typed, Connection()),
              NumberReadingOutcome(NumberReading{"手机号码是：", c.number, "一帆风顺", "吉", "顺顺当当。"}))
        << c.typed;
  }
}

TEST_F(PhoneNumberReadingTest, ShowsTheRowOfTheKeyBesideTheNumber) {
  MakeDream();
  const struct {
    const char* typed;
    NumberReading reading;
  } cases[] = {
      {"13912345678", {"手机号码是：", "13912345678", "一帆风顺", "吉", "顺顺当当。"}},
      {" 15900005678\t", {"手机号码是：", "15900005678", "一帆风顺", "吉", "顺顺当当。"}},
      {"13900000081", {"手机号码是：", "13900000081", "开门见喜", "吉带凶", "好事多磨。"}},
      // eight characters: the key is the last digit
      {"15912341", {"手机号码是：", "15912341", "开门见喜", "吉带凶", "好事多磨。"}},
      // key 2 has no row: the number alone
      {"13900000002", {"手机号码是：", "13900000002", "", "", ""}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadPhoneNumber(c.typed, Connection()), NumberReadingOutcome(c.reading)) << c.typed;
  }
}

// Refusals come before the database is asked: there is none here.
TEST_F(PhoneNumberReadingTest, RefusesBeforeAskingTheDatabase) {
  const struct {
    const char* typed;
    const char* message;
  } cases[] = {
      {"", "请输入11位手机号码！"},
      {"   ", "请输入11位手机号码！"},
      {"\u3000", "请输入11位手机号码！"},
      {"12345678901", "请输入正确的手机号码！"},
      {"10012345678", "请输入正确的手机号码！"},
      {"11812345678", "请输入正确的手机号码！"},
      {"１２３４５６７８９０１", "请输入正确的手机号码！"},
      {"1391234", "请输入11位手机号码！"},
      {"139123456789", "请输入11位手机号码！"},
      {"188123456789", "请输入11位手机号码！"},  // twelve digits
      {"１８８１２３４５６７８９", "请输入11位手机号码！"},
      {"1881234", "请输入11位手机号码！"},
      {"１８８ １２３４５６７８", "请输入11位手机号码！"},  // a blank inside
      {"1391234567x", "请输入11位手机号码！"},
      {"139 1234567", "请输入11位手机号码！"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadPhoneNumber(c.typed, Connection()), NumberReadingOutcome(Refusal{c.message})) << c.typed;
  }
}

TEST_F(PhoneNumberReadingTest, NamesDreamDllWhenTheDatabaseFails) {
  try {
    ReadPhoneNumber("18812345678", Connection());
    ADD_FAILURE() << "no exception";
  } catch (const ContentFileUnreadable& error) {
    EXPECT_EQ(error.fileName(), "dream.dll");
    EXPECT_EQ(error.message(), "内容文件 dream.dll 无法读取，请重新安装 Qorvane。");
  }
}

TEST_F(PhoneNumberReadingTest, PrintsAsTheDialogLabelsIt) {
  MakeDream();
  const NumberReadingOutcome outcome = ReadPhoneNumber("13912345678", Connection());
  ASSERT_TRUE(std::holds_alternative<NumberReading>(outcome));
  EXPECT_THAT(NumberReadingLines(std::get<NumberReading>(outcome)),
              ElementsAre("手机号码是：13912345678", "状态：一帆风顺", "吉凶：吉", "具体表现：顺顺当当。"));
}

}  // namespace
}  // namespace qorvane

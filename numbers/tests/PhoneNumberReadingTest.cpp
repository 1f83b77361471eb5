// The phone reading that both the dialog and qorvane-cli show: the typed
// text in, the number and its row of shouji, or the dialog's refusal, out.
#include "numbers/PhoneNumberReading.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/ContentDb.h"
#include "content/tests/TestDatabase.h"
#include "text/SilentAbort.h"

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
      {"12345678901", "请输入正确的手机号码！"},
      {"18912345678", "请输入正确的手机号码！"},
      {"1391234", "请输入11位手机号码！"},
      {"139123456789", "请输入11位手机号码！"},
      {"1391234567x", "请输入11位手机号码！"},
      {"139 1234567", "请输入11位手机号码！"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadPhoneNumber(c.typed, Connection()), NumberReadingOutcome(Refusal{c.message})) << c.typed;
  }
}

TEST_F(PhoneNumberReadingTest, AbortsSilentlyWhenTheDatabaseFails) {
  EXPECT_THROW(ReadPhoneNumber("13912345678", Connection()), SilentAbort);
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

// The QQ-number and any-number reading that both the dialogs and qorvane-cli
// show: the typed text in, the four values or the empty-field message out.
#include "numbers/FortuneNumberReading.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace qorvane {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

// Entry 0 as a whole, the verse of entry 33 (12345 mod 81) and the start of
// its reading.
constexpr const char* kEntry0Verse = "大展鸿图，信用得固，名利双收，可获成功";
// The details of entry 0, that is, its type-1 reading. The QQ cases below all land on entry 0, so
// they expect this text together with kEntry0Verse.
constexpr const char* kEntry0Reading =
    "主人性格类型：[做事喜好凭直觉型]，其具体表现为：有特强的第六灵感，性格率直无机心，深得朋辈爱戴。"
    "感情路上多采多姿。做事喜好凭个人直觉及预感做决定。";
constexpr const char* kEntry33Verse = "家门不宁，内忧外患，心神不定，难得安稳";
constexpr const char* kType6Start = "主人性格类型：[不善表达/疑心大型]，其具体表现为：";

// Fails the test at the call site when the outcome is a Refusal, and then returns an empty
// reading. This keeps std::get from throwing bad_variant_access, so the caller's remaining checks
// still run and report.
NumberReading ReadingOf(std::string_view typed, const FortuneNumberTexts& texts) {
  NumberReadingOutcome outcome = ReadFortuneNumber(typed, texts);
  EXPECT_TRUE(std::holds_alternative<NumberReading>(outcome)) << typed;
  return std::holds_alternative<NumberReading>(outcome) ? std::get<NumberReading>(outcome) : NumberReading{};
}

// 12345 = 81 × 152 + 33, which gives entry 33. Its grid cell is 凶 with type 6. A '|' left in
// details would mean the entry was not cut at both bars.
TEST(ReadFortuneNumber, CutsTheEntryOfTheRemainderIntoItsThreeValues) {
  const NumberReading reading = ReadingOf("12345", kAnyNumberTexts);
  EXPECT_EQ(reading.numberCaption, "输入号码是：");
  EXPECT_EQ(reading.number, "12345");
  EXPECT_EQ(reading.status, kEntry33Verse);
  EXPECT_EQ(reading.verdict, "凶");
  EXPECT_THAT(reading.details, StartsWith(kType6Start));
  EXPECT_EQ(reading.details.find('|'), std::string::npos);
}

// Every case reduces to entry 0: 0 and 81 directly, 999999999999999999 because 10^18 − 1 is a
// multiple of 81, and −81 and +00081 because they are ±81. The number field keeps the sign and the
// leading zeros as typed. Only the surrounding blanks (ASCII, U+00A0, U+3000) are dropped, and
// full-width digits and minus are narrowed.
TEST(ReadFortuneNumber, KeepsTheNumberAsTypedButForTheBlanksAroundAndTheWidth) {
  const struct {
    const char* typed;
    const char* number;
  } cases[] = {
      {"0000", "0000"},
      {" \t81 ", "81"},
      {"999999999999999999", "999999999999999999"},  // the most the edit holds
      {"-81", "-81"},
      {"+00081", "+00081"},
      // as an input method types them
      {"８１", "81"},
      {"　８1　", "81"},
      {"\u00A0０００８１\u3000", "00081"},
      {"－８１", "-81"},
      {"９９９９９９９９９９９９９９９９９９", "999999999999999999"},
  };
  for (const auto& c : cases) {
    const NumberReading reading = ReadingOf(c.typed, kQqNumberTexts);
    EXPECT_EQ(reading, (NumberReading{"qq号码是：", c.number, kEntry0Verse, "吉", kEntry0Reading})) << c.typed;
  }
}

// −5 and −80 leave a negative remainder. The test expects verse and verdict to stay empty and the
// fallback to appear only in details, with the number shown as typed. −9223372036854775808, the
// lowest 64-bit value, is still accepted as a number.
TEST(ReadFortuneNumber, PutsTheFallbackOfANegativeRemainderInTheDetailsAlone) {
  for (const char* typed : {"-5", "-80", "-9223372036854775808"}) {
    EXPECT_EQ(ReadingOf(typed, kAnyNumberTexts),
              (NumberReading{"输入号码是：", typed, "", "", "对不起,此号不在分解之类。"}))
        << typed;
  }
}

// The whole outcome must compare equal, not just the number field. Full-width input must therefore
// also select the same entry.
TEST(ReadFortuneNumber, ReadsTheFullWidthNumberAsItsAsciiTwin) {
  EXPECT_EQ(ReadFortuneNumber("１２３４５", kQqNumberTexts), ReadFortuneNumber("12345", kQqNumberTexts));
  EXPECT_EQ(ReadFortuneNumber("　１２３４５ ", kAnyNumberTexts), ReadFortuneNumber("12345", kAnyNumberTexts));
}

// Both empty input and malformed input get the same message, which depends only on the texts
// passed in (QQ or any-number). 9223372036854775808 is one past the 64-bit maximum, so it is
// refused rather than wrapped.
TEST(ReadFortuneNumber, RefusesWhatIsNoWholeNumberWithTheEmptyFieldMessage) {
  const char* const texts[] = {
      "",   " \t ", "12a45", "1 2", "+", "-", "--5", "99999999999999999999", "9223372036854775808",
      "0x10", "1.5",
      // blanks of both widths only, and full-width text that is still no number
      "\u3000", "\u3000 \u00A0", "１　２", "１２ａ", "１．５", "２０个",
  };
  for (const char* typed : texts) {
    EXPECT_EQ(ReadFortuneNumber(typed, kQqNumberTexts), NumberReadingOutcome(Refusal{"请输入你的QQ号码！"}))
        << "'" << typed << "'";
    EXPECT_EQ(ReadFortuneNumber(typed, kAnyNumberTexts), NumberReadingOutcome(Refusal{"请输入你的号码！"}))
        << "'" << typed << "'";
  }
}

// Each line is the caption followed by its value, so an empty value leaves the bare caption, as in
// the −5 fallback reading.
TEST(NumberReadingLines, PutEachValueBehindItsCaption) {
  EXPECT_THAT(NumberReadingLines(ReadingOf("-5", kAnyNumberTexts)),
              ElementsAre("输入号码是：-5", "状态：", "吉凶：", "具体表现：对不起,此号不在分解之类。"));
  EXPECT_THAT(NumberReadingLines(ReadingOf("81", kQqNumberTexts)),
              ElementsAre("qq号码是：81", std::string("状态：") + kEntry0Verse, "吉凶：吉",
                          std::string("具体表现：") + kEntry0Reading));
}

}  // namespace
}  // namespace qorvane

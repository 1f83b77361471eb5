/*
 * Checks PhoneNumberRefusal, which returns the dialog's message for an unusable number or an empty
 * string for a usable one. The cases fix the order of checks: empty text gets kEnterElevenDigits,
 * a bad prefix gets kEnterCorrectNumber even when the text is short, and a good prefix with the
 * wrong length or a non-digit gets kEnterElevenDigits. Every number it passes must also be one
 * that shoujiinfostr accepts without throwing.
 */
#include "numbers/PhoneNumberCheck.h"

#include <gtest/gtest.h>

#include <string>

#include "numbers/PhoneKey.h"

namespace qorvane {
namespace {

struct RefusalCase {
  const char* number;
  std::string_view refusal;
};

// "" asks for eleven digits while "1" asks for a correct number. Empty text is therefore
// recognised before the prefix, and the prefix before the length.
TEST(PhoneNumberRefusal, AnswersEachUnusableNumberInTheDialogsOrder) {
  const RefusalCase cases[] = {
      {"", kEnterElevenDigits},
      {"12345678901", kEnterCorrectNumber},
      {"10912345678", kEnterCorrectNumber},
      {"11912345678", kEnterCorrectNumber},
      {"23912345678", kEnterCorrectNumber},
      {"1", kEnterCorrectNumber},           // the prefix is tested before the length
      {"128", kEnterCorrectNumber},
      {"1391234", kEnterElevenDigits},      // seven characters: no eighth to key on
      {"139123456789", kEnterElevenDigits}, // twelve: more than the edit holds
      {"1391234567a", kEnterElevenDigits},  // a pasted letter
      {"139 1234567", kEnterElevenDigits},
      {"188123456789", kEnterElevenDigits},
      {"1881234", kEnterElevenDigits},
  };
  for (const RefusalCase& c : cases) EXPECT_EQ(PhoneNumberRefusal(c.number), c.refusal) << c.number;
}

// Eight- and ten-character numbers pass too. Any length from eight to eleven gives shoujiinfostr a
// key.
TEST(PhoneNumberRefusal, PassesEveryNumberThatGivesAKey) {
  for (const char* number : {"13912345678", "14512345678", "15900009999", "16612345678", "17012345678",
                             "18812345678", "19912345678", "15912345", "1391234567", "18812345"}) {
    EXPECT_EQ(PhoneNumberRefusal(number), "") << number;
    EXPECT_NO_THROW(shoujiinfostr(number)) << number;
  }
}

}  // namespace
}  // namespace qorvane

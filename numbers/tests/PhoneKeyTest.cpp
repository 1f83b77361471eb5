/*
 * Checks that shoujiinfostr keys a phone number on the digits from its eighth character through at
 * most the eleventh, returning their value mod 80 as decimal text without leading zeros. It
 * refuses text shorter than eight characters and any character that is not an ASCII digit by
 * throwing NumberConversionError. HasMobilePrefix is checked separately: it accepts a '1' followed
 * by 3 to 9 and looks only at the first two characters.
 */
#include "numbers/PhoneKey.h"

#include <gtest/gtest.h>

#include <ostream>

#include "numbers/NumberConversionError.h"

namespace qorvane {
namespace {

struct KeyCase {
  const char* number;
  const char* key;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.number << " -> " << c.key; }

class PhoneKey : public ::testing::TestWithParam<KeyCase> {};

// Worked examples: 5678 − 70 × 80 = 78. 0081 gives 81 mod 80 = 1. 9999 − 124 × 80 = 79. 1600 and
// 9920 give 0. In "139123499" the two digits 99 give 19. In "1391234567" the digits 567 give 7. In
// the twelve-character number, the twelfth digit is ignored.
TEST_P(PhoneKey, LastFourDigitsMod80) {
  EXPECT_EQ(shoujiinfostr(GetParam().number), GetParam().key) << GetParam().number;
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, PhoneKey,
    ::testing::Values(KeyCase{"13912345678", "78"}, KeyCase{"13900000081", "1"},
                      KeyCase{"15900009999", "79"}, KeyCase{"13900001600", "0"},
                      KeyCase{"13900000000", "0"}, KeyCase{"13900009920", "0"},
                      KeyCase{"13900000079", "79"}, KeyCase{"13900000080", "0"},
                      // eight to ten characters: one to three digits from the eighth on
                      KeyCase{"13912345", "5"}, KeyCase{"13912340", "0"},
                      KeyCase{"139123456", "56"}, KeyCase{"139123499", "19"},
                      KeyCase{"1391234567", "7"},  // 567 mod 80
                      // beyond eleven only four characters count
                      KeyCase{"139123456781", "78"}));

class PhoneKeyRefuses : public ::testing::TestWithParam<const char*> {};

TEST_P(PhoneKeyRefuses, NumbersWithoutFourthToEighthDigitsOrWithOtherCharacters) {
  EXPECT_THROW(shoujiinfostr(GetParam()), NumberConversionError);
}

// Full-width digits are refused here; only the reading layer narrows them. A blank anywhere is
// refused as well, since this function does no trimming.
INSTANTIATE_TEST_SUITE_P(Texts, PhoneKeyRefuses,
                         ::testing::Values("", "1", "13", "1391234", "13a12345678",
                                           "1391234567x", "139 1234567", "13912345 ",
                                           "-1391234567", "１３９１２３４５６７８"));

// "13" and "19" pass even though they are short, because only the prefix is checked. "０13" fails
// because its first character is a full-width zero.
TEST(HasMobilePrefix, OneAndThreeToNine) {
  for (const char* number : {"13912345678", "14512345678", "15912345678", "16612345678", "17012345678",
                             "18812345678", "19912345678", "13", "19"}) {
    EXPECT_TRUE(HasMobilePrefix(number)) << number;
  }
  for (const char* number : {"12912345678", "10012345678", "11012345678", "1", "", "31", "1 3", "1a", "１３",
                             "０13", "23912345678"}) {
    EXPECT_FALSE(HasMobilePrefix(number)) << number;
  }
}

}  // namespace
}  // namespace qorvane

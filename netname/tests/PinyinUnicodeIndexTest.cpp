// The Unicode view of the converter's tables against the GBK tables and
// against glibc's iconv, which the UTF-8 input went through before the view
// existed: code by code, character by character, flag word by flag word.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "netname/GbkToPinyin.h"
#include "netname/PinyinIndex.h"
#include "netname/PinyinUnicodeIndex.h"
#include "netname/Utf8ToPinyin.h"
#include "text/GbkCodec.h"

using namespace qorvane;

namespace {

// The code point of a text of exactly one UTF-8 character, or -1.
long OnlyCodePoint(const std::string& utf8) {
  const auto b = static_cast<unsigned char>(utf8.empty() ? 0 : utf8[0]);
  const std::size_t length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
  if (utf8.size() != length) return -1;
  long value = length == 1 ? b : b & (0xFF >> (length + 1));
  for (std::size_t k = 1; k < length; ++k) value = (value << 6) | (static_cast<unsigned char>(utf8[k]) & 0x3F);
  return value;
}

std::string Utf8Of(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

std::string Converted(const std::string& utf8, const PinyinOptions& options) {
  const auto outcome = Utf8ToPinyin(utf8, options);
  return std::holds_alternative<std::string>(outcome) ? std::get<std::string>(outcome) : "(not UTF-8)";
}

// The entry that the view should hold for a GBK code: its syllable number,
// or the code where the converter reads it by a rule or it has no reading.
int ExpectedEntry(int lead, int trail) {
  const int syllable = PinyinIndex[static_cast<std::size_t>(PinyinIndexPosition(
      static_cast<unsigned char>(lead), static_cast<unsigned char>(trail)))];
  const bool ruleRow = lead == 0xA2 || lead == 0xA3 || lead == 0xA6;
  return syllable != 0 && !ruleRow ? syllable : (lead << 8) | trail;
}

}  // namespace

// Every double-byte GBK code that glibc decodes to one character is found
// again under that character, and the character converts as the code does
// under every flag word, with and without marking full-width punctuation.
TEST(PinyinUnicodeIndex, AgreesWithTheGbkTablesForEveryGbkCode) {
  int characters = 0;
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      if (trail == 0x7F) continue;
      const std::string gbk{static_cast<char>(lead), static_cast<char>(trail)};
      std::string utf8;
      try {
        utf8 = GbkToUtf8(gbk);
      } catch (const EncodingError&) {
        continue;  // user-defined and unassigned codes: no character to key
      }
      const long codePoint = OnlyCodePoint(utf8);
      ASSERT_GE(codePoint, 0) << std::hex << lead << trail;
      ++characters;
      ASSERT_EQ(PinyinUnicodeEntry(static_cast<char32_t>(codePoint)), ExpectedEntry(lead, trail))
          << "U+" << std::hex << codePoint;
      for (std::int32_t flags = 0; flags <= 7; ++flags) {
        for (bool markPunctuation : {false, true}) {
          const PinyinOptions options{flags, 255, markPunctuation};
          ASSERT_EQ(Converted(utf8, options), GbkToPinyin(gbk, options))
              << std::hex << lead << trail << " flags " << flags << " mark punctuation " << markPunctuation;
        }
      }
    }
  }
  EXPECT_EQ(characters, 21791);
}

// A character reaches the converter through the view exactly when iconv
// could convert it to GBK, and as the same code: the view changes the speed
// of UTF-8 input, not what it converts to.
TEST(PinyinUnicodeIndex, HoldsWhatIconvConvertsToGbkAndNothingElse) {
  const Utf8ToGbkConverter toGbk;
  for (char32_t c = 0x80; c <= 0x10FFFF; c += (c < 0x10000 ? 1 : 0x3F)) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    std::string gbk;
    try {
      gbk = toGbk(Utf8Of(c));
    } catch (const EncodingError&) {
    }
    const int expected =
        gbk.size() == 2 ? ExpectedEntry(static_cast<unsigned char>(gbk[0]), static_cast<unsigned char>(gbk[1])) : 0;
    ASSERT_EQ(PinyinUnicodeEntry(c), expected) << "U+" << std::hex << static_cast<unsigned long>(c);
  }
}

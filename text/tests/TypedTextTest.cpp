// Numbers and names as an input method in full-width mode types them, and
// as pastes bring them: blanks of either width around them, full-width
// digits and letters.
#include <gtest/gtest.h>

#include "text/TypedText.h"

namespace qorvane {
namespace {

struct Case {
  const char* typed;
  const char* read;
};

TEST(TypedNumber, ReadsFullWidthDigitsAndDropsBlanksOfEitherWidth) {
  const Case cases[] = {
      {"12345", "12345"},
      {"１２３４５", "12345"},
      {"１２3４5", "12345"},                      // mixed widths
      {"　１２３４５　", "12345"},                 // ideographic spaces
      {" \t\u00A0１８８１２３４５６７８\u3000\r\n", "18812345678"},
      {"\uFEFF\u200B12345\u2003\u202F", "12345"},  // what a paste carries
      {"０", "0"},
      {"９", "9"},
      {"－５", "-5"},                              // full-width minus
      {"＋１２", "+12"},
      {"", ""},
      {"　", ""},                                  // a blank field stays blank
      {"\u3000 \u00A0\t", ""},
      {"１２ ３４", "12 34"},                      // blanks inside stay: no number
      {"１２　３４", "12\u300034"},
      {"１２ａ", "12ａ"},                          // letters are no digits
      {"１２Ａ", "12Ａ"},
      {"一二三", "一二三"},
      {"\uFF0F\uFF1A", "\uFF0F\uFF1A"},            // the neighbours of the digits stay
      {"１\xEF\xBC", "1\xEF\xBC"},                 // a cut sequence is left alone
      {"\xFF１", "\xFF" "1"},
  };
  for (const Case& c : cases) EXPECT_EQ(TypedNumber(c.typed), c.read) << c.typed;
}

TEST(TypedName, ReadsFullWidthLettersAndDigitsAsAscii) {
  const Case cases[] = {
      {"ＴＯＭ", "TOM"},
      {"ｔｏｍ", "tom"},                            // each in its own case
      {"ＡＺａｚ", "AZaz"},
      {"ＴＯＭ８", "TOM8"},
      {"　小明　", "小明"},
      {"小ｍｉｎｇ", "小ming"},
      {"！？＠［｀｛", "！？＠［｀｛"},           // punctuation stays for the reading to judge
      {"\u3000\u3000", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TypedName(c.typed), c.read) << c.typed;
}

TEST(TypedAscii, FoldsEveryFullWidthFormOfAsciiAndTrims) {
  const struct {
    std::string text;
    std::string folded;
  } cases[] = {
      {"２０２６－０２－１７", "2026-02-17"},
      {"Ｓａｇｉｔｔａｒｉｕｓ", "Sagittarius"},
      {"！＿｀～", "!_`~"},  // the ends of both runs: U+FF01, U+FF3F, U+FF40, U+FF5E
      {"\u3000射手\u3000", "射手"},
      {"２０２６年２月１７日", "2026年2月17日"},
      {"｟￥，。、", "｟￥,。、"},  // U+FF5F and beyond, and CJK punctuation, stay
      {"ab\xEF\xBC", "ab\xEF\xBC"},  // a full-width form cut short stays as it is
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(TypedAscii(c.text), c.folded) << c.text;
}

TEST(TrimTypedBlanks, RemovesOnlyAtTheEnds) {
  EXPECT_EQ(TrimTypedBlanks("\u2028a\u3000b\u2029"), "a\u3000b");
  EXPECT_EQ(TrimTypedBlanks("\u00A0\u1680\u2000\u200A\u205F\u0085x"), "x");
  // A character that merely starts with the same bytes is no blank:
  // U+3001 "、" shares its first two bytes with U+3000.
  EXPECT_EQ(TrimTypedBlanks("、x、"), "、x、");
}

TEST(IsTypedDigit, AsciiAndFullWidthDigitsOnly) {
  for (char32_t c : {U'0', U'9', U'\uFF10', U'\uFF19'}) EXPECT_TRUE(IsTypedDigit(c)) << static_cast<unsigned>(c);
  for (char32_t c : {U'/', U':', U'\uFF0F', U'\uFF1A', U'\u0660', U'a', U'\u3007'}) {
    EXPECT_FALSE(IsTypedDigit(c)) << static_cast<unsigned>(c);
  }
}

}  // namespace
}  // namespace qorvane

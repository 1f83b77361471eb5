// The converter read straight from UTF-8: what it does with characters GBK
// lacks, with the cut, and with bytes that are not UTF-8.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <variant>

#include "netname/Utf8ToPinyin.h"

using namespace qorvane;

namespace {

struct Case {
  const char* label;
  std::string text;
  PinyinOptions options;
  std::variant<std::string, InvalidUtf8> expected;
};

void ExpectAll(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(Utf8ToPinyin(c.text, c.options), c.expected) << c.label;
}

constexpr std::int32_t kNoCut = INT_MAX;

}  // namespace

TEST(Utf8ToPinyin, ConvertsAsTheGbkConverterDoes) {
  ExpectAll({
      {"中国 initials", "中国", {0}, "ZG"},
      {"中国 whole", "中国", {PinyinWhole}, "ZHONGGUO"},
      {"Tom猫", "Tom猫", {0}, "TOMM"},
      {"a-b c", "a-b c", {0}, "ABC"},
      {"a-b c all bytes", "a-b c", {PinyinAllBytes}, "A-B C"},
      {"佛", "佛", {0}, ""},
      {"佛 marked", "佛", {PinyinMarkUnmapped}, "?"},
      {"、 marked", "、", {PinyinMarkUnmapped}, "?"},
      {"full-width", "ａＢ１", {0}, "aB1"},
      {"numerals", "①⑽Ⅻ", {0}, "11012"},
      {"Greek", "Θω", {0}, "THO"},
      {"女绿", "女绿", {PinyinWhole}, "NVLV"},
      {"中国人 cut", "中国人", {PinyinWhole, 3}, "ZHO"},
      {"empty", "", {PinyinWhole}, ""},
      {"negative flags", "中国", {-1}, ""},
      {"no room", "中国", {0, 0}, ""},
  });
}

// A character that GBK does not hold has no reading: it stays as it is, or
// is marked; a character GBK holds without a reading (Cyrillic, 佛) follows
// the converter's rule and is dropped unless marked.
TEST(Utf8ToPinyin, KeepsOrMarksWhatGbkCannotHold) {
  ExpectAll({
      {"emoji kept", "中😀国", {0}, "Z😀G"},
      {"emoji kept, whole", "中😀国", {PinyinWhole}, "ZHONG😀GUO"},
      {"emoji marked", "中😀国", {PinyinMarkUnmapped}, "Z?G"},
      {"Thai kept", "กข", {0}, "กข"},
      {"Hangul marked", "한국", {PinyinMarkUnmapped | PinyinWhole}, "??"},
      {"a control character of Latin-1", "\xC2\x85", {0}, "\xC2\x85"},
      {"the last code point before the surrogates", "\xED\x9F\xBF", {0}, "\xED\x9F\xBF"},
      {"Cyrillic, in GBK without a reading", "Я", {0}, ""},
      {"Cyrillic marked", "Я", {PinyinMarkUnmapped}, "?"},
  });
}

TEST(Utf8ToPinyin, MarksFullWidthPunctuationOnlyWhenAsked) {
  ExpectAll({
      {"dropped by the flags alone", "好，", {PinyinMarkUnmapped}, "H"},
      {"marked", "好，", {PinyinMarkUnmapped, kNoCut, true}, "H?"},
      {"full-width blank marked", "好\u3000啊", {PinyinMarkUnmapped, kNoCut, true}, "H?A"},
      {"not marked without the flag", "好，", {0, kNoCut, true}, "H"},
      {"kept as ASCII with all bytes", "好，", {PinyinAllBytes | PinyinMarkUnmapped, kNoCut, true}, "H,"},
      {"letters stay letters", "ａＢ１", {PinyinMarkUnmapped, kNoCut, true}, "aB1"},
  });
}

// The cut counts bytes, as for GBK, but never leaves half a character.
TEST(Utf8ToPinyin, CutsBeforeAKeptCharacterThatDoesNotFit) {
  ExpectAll({
      {"inside a syllable", "中😀国", {PinyinWhole, 3}, "ZHO"},
      {"the emoji does not fit", "中😀国", {PinyinWhole, 8}, "ZHONG"},
      {"the emoji just fits", "中😀国", {PinyinWhole, 9}, "ZHONG😀"},
      {"after it", "中😀国", {PinyinWhole, 10}, "ZHONG😀G"},
  });
}

TEST(Utf8ToPinyin, NamesTheFirstByteThatIsNotUtf8) {
  ExpectAll({
      {"a stray byte", "中\xff国", {0}, InvalidUtf8{3}},
      {"an overlong NUL", "\xC0\x80", {0}, InvalidUtf8{0}},
      {"an overlong slash", "ab\xE0\x80\xAF", {0}, InvalidUtf8{2}},
      {"a surrogate", "\xED\xA0\x80", {0}, InvalidUtf8{0}},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", {0}, InvalidUtf8{0}},
      {"cut short at the end", "中\xE4\xB8", {0}, InvalidUtf8{3}},
      {"a lone continuation byte", "a\x80", {0}, InvalidUtf8{1}},
      {"GBK bytes", "\xD6\xD0\xB9\xFA", {0}, InvalidUtf8{0}},
      {"behind the cut", "中国\xff", {0, 1}, InvalidUtf8{6}},
      {"with nothing to convert", "\xff", {-1}, InvalidUtf8{0}},
  });
}

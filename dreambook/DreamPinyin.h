#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qorvane {

// The pinyin the dream book searches and sorts by, from the program's own
// converter (GbkToPinyin). A character that GBK lacks counts as
// punctuation: it is left out.

// The initials of a UTF-8 text, upper case: 牙齿 -> "YC", 梦见KTV -> "MJKTV".
// Punctuation and blanks are dropped, as is a character without a reading.
std::string PinyinInitials(std::string_view utf8);

// A key that puts texts in dictionary order: the whole syllable of each
// character followed by a blank, so that 西安 ("XI AN ") comes before
// 先 ("XIAN "); ASCII letters and digits stand for themselves, upper-cased.
// A Chinese character without a reading sorts after every syllable.
std::string PinyinSortKey(std::string_view utf8);

// A text spelt out in whole syllables, upper case and run together, with the
// position where each syllable begins: 钥匙 -> "YAOSHI", {0, 3}. An ASCII
// letter or digit stands for itself and begins a syllable of its own; what
// has no reading is left out.
struct SpeltPinyin {
  std::string letters;
  std::vector<std::size_t> syllableStarts;
};
SpeltPinyin SpellPinyin(std::string_view utf8);
// Texts spelt one after the other, `separator` between two of them, so that
// nothing made of letters matches across the join.
SpeltPinyin SpellPinyinJoined(const std::vector<std::string>& utf8Texts, char separator);

// True when `upperLetters` stands in the spelling from the start of one of
// its syllables: in YAOSHI (钥匙) "YAO", "YAOSH" and "SHI" do, "AOSHI" does not.
bool HoldsFromASyllable(const SpeltPinyin& spelt, std::string_view upperLetters);

}  // namespace qorvane

#pragma once
#include <string>
#include <string_view>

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

}  // namespace qorvane

/*
 * Turns UTF-8 text into the pinyin forms that the dream book sorts and searches by, after
 * converting it to GBK with Utf8ToGbkReplacing. PinyinSortKey walks the GBK bytes and asks
 * GbkToPinyin for one two-byte character at a time. SpellPinyin rebuilds the same syllables from
 * that key, dropping the blanks and '~'. SpellPinyinJoined runs several spellings together and
 * shifts each one's syllable starts by the letters before it.
 */
#include "dreambook/DreamPinyin.h"

#include <algorithm>
#include <limits>

#include "netname/GbkToPinyin.h"
#include "text/Ascii.h"
#include "text/GbkCodec.h"

namespace qorvane {

namespace {

// No cut: in initials, no character gives more letters than it has bytes
// (an initial from two, ⑩ "10" from two, Θ "TH" from two).
std::int32_t UncutLength(std::string_view gbk) {
  // Clamped, so that a text longer than the int32 maximum cannot wrap when it is narrowed.
  constexpr auto kMost = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
  return static_cast<std::int32_t>(std::min(gbk.size(), kMost));
}

bool IsDoubleByte(std::string_view gbk, std::size_t at) {
  // A lead byte at the very end of the text has no trail byte and counts as a single byte.
  return static_cast<unsigned char>(gbk[at]) >= 0x81 && at + 1 < gbk.size() &&
         static_cast<unsigned char>(gbk[at + 1]) >= 0x40;
}

}  // namespace

std::string PinyinInitials(std::string_view utf8) {
  const std::string gbk = Utf8ToGbkReplacing(utf8);
  return GbkToPinyin(gbk, 0, UncutLength(gbk));
}

SpeltPinyin SpellPinyin(std::string_view utf8) {
  // The sort key holds the same syllables, each followed by a blank.
  const std::string key = PinyinSortKey(utf8);
  SpeltPinyin spelt;
  spelt.letters.reserve(key.size());
  bool atStart = true;
  for (char c : key) {
    if (c == ' ') {
      // A blank ends a syllable, so the next letter starts a new one. A '~' adds nothing: "~ SHOU
      // " spells "SHOU" with starts {0}.
      atStart = true;
    } else if (c != '~') {
      if (atStart) spelt.syllableStarts.push_back(spelt.letters.size());
      spelt.letters += c;
      atStart = false;
    }
  }
  return spelt;
}

SpeltPinyin SpellPinyinJoined(const std::vector<std::string>& utf8Texts, char separator) {
  SpeltPinyin joined;
  for (const std::string& text : utf8Texts) {
    // The separator goes before every text after the first one that spelt anything, even a text
    // that spells nothing, which leaves a trailing separator.
    if (!joined.letters.empty()) joined.letters += separator;
    const SpeltPinyin spelt = SpellPinyin(text);
    // Each start is shifted by the letters already joined: after "YACHI|", KTV's starts 0, 1, 2
    // become 6, 7, 8.
    for (std::size_t start : spelt.syllableStarts) joined.syllableStarts.push_back(joined.letters.size() + start);
    joined.letters += spelt.letters;
  }
  return joined;
}

bool HoldsFromASyllable(const SpeltPinyin& spelt, std::string_view upperLetters) {
  // Without this check, an empty query would match at any syllable start.
  if (upperLetters.empty()) return false;
  for (std::size_t start : spelt.syllableStarts) {
    if (std::string_view(spelt.letters).substr(start).starts_with(upperLetters)) return true;
  }
  return false;
}

std::string PinyinSortKey(std::string_view utf8) {
  const std::string gbk = Utf8ToGbkReplacing(utf8);
  std::string key;
  key.reserve(gbk.size() * 4);
  for (std::size_t at = 0; at < gbk.size();) {
    if (IsDoubleByte(gbk, at)) {
      const std::string syllable = GbkToPinyin(gbk.substr(at, 2), PinyinWhole, 6);
      // '~' sorts after every letter: characters without a reading go last.
      key += syllable.empty() ? std::string("~") : syllable;
      key += ' ';
      at += 2;
      continue;
    }
    // Any other single byte, such as punctuation or a blank, is dropped: "a-1" gives "A 1 ".
    if (IsAsciiDigit(gbk[at]) || IsAsciiLetter(gbk[at])) {
      key += AsciiUpper(gbk[at]);
      key += ' ';
    }
    ++at;
  }
  return key;
}

}  // namespace qorvane

/*
 * Builds the dream book from its entries. Entries without a title are dropped, and entries without
 * a category are filed under the last chapter. The remaining entries are ordered by a pinyin sort
 * key of their titles, and the search keys for each entry are worked out once. KeysOf turns one
 * entry into upper-cased strings, initials and spelt syllables; its keywords are split by
 * SplitKeywords and rejoined with kKeySeparator, so that no match can span two of them. entries_
 * and keys_ are filled in the same loop, so position i in one belongs to position i in the other.
 */
#include "dreambook/DreamBook.h"

#include <algorithm>
#include <numeric>
#include <tuple>
#include <utility>

#include "dreambook/DreamCategories.h"
#include "dreambook/DreamPinyin.h"
#include "text/Ascii.h"

namespace qorvane {

namespace {

// Six UTF-8 bytes, stripped from the front of a title to leave its subject.
constexpr std::string_view kDreamtOf = "梦见";

// The separators writers put between keywords: blanks, the ideographic
// space, and the Chinese and Latin commas.
constexpr std::string_view kWideSeparators[] = {"\u3000", "，", "、"};

std::string AsciiUpperCopy(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = AsciiUpper(c);
  return out;
}

// Bytes up to 32 (blanks and control characters), a Latin comma and the three wide separators all
// end a word, and runs of separators yield no empty words: "蛇，大蛇  毒蛇" gives {"蛇", "大蛇", "毒蛇"}.
std::vector<std::string> SplitKeywords(std::string_view keywords) {
  std::vector<std::string> words;
  std::string word;
  auto finish = [&] {
    if (!word.empty()) words.push_back(std::move(word));
    word.clear();
  };
  for (std::size_t at = 0; at < keywords.size();) {
    // Unsigned, so the bytes of a multibyte character (0x80 and up) are never taken for blanks.
    const unsigned char c = static_cast<unsigned char>(keywords[at]);
    if (c <= 32 || c == ',') {
      finish();
      ++at;
      continue;
    }
    const auto wide = std::ranges::find_if(
        kWideSeparators, [&](std::string_view separator) { return keywords.substr(at).starts_with(separator); });
    if (wide != std::end(kWideSeparators)) {
      finish();
      at += wide->size();
      continue;
    }
    // A lead byte that begins no separator is copied alone; its trail bytes follow on the next
    // turns, so whole characters pass through.
    word += keywords[at++];
  }
  finish();
  return words;
}

// Separators go only between pieces; an empty list gives "".
std::string Joined(const std::vector<std::string>& pieces) {
  std::string out;
  for (const std::string& piece : pieces) {
    if (!out.empty()) out += kKeySeparator;
    out += piece;
  }
  return out;
}

DreamSearchKeys KeysOf(const DreamEntry& entry) {
  std::string_view subject = entry.title;
  // A title without 梦见 is its own subject, and the subject may be empty when the title is 梦见
  // alone.
  if (subject.starts_with(kDreamtOf)) subject.remove_prefix(kDreamtOf.size());
  const std::vector<std::string> keywords = SplitKeywords(entry.keywords);
  std::vector<std::string> keywordInitials;
  keywordInitials.reserve(keywords.size());
  // Initials are taken per keyword and then joined, so the separator stays between them: 牙齿 and 门牙
  // give "YC", separator, "MY".
  for (const std::string& keyword : keywords) keywordInitials.push_back(PinyinInitials(keyword));
  return {.title = AsciiUpperCopy(entry.title),
          .subject = AsciiUpperCopy(subject),
          .keywords = AsciiUpperCopy(Joined(keywords)),
          .titleInitials = PinyinInitials(entry.title),
          .subjectInitials = PinyinInitials(subject),
          .keywordInitials = Joined(keywordInitials),
          .subjectSyllables = SpellPinyin(subject),
          .keywordSyllables = SpellPinyinJoined(keywords, kKeySeparator)};
}

// The position of a category among the ten chapters; the others after them.
std::size_t ChapterOf(std::string_view category) {
  // A category outside the list yields kDreamCategories.size(), so every unknown category shares
  // one rank after the ten.
  return static_cast<std::size_t>(std::ranges::find(kDreamCategories, category) - kDreamCategories.begin());
}

}  // namespace

DreamBook::DreamBook(std::vector<DreamEntry> entries) {
  std::erase_if(entries, [](const DreamEntry& entry) { return entry.title.empty(); });
  for (DreamEntry& entry : entries) {
    if (entry.category.empty()) entry.category = kDreamCategories.back();
  }
  std::vector<std::string> sortKeys;
  sortKeys.reserve(entries.size());
  // Each key is made once here, because the comparator would otherwise convert both titles on
  // every comparison.
  for (const DreamEntry& entry : entries) sortKeys.push_back(PinyinSortKey(entry.title));
  std::vector<std::size_t> order(entries.size());
  std::iota(order.begin(), order.end(), 0);
  // The sort works on indices so that sortKeys stays aligned with entries; the title breaks ties
  // between equal keys.
  std::ranges::sort(order, [&](std::size_t a, std::size_t b) {
    return std::tie(sortKeys[a], entries[a].title) < std::tie(sortKeys[b], entries[b].title);
  });

  entries_.reserve(entries.size());
  keys_.reserve(entries.size());
  for (std::size_t from : order) {
    entries_.push_back(std::move(entries[from]));
    // Built from the moved entry in entries_, which keeps keys_ aligned with it.
    keys_.push_back(KeysOf(entries_.back()));
  }

  // Duplicates are skipped, so each category appears once, in the order it is first met.
  for (const DreamEntry& entry : entries_) {
    if (std::ranges::find(categories_, entry.category) != categories_.end()) continue;
    categories_.push_back(entry.category);
  }
  // Known chapters keep their fixed order. Other categories follow by pinyin key and then by
  // bytes: 杂谈, 其他, 怪事 become 其他 (chapter 9), 怪事 (GUAI), 杂谈 (ZA).
  std::ranges::stable_sort(categories_, [](const std::string& a, const std::string& b) {
    const std::size_t chapterA = ChapterOf(a);
    const std::size_t chapterB = ChapterOf(b);
    if (chapterA != chapterB) return chapterA < chapterB;
    // The same known chapter means the same string, so neither comes first.
    if (chapterA < kDreamCategories.size()) return false;
    return std::pair(PinyinSortKey(a), a) < std::pair(PinyinSortKey(b), b);
  });
}

std::vector<std::size_t> DreamBook::EntriesIn(std::string_view category) const {
  std::vector<std::size_t> found;
  // A linear scan, so the positions come out ascending, which is already pinyin order.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].category == category) found.push_back(i);
  }
  return found;
}

}  // namespace qorvane

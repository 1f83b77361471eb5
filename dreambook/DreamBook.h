#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "dreambook/DreamEntry.h"
#include "dreambook/DreamPinyin.h"

namespace qorvane {

// What a search compares with a query, made once per entry when the book is
// built, so that a keystroke costs a scan of strings and nothing else.
// ASCII letters are upper case throughout; lists are joined by kKeySeparator.
struct DreamSearchKeys {
  std::string title;              // "梦见KTV"
  std::string subject;            // the title without its leading 梦见: "KTV"
  std::string keywords;           // the keywords, one after the other
  std::string titleInitials;      // "MJKTV"
  std::string subjectInitials;    // "KTV"
  std::string keywordInitials;    // the initials of each keyword
  SpeltPinyin subjectSyllables;   // "KTV", or "YAOSHI" for 梦见钥匙
  SpeltPinyin keywordSyllables;   // each keyword spelt out
};

inline constexpr char kKeySeparator = '\x1F';

// The dream book: its entries in the pinyin order of their titles, its
// categories, and the keys its search reads. Built once and never changed.
class DreamBook {
 public:
  DreamBook() = default;
  // Entries with an empty title are left out: there is nothing to list them
  // by. An entry without a category goes to the last chapter, 其他.
  explicit DreamBook(std::vector<DreamEntry> entries);

  // In the pinyin order of the titles (the dictionary's order of syllables,
  // ties by the title's bytes).
  const std::vector<DreamEntry>& Entries() const { return entries_; }
  const DreamSearchKeys& SearchKeys(std::size_t entry) const { return keys_[entry]; }

  // The categories that hold an entry: the book's ten chapters in their
  // order, then any other category in pinyin order.
  const std::vector<std::string>& Categories() const { return categories_; }
  // The positions in Entries() of one category's entries, in pinyin order;
  // none for a category the book does not have.
  std::vector<std::size_t> EntriesIn(std::string_view category) const;

 private:
  std::vector<DreamEntry> entries_;
  std::vector<DreamSearchKeys> keys_;
  std::vector<std::string> categories_;
};

}  // namespace qorvane

#include "dreambook/DreamSearch.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "text/Ascii.h"
#include "text/Trim.h"

namespace qorvane {

namespace {

constexpr std::string_view kIdeographicSpace = "\u3000";

enum class Match {
  Dream,           // the title, or the title without 梦见, is the query
  SubjectStart,    // the title without 梦见 begins with it
  InTitle,
  InKeyword,
  PinyinStart,     // the title's pinyin begins with it
  PinyinInside,    // the title's pinyin holds it further on
  KeywordPinyin,
  None
};

bool Holds(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

bool AllLatinLetters(std::string_view text) { return std::ranges::all_of(text, IsAsciiLetter); }

bool SpeltFromTheStart(const SpeltPinyin& spelt, std::string_view query) {
  return std::string_view(spelt.letters).starts_with(query);
}

Match MatchOf(const DreamSearchKeys& keys, std::string_view query, bool pinyin, bool oneWord) {
  if (keys.subject == query || keys.title == query) return Match::Dream;
  if (keys.subject.starts_with(query)) return Match::SubjectStart;
  if (Holds(keys.title, query)) return Match::InTitle;
  if (oneWord && Holds(keys.keywords, query)) return Match::InKeyword;
  if (!pinyin) return Match::None;
  if (keys.subjectInitials.starts_with(query) || keys.titleInitials.starts_with(query) ||
      SpeltFromTheStart(keys.subjectSyllables, query)) {
    return Match::PinyinStart;
  }
  if (Holds(keys.subjectInitials, query) || HoldsFromASyllable(keys.subjectSyllables, query)) {
    return Match::PinyinInside;
  }
  if (Holds(keys.keywordInitials, query) || HoldsFromASyllable(keys.keywordSyllables, query)) {
    return Match::KeywordPinyin;
  }
  return Match::None;
}

}  // namespace

std::string NormalisedDreamQuery(std::string_view query) {
  for (;;) {
    const std::size_t before = query.size();
    query = TrimView(query);
    while (query.starts_with(kIdeographicSpace)) query.remove_prefix(kIdeographicSpace.size());
    while (query.ends_with(kIdeographicSpace)) query.remove_suffix(kIdeographicSpace.size());
    if (query.size() == before) break;
  }
  std::string out(query);
  for (char& c : out) c = AsciiUpper(c);
  return out;
}

std::vector<std::size_t> SearchDreams(const DreamBook& book, std::string_view query) {
  const std::string wanted = NormalisedDreamQuery(query);
  std::vector<std::size_t> found;
  if (wanted.empty()) {
    found.resize(book.Entries().size());
    std::iota(found.begin(), found.end(), 0);
    return found;
  }
  const bool pinyin = AllLatinLetters(wanted);
  // The keywords are joined by a separator that a match must not span.
  const bool oneWord = wanted.find(kKeySeparator) == std::string::npos;
  std::vector<std::pair<Match, std::size_t>> ranked;
  for (std::size_t i = 0; i < book.Entries().size(); ++i) {
    const Match match = MatchOf(book.SearchKeys(i), wanted, pinyin, oneWord);
    if (match != Match::None) ranked.emplace_back(match, i);
  }
  // The entries stand in pinyin order: a stable sort by group keeps it.
  std::ranges::stable_sort(ranked, {}, &std::pair<Match, std::size_t>::first);
  found.reserve(ranked.size());
  for (const auto& [match, entry] : ranked) found.push_back(entry);
  return found;
}

}  // namespace qorvane

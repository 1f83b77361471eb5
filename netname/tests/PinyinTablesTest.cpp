// The three hand-written tables of the converter: the syllable numbering that
// the generated index depends on, the number forms and the Greek letters.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "netname/GreekLetterNames.h"
#include "netname/NumberFormDigits.h"
#include "netname/PinyinSyllables.h"

using namespace qorvane;

namespace {

// Converts a syllable number to its array position. Syllable(1) reads index 0, "a", and callers
// pass numbers 1 to 405.
std::string_view Syllable(int number) { return PinyinSyllables[static_cast<std::size_t>(number - 1)].Text(); }

// The record is used only to name the syllable in a failure message. For a two-letter text, every
// byte from index 2 up to N must be zero.
template <class Record, std::size_t N>
void ExpectZeroFilledBehindText(const Record& record, const char (&bytes)[N], std::size_t length) {
  for (std::size_t i = length; i < N; ++i) EXPECT_EQ(bytes[i], '\0') << "byte " << i << " of " << record.Text();
}

}  // namespace

// A syllable as pinyin spells it without tones: an initial (or none) and a
// final, with v for ü; m, n and the interjections stand alone.
bool IsPinyinSpelling(std::string_view syllable) {
  // The finals "v" and "ve" stand for ü, so "lv", "jv" and "nv" pass. The final "er" with the
  // empty initial accepts "er".
  static const std::set<std::string_view> finals = {
      "a",   "o",   "e",  "ai",  "ei",   "ao",  "ou",  "an",  "en",   "ang",  "eng", "ong", "er",  "i",
      "ia",  "ie",  "iao", "iu", "ian",  "in",  "iang", "ing", "iong", "u",   "ua",  "uo",  "uai", "ui",
      "uan", "un",  "uang", "ue", "v",   "ve"};
  // These are checked apart because the loop would need a final after them. Splitting "m" leaves
  // "", which is not a final.
  if (syllable == "m" || syllable == "n") return true;
  // Every initial is tried, so a text passes when any split works. "zhuang" fails with "z", which
  // leaves "huang", but passes with "zh", which leaves "uang". The empty initial accepts texts
  // that are a final alone, such as "ou".
  for (std::string_view initial : {"zh", "ch", "sh", "b", "p", "m", "f", "d", "t", "n", "l", "g", "k", "h", "j",
                                   "q", "x", "r", "z", "c", "s", "y", "w", ""}) {
    if (syllable.starts_with(initial) && finals.count(syllable.substr(initial.size()))) return true;
  }
  return false;
}

TEST(PinyinSyllables, AreSyllablesOfAtMostSixLowerCaseLettersZeroFilled) {
  for (const SyllableRecord& record : PinyinSyllables) {
    // Six letters is the longest spelling here, as in "chuang" and "shuang".
    EXPECT_LE(record.length, 6);
    ExpectZeroFilledBehindText(record, record.text, record.length);
    EXPECT_TRUE(std::all_of(record.text, record.text + record.length,
                            [](char c) { return c >= 'a' && c <= 'z'; }))
        << record.Text();
    // Skips the empty record at 394, which has no spelling to check.
    if (record.length > 0) {
      EXPECT_TRUE(IsPinyinSpelling(record.Text())) << record.Text();
    }
  }
}

// Numbers are what the index stores: a shift anywhere would change every
// character behind it.
TEST(PinyinSyllables, KeepTheirNumbers) {
  // The cases take the ends of rows, the syllables at odd places and every late addition. A single
  // shift would move one of these.
  const struct {
    int number;
    std::string_view text;
  } cases[] = {
      {1, "a"},      {20, "bo"},     {43, "chuang"}, {84, "fu"},    {85, "fou"},   {91, "ge"},
      {92, "ji"},    {93, "gen"},    {126, "jiang"}, {127, "qiao"}, {128, "jiao"}, {165, "lia"},
      {177, "lue"},  {219, "nue"},   {220, "yao"},   {221, "nuo"},  {290, "shuang"}, {351, "yo"},
      {376, "zhong"}, {382, "zhuang"}, {393, "zuo"}, {394, ""},     {395, "ei"},   {396, "m"},
      {397, "n"},    {398, "dia"},   {399, "cen"},   {400, "nou"},  {401, "jv"},   {402, "qv"},
      {403, "xv"},   {404, "lv"},    {405, "nv"},
  };
  for (const auto& c : cases) EXPECT_EQ(Syllable(c.number), c.text) << "syllable " << c.number;
}

// Number 394 is skipped because it is empty and would otherwise count as a text of its own.
TEST(PinyinSyllables, HoldEachSyllableOnceAndNeitherFoNorGei) {
  std::set<std::string_view> seen;
  for (int n = 1; n <= 405; ++n) {
    if (n == 394) continue;
    EXPECT_TRUE(seen.insert(Syllable(n)).second) << "duplicate " << Syllable(n) << " at " << n;
  }
  EXPECT_EQ(seen.count("fo"), 0u);
  EXPECT_EQ(seen.count("gei"), 0u);
}

// NumberFormDigits is indexed by trail byte minus 0xA1, so 0xA1 reads index 0 and 0xFE reads index
// 93.
TEST(NumberFormDigits, FollowTheRowOfNumberForms) {
  // (trail byte, conversion): the ends of every run and of every gap.
  const struct {
    int trail;
    std::string_view text;
  } cases[] = {
      {0xA1, "1"}, {0xAA, "10"}, {0xAB, ""},  {0xB0, ""},   {0xB1, "1"}, {0xC4, "20"}, {0xC5, "1"},
      {0xD8, "20"}, {0xD9, "1"}, {0xE2, "10"}, {0xE3, ""},  {0xE4, ""},  {0xE5, "1"},  {0xEE, "10"},
      {0xEF, ""},  {0xF0, ""},   {0xF1, "1"}, {0xFC, "12"}, {0xFD, ""},  {0xFE, ""},
  };
  for (const auto& c : cases) {
    // std::hex makes the failing trail byte show in the message as it appears in the cases.
    EXPECT_EQ(NumberFormDigits[static_cast<std::size_t>(c.trail - 0xA1)].Text(), c.text) << std::hex << c.trail;
  }
  for (const ShortRecord& record : NumberFormDigits) ExpectZeroFilledBehindText(record, record.text, record.length);
}

// Positions 4 and 6 both expect "e", and 14 and 23 both expect "o", so this checks the order of
// the names and not that each is unique.
TEST(GreekLetterNames, TransliterateTheAlphabet) {
  const char* expected[] = {"a", "b", "g", "d", "e", "z", "e", "th", "i", "k", "l", "m",
                            "n", "x", "o", "p", "r", "s", "t", "u", "ph", "kh", "ps", "o"};
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(GreekLetterNames.at(i).Text(), expected[i]) << "letter " << i;
    ExpectZeroFilledBehindText(GreekLetterNames[i], GreekLetterNames[i].text, GreekLetterNames[i].length);
  }
}

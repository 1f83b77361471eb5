// The upper-cased syllables that the converter copies out: the same numbers
// as the lower-case list, written in capitals.
#include <gtest/gtest.h>

#include <algorithm>

#include "netname/PinyinSyllables.h"

using namespace qorvane;

namespace {

// Checks a sample of upper-case syllables by their 1-based number, so each expected text is read
// from index number minus one.
TEST(UpperPinyinSyllables, KeepTheNumbersOfTheLowerCaseList) {
  const struct {
    int number;
    std::string_view text;
  } cases[] = {
      {1, "A"},     {43, "CHUANG"}, {85, "FOU"},  {92, "JI"},  {127, "QIAO"}, {177, "LUE"},
      {220, "YAO"}, {376, "ZHONG"}, {394, ""},    {395, "EI"}, {398, "DIA"},  {404, "LV"},
      {405, "NV"},
  };
  for (const auto& c : cases) {
    // Syllable 1 ("A") is read from index 0, and syllable 405 ("NV") from index 404.
    EXPECT_EQ(UpperPinyinSyllables[static_cast<std::size_t>(c.number - 1)].Text(), c.text) << "syllable " << c.number;
  }
}

TEST(UpperPinyinSyllables, AreTheLowerCaseRecordsInCapitals) {
  // Only the upper list's size bounds the loop, so the lower list must be at least as long.
  for (std::size_t i = 0; i < UpperPinyinSyllables.size(); ++i) {
    const SyllableRecord& upper = UpperPinyinSyllables[i];
    const SyllableRecord& lower = PinyinSyllables[i];
    // ASSERT ends the test at the first length mismatch, before the text comparison runs on a
    // record already known to be wrong.
    ASSERT_EQ(upper.length, lower.length) << "syllable " << i + 1;
    // All six bytes are compared. A NUL in the lower text must stay NUL, and every other byte must
    // be the lower byte moved from a-z to A-Z, so "lv" must become "LV".
    EXPECT_TRUE(std::equal(upper.text, upper.text + 6, lower.text,
                           [](char u, char l) { return u == (l == '\0' ? '\0' : l - 'a' + 'A'); }))
        << "syllable " << i + 1 << ": " << upper.Text() << " for " << lower.Text();
  }
}

}  // namespace

/*
 * Checks the pinyin helpers against fixed cases: initials, sort keys, syllable spellings and
 * syllable-start matching, including characters without a reading and characters that GBK lacks.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "dreambook/DreamPinyin.h"

using namespace qorvane;

TEST(DreamPinyin, InitialsComeFromTheProgramsConverter) {
  const std::pair<const char*, const char*> cases[] = {
      {"牙齿", "YC"},
      {"钥匙", "YS"},
      {"梦见KTV", "MJKTV"},
      {"去世的亲人", "QSDQR"},
      {"鞋，袜、帽", "XWM"},  // punctuation dropped
      {"佛", ""},            // the converter has no reading for it
      {"梦见😀", "MJ"},      // a character GBK lacks is dropped
      {"", ""},
  };
  // The text is streamed into the failure message to show which case failed.
  for (const auto& [text, initials] : cases) EXPECT_EQ(PinyinInitials(text), initials) << text;
}

TEST(DreamPinyin, SortKeysSeparateTheSyllablesOfEachCharacter) {
  const std::pair<const char*, const char*> cases[] = {
      {"西安", "XI AN "},
      {"先", "XIAN "},
      {"梦见KTV", "MENG JIAN K T V "},
      {"佛手", "~ SHOU "},
      {"a-1", "A 1 "},
  };
  for (const auto& [text, key] : cases) EXPECT_EQ(PinyinSortKey(text), key) << text;
  // "XI AN " and "XIAN " first differ at index 2, and a blank (32) sorts below 'A'.
  EXPECT_LT(PinyinSortKey("西安"), PinyinSortKey("先"));
  // '~' sorts above 'Z', so "~ SHOU " comes after "SHOU ".
  EXPECT_LT(PinyinSortKey("手"), PinyinSortKey("佛"));
}

TEST(DreamPinyin, SpeltPinyinKnowsWhereEachSyllableBegins) {
  const SpeltPinyin key = SpellPinyin("钥匙");
  EXPECT_EQ(key.letters, "YAOSHI");
  EXPECT_EQ(key.syllableStarts, (std::vector<std::size_t>{0, 3}));
  const SpeltPinyin joined = SpellPinyinJoined({"牙齿", "KTV", "佛"}, '|');
  EXPECT_EQ(joined.letters, "YACHI|KTV|");
  // YA and CHI start at 0 and 2, the separator sits at 5, K T V at 6 to 8, and 佛 spells nothing
  // but still adds the final separator.
  EXPECT_EQ(joined.syllableStarts, (std::vector<std::size_t>{0, 2, 6, 7, 8}));

  const std::pair<const char*, bool> cases[] = {
      {"YAO", true}, {"YAOSH", true}, {"SHI", true}, {"YAOSHI", true},
      {"AOSHI", false}, {"HI", false}, {"YAOSHIS", false}, {"", false},
  };
  for (const auto& [query, holds] : cases) EXPECT_EQ(HoldsFromASyllable(key, query), holds) << query;
  // Nothing made of letters reaches across the separator.
  EXPECT_FALSE(HoldsFromASyllable(joined, "CHIKTV"));
  EXPECT_TRUE(HoldsFromASyllable(joined, "TV"));
}

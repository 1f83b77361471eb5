#include <gtest/gtest.h>

#include <string>
#include <utility>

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
  EXPECT_LT(PinyinSortKey("西安"), PinyinSortKey("先"));
  EXPECT_LT(PinyinSortKey("手"), PinyinSortKey("佛"));
}

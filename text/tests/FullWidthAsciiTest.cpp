#include <gtest/gtest.h>

#include <string>

#include "text/FullWidthAscii.h"

namespace qorvane {
namespace {

TEST(FoldFullWidthAscii, FoldsTheFullWidthFormsOfAsciiAndNothingElse) {
  const struct {
    std::string text;
    std::string folded;
  } cases[] = {
      {"２０２６－０２－１７", "2026-02-17"},
      {"Ｓａｇｉｔｔａｒｉｕｓ", "Sagittarius"},
      {"！＿｀～", "!_`~"},  // the ends of both runs: U+FF01, U+FF3F, U+FF40, U+FF5E
      {"\u3000射手\u3000", " 射手 "},
      {"２０２６年２月１７日", "2026年2月17日"},
      {"｟￥，。、", "｟￥,。、"},  // U+FF5F and beyond, and CJK punctuation, stay
      {"ab\xEF\xBC", "ab\xEF\xBC"},  // a full-width form cut short stays as it is
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FoldFullWidthAscii(c.text), c.folded) << c.text;
}

}  // namespace
}  // namespace qorvane

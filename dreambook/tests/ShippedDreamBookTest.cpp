// The shipped dream book in dream.dll of the build directory, read as the
// program reads it and searched as a user searches it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/ContentDb.h"
#include "dreambook/DreamCategories.h"
#include "dreambook/DreamSearch.h"
#include "dreambook/ReadDreamBook.h"
#include "text/GbkCodec.h"
#include "text/Trim.h"

using namespace qorvane;

namespace {

const DreamBook& Shipped() {
  static const DreamBook book = ReadDreamBook(DreamConnectionString(QORVANE_BINARY_DIR));
  return book;
}

std::size_t CodePoints(std::string_view utf8) {
  std::size_t count = 0;
  for (unsigned char byte : utf8) count += (byte & 0xC0) != 0x80;
  return count;
}

// The sentences of a text: each ends at 。！？ or the end of the text, the
// mark included; blanks around them are not part of them.
std::vector<std::string> Sentences(std::string_view text) {
  constexpr std::string_view kEnds[] = {"。", "！", "？"};
  std::vector<std::string> sentences;
  std::size_t start = 0;
  for (std::size_t at = 0; at < text.size();) {
    const auto end = std::ranges::find_if(kEnds, [&](std::string_view mark) { return text.substr(at).starts_with(mark); });
    if (end == std::end(kEnds)) {
      ++at;
      continue;
    }
    at += end->size();
    const std::string sentence = Trim(text.substr(start, at - start));
    if (!sentence.empty()) sentences.push_back(sentence);
    start = at;
  }
  const std::string rest = Trim(text.substr(start));
  if (!rest.empty()) sentences.push_back(rest);
  return sentences;
}

}  // namespace

TEST(ShippedDreamBook, HoldsAtLeastThreeHundredDreams) {
  const auto rows = QueryAllRows(DreamConnectionString(QORVANE_BINARY_DIR), "select count(*) from dreambook");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_GE(std::stoi(rows[0][0]), 300);
  // Every row is a dream the window can list.
  EXPECT_EQ(Shipped().Entries().size(), static_cast<std::size_t>(std::stoi(rows[0][0])));
}

TEST(ShippedDreamBook, EveryDreamStandsInOneOfTheTenChaptersAndEachChapterHasDreams) {
  for (const DreamEntry& dream : Shipped().Entries()) {
    EXPECT_NE(std::ranges::find(kDreamCategories, dream.category), kDreamCategories.end())
        << dream.title << " is filed under '" << dream.category << "'";
  }
  EXPECT_EQ(Shipped().Categories(), std::vector<std::string>(kDreamCategories.begin(), kDreamCategories.end()));
}

TEST(ShippedDreamBook, TitlesAreUniqueDreamsWithKeywordsAndAReadingOfSixtyToTwoHundredCharacters) {
  std::map<std::string, int> titles;
  for (const DreamEntry& dream : Shipped().Entries()) {
    SCOPED_TRACE(dream.title);
    EXPECT_EQ(++titles[dream.title], 1);
    EXPECT_TRUE(dream.title.starts_with("梦见"));
    EXPECT_GT(dream.title.size(), std::string_view("梦见").size());
    EXPECT_FALSE(dream.keywords.empty());
    EXPECT_GE(CodePoints(dream.content), 60u);
    EXPECT_LE(CodePoints(dream.content), 200u);
    // The search reads titles and keywords through the GBK pinyin converter.
    EXPECT_NO_THROW(Utf8ToGbk(dream.title + dream.keywords));
    EXPECT_TRUE(IsValidUtf8(dream.content));
  }
}

// Someone reading one dream after another meets no sentence twice.
TEST(ShippedDreamBook, NoTwoDreamsShareASentence) {
  std::map<std::string, std::string> saidBy;
  for (const DreamEntry& dream : Shipped().Entries()) {
    for (const std::string& sentence : Sentences(dream.content)) {
      const auto [earlier, isNew] = saidBy.emplace(sentence, dream.title);
      EXPECT_TRUE(isNew || earlier->second == dream.title)
          << earlier->second << " and " << dream.title << " both say \"" << sentence << "\"";
    }
  }
}

// What people look up most, each by the word they would type.
TEST(ShippedDreamBook, EveryCommonDreamIsFoundByItsUsualWord) {
  const char* const words[] = {"掉牙", "牙齿", "蛇",   "水",     "洪水",       "飞",   "掉下", "坠落",
                               "被追", "考试", "去世的亲人", "结婚", "婚礼", "怀孕", "婴儿", "钱",
                               "火",   "猫",   "狗",   "迷路",   "大海",       "下雨", "房子", "鞋",
                               "头发", "血",   "汽车", "飞机",   "明星",       "前任"};
  for (const char* word : words) {
    const std::vector<std::size_t> found = SearchDreams(Shipped(), word);
    ASSERT_FALSE(found.empty()) << "nothing found for " << word;
    // A Chinese word is found in the words of a dream, never by pinyin.
    const DreamEntry& best = Shipped().Entries()[found.front()];
    EXPECT_TRUE(best.title.find(word) != std::string::npos || best.keywords.find(word) != std::string::npos)
        << word << " first finds " << best.title;
  }
  // 周公解析 as the window is first tried: 蛇 and Enter read 梦见蛇.
  const std::vector<std::size_t> snake = SearchDreams(Shipped(), "蛇");
  ASSERT_FALSE(snake.empty());
  EXPECT_EQ(Shipped().Entries()[snake.front()].title, "梦见蛇");
}

TEST(ShippedDreamBook, PinyinInitialsFindTheirDream) {
  const std::vector<std::size_t> found = SearchDreams(Shipped(), "yc");
  EXPECT_TRUE(std::ranges::any_of(found, [](std::size_t entry) {
    const DreamEntry& dream = Shipped().Entries()[entry];
    return dream.keywords.find("牙齿") != std::string::npos || dream.title.find("牙齿") != std::string::npos;
  }));
}

// The dream book's order and chapters, and its search as a user types.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dreambook/DreamBook.h"
#include "dreambook/DreamSearch.h"
#include "dreambook/tests/DreamFixture.h"

using namespace qorvane;

namespace {

using Titles = std::vector<std::string>;

const DreamBook& Fixture() {
  static const DreamBook book(qorvane::testing::FixtureDreams());
  return book;
}

Titles TitlesOf(const DreamBook& book, const std::vector<std::size_t>& entries) {
  Titles titles;
  for (std::size_t entry : entries) titles.push_back(book.Entries().at(entry).title);
  return titles;
}

Titles Search(const std::string& query) { return TitlesOf(Fixture(), SearchDreams(Fixture(), query)); }

}  // namespace

// Dictionary order goes syllable by syllable: 西瓜 (xi gua) before 下雨
// (xia yu) before 鲜花 (xian hua), although "xiangua" would sort the other
// way as one string; a lone letter comes before a syllable that begins with it.
TEST(DreamBook, ListsItsDreamsInPinyinOrder) {
  EXPECT_EQ(TitlesOf(Fixture(), SearchDreams(Fixture(), "")),
            (Titles{"梦见被蛇追", "梦见掉牙", "梦见狗", "梦见洪水", "梦见KTV", "梦见考试", "梦见猫", "梦见蛇",
                    "梦见水", "梦见西瓜", "梦见下雨", "梦见鲜花", "梦见鞋", "梦见钥匙"}));
}

TEST(DreamBook, ChaptersComeInTheBooksOrderWithTheirDreamsInPinyinOrder) {
  EXPECT_EQ(Fixture().Categories(), (Titles{"人物", "动物", "植物", "物品", "活动", "生活", "自然"}));
  EXPECT_EQ(TitlesOf(Fixture(), Fixture().EntriesIn("动物")),
            (Titles{"梦见被蛇追", "梦见狗", "梦见猫", "梦见蛇"}));
  EXPECT_EQ(TitlesOf(Fixture(), Fixture().EntriesIn("自然")), (Titles{"梦见洪水", "梦见水", "梦见下雨"}));
  EXPECT_TRUE(Fixture().EntriesIn("鬼神").empty());
  EXPECT_TRUE(Fixture().EntriesIn("").empty());
}

// A category outside the ten is still shown, after them; an entry without a
// title cannot be listed and is left out.
TEST(DreamBook, KeepsUnknownChaptersAfterTheTenAndDropsUntitledEntries) {
  const DreamBook book({{"杂谈", "梦见甲", "甲", "甲。"},
                        {"其他", "梦见乙", "乙", "乙。"},
                        {"怪事", "梦见丙", "丙", "丙。"},
                        {"人物", "", "空", "没有标题。"},
                        {"人物", "梦见丁", "丁", "丁。"}});
  EXPECT_EQ(book.Categories(), (Titles{"人物", "其他", "怪事", "杂谈"}));
  EXPECT_EQ(book.Entries().size(), 4u);
}

TEST(DreamSearch, FindsTitlesAndKeywordsBestFirst) {
  const struct {
    const char* query;
    Titles expected;
  } cases[] = {
      // A word of the titles: the dream itself first, then other titles.
      {"蛇", {"梦见蛇", "梦见被蛇追"}},
      {"梦见蛇", {"梦见蛇"}},
      // A single character that is also a keyword of another dream.
      {"水", {"梦见水", "梦见洪水", "梦见下雨"}},
      // A keyword only.
      {"牙齿", {"梦见掉牙"}},
      {"开门", {"梦见钥匙"}},
      {"被追", {"梦见被蛇追"}},
      // Latin letters match in either case.
      {"ktv", {"梦见KTV"}},
      {"KtV", {"梦见KTV"}},
      // Nothing found.
      {"飞机", {}},
      {"蛇蛇", {}},
      {"zzq", {}},
      // Blanks of either width around the word are not part of it.
      {"  蛇\t", {"梦见蛇", "梦见被蛇追"}},
      {"\u3000牙齿\u3000", {"梦见掉牙"}},
      // No match may span two keywords.
      {"大蛇 毒", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Search(c.query), c.expected) << c.query;
}

TEST(DreamSearch, ReadsLatinLettersAsPinyinInitials) {
  const struct {
    const char* query;
    Titles expected;
  } cases[] = {
      // The title without 梦见 (钥匙 YS), or a keyword (牙齿 YC).
      // Titles before keywords: 雨水 of 梦见下雨 is YS too.
      {"ys", {"梦见钥匙", "梦见下雨"}},
      {"YS", {"梦见钥匙", "梦见下雨"}},
      {"yC", {"梦见掉牙"}},
      // Anywhere inside the initials: 被蛇追 BSZ, then the keyword 水灾 SZ.
      {"sz", {"梦见被蛇追", "梦见洪水"}},
      // The whole title's initials from their start: 梦见蛇 and 梦见水 are MJS.
      {"mjs", {"梦见蛇", "梦见水"}},
      // Whole syllables, from the start of one: 蛇 SHE first, as the title
      // begins with it, then 被蛇追 BEI SHE ZHUI; 钥匙 YAO SHI and the
      // keyword 牙齿 YA CHI; but not from inside a syllable.
      {"she", {"梦见蛇", "梦见被蛇追"}},
      {"yaos", {"梦见钥匙"}},
      {"Shi", {"梦见考试", "梦见钥匙"}},
      {"yachi", {"梦见掉牙"}},
      {"aoshi", {}},
      // A letter written in the title comes before an initial of the title
      // (考试), and that before one of a keyword (开门 of 梦见钥匙).
      {"k", {"梦见KTV", "梦见考试", "梦见钥匙"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Search(c.query), c.expected) << c.query;
}

// Among titles that hold the word, those that begin with it (after 梦见)
// come first.
TEST(DreamSearch, TitlesThatBeginWithTheWordComeFirst) {
  const DreamBook book({{"动物", "梦见被蛇追", "蛇", "甲。"},
                        {"动物", "梦见花蛇", "蛇", "乙。"},
                        {"动物", "梦见蛇咬", "蛇", "丙。"},
                        {"动物", "梦见毒物", "蛇 毒蛇", "丁。"}});
  EXPECT_EQ(TitlesOf(book, SearchDreams(book, "蛇")), (Titles{"梦见蛇咬", "梦见被蛇追", "梦见花蛇", "梦见毒物"}));
  EXPECT_EQ(TitlesOf(book, SearchDreams(book, "she")), (Titles{"梦见蛇咬", "梦见被蛇追", "梦见花蛇", "梦见毒物"}));
}

TEST(DreamSearch, AnEmptyQueryListsTheWholeBook) {
  for (const char* query : {"", " ", "\u3000", "\r\n"}) {
    EXPECT_EQ(SearchDreams(Fixture(), query).size(), Fixture().Entries().size()) << query;
  }
  EXPECT_TRUE(SearchDreams(DreamBook(), "").empty());
  EXPECT_TRUE(SearchDreams(DreamBook(), "蛇").empty());
}

TEST(DreamSearch, QueriesAreTrimmedAndUpperCased) {
  EXPECT_EQ(NormalisedDreamQuery("  ys\u3000 "), "YS");
  EXPECT_EQ(NormalisedDreamQuery("\u3000\u3000"), "");
  EXPECT_EQ(NormalisedDreamQuery("梦见 ktv"), "梦见 KTV");
}

// Checks of the shipped content files BrelmFile.dll and dream.dll, read from
// the build directory through the same queries the program runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <iterator>
#include <map>
#include <ranges>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/ContentDb.h"
#include "content/tests/CharacterRuns.h"
#include "text/GbkCodec.h"
#include "text/Trim.h"

using namespace qorvane;
using qorvane::testing::CharacterRuns;

namespace {

using MonthDay = std::pair<int, int>;

struct SignRange {
  std::string_view name;
  MonthDay first;
  MonthDay last;
};

// The date ranges of the twelve signs; Capricorn wraps over the new year.
// Almanacs give 23 August to either Leo or Virgo, so here it belongs to
// neither: a date near it is near an edge whichever way it is drawn.
constexpr std::array<SignRange, 12> kSigns = {{
    {"白羊座", {3, 21}, {4, 19}},
    {"金牛座", {4, 20}, {5, 20}},
    {"双子座", {5, 21}, {6, 21}},
    {"巨蟹座", {6, 22}, {7, 22}},
    {"狮子座", {7, 23}, {8, 22}},
    {"处女座", {8, 24}, {9, 22}},
    {"天秤座", {9, 23}, {10, 23}},
    {"天蝎座", {10, 24}, {11, 21}},
    {"射手座", {11, 22}, {12, 21}},
    {"摩羯座", {12, 22}, {1, 19}},
    {"水瓶座", {1, 20}, {2, 18}},
    {"双鱼座", {2, 19}, {3, 20}},
}};

constexpr std::array<std::pair<SectionCode, std::string_view>, 6> kSectionTables = {{
    {0, "ndeq"}, {1, "aiqing"}, {2, "mingren"}, {3, "baojian"}, {4, "qingxv"}, {6, "shiye"},
}};

constexpr SectionCode kAdviceCode = 4;
constexpr SectionCode kFamousPeopleCode = 2;
constexpr SectionCode kHealthCode = 3;

bool Within(const SignRange& sign, MonthDay day) {
  if (sign.first <= sign.last) return sign.first <= day && day <= sign.last;
  return day >= sign.first || day <= sign.last;
}

std::size_t CodePoints(std::string_view utf8) {
  std::size_t count = 0;
  for (unsigned char byte : utf8) count += (byte & 0xC0) != 0x80;
  return count;
}

std::string ContentDb() { return ContentConnectionString(QORVANE_BINARY_DIR); }
std::string DreamDb() { return DreamConnectionString(QORVANE_BINARY_DIR); }

std::string SingleValue(const std::string& connection, const std::string& sql) {
  const auto row = QueryFirstRow(connection, sql);
  return row && !row->empty() ? row->front() : std::string("<no row>");
}

}  // namespace

TEST(ShippedContent, EachTableHoldsExactlyOneRowPerSign) {
  std::string signList;
  for (const SignRange& sign : kSigns) {
    signList += (signList.empty() ? "" : ", ") + QuoteSqlText(sign.name);
  }
  for (const auto& [code, table] : kSectionTables) {
    const std::string from = "select count(*), count(distinct title) from " + std::string(table);
    const auto all = QueryFirstRow(ContentDb(), from);
    const auto signs = QueryFirstRow(ContentDb(), from + " where title in (" + signList + ")");
    ASSERT_TRUE(all && signs) << table;
    EXPECT_EQ(*all, (std::vector<std::string>{"12", "12"})) << table;
    EXPECT_EQ(*signs, (std::vector<std::string>{"12", "12"})) << table;
  }
}

TEST(ShippedContent, EverySectionReadsAsCleanTextOfReportLength) {
  for (const SignRange& sign : kSigns) {
    for (const auto& [code, table] : kSectionTables) {
      SCOPED_TRACE(std::string(sign.name) + " " + std::string(table));
      const std::string text = QuerySection(ContentDb(), sign.name, code);
      EXPECT_GE(CodePoints(text), 150u);
      EXPECT_LE(CodePoints(text), 400u);
      EXPECT_EQ(text.find("<p>"), std::string::npos);
      EXPECT_EQ(text.find("</p>"), std::string::npos);
      // A mark written inside a blank would leave the blank exposed at an end.
      EXPECT_EQ(TrimView(text).size(), text.size());
      ASSERT_TRUE(IsValidUtf8(text));
      // Reports are saved as GBK: every character must have a GBK code.
      EXPECT_NO_THROW(Utf8ToGbk(text));
    }
  }
}

TEST(ShippedContent, AdviceIsFiveLinesNumberedOneToFive) {
  for (const SignRange& sign : kSigns) {
    SCOPED_TRACE(std::string(sign.name));
    const std::string text = QuerySection(ContentDb(), sign.name, kAdviceCode);
    // The items are separated by CR LF, as in a saved report; a bare CR or LF
    // would join or split items differently in other programs.
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
      lines.push_back(text.substr(start, end - start));
      start = end + 2;
    }
    lines.push_back(text.substr(start));
    ASSERT_EQ(lines.size(), 5u) << text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_TRUE(lines[i].starts_with(std::to_string(i + 1) + ".")) << lines[i];
      EXPECT_EQ(lines[i].find_first_of("\r\n"), std::string::npos) << lines[i];
      // One item a line: no further item number inside it.
      EXPECT_FALSE(std::regex_search(lines[i].substr(2), std::regex(R"(\d\.)"))) << lines[i];
    }
  }
}

// The six sections of a sign stand together in one report: a phrase of eight
// or more characters said in one section must not come back in another.
TEST(ShippedContent, NoPhraseOfEightCharactersRepeatsAcrossTheSectionsOfASign) {
  constexpr std::size_t kRun = 8;
  for (const SignRange& sign : kSigns) {
    std::vector<std::pair<std::string_view, std::set<std::string>>> sections;
    for (const auto& [code, table] : kSectionTables) {
      sections.emplace_back(table, CharacterRuns(QuerySection(ContentDb(), sign.name, code), kRun));
    }
    for (std::size_t a = 0; a < sections.size(); ++a) {
      for (std::size_t b = a + 1; b < sections.size(); ++b) {
        std::vector<std::string> shared;
        std::ranges::set_intersection(sections[a].second, sections[b].second, std::back_inserter(shared));
        EXPECT_TRUE(shared.empty()) << sign.name << ": " << sections[a].first << " and " << sections[b].first
                                    << " both say \"" << (shared.empty() ? "" : shared.front()) << "\" ("
                                    << shared.size() << " runs)";
      }
    }
  }
}

// A sign is read from the Gregorian date. Dates before a country's calendar
// reform are usually quoted in the Julian calendar, ten or more days off, and
// almanacs draw the edges of the signs a day or two apart: a birth date counts
// only from 1583 on and when every day within three days of it lies in the
// sign's range, so that no almanac puts the person under a neighbouring sign.
TEST(ShippedContent, FamousPeopleWereBornWellInsideTheirSignsGregorianDates) {
  using namespace std::chrono;
  const std::regex birthDate("（(\\d{3,4})年(\\d{1,2})月(\\d{1,2})日）");
  const std::regex anyDate("\\d+年\\d+月\\d+日");
  constexpr int kFirstGregorianYear = 1583;
  constexpr int kMargin = 3;
  for (const SignRange& sign : kSigns) {
    const std::string text = QuerySection(ContentDb(), sign.name, kFamousPeopleCode);
    int people = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), birthDate);
         it != std::sregex_iterator(); ++it, ++people) {
      SCOPED_TRACE(std::string(sign.name) + " " + it->str());
      const year_month_day born{year{std::stoi((*it)[1])}, month{static_cast<unsigned>(std::stoi((*it)[2]))},
                                day{static_cast<unsigned>(std::stoi((*it)[3]))}};
      ASSERT_TRUE(born.ok());
      EXPECT_GE(static_cast<int>(born.year()), kFirstGregorianYear) << "a date before the Gregorian calendar";
      const auto nearbyDayInSign = [&](int offset) {
        const year_month_day near{sys_days{born} + days{offset}};
        return Within(sign, {static_cast<unsigned>(near.month()), static_cast<unsigned>(near.day())});
      };
      EXPECT_TRUE(std::ranges::all_of(std::views::iota(-kMargin, kMargin + 1), nearbyDayInSign))
          << "within " << kMargin << " days of the sign's edge";
    }
    EXPECT_GE(people, 3) << sign.name;
    // Every date of the text is in the form read above, so none escapes the check.
    const auto dates = std::distance(std::sregex_iterator(text.begin(), text.end(), anyDate), std::sregex_iterator());
    EXPECT_EQ(dates, people) << sign.name;
  }
}

// Seventy-two sections read one after another: an opening or a closing that
// many of them share reads as a template, and some turns are English put into
// Chinese words. Each entry stands for a family that crept in before.
TEST(ShippedContent, SectionsAvoidStockOpeningsClosingsAndTranslatedTurns) {
  constexpr std::string_view kStockPhrases[] = {
      "是你最好的", "就是最好的",    "最好的名片", "最好的补品", "只要多一点", "只要多一分",
      "一份礼物",   "难得的礼物",    "都算数",     "比你想象",   "比想象中",   "比你想的",
      "会感谢你",   "一切皆有可能", "同月同日",
  };
  for (const SignRange& sign : kSigns) {
    for (const auto& [code, table] : kSectionTables) {
      SCOPED_TRACE(std::string(sign.name) + " " + std::string(table));
      const std::string text = QuerySection(ContentDb(), sign.name, code);
      for (std::string_view phrase : kStockPhrases) {
        EXPECT_EQ(text.find(phrase), std::string::npos) << phrase;
      }
      // "[a trait]，是白羊座的…" as the first sentence.
      const std::string firstSentence = text.substr(0, text.find("。"));
      for (std::string_view link : {"，是", "，几乎是"}) {
        const std::size_t at = firstSentence.find(link);
        EXPECT_TRUE(at == std::string::npos || firstSentence.find(sign.name, at) == std::string::npos)
            << "opens on the formula: " << firstSentence;
      }
    }
  }
}

// Star lore is not medicine: each health text says whose word it passes on,
// and one that names a complaint sends a lasting one to a doctor.
TEST(ShippedContent, HealthCareIsToldAsLoreAndSendsLastingComplaintsToADoctor) {
  constexpr std::string_view kLoreMarks[] = {"说法", "讲法", "星座书", "占星"};
  constexpr std::string_view kComplaints[] = {"痛", "疼", "不适", "失眠", "咳嗽", "肿",
                                              "麻", "胸闷", "心慌", "乏力", "疲惫"};
  for (const SignRange& sign : kSigns) {
    SCOPED_TRACE(std::string(sign.name));
    const std::string text = QuerySection(ContentDb(), sign.name, kHealthCode);
    const auto says = [&](std::string_view words) { return text.find(words) != std::string::npos; };
    EXPECT_TRUE(std::ranges::any_of(kLoreMarks, says)) << "told as fact: " << text;
    EXPECT_TRUE(!std::ranges::any_of(kComplaints, says) || says("医生")) << text;
  }
}

TEST(ShippedDream, HoldsOneReadingForEachKeyZeroToSeventyNine) {
  EXPECT_EQ(SingleValue(DreamDb(), "select count(*) from shouji"), "80");
  const std::set<std::string> verdicts = {"吉", "凶", "吉带凶", "凶带吉"};
  std::set<std::string> verdictsSeen;
  for (int key = 0; key < 80; ++key) {
    const std::string num = std::to_string(key);
    SCOPED_TRACE(num);
    const auto row = QueryFirstRow(
        DreamDb(), "select title,jx,content from shouji where num = " + QuoteSqlText(num));
    ASSERT_TRUE(row);
    ASSERT_EQ(row->size(), 3u);
    const std::string title = Trim((*row)[0]);
    const std::string verdict = Trim((*row)[1]);
    const std::string content = Trim((*row)[2]);
    EXPECT_GE(CodePoints(title), 4u);
    EXPECT_LE(CodePoints(title), 8u);
    EXPECT_TRUE(verdicts.contains(verdict)) << verdict;
    EXPECT_FALSE(content.empty());
    EXPECT_NO_THROW(Utf8ToGbk(title + verdict + content));
    verdictsSeen.insert(verdict);
  }
  EXPECT_EQ(verdictsSeen, verdicts);
}

// Someone trying a few numbers reads several readings in a row: each has a
// title of its own and says its own thing, not another row's words again.
TEST(ShippedDream, NoTwoReadingsShareATitleOrAPhraseOfEightCharacters) {
  constexpr std::size_t kRun = 8;
  std::map<std::string, int> titleKey;
  std::map<std::string, int> runKey;
  for (int key = 0; key < 80; ++key) {
    const auto row = QueryFirstRow(
        DreamDb(), "select title,content from shouji where num = " + QuoteSqlText(std::to_string(key)));
    ASSERT_TRUE(row && row->size() == 2u) << key;
    const auto [sameTitle, newTitle] = titleKey.emplace(Trim((*row)[0]), key);
    EXPECT_TRUE(newTitle) << "keys " << sameTitle->second << " and " << key << " are both titled " << sameTitle->first;
    for (const std::string& run : CharacterRuns(Trim((*row)[1]), kRun)) {
      const auto [said, isNew] = runKey.emplace(run, key);
      EXPECT_TRUE(isNew) << "keys " << said->second << " and " << key << " both say \"" << run << "\"";
    }
  }
}

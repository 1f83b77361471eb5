// The pairing texts of the shipped BrelmFile.dll, read from the build
// directory: one row for every unordered pair, each with a title and a text
// of the agreed lengths and the rating of the pair's rule.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/ContentDb.h"
#include "content/tests/CharacterRuns.h"
#include "pairing/AnimalNames.h"
#include "pairing/AnimalPairRule.h"
#include "pairing/BloodPairRule.h"
#include "pairing/SignPairRule.h"
#include "signs/SignNames.h"
#include "text/GbkCodec.h"

using namespace qorvane;
using qorvane::testing::CharacterRuns;
using qorvane::testing::Characters;

namespace {

struct StoredRow {
  std::string first;
  std::string second;
  std::string title;
  std::string rating;  // stars as digits, or the verdict
  std::string content;
};

std::vector<StoredRow> Rows(std::string_view table, std::string_view ratingColumn) {
  SQLite::Database db(ContentConnectionString(QORVANE_BINARY_DIR), SQLite::OPEN_READONLY | SQLite::OPEN_URI);
  SQLite::Statement query(db, "select first, second, title, " + std::string(ratingColumn) + ", content from " +
                                  std::string(table));
  std::vector<StoredRow> rows;
  while (query.executeStep()) {
    rows.push_back({query.getColumn(0).getString(), query.getColumn(1).getString(), query.getColumn(2).getString(),
                    query.getColumn(3).getString(), query.getColumn(4).getString()});
  }
  return rows;
}

std::size_t CodePoints(std::string_view utf8) {
  std::size_t count = 0;
  for (unsigned char byte : utf8) count += (byte & 0xC0) != 0x80;
  return count;
}


// A character of the CJK Unified Ideographs block (U+4E00-U+9FFF), whose
// UTF-8 form is three bytes from E4 B8 80 to E9 BF BF.
bool IsHan(const std::string& character) {
  return character.size() == 3 && character >= "\xE4\xB8\x80" && character <= "\xE9\xBF\xBF";
}


struct TableCase {
  std::string_view table;
  std::string_view ratingColumn;
  std::span<const std::string_view> names;
  // The rating the pair's rule gives, as the column holds it.
  std::string (*rule)(std::size_t first, std::size_t second);
};

const TableCase kTables[] = {
    {"pair_sign", "stars", kSignNames, [](std::size_t a, std::size_t b) { return std::to_string(SignPairStars(a, b)); }},
    {"pair_animal", "verdict", kAnimalNames,
     [](std::size_t a, std::size_t b) { return std::string(RateAnimalPair(a, b).verdict); }},
    {"pair_blood", "stars", kBloodTypes,
     [](std::size_t a, std::size_t b) { return std::to_string(BloodPairStars(a, b)); }},
};

std::size_t IndexIn(std::span<const std::string_view> names, const std::string& name) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return i;
  }
  return names.size();
}

}  // namespace

// 78 sign pairs, 78 animal pairs, 10 blood-type pairs: each once, in the
// table's order, with the rating of its rule.
TEST(ShippedPairTexts, EveryPairOnceWithTheRatingOfItsRule) {
  for (const TableCase& table : kTables) {
    SCOPED_TRACE(std::string(table.table));
    const std::size_t n = table.names.size();
    std::set<std::pair<std::size_t, std::size_t>> seen;
    for (const StoredRow& row : Rows(table.table, table.ratingColumn)) {
      const std::size_t a = IndexIn(table.names, row.first);
      const std::size_t b = IndexIn(table.names, row.second);
      ASSERT_LT(a, n) << "unknown name '" << row.first << "'";
      ASSERT_LT(b, n) << "unknown name '" << row.second << "'";
      EXPECT_LE(a, b) << row.first << "-" << row.second << " is stored the wrong way round";
      EXPECT_TRUE(seen.emplace(std::min(a, b), std::max(a, b)).second) << row.first << "-" << row.second << " twice";
      EXPECT_EQ(row.rating, table.rule(a, b)) << row.first << "-" << row.second;
    }
    EXPECT_EQ(seen.size(), n * (n + 1) / 2);
  }
}

TEST(ShippedPairTexts, TitlesAreFourCharactersAndTextsOfReadingLength) {
  for (const TableCase& table : kTables) {
    for (const StoredRow& row : Rows(table.table, table.ratingColumn)) {
      SCOPED_TRACE(std::string(table.table) + " " + row.first + "-" + row.second);
      ASSERT_TRUE(IsValidUtf8(row.title + row.content));
      const std::vector<std::string> title = Characters(row.title);
      EXPECT_EQ(title.size(), 4u) << row.title;
      for (const std::string& character : title) EXPECT_TRUE(IsHan(character)) << row.title;
      EXPECT_GE(CodePoints(row.content), 120u);
      EXPECT_LE(CodePoints(row.content), 250u);
      // One paragraph, clean at both ends, as the window shows it.
      EXPECT_EQ(row.content.find_first_of("\r\n<>"), std::string::npos);
      ASSERT_FALSE(row.content.empty());
      EXPECT_GT(static_cast<unsigned char>(row.content.front()), ' ');
      EXPECT_GT(static_cast<unsigned char>(row.content.back()), ' ');
      // A reading may be saved with the result area, as GBK.
      EXPECT_NO_THROW(Utf8ToGbk(row.title + row.content));
    }
  }
}

// Someone trying pairs reads many texts of a table in a row: each has a title
// of its own and says its own thing, not another text's words again.
TEST(ShippedPairTexts, NoTwoTextsOfATableShareATitleOrAPhraseOfEightCharacters) {
  constexpr std::size_t kRun = 8;
  for (const TableCase& table : kTables) {
    std::map<std::string, std::string> titlePair;
    std::map<std::string, std::string> runPair;
    for (const StoredRow& row : Rows(table.table, table.ratingColumn)) {
      const std::string pair = row.first + "-" + row.second;
      const auto [sameTitle, newTitle] = titlePair.emplace(row.title, pair);
      EXPECT_TRUE(newTitle) << table.table << ": " << sameTitle->second << " and " << pair << " are both titled "
                            << row.title;
      for (const std::string& run : CharacterRuns(row.content, kRun)) {
        const auto [said, isNew] = runPair.emplace(run, pair);
        EXPECT_TRUE(isNew) << table.table << ": " << said->second << " and " << pair << " both say \"" << run
                           << "\"";
      }
    }
  }
}

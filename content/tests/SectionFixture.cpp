/*
 * Builds the BrelmFile.dll fixture described in the header. It creates the six section tables,
 * inserts a short 白羊座 text into every table except baojian, and a sixty-line 天蝎座 text into every
 * table. It then hands the whole script to MakeDatabase in one piece.
 */
#include "content/tests/SectionFixture.h"

#include <string>

#include "content/tests/TestDatabase.h"

namespace qorvane::testing {

namespace {
// These are the tables of section codes 0 to 4 and 6; code 5 has none.
constexpr const char* kTables[] = {"ndeq", "aiqing", "mingren", "baojian", "qingxv", "shiye"};

// Returns an SQL expression, not plain text. The literal is closed and reopened around each CR LF,
// so for "ndeq" two lines give 'ndeq 1' || char(13) || char(10) || 'ndeq 2'. The table names hold
// no quote, so no escaping is needed.
std::string LongText(const std::string& table) {
  std::string text;
  for (int line = 1; line <= 60; ++line) {
    if (line > 1) text += "' || char(13) || char(10) || '";
    text += table + " " + std::to_string(line);
  }
  return "'" + text + "'";
}
}  // namespace

void MakeSectionFixture(const std::filesystem::path& directory) {
  std::string sql;
  // All tables are created before any insert in the same script.
  for (const char* table : kTables) sql += "create table " + std::string(table) + "(title text, content text);";
  // No baojian row is inserted for 白羊座, so section 3 reads as empty for that sign.
  sql +=
      "insert into ndeq values('白羊座', '  <p>白羊座的情商</p> ');"
      "insert into aiqing values('白羊座', '白羊座的实力');"
      "insert into mingren values('白羊座', '白羊座的名人甲' || char(13) || char(10) || '白羊座的名人乙');"
      "insert into qingxv values('白羊座', '白羊座的五条建议');"
      "insert into shiye values('白羊座', '白羊座的缺陷');";
  for (const char* table : kTables) {
    sql += "insert into " + std::string(table) + " values('天蝎座', " + LongText(table) + ");";
  }
  MakeDatabase(directory / "BrelmFile.dll", sql);
}

}  // namespace qorvane::testing

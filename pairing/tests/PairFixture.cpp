/*
 * Builds a test BrelmFile.dll from the shipped table definitions followed by insert statements for
 * a handful of pairs. Each reading is made from the pair's two names. Row pastes names and titles
 * between quotes as they are and the rating with no quotes, so text ratings carry their own.
 */
#include "pairing/tests/PairFixture.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "content/tests/TestDatabase.h"

namespace qorvane::testing {

namespace {

std::string ShippedTables() {
  const std::filesystem::path source =
      std::filesystem::path(QORVANE_SOURCE_DIR) / "content/data/BrelmFile/10-pairing-tables.sql";
  std::ifstream in(source, std::ios::binary);
  // Without the shipped definitions the tables cannot be made, so the fixture stops here instead
  // of building an empty database.
  if (!in) throw std::runtime_error("cannot read " + source.string());
  std::stringstream sql;
  sql << in.rdbuf();
  return sql.str();
}

std::string Row(const char* table, const std::string& first, const std::string& second, const std::string& title,
                const std::string& rating) {
  return "insert into " + std::string(table) + " values('" + first + "', '" + second + "', '" + title + "', " +
         rating + ", '" + first + "与" + second + "的解析。');";
}

}  // namespace

void MakePairFixture(const std::filesystem::path& directory) {
  std::string sql = ShippedTables();
  // Every sign row but this one stores 0 stars, so a test can tell the rule's rating from the
  // stored one.
  sql += Row("pair_sign", "白羊座", "天秤座", "对镜相望", "3");
  for (const char* partner : {"双子座", "巨蟹座", "狮子座", "射手座", "摩羯座", "水瓶座"}) {
    const std::string name = partner;
    // Each name ends in 座, three bytes in UTF-8, so substr drops it. For example, 狮子座 gives the
    // title 白羊狮子.
    sql += Row("pair_sign", "白羊座", name, "白羊" + name.substr(0, name.size() - 3), "0");
  }
  for (const char* partner : {"金牛座", "双子座", "巨蟹座", "天蝎座", "射手座"}) {
    const std::string name = partner;
    sql += Row("pair_sign", name, "双鱼座", name.substr(0, name.size() - 3) + "双鱼", "0");
  }
  // Animal ratings are verdict text, so the argument includes its own quotes.
  sql += Row("pair_animal", "鼠", "牛", "子丑相合", "'上等'");
  sql += Row("pair_animal", "鼠", "马", "子午相冲", "'下等'");
  sql += Row("pair_animal", "蛇", "猴", "巳申合刑", "'上等'");
  // The blanks around the title let a test check that readings trim it.
  sql += Row("pair_blood", "A", "O", "  性情互补 ", "5");
  sql += Row("pair_blood", "O", "AB", "各有天地", "3");
  MakeDatabase(directory / "BrelmFile.dll", sql);
}

}  // namespace qorvane::testing

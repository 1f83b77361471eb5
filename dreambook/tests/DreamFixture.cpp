/*
 * Makes the test dream book. FixtureDreams lists the entries, and FixtureDreamSql appends an
 * insert for each one to the shipped table script. MakeDreamFixture writes the result as dream.dll
 * through MakeDatabase, so reading tests run against the real table layout.
 */
#include "dreambook/tests/DreamFixture.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "content/tests/TestDatabase.h"

namespace qorvane::testing {

namespace {

// Doubles each single quote to form an SQL literal: it's becomes 'it''s'.
std::string Quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) {
    out += c;
    if (c == '\'') out += '\'';
  }
  return out + "'";
}

std::string ShippedTableSql() {
  const std::filesystem::path source =
      std::filesystem::path(QORVANE_SOURCE_DIR) / "content/data/dream/10-dreambook-table.sql";
  std::ifstream in(source);
  // A missing script stops the test setup with std::runtime_error rather than yielding an empty
  // table.
  if (!in) throw std::runtime_error("cannot read " + source.string());
  std::stringstream sql;
  sql << in.rdbuf();
  return sql.str();
}

DreamEntry Dream(const char* category, const char* title, const char* keywords) {
  const std::string name = title;
  // substr(6) drops the six UTF-8 bytes of 梦见, so 梦见蛇 gets the content "梦见蛇的解说。\n蛇在梦里出现。"; every
  // fixture title begins with 梦见.
  return {category, name, keywords, name + "的解说。\n" + name.substr(6) + "在梦里出现。"};
}

}  // namespace

std::vector<DreamEntry> FixtureDreams() {
  // The listing order here does not matter, since DreamBook sorts the entries by pinyin.
  return {
      Dream("动物", "梦见蛇", "蛇 大蛇 毒蛇"),
      Dream("动物", "梦见被蛇追", "被追 蛇 追赶"),
      Dream("动物", "梦见猫", "猫 小猫 猫咪"),
      Dream("动物", "梦见狗", "狗 小狗"),
      Dream("物品", "梦见钥匙", "钥匙 锁 开门"),
      Dream("物品", "梦见鞋", "鞋 鞋子 丢鞋"),
      Dream("人物", "梦见掉牙", "掉牙 牙齿 门牙"),
      Dream("活动", "梦见考试", "考试 考场 答题"),
      Dream("自然", "梦见水", "水 清水 河水"),
      Dream("自然", "梦见洪水", "洪水 大水 水灾"),
      Dream("自然", "梦见下雨", "下雨 雨水 淋雨"),
      Dream("生活", "梦见KTV", "唱歌 KTV 麦克风"),
      Dream("植物", "梦见西瓜", "西瓜 瓜"),
      Dream("植物", "梦见鲜花", "鲜花 花 花朵"),
  };
}

std::string FixtureDreamSql() {
  std::string sql = ShippedTableSql();
  for (const DreamEntry& dream : FixtureDreams()) {
    sql += "insert into dreambook(category,title,keywords,content) values(" + Quoted(dream.category) + "," +
           Quoted(dream.title) + "," + Quoted(dream.keywords) + "," + Quoted(dream.content) + ");\n";
  }
  return sql;
}

void MakeDreamFixture(const std::filesystem::path& directory) {
  MakeDatabase(directory / "dream.dll", FixtureDreamSql());
}

}  // namespace qorvane::testing

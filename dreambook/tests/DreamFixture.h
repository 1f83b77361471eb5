#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "dreambook/DreamEntry.h"

namespace qorvane::testing {

// A small dream book whose order, chapters and keywords the tests can spell
// out (the shipped book changes with its content):
//   动物 梦见蛇, 梦见被蛇追, 梦见猫, 梦见狗      物品 梦见钥匙, 梦见鞋
//   人物 梦见掉牙 (keywords 掉牙 牙齿 门牙)    活动 梦见考试
//   自然 梦见水, 梦见洪水, 梦见下雨 (雨水)     生活 梦见KTV
//   植物 梦见西瓜, 梦见鲜花
// Each content is "<title>的解说。" and a line of its own.
std::vector<DreamEntry> FixtureDreams();

// SQL that makes the dreambook table from its shipped source
// (content/data/dream/10-dreambook-table.sql) and fills it with FixtureDreams().
std::string FixtureDreamSql();

// The fixture as dream.dll in `directory`.
void MakeDreamFixture(const std::filesystem::path& directory);

}  // namespace qorvane::testing

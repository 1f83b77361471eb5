#pragma once
#include <filesystem>

namespace qorvane::testing {

// Adds the three pairing tables to BrelmFile.dll in `directory` (made if it
// is not there), created by the shipped content/data/BrelmFile/
// 10-pairing-tables.sql, with a few rows whose texts a test can write out:
// - pair_sign: 白羊座-天秤座 "对镜相望"; the partners of 白羊座 and of 双鱼座
//   that the affinity section names, titled by their two names ("白羊狮子",
//   "巨蟹双鱼" …), and 白羊座-水瓶座 "白羊水瓶", a partner it must not name;
// - pair_animal: 鼠-牛 "子丑相合", 鼠-马 "子午相冲", 蛇-猴 "巳申合刑";
// - pair_blood: A-O "  性情互补 " (blanks around it), O-AB "各有天地".
// Each reading is "<first>与<second>的解析。", e.g. "白羊座与天秤座的解析。".
void MakePairFixture(const std::filesystem::path& directory);

}  // namespace qorvane::testing

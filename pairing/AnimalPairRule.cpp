#include "pairing/AnimalPairRule.h"

#include <algorithm>
#include <array>

namespace qorvane {

namespace {

// The earthly branches, one per animal, in the order of kAnimalNames.
constexpr std::array<std::string_view, 12> kBranches = {"子", "丑", "寅", "卯", "辰", "巳",
                                                        "午", "未", "申", "酉", "戌", "亥"};

// The traditional relations between the branches, written as they are
// recited. Two animals stand in a relation when one group holds both their
// branches: the pairs of 六冲, 六害 and 六合, any two of a 三合 triad, and any
// two of a 相刑 group.
constexpr std::string_view kClashes[] = {"子午", "丑未", "寅申", "卯酉", "辰戌", "巳亥"};      // 六冲
constexpr std::string_view kHarms[] = {"子未", "丑午", "寅巳", "卯辰", "申亥", "酉戌"};        // 六害
constexpr std::string_view kHarmonies[] = {"子丑", "寅亥", "卯戌", "辰酉", "巳申", "午未"};    // 六合
constexpr std::string_view kTriads[] = {"申子辰", "亥卯未", "寅午戌", "巳酉丑"};               // 三合
constexpr std::string_view kPunishments[] = {"子卯", "寅巳申", "丑戌未"};                      // 相刑

template <std::size_t N>
bool InOneGroup(const std::string_view (&groups)[N], std::size_t first, std::size_t second) {
  // Every branch is one three-byte character, so a search finds whole ones.
  return std::ranges::any_of(groups, [&](std::string_view group) {
    return group.find(kBranches[first]) != std::string_view::npos &&
           group.find(kBranches[second]) != std::string_view::npos;
  });
}

// A relation that wins over a punishment keeps it in brackets: "六冲（冲中带刑）".
std::string WithPunishment(std::string_view relation, std::string_view character, bool punished) {
  std::string text(relation);
  if (punished) {
    text += "（";
    text += character;
    text += "中带刑）";
  }
  return text;
}

}  // namespace

// Precedence, first match wins:
//   1. 六冲 or 六害: 下等. A clash or a harm outweighs everything else, so
//      寅申 and 丑未 (冲 and 刑) and 寅巳 (害 and 刑) are 下等.
//   2. 六合 or 三合: 上等. 巳申 is both 六合 and 相刑; the 六合 binds the pair
//      and the punishment only colours it ("合中带刑"), so it stays 上等.
//   3. 相刑: 中下 (子卯, 丑戌, 戌未).
//   4. None of them: 中等, shown as "平和"; the same animal twice is 中等 as
//      well, shown as "同肖" (self-punishment, 自刑, is not counted).
AnimalPairRating RateAnimalPair(std::size_t first, std::size_t second) {
  if (first == second) return {"同肖", "中等"};
  const bool punished = InOneGroup(kPunishments, first, second);
  if (InOneGroup(kClashes, first, second)) return {WithPunishment("六冲", "冲", punished), "下等"};
  if (InOneGroup(kHarms, first, second)) return {WithPunishment("六害", "害", punished), "下等"};
  if (InOneGroup(kHarmonies, first, second)) return {WithPunishment("六合", "合", punished), "上等"};
  if (InOneGroup(kTriads, first, second)) return {"三合", "上等"};
  if (punished) return {"相刑", "中下"};
  return {"平和", "中等"};
}

}  // namespace qorvane

#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace qorvane {

// The traditional verdict on two animals and the relation it follows from.
struct AnimalPairRating {
  // "六合", "三合", "六冲", "六害", "相刑", "平和" (none of them) or "同肖"
  // (the same animal twice); where a punishment meets another relation, the
  // winner with the punishment in brackets: "六合（合中带刑）".
  std::string relation;
  // "上等", "中等", "中下" or "下等".
  std::string_view verdict;

  bool operator==(const AnimalPairRating&) const = default;
};

// The rating of two animals (indices of kAnimalNames), the same for either
// order; the rules and their precedence are in AnimalPairRule.cpp.
AnimalPairRating RateAnimalPair(std::size_t first, std::size_t second);

}  // namespace qorvane

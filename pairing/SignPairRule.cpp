#include "pairing/SignPairRule.h"

#include <algorithm>
#include <array>

#include "signs/SignNames.h"

namespace qorvane {

namespace {

// Stars by the distance of two signs on the circle, that is by the classical
// aspect between them (30 degrees a step):
//   0 the same sign            4   like knows like
//   1 semi-sextile (30°)       3   neighbours, different in temper
//   2 sextile (60°)            4   friendly elements (fire-air, earth-water)
//   3 square (90°)             2   the hard aspect: friction to work through
//   4 trine (120°)             5   the same element, the easiest bond
//   5 quincunx (150°)          3   little in common, much to learn
//   6 opposition (180°)        3   opposites that attract and pull apart
constexpr std::array<int, 7> kStarsByDistance = {4, 3, 4, 2, 5, 3, 3};

}  // namespace

std::optional<std::size_t> SignIndex(std::string_view name) {
  const auto found = std::ranges::find(kSignNames, name);
  if (found == kSignNames.end()) return std::nullopt;
  return static_cast<std::size_t>(found - kSignNames.begin());
}

int SignDistance(std::size_t first, std::size_t second) {
  const int steps = static_cast<int>((first % 12 + 12 - second % 12) % 12);
  return std::min(steps, 12 - steps);
}

int SignPairStars(std::size_t first, std::size_t second) {
  return kStarsByDistance[static_cast<std::size_t>(SignDistance(first, second))];
}

}  // namespace qorvane

#include "pairing/BloodPairRule.h"

#include <algorithm>

namespace qorvane {

namespace {

// Our own table for entertainment, after the popular blood-type temperament
// lore (A careful, B free, O steady, AB both at once); no science stands
// behind it. Symmetric: row and column are the two types in kBloodTypes order.
//                                              A  B  O  AB
constexpr std::array<std::array<int, 4>, 4> kStars = {{{4, 2, 5, 3},    // A
                                                       {2, 3, 4, 5},    // B
                                                       {5, 4, 4, 3},    // O
                                                       {3, 5, 3, 3}}};  // AB

}  // namespace

std::optional<std::size_t> BloodTypeIndex(std::string_view name) {
  const auto found = std::ranges::find(kBloodTypes, name);
  if (found == kBloodTypes.end()) return std::nullopt;
  return static_cast<std::size_t>(found - kBloodTypes.begin());
}

int BloodPairStars(std::size_t first, std::size_t second) { return kStars[first][second]; }

}  // namespace qorvane

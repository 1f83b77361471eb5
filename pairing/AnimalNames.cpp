/*
 * Finds the place of a name in kAnimalNames by comparing whole strings, so any other text gives
 * nothing.
 */
#include "pairing/AnimalNames.h"

#include <algorithm>

namespace qorvane {

std::optional<std::size_t> AnimalIndex(std::string_view name) {
  const auto found = std::ranges::find(kAnimalNames, name);
  if (found == kAnimalNames.end()) return std::nullopt;
  return static_cast<std::size_t>(found - kAnimalNames.begin());
}

}  // namespace qorvane

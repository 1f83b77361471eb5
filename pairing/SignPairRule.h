#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

namespace qorvane {

// The place of a sign name in kSignNames (白羊座 0 … 双鱼座 11), or nothing
// for any other text. Names are compared byte for byte.
std::optional<std::size_t> SignIndex(std::string_view name);

// How many signs apart two signs stand on the zodiac circle, the shorter way
// round: 0 (the same sign) to 6 (opposite signs).
int SignDistance(std::size_t first, std::size_t second);

// The rating of two signs, 1-5 stars, by the classical aspect between them
// (SignPairRule.cpp); the same for either order.
int SignPairStars(std::size_t first, std::size_t second);

}  // namespace qorvane

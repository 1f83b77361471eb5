#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace qorvane {

// The four blood types as the content database writes them, in this order.
inline constexpr std::array<std::string_view, 4> kBloodTypes = {"A", "B", "O", "AB"};

// The place of a blood type in kBloodTypes ("A", "B", "O", "AB"), or nothing.
std::optional<std::size_t> BloodTypeIndex(std::string_view name);

// The rating of two blood types, 1-5 stars, from the table in
// BloodPairRule.cpp; the same for either order.
int BloodPairStars(std::size_t first, std::size_t second);

}  // namespace qorvane

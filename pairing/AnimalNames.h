#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace qorvane {

// The twelve animals as the pairing windows and the content database write
// them, one character each, in the order of the earthly branches: 鼠 is 子,
// 牛 丑 … 猪 亥. The index is the index of ZodiacAnimals ("子鼠" … "亥猪").
inline constexpr std::array<std::string_view, 12> kAnimalNames = {
    "鼠", "牛", "虎", "兔", "龙", "蛇", "马", "羊", "猴", "鸡", "狗", "猪"};

// The place of an animal name in kAnimalNames, or nothing for any other text.
std::optional<std::size_t> AnimalIndex(std::string_view name);

}  // namespace qorvane

#pragma once
#include <array>
#include <string_view>

namespace qorvane {

// The chapters of the dream book, in the order the book shows them: people,
// animals, plants, things, doings, daily life, nature, buildings, gods and
// ghosts, and the rest.
inline constexpr std::array<std::string_view, 10> kDreamCategories = {
    "人物", "动物", "植物", "物品", "活动", "生活", "自然", "建筑", "鬼神", "其他"};

}  // namespace qorvane

#pragma once
#include <array>
#include <string_view>

namespace qorvane {

// The names of the days of the week, Sunday first, so that
// std::chrono::weekday::c_encoding() indexes them: "星期日" … "星期六".
extern const std::array<std::string_view, 7> WeekdayNames;

}  // namespace qorvane

#pragma once
#include <optional>
#include <string_view>

namespace qorvane {

// The sign (one of kSignNames) that a name as people write it stands for:
// the sign's own name (射手座), the name without 座 (射手), an older name of
// the same sign (人马座, 人马) or the English name in any case (Sagittarius,
// SAGITTARIUS); full-width letters count as ASCII ones and blanks around the
// name are ignored. Nothing for any other text.
std::optional<std::string_view> ReadWrittenSignName(std::string_view text);

}  // namespace qorvane

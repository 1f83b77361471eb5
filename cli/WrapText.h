#pragma once
#include <string>
#include <string_view>

namespace qorvane::cli {

// `text` folded into lines of at most `width` terminal columns, the first
// line starting with `first` and the others with `indent`; each line ends in
// "\n". Lines break at blanks and between Chinese characters, never before a
// closing mark (，。；：）and the like) or after an opening one (（“), so
// that English and Chinese help both fold; a word longer than a line stays
// whole.
std::string WrapToColumns(std::string_view text, std::string_view first, std::string_view indent, int width);

}  // namespace qorvane::cli

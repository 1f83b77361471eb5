#pragma once
#include <string>
#include <string_view>

namespace qorvane {

// UTF-8 text with the full-width forms of ASCII (U+FF01..U+FF5E, which a
// Chinese input method types for digits, letters and signs) and the
// ideographic space U+3000 replaced by their ASCII characters; everything
// else, malformed bytes included, unchanged.
std::string FoldFullWidthAscii(std::string_view utf8);

}  // namespace qorvane

#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "netname/PinyinOptions.h"

namespace qorvane {

// Where UTF-8 input stops being UTF-8: the offset of the first byte that
// does not start or continue a well-formed sequence (overlong forms,
// surrogates and code points above U+10FFFF are not well-formed).
struct InvalidUtf8 {
  std::size_t offset;

  bool operator==(const InvalidUtf8&) const = default;
};

// GbkToPinyin for UTF-8 text, without a conversion to GBK: each character
// that GBK holds is looked up through the Unicode view of the converter's
// tables (PinyinUnicodeIndex.h) and converts exactly as its GBK code does. A
// character that GBK does not hold (an emoji, most other scripts) has no
// reading: it is kept as it is, or becomes "?" under PinyinMarkUnmapped. The
// cut never splits such a character: it ends before one that would not fit.
// Text that is not well-formed UTF-8 gives its first bad offset instead,
// also when it lies behind the cut.
std::variant<std::string, InvalidUtf8> Utf8ToPinyin(std::string_view utf8, const PinyinOptions& options);

}  // namespace qorvane

#pragma once
#include <cstdint>
#include <limits>

namespace qorvane {

// Flag bits of the conversion; they combine. A negative flag word converts
// nothing.
inline constexpr std::int32_t PinyinWhole = 1;         // whole syllables, not initials
inline constexpr std::int32_t PinyinMarkUnmapped = 2;  // "?" for a character without a conversion
inline constexpr std::int32_t PinyinAllBytes = 4;      // keep punctuation and other single bytes

// A conversion as a filter asks for it: the three flags, the cut, and one
// choice that the flag word cannot express.
struct PinyinOptions {
  std::int32_t flags = 0;
  // The result is cut to its first maxLength bytes; none when 0 or less.
  std::int32_t maxLength = std::numeric_limits<std::int32_t>::max();
  // With PinyinMarkUnmapped and without PinyinAllBytes, a full-width
  // punctuation mark or blank (the row 0xA3 apart from its letters and
  // digits) gives "?" like any other character without a conversion. The
  // flags alone drop it silently, which the net-name reading relies on.
  bool markFullWidthPunctuation = false;
};

}  // namespace qorvane

#pragma once
#include <string>
#include <string_view>

namespace qorvane {

// Text as people type it today. A Chinese input method in its full-width
// mode types "１２３４５" for 12345, "ＴＯＭ" for TOM and "　" (U+3000) for a
// space; a paste brings no-break and other Unicode spaces along. The readings
// take such text as what it means. All texts here are UTF-8; bytes that are
// not valid UTF-8 are kept as they are, for the reading to refuse.

// A blank that may surround typed text: U+0000..U+0020, and U+0085, U+00A0,
// U+1680, U+2000..U+200A, U+2028, U+2029, U+202F, U+205F and U+3000 (the
// White_Space characters of Unicode beyond ASCII), and the invisible U+200B
// and U+FEFF that pastes carry.
bool IsTypedBlank(char32_t c);

// `text` without the blanks (IsTypedBlank) at both ends.
std::string_view TrimTypedBlanks(std::string_view text);

// A digit as the number edits take it: "0".."9" or its full-width form
// U+FF10..U+FF19.
bool IsTypedDigit(char32_t c);

// A typed number as the number readings read it: the blanks around it
// removed (TrimTypedBlanks), full-width digits and the full-width plus and
// minus signs (U+FF0B, U+FF0D) made ASCII. Nothing else changes, so a text
// that is no number stays one.
std::string TypedNumber(std::string_view typed);

// A typed net name as the net-name reading reads it: the blanks around it
// removed, full-width Latin letters (U+FF21..U+FF3A, U+FF41..U+FF5A) and
// digits made ASCII, each in its own case.
std::string TypedName(std::string_view typed);

// A typed date or name of a sign as the command line reads it: the blanks
// around it removed and every full-width form of ASCII (U+FF01..U+FF5E:
// digits, letters, signs) made ASCII.
std::string TypedAscii(std::string_view typed);

}  // namespace qorvane

#include "text/TypedText.h"

#include <optional>

#include "text/Ascii.h"

namespace qorvane {

namespace {

// The blanks beyond ASCII that surround typed text.
bool IsWideBlank(char32_t c) {
  return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200B) || c == 0x2028 || c == 0x2029 ||
         c == 0x202F || c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The code point of the whole UTF-8 sequence `bytes`, or nothing when it is
// not one well-formed sequence of two or three bytes (every blank beyond
// ASCII is one).
std::optional<char32_t> DecodeSequence(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  char32_t c = 0;
  if (bytes.size() == 2 && (lead & 0xE0) == 0xC0) {
    c = lead & 0x1F;
  } else if (bytes.size() == 3 && (lead & 0xF0) == 0xE0) {
    c = lead & 0x0F;
  } else {
    return std::nullopt;
  }
  for (char b : bytes.substr(1)) {
    if (!IsContinuation(b)) return std::nullopt;
    c = (c << 6) | (static_cast<unsigned char>(b) & 0x3F);
  }
  return c;
}

// The length of the blank that `text` starts with (atStart) or ends with, 0
// when there is none.
std::size_t BlankAt(std::string_view text, bool atStart) {
  if (text.empty()) return 0;
  if (static_cast<unsigned char>(atStart ? text.front() : text.back()) <= 32) return 1;
  for (std::size_t length : {2u, 3u}) {
    if (text.size() < length) break;
    const std::optional<char32_t> c =
        DecodeSequence(atStart ? text.substr(0, length) : text.substr(text.size() - length));
    if (c && IsWideBlank(*c)) return length;
  }
  return 0;
}

// The full-width forms U+FF01..U+FF5E are ASCII 0x21..0x7E moved up by
// 0xFEE0; in UTF-8 they are EF BC 81..BF (U+FF01..U+FF3F) and EF BD 80..9E
// (U+FF40..U+FF5E).
constexpr unsigned char kFullWidthLead = 0xEF;

// The ASCII character of the full-width form at `text[at]`, or 0.
char FullWidthAsciiAt(std::string_view text, std::size_t at) {
  if (at + 2 >= text.size() || static_cast<unsigned char>(text[at]) != kFullWidthLead) return 0;
  const auto second = static_cast<unsigned char>(text[at + 1]);
  const auto third = static_cast<unsigned char>(text[at + 2]);
  if (third < 0x80 || third > 0xBF) return 0;
  unsigned codePoint = 0;
  if (second == 0xBC && third >= 0x81) {
    codePoint = 0xFF00 + (third - 0x80);
  } else if (second == 0xBD && third <= 0x9E) {
    codePoint = 0xFF40 + (third - 0x80);
  } else {
    return 0;
  }
  return static_cast<char>(codePoint - 0xFEE0);
}

// `text` with each full-width form whose ASCII character `wanted` accepts
// replaced by that character.
template <class Wanted>
std::string FoldFullWidth(std::string_view text, Wanted wanted) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const char ascii = FullWidthAsciiAt(text, i);
    if (ascii != 0 && wanted(ascii)) {
      out += ascii;
      i += 3;
    } else {
      out += text[i];
      ++i;
    }
  }
  return out;
}

}  // namespace

std::string_view TrimTypedBlanks(std::string_view text) {
  while (const std::size_t n = BlankAt(text, true)) text.remove_prefix(n);
  while (const std::size_t n = BlankAt(text, false)) text.remove_suffix(n);
  return text;
}

bool IsTypedBlank(char32_t c) { return c <= 32 || IsWideBlank(c); }

bool IsTypedDigit(char32_t c) { return (c >= U'0' && c <= U'9') || (c >= U'\uFF10' && c <= U'\uFF19'); }

std::string TypedNumber(std::string_view typed) {
  return FoldFullWidth(TrimTypedBlanks(typed), [](char c) { return IsAsciiDigit(c) || c == '+' || c == '-'; });
}

std::string TypedName(std::string_view typed) {
  return FoldFullWidth(TrimTypedBlanks(typed), [](char c) { return IsAsciiDigit(c) || IsAsciiLetter(c); });
}

std::string TypedAscii(std::string_view typed) {
  return FoldFullWidth(TrimTypedBlanks(typed), [](char) { return true; });
}

}  // namespace qorvane

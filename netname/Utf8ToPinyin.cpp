#include "netname/Utf8ToPinyin.h"

#include <algorithm>

#include "netname/PinyinPieces.h"
#include "netname/PinyinUnicodeIndex.h"

namespace qorvane {

namespace {

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The length of the well-formed sequence of two to four bytes at `i`, with
// its code point in `codePoint`; 0 when the bytes there are not one.
std::size_t DecodeSequence(std::string_view text, std::size_t i, char32_t& codePoint) {
  const auto b = static_cast<unsigned char>(text[i]);
  std::size_t length;
  char32_t value;
  if (b >= 0xC2 && b <= 0xDF) {
    length = 2;
    value = b & 0x1F;
  } else if (b >= 0xE0 && b <= 0xEF) {
    length = 3;
    value = b & 0x0F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    length = 4;
    value = b & 0x07;
  } else {
    return 0;
  }
  if (text.size() - i < length) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const auto c = static_cast<unsigned char>(text[i + k]);
    if (!IsContinuation(c)) return 0;
    value = (value << 6) | (c & 0x3F);
  }
  const bool wellFormed = length == 2 || (length == 3 && value >= 0x800 && (value < 0xD800 || value > 0xDFFF)) ||
                          (length == 4 && value >= 0x10000 && value <= 0x10FFFF);
  if (!wellFormed) return 0;
  codePoint = value;
  return length;
}

// The offset of the first byte from `i` on that is not well-formed UTF-8, or
// npos.
std::size_t FirstInvalidFrom(std::string_view text, std::size_t i) {
  while (i < text.size()) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    char32_t ignored;
    const std::size_t length = DecodeSequence(text, i, ignored);
    if (length == 0) return i;
    i += length;
  }
  return std::string_view::npos;
}

// After a cut, the result may end inside a character kept as UTF-8 (every
// other piece is ASCII): that character goes.
void DropPartialCharacter(std::string& out) {
  std::size_t start = out.size();
  while (start > 0 && IsContinuation(static_cast<unsigned char>(out[start - 1]))) --start;
  if (start == 0) return;
  const auto lead = static_cast<unsigned char>(out[start - 1]);
  if (lead < 0xC0) return;
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  if (out.size() - (start - 1) < length) out.resize(start - 1);
}

}  // namespace

std::variant<std::string, InvalidUtf8> Utf8ToPinyin(std::string_view text, const PinyinOptions& options) {
  using namespace pinyin_pieces;
  std::string out;
  const std::int32_t flags = options.flags;
  std::size_t i = 0;
  if (flags >= 0 && options.maxLength > 0) {
    const auto limit = static_cast<std::size_t>(options.maxLength);
    // A whole syllable is at most twice as long as the three bytes of its
    // character; every other piece is no longer than its character.
    out.reserve(std::min(limit, (flags & PinyinWhole) ? 2 * text.size() : text.size()) + 8);
    while (i < text.size() && out.size() < limit) {
      const auto b = static_cast<unsigned char>(text[i]);
      if (b < 0x80) {
        AppendSingleByte(out, b, flags);
        ++i;
        continue;
      }
      char32_t codePoint = 0;
      const std::size_t length = DecodeSequence(text, i, codePoint);
      if (length == 0) return InvalidUtf8{i};
      const std::uint16_t code = GbkCodeOfCodePoint(codePoint);
      if (code != 0) {
        AppendDoubleByte(out, static_cast<unsigned char>(code >> 8), static_cast<unsigned char>(code & 0xFF),
                         options);
      } else if (flags & PinyinMarkUnmapped) {
        out.push_back('?');
      } else {
        out.append(text.substr(i, length));
      }
      i += length;
    }
    if (out.size() > limit) {
      out.resize(limit);
      DropPartialCharacter(out);
    }
  }
  // What the cut left unread must be UTF-8 too.
  if (const std::size_t bad = FirstInvalidFrom(text, i); bad != std::string_view::npos) return InvalidUtf8{bad};
  return out;
}

}  // namespace qorvane

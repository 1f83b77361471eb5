#include "netname/Utf8ToPinyin.h"

#include <algorithm>
#include <cstdint>

#include "netname/PinyinPieces.h"
#include "netname/PinyinUnicodeIndex.h"

namespace qorvane {

namespace {

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The length of the well-formed sequence of two to four bytes at `i`, with
// its code point in `codePoint`; 0 when the bytes there are not one. The
// three bytes of a Chinese character take the first branch.
std::size_t DecodeSequence(std::string_view text, std::size_t i, char32_t& codePoint) {
  const auto b = static_cast<unsigned char>(text[i]);
  const std::size_t left = text.size() - i;
  if ((b & 0xF0) == 0xE0) {
    if (left < 3) return 0;
    // A continuation byte 10xxxxxx is below 0x40 once its top bit is
    // flipped, and then holds its six bits: one test for both bytes.
    const unsigned x1 = static_cast<unsigned char>(text[i + 1]) ^ 0x80u;
    const unsigned x2 = static_cast<unsigned char>(text[i + 2]) ^ 0x80u;
    if ((x1 | x2) >= 0x40) return 0;
    const char32_t value = (char32_t{b & 0x0Fu} << 12) | (x1 << 6) | x2;
    // Only E0 can start an overlong form and only ED a surrogate; Chinese
    // characters start with E3 to E9.
    if (b - 0xE1u >= 0x0Cu && ((b == 0xE0 && value < 0x800) || (b == 0xED && value >= 0xD800))) return 0;
    codePoint = value;
    return 3;
  }
  if (b >= 0xC2 && b <= 0xDF) {
    if (left < 2) return 0;
    const auto b1 = static_cast<unsigned char>(text[i + 1]);
    if (!IsContinuation(b1)) return 0;
    codePoint = (char32_t{b & 0x1Fu} << 6) | (b1 & 0x3Fu);
    return 2;
  }
  if (b >= 0xF0 && b <= 0xF4) {
    if (left < 4) return 0;
    char32_t value = b & 0x07u;
    for (std::size_t k = 1; k < 4; ++k) {
      const auto c = static_cast<unsigned char>(text[i + k]);
      if (!IsContinuation(c)) return 0;
      value = (value << 6) | (c & 0x3Fu);
    }
    if (value < 0x10000 || value > 0x10FFFF) return 0;
    codePoint = value;
    return 4;
  }
  return 0;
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
    PinyinWriter writer(out, std::min(limit, (flags & PinyinWhole) ? 2 * text.size() : text.size()));
    while (i < text.size() && writer.written() < limit) {
      const auto b = static_cast<unsigned char>(text[i]);
      if (b < 0x80) {
        AppendSingleByte(writer, b, flags);
        ++i;
        continue;
      }
      // The usual case first: a unified ideograph with a reading, three bytes
      // E4 to E9 xx xx.
      if (b >= 0xE4 && b <= 0xE9 && text.size() - i >= 3) {
        const unsigned x1 = static_cast<unsigned char>(text[i + 1]) ^ 0x80u;
        const unsigned x2 = static_cast<unsigned char>(text[i + 2]) ^ 0x80u;
        const char32_t unified = ((char32_t{b & 0x0Fu} << 12) | (x1 << 6) | x2) - 0x4E00;
        if ((x1 | x2) < 0x40 && unified < 0xA000 - 0x4E00) {
          const std::uint16_t number = PinyinUnicodeEntries[kPinyinUnicodeUnifiedPage * 256 + unified];
          if (number - 1u < std::uint16_t{kPinyinSyllableCount}) {
            AppendKnownSyllable(writer, number, flags);
            i += 3;
            continue;
          }
        }
      }
      char32_t codePoint = 0;
      const std::size_t length = DecodeSequence(text, i, codePoint);
      if (length == 0) return InvalidUtf8{i};
      const std::uint16_t entry = PinyinUnicodeEntry(codePoint);
      if (entry != 0 && entry < kFirstGbkCode) {
        AppendSyllableNumber(writer, entry, flags);  // a Chinese character: the usual case
      } else if (entry != 0) {
        AppendDoubleByte(writer, static_cast<unsigned char>(entry >> 8), static_cast<unsigned char>(entry & 0xFF),
                         options);
      } else if (flags & PinyinMarkUnmapped) {
        writer.Put('?');
      } else {
        writer.Put(text.substr(i, length));
      }
      i += length;
    }
    const bool cut = writer.written() > limit;
    writer.Finish(limit);
    if (cut) DropPartialCharacter(out);
  }
  // What the cut left unread must be UTF-8 too.
  if (const std::size_t bad = FirstInvalidFrom(text, i); bad != std::string_view::npos) return InvalidUtf8{bad};
  return out;
}

}  // namespace qorvane

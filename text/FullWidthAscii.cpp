/*
 * Copies UTF-8 text byte by byte, turning each three-byte full-width ASCII form and U+3000 into
 * one ASCII byte, so the result is never longer than the input.
 */
#include "text/FullWidthAscii.h"

namespace qorvane {

std::string FoldFullWidthAscii(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b0 = static_cast<unsigned char>(utf8[i]);
    if ((b0 == 0xEF || b0 == 0xE3) && utf8.size() - i >= 3) {
      const auto b1 = static_cast<unsigned char>(utf8[i + 1]);
      const auto b2 = static_cast<unsigned char>(utf8[i + 2]);
      // U+FF01..U+FF3F are EF BC 81..BF, U+FF40..U+FF5E are EF BD 80..9E.
      if (b0 == 0xEF && b1 == 0xBC && b2 >= 0x81 && b2 <= 0xBF) {
        // Worked: U+FF21 Ａ is EF BC A1, and 0xA1 - 0x81 + 0x21 = 0x41, which is 'A'.
        out.push_back(static_cast<char>(b2 - 0x81 + 0x21));
        i += 3;
        continue;
      }
      if (b0 == 0xEF && b1 == 0xBD && b2 >= 0x80 && b2 <= 0x9E) {
        out.push_back(static_cast<char>(b2 - 0x80 + 0x60));
        i += 3;
        continue;
      }
      if (b0 == 0xE3 && b1 == 0x80 && b2 == 0x80) {  // U+3000
        out.push_back(' ');
        i += 3;
        continue;
      }
    }
    // Any other byte, malformed ones included, is copied unchanged.
    out.push_back(utf8[i]);
    ++i;
  }
  return out;
}

}  // namespace qorvane

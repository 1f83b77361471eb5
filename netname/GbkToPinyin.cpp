#include "netname/GbkToPinyin.h"

#include <algorithm>
#include <cstring>

#include "netname/PinyinPieces.h"

namespace qorvane {

std::string GbkToPinyin(std::string_view text, std::int32_t flags, std::int32_t maxLength) {
  return GbkToPinyin(text, PinyinOptions{flags, maxLength, false});
}

std::string GbkToPinyin(std::string_view text, const PinyinOptions& options) {
  using namespace pinyin_pieces;
  std::string out;
  const std::int32_t flags = options.flags;
  if (flags < 0 || options.maxLength <= 0) return out;
  const auto limit = static_cast<std::size_t>(options.maxLength);
  // A whole syllable is at most three times as long as its two bytes; every
  // other piece is no longer than its character.
  PinyinWriter writer(out, std::min(limit, (flags & PinyinWhole) ? 3 * text.size() : text.size()));
  std::size_t i = 0;
  // Converting stops once the result reaches the cut: what would follow is cut
  // away, so the result is that of converting the whole text.
  while (i < text.size() && writer.written() < limit) {
    const auto b = static_cast<unsigned char>(text[i]);
    // A lead byte only counts as one when a trail byte of 0x40 or more
    // follows it; otherwise it is a character of its own, and so is the
    // byte after it.
    const bool doubleByte =
        b >= 0x81 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x40;
    if (doubleByte) {
      AppendDoubleByte(writer, b, static_cast<unsigned char>(text[i + 1]), options);
      i += 2;
      continue;
    }
    AppendSingleByte(writer, b, flags);
    ++i;
  }
  // The cut may fall inside a syllable.
  writer.Finish(limit);
  return out;
}

std::unique_ptr<char[]> GbkToPinyinBuffer(const char* text, std::int32_t flags, std::int32_t maxLength) {
  const std::string result =
      GbkToPinyin(text ? std::string_view(text, std::strlen(text)) : std::string_view(), flags, maxLength);
  auto buffer = std::make_unique<char[]>(result.size() + 1);
  std::memcpy(buffer.get(), result.data(), result.size());
  buffer[result.size()] = '\0';
  return buffer;
}

}  // namespace qorvane

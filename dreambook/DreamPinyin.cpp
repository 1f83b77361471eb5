#include "dreambook/DreamPinyin.h"

#include <limits>

#include "netname/GbkToPinyin.h"
#include "text/Ascii.h"
#include "text/GbkCodec.h"

namespace qorvane {

namespace {

std::int32_t WholeLength(std::string_view text) {
  // Every byte gives at most one initial; a syllable has at most six letters.
  constexpr std::size_t kLimit = std::numeric_limits<std::int32_t>::max() / 8;
  return static_cast<std::int32_t>(text.size() < kLimit ? text.size() * 6 : kLimit * 6);
}

bool IsDoubleByte(std::string_view gbk, std::size_t at) {
  return static_cast<unsigned char>(gbk[at]) >= 0x81 && at + 1 < gbk.size() &&
         static_cast<unsigned char>(gbk[at + 1]) >= 0x40;
}

}  // namespace

std::string PinyinInitials(std::string_view utf8) {
  const std::string gbk = Utf8ToGbkReplacing(utf8);
  return GbkToPinyin(gbk, 0, WholeLength(gbk));
}

std::string PinyinSortKey(std::string_view utf8) {
  const std::string gbk = Utf8ToGbkReplacing(utf8);
  std::string key;
  key.reserve(gbk.size() * 4);
  for (std::size_t at = 0; at < gbk.size();) {
    if (IsDoubleByte(gbk, at)) {
      const std::string syllable = GbkToPinyin(gbk.substr(at, 2), PinyinWhole, 6);
      // '~' sorts after every letter: characters without a reading go last.
      key += syllable.empty() ? std::string("~") : syllable;
      key += ' ';
      at += 2;
      continue;
    }
    if (IsAsciiDigit(gbk[at]) || IsAsciiLetter(gbk[at])) {
      key += AsciiUpper(gbk[at]);
      key += ' ';
    }
    ++at;
  }
  return key;
}

}  // namespace qorvane

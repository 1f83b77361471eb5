// Utf8ToPinyin over any bytes, with the flags, the marking of full-width
// punctuation and the length limit taken from the first eight bytes of the
// input; checked against the UTF-8 validator of text/, against GbkToPinyin
// of the same text in GBK, and against its own uncut result.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <variant>

#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"
#include "netname/GbkToPinyin.h"
#include "netname/Utf8ToPinyin.h"
#include "text/GbkCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qorvane;
  const std::int32_t word = TakeInt32(data, size);
  // Small flag words and limits are the interesting ones; keep them likely.
  const PinyinOptions options{word % 8, TakeInt32(data, size) % 64, (word & 0x100) != 0};
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const auto outcome = Utf8ToPinyin(text, options);
  // Text is refused exactly when it is not UTF-8, at a byte inside it.
  FUZZ_CHECK(std::holds_alternative<InvalidUtf8>(outcome) == !IsValidUtf8(text));
  if (const auto* bad = std::get_if<InvalidUtf8>(&outcome)) {
    FUZZ_CHECK(bad->offset < text.size());
    FUZZ_CHECK(IsValidUtf8(text.substr(0, bad->offset)));
    return 0;
  }
  const std::string& result = std::get<std::string>(outcome);
  if (options.flags < 0 || options.maxLength <= 0) {
    FUZZ_CHECK(result.empty());
    return 0;
  }
  // The cut keeps at most maxLength bytes, never half a character, and
  // takes them from the front of the uncut result.
  const auto limit = static_cast<std::size_t>(options.maxLength);
  FUZZ_CHECK(result.size() <= limit);
  FUZZ_CHECK(IsValidUtf8(result));
  PinyinOptions uncut = options;
  uncut.maxLength = std::numeric_limits<std::int32_t>::max();
  const std::string whole = std::get<std::string>(Utf8ToPinyin(text, uncut));
  FUZZ_CHECK(whole.starts_with(result));
  FUZZ_CHECK(result.size() == whole.size() || result.size() + 4 > limit);
  // Text that GBK holds converts as its GBK bytes do.
  std::string gbk;
  try {
    gbk = Utf8ToGbk(text);
  } catch (const EncodingError&) {
    return 0;
  }
  FUZZ_CHECK(whole == GbkToPinyin(gbk, uncut));
  return 0;
}

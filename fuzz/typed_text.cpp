// TypedNumber and TypedName over any bytes: they only take blanks off the
// ends and turn full-width forms into single ASCII bytes, so the result is
// never longer, has no blank left at either end, reads the same when read
// again, and stays UTF-8 when the text was UTF-8.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "text/GbkCodec.h"
#include "text/TypedText.h"

namespace {

void CheckReading(std::string_view typed, const std::string& read, std::string (*again)(std::string_view)) {
  FUZZ_CHECK(read.size() <= typed.size());
  FUZZ_CHECK(qorvane::TrimTypedBlanks(read).size() == read.size());
  FUZZ_CHECK(again(read) == read);
  if (qorvane::IsValidUtf8(typed)) FUZZ_CHECK(qorvane::IsValidUtf8(read));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view typed(reinterpret_cast<const char*>(data), size);
  CheckReading(typed, qorvane::TypedNumber(typed), qorvane::TypedNumber);
  CheckReading(typed, qorvane::TypedName(typed), qorvane::TypedName);
  return 0;
}

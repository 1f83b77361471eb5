#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

// Takes the first four bytes of a fuzzer's input (fewer when it is shorter)
// as a number that steers the run, such as a flag word or a length limit.
inline std::int32_t TakeInt32(const std::uint8_t*& data, std::size_t& size) {
  std::int32_t value = 0;
  const std::size_t n = size < sizeof value ? size : sizeof value;
  std::memcpy(&value, data, n);
  data += n;
  size -= n;
  return value;
}

/*
 * Checks the shape of a mobile number and derives its table key from the digits starting at the
 * eighth, reduced mod 80.
 */
#include "numbers/PhoneKey.h"

#include <algorithm>

#include "numbers/NumberConversionError.h"
#include "text/Ascii.h"

namespace qorvane {

namespace {

// Index 7 is the eighth character.
constexpr size_t kKeyDigitsStart = 7;  // the eighth character
constexpr size_t kKeyDigitsMax = 4;
constexpr int kKeyModulus = 80;

}  // namespace

bool HasMobilePrefix(std::string_view number) {
  return number.size() >= 2 && number[0] == '1' && number[1] >= '3' && number[1] <= '9';
}

bool GivesPhoneKey(std::string_view number) {
  return number.size() > kKeyDigitsStart && std::ranges::all_of(number, IsAsciiDigit);
}

std::string shoujiinfostr(std::string_view number) {
  if (!GivesPhoneKey(number)) {
    throw NumberConversionError("'" + std::string(number) + "' is not a mobile number");
  }
  int value = 0;
  // At most four digits keep the value at or below 9999. Example: "13812345678" reads "5678", and
  // 5678 % 80 gives "78". The eight-digit "12345678" reads only "8".
  for (char c : number.substr(kKeyDigitsStart, kKeyDigitsMax)) value = value * 10 + (c - '0');
  return std::to_string(value % kKeyModulus);
}

}  // namespace qorvane

#include "numbers/PhoneNumberCheck.h"

#include "numbers/PhoneKey.h"

namespace qorvane {

namespace {

// The edit of the dialog holds eleven characters at most.
constexpr std::size_t kLongestNumber = 11;

}  // namespace

std::string_view PhoneNumberRefusal(std::string_view number) {
  if (number.empty()) return kEnterElevenDigits;
  if (!HasMobilePrefix(number)) return kEnterCorrectNumber;
  if (number.size() > kLongestNumber || !GivesPhoneKey(number)) return kEnterElevenDigits;
  return {};
}

}  // namespace qorvane

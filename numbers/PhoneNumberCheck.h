#pragma once
#include <string_view>

namespace qorvane {

// What the phone reading answers to a number it cannot use.
inline constexpr std::string_view kEnterElevenDigits = "请输入11位手机号码！";
inline constexpr std::string_view kEnterCorrectNumber = "请输入正确的手机号码！";

// The checks that come before a phone number's key, in the reading's order:
// an empty number asks for the 11 digits; a number that does not begin with
// 1 and a digit from 3 to 9 (HasMobilePrefix) is not a mobile number; a
// number longer than the dialog's eleven characters, or one that cannot give
// a key (GivesPhoneKey), asks for the 11 digits again. Returns that message,
// or "" when shoujiinfostr can read the number. `number` is read already
// (TypedNumber): no blanks around it, full-width digits made ASCII.
std::string_view PhoneNumberRefusal(std::string_view number);

}  // namespace qorvane

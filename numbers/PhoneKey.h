#pragma once
#include <string>
#include <string_view>

namespace qorvane {

// Mobile numbers start with 1 and a second digit from 3 to 9: the 13x and 15x
// numbers of old and the 14x, 16x, 17x, 18x and 19x issued since 2008.
// Nothing else about them is checked here.
bool HasMobilePrefix(std::string_view number);

// Whether shoujiinfostr can read the number: eight characters or more (the
// key starts at the eighth), every one an ASCII digit.
bool GivesPhoneKey(std::string_view number);

// The key of a mobile number in the readings table: the characters from the
// eighth on, at most four (the last four digits of an 11-digit number), read
// as a decimal V; the key is V mod 80 written without leading zeros, "0".."79".
// Throws NumberConversionError for a number that GivesPhoneKey refuses, so
// that no key is ever made up.
std::string shoujiinfostr(std::string_view number);

}  // namespace qorvane

/*
 * Each ASCII digit becomes the DigitsToLetters entry at its value; other bytes stay.
 */
#include "netname/DigitsToLetters.h"

#include "text/Ascii.h"

namespace qorvane {

std::string ReplaceDigitsByLetters(std::string text) {
  for (char& c : text) {
    if (IsAsciiDigit(c)) c = DigitsToLetters[static_cast<std::size_t>(c - '0')];
  }
  return text;
}

}  // namespace qorvane

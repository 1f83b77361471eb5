/*
 * Maps a decimal number to one of the numerology entries. ReadInt64 parses the text strictly.
 * FortuneOfNumber takes the truncating remainder by the entry count and gives the fallback text
 * for a negative remainder. NumerologyEntryText joins an entry's verse, verdict and personality
 * type into one "|"-separated text. haomainfostr is the form that throws instead of returning
 * nothing.
 */
#include "numbers/Haomainfostr.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "numbers/NumberConversionError.h"
#include "numbers/NumerologyTable.h"
#include "numbers/PersonalityTypes.h"
#include "text/Ascii.h"

namespace qorvane {

namespace {

// Strict decimal reading: [+-]digits, the whole text, within int64_t.
std::optional<std::int64_t> ReadInt64(std::string_view text) {
  std::string_view digits = text;
  bool negative = false;
  // Only one leading sign is taken off, so "+-5" then fails the digit check.
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  // A lone sign, blanks, empty text and any non-digit are all refused here, before from_chars
  // runs.
  if (digits.empty() || !std::ranges::all_of(digits, IsAsciiDigit)) return std::nullopt;
  // from_chars takes the minus sign itself, so that INT64_MIN still fits.
  std::string signedDigits;
  if (negative) signedDigits += '-';
  signedDigits.append(digits);
  std::int64_t value = 0;
  auto [end, error] =
      std::from_chars(signedDigits.data(), signedDigits.data() + signedDigits.size(), value);
  // Out-of-range values give result_out_of_range, so "99999999999999999999" is refused rather than
  // clamped.
  if (error != std::errc() || end != signedDigits.data() + signedDigits.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string NumerologyEntryText(int index) {
  // Indices outside 0 to count minus 1 throw instead of reading past the table.
  if (index < 0 || index >= kNumerologyEntryCount) {
    throw std::out_of_range("numerology entry " + std::to_string(index));
  }
  const NumerologyEntry& entry = NumerologyTable()[static_cast<size_t>(index)];
  const PersonalityType& type = PersonalityTypeByNumber(entry.personalityType);
  std::string text;
  // The two "|" separate the verse and the verdict from the personality text that follows.
  text.append(entry.verse).append("|").append(entry.verdict).append("|");
  text.append("主人性格类型：[").append(type.label).append("]，其具体表现为：");
  text.append(type.description);
  return text;
}

std::optional<std::string> FortuneOfNumber(std::string_view numberText) {
  const std::optional<std::int64_t> number = ReadInt64(numberText);
  if (!number) return std::nullopt;
  // C++ % truncates, so the remainder carries the sign of the number.
  const std::int64_t remainder = *number % kNumerologyEntryCount;
  if (remainder < 0) return std::string(kNumerologyFallback);
  // The remainder here lies in 0 to count minus 1, so the range check in NumerologyEntryText
  // cannot throw.
  return NumerologyEntryText(static_cast<int>(remainder));
}

std::string haomainfostr(std::string_view numberText) {
  std::optional<std::string> entry = FortuneOfNumber(numberText);
  // The message quotes the rejected text as given.
  if (!entry) throw NumberConversionError("'" + std::string(numberText) + "' is not a whole number within 64 bits");
  return std::move(*entry);
}

}  // namespace qorvane

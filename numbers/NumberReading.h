#pragma once
#include <array>
#include <string>
#include <string_view>
#include <variant>

#include "text/Refusal.h"

namespace qorvane {

// The captions of the three values that follow the number in every number
// reading.
inline constexpr std::string_view kStatusCaption = "状态：";
inline constexpr std::string_view kVerdictCaption = "吉凶：";
inline constexpr std::string_view kDetailsCaption = "具体表现：";

// What a number reading shows: the number as read, under its reading's own
// caption, then the status, the verdict and the details.
struct NumberReading {
  std::string_view numberCaption;  // "qq号码是：", "输入号码是：" or "手机号码是："
  std::string number;              // as read: no blanks around it, ASCII digits
  std::string status;
  std::string verdict;
  std::string details;

  bool operator==(const NumberReading&) const = default;
};

// A number reading's result: the reading, or the refusal of the text typed.
using NumberReadingOutcome = std::variant<NumberReading, Refusal>;

// The four lines "caption value" in the order of the dialogs' labels.
std::array<std::string, 4> NumberReadingLines(const NumberReading& reading);

}  // namespace qorvane

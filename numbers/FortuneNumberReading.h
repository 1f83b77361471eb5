#pragma once
#include <string_view>

#include "numbers/NumberReading.h"

namespace qorvane {

// What tells the QQ-number reading and the any-number reading apart; the
// 81-number table behind them is the same.
struct FortuneNumberTexts {
  std::string_view numberCaption;      // before the number as read
  std::string_view emptyFieldMessage;  // the answer to a text that is no number
};

inline constexpr FortuneNumberTexts kQqNumberTexts{"qq号码是：", "请输入你的QQ号码！"};
inline constexpr FortuneNumberTexts kAnyNumberTexts{"输入号码是：", "请输入你的号码！"};

// The 81-number fortune of the text typed, read by TypedNumber (the blanks
// of either width around it removed, full-width digits and signs as ASCII):
// the number as read (leading zeros stay) and the entry's verse,
// verdict and reading, cut at its two "|". The fallback text of a negative
// remainder has no "|" and fills the details alone. An empty text, and one
// that is not a whole number within 64 bits (only a paste brings one), is
// refused with the empty-field message.
NumberReadingOutcome ReadFortuneNumber(std::string_view typed, const FortuneNumberTexts& texts);

}  // namespace qorvane

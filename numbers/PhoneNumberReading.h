#pragma once
#include <string>
#include <string_view>

#include "numbers/NumberReading.h"

namespace qorvane {

inline constexpr std::string_view kPhoneNumberCaption = "手机号码是：";

// The reading of a mobile number as typed, read by TypedNumber (the blanks
// of either width around it removed, full-width digits as digits):
// a number that PhoneNumberRefusal answers is refused with that message;
// any other is shown with the title, verdict and content of its key's row in
// the table shouji of `connectionString` (dream.dll), all three empty when
// the table has no row for the key. A failing query throws
// ContentFileUnreadable (a SilentAbort).
NumberReadingOutcome ReadPhoneNumber(std::string_view typed, const std::string& connectionString);

}  // namespace qorvane

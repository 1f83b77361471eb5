#pragma once
#include <chrono>
#include <cstddef>
#include <string_view>

#include "cli/Arguments.h"

namespace qorvane::cli {

// Throws UsageError unless the command got between `least` and `most`
// positional arguments; `names` says what they are ("YEAR [MONTH]").
void ExpectPositionals(const Arguments& arguments, std::size_t least, std::size_t most, std::string_view names);

// A decimal integer in [low, high], with nothing around it; else UsageError
// naming `what`, a noun of the catalogue marked N_() ("year").
int ParseIntegerArgument(std::string_view text, int low, int high, std::string_view what);

// A date as people write it (ReadWrittenDate: 2026-02-17, 2026/2/17,
// 20260217, 2026年2月17日 ...) that exists in the Gregorian calendar; else
// UsageError naming `what` (N_("date")), which says whether the form is
// wrong or the day does not exist.
std::chrono::year_month_day ParseDateArgument(std::string_view text, std::string_view what);

}  // namespace qorvane::cli

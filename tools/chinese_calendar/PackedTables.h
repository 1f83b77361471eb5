#pragma once
#include <cstdint>
#include <vector>

#include "CalendarData.h"

namespace chinese_calendar {

// The packed forms the program reads; see calendar/LunarYearTable.h,
// calendar/SolarTermTable.h and calendar/SolarTermTimes.h for their layouts.
std::vector<std::uint32_t> PackLunarYears(const CalendarData& data);
std::vector<std::uint8_t> PackSolarTermDays(const CalendarData& data);
std::vector<std::uint16_t> PackSolarTermMinutes(const CalendarData& data);

// The lunar code (month * 100 + day, negative in a leap month) that the
// program's decoding of the packed years gives for `day`, written here a
// second time so that the generator can prove its own table.
int DecodeLunarCode(const std::vector<std::uint32_t>& years, std::chrono::sys_days day);

}  // namespace chinese_calendar

#pragma once
#include <chrono>
#include <vector>

#include "Moments.h"

namespace chinese_calendar {

// Moves the first days of the months that the calendars issued in their own
// years began a day earlier than the modern reckoning does; checks that each
// such new moon lies in the first minutes after midnight, Beijing time.
// `monthStarts` holds the day of each of `newMoons`, index for index.
void FollowIssuedCalendars(const std::vector<Moment>& newMoons, std::vector<std::chrono::sys_days>& monthStarts);

}  // namespace chinese_calendar

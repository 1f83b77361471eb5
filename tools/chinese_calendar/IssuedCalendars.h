#pragma once
#include <chrono>
#include <vector>

#include "Moments.h"

namespace chinese_calendar {

// Moves the first days of the months that the calendars issued in their own
// years began a day earlier than the modern reckoning does; checks that each
// such new moon lies in the first minutes after midnight, Beijing time.
void FollowIssuedCalendars(std::vector<Moment>& newMoons);

}  // namespace chinese_calendar

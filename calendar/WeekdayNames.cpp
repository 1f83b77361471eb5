/*
 * Defines the seven names the header declares, with Sunday at index 0.
 */
#include "calendar/WeekdayNames.h"

namespace qorvane {

const std::array<std::string_view, 7> WeekdayNames = {
    "星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六",
};

}  // namespace qorvane

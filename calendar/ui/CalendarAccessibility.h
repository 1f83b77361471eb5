#pragma once

namespace qorvane {

// Teaches the accessibility layer the calendar's own widgets: a day-number
// label is a cell named by the day's full reading that can be selected and
// whose menu can be shown, and a spinner is a spin box with a value. Safe to
// call more than once.
void InstallCalendarAccessibility();

}  // namespace qorvane

#pragma once
#include <QString>
#include <vector>

#include "ics/CalendarEvent.h"
#include "ics/IcsCalendar.h"

class QWidget;

namespace qorvane {

// The last step of the calendar's exports: asks where to save (the program's
// save dialog, for *.ics, starting where files were last saved), writes the
// events there as an iCalendar file and says how many it wrote. A name typed
// without ".ics" gets it. The file is replaced only once it is whole. True
// once written; false when the user cancelled, or when the file could not be
// written, which the user has been told.
bool SaveIcsFile(QWidget* parent, const std::vector<CalendarEvent>& events, const IcsCalendarOptions& options,
                 const QString& offeredName);

// The calendar's name made fit for a file name: characters that file systems
// or the save dialog take for something else become "_".
QString IcsFileNameFor(const QString& calendarName);

}  // namespace qorvane

#pragma once
#include <QString>
#include <functional>

namespace qorvane {

// The warning box of the program, for an action the user asked for that did
// not happen (a save or an open that failed): `caption` as its title and
// its headline, `text` below it, an OK button and the warning icon, modal
// over the program's windows.
void ShowWarning(const QString& caption, const QString& text);

// While a sink is set, ShowWarning hands caption and text to the sink instead
// of opening a box. {} clears it.
void SetWarningSinkForTesting(std::function<void(const QString& caption, const QString& text)> sink);

}  // namespace qorvane

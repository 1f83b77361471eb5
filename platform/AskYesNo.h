#pragma once
#include <QString>
#include <functional>

namespace qorvane {

// A question in a message box with the buttons 是 and 否, 否 the default, so
// that Enter and Escape both keep things as they are: true for 是.
bool AskYesNo(const QString& caption, const QString& text);

// While a sink is set, AskYesNo hands caption and text to the sink, which
// answers in place of the user (true for 是). {} clears it.
void SetQuestionSinkForTesting(std::function<bool(const QString& caption, const QString& text)> sink);

}  // namespace qorvane

#pragma once
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace qorvane {

// The small widgets the reading dialogs are built of, each with the object
// name the dialog gives it.

// A caption.
QLabel* NamedLabel(const QString& text, const char* name, QWidget* parent);
// A label for a value read from a table or a database: shown as plain text,
// never as markup, and selectable with the mouse.
QLabel* ValueLabel(const char* name, QWidget* parent);
QPushButton* NamedButton(const QString& text, const char* name, QWidget* parent);

}  // namespace qorvane

#pragma once
#include <QString>

#include <functional>

class QDialog;
class QDialogButtonBox;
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

// 确定 and 取消 for `dialog`: 确定 runs `ok` as a command (inside the
// command guard), 取消 rejects the dialog.
QDialogButtonBox* OkCancelButtons(QDialog* dialog, std::function<void()> ok);

}  // namespace qorvane

#pragma once
#include <QString>
#include <optional>

class QWidget;

namespace qorvane {

// What a file dialog was asked to show, kept for tests.
struct FileDialogRequest {
  QString title;     // empty: the system's default title
  QString filter;    // empty: every file is listed
  QString fileName;  // the name offered in the name field
  QString folder;    // the folder the dialog starts in
};

// The folder the next file dialog starts in: the folder of the file saved or
// opened last in this run, or else the user's documents folder, or else the
// home folder; never the program's working directory.
QString FileDialogStartFolder();

// Called once a file chosen in a dialog has been saved or read: its folder is
// where the next dialog starts. A folder where that failed (one that cannot be
// written, or a system folder such as /proc, whose files Qt's dialog would
// block on while listing them) is not offered again.
void RememberFileDialogFolder(const QString& path);

// The save dialog: the chosen path, or "" when the user cancels. It does not
// ask before replacing a file; the caller decides the final name.
QString GetSaveFileName(QWidget* parent, const QString& title, const QString& filter, const QString& fileName);

// The open dialog with no filter and no title of its own: the chosen path, or "".
QString GetOpenFileName(QWidget* parent);

// Tests answer the next dialogs ahead of time: each call queues one answer,
// and the Get…FileName calls take them in turn, returning at once without
// showing anything ("" answers Cancel).
void SetNextFileNameForTesting(const QString& path);

// The request of the last Get…FileName call, shown or answered ahead of time;
// none before the first call or after a reset.
std::optional<FileDialogRequest> LastFileDialogRequestForTesting();

// Forgets the prepared answers, the last request and the folder used last.
void ResetFileDialogsForTesting();

}  // namespace qorvane

#pragma once
#include <QString>
#include <QStringList>
#include <system_error>

class QWidget;

namespace qorvane {

class ResultMemo;

// The save command: nothing for an empty (blank) result area; otherwise the
// save dialog, titled "保存", and the whole area written as a result file under
// the chosen name with ".txt" appended. Where a file of that name exists,
// "NAME.txt 已存在。要替换它吗？" comes first (否 the default): 否 goes back to
// the dialog with the name kept. `rememberedName` is the save dialog's file
// name, which lasts the run; it becomes the chosen name once the file is
// saved. A failed write leaves any existing file as it was and says so in a
// box "保存失败" that names the file and the reason.
void SaveResult(const ResultMemo& memo, QString& rememberedName, QWidget* parent);

// The open command: the chosen file replaces the whole result area; a file
// that cannot be read (gone, no permission, not a regular file, far too large
// to be a report) empties it and a box "打开失败" says why.
void OpenResult(ResultMemo& memo, QWidget* parent);

// The name the save dialog offers: a remembered name holding one of
// * / < > ? \ | becomes "*.txt" (a full path always does).
QString OfferedSaveName(const QString& rememberedName);

// Writes the result file for `lines` to `path` through a temporary file that
// replaces `path` only once it is complete (ReplaceFileContents). The error
// of the step that failed, or none.
std::error_code WriteResultFile(const QString& path, const QStringList& lines);

}  // namespace qorvane

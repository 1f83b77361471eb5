#include "platform/FileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <deque>

namespace qorvane {

namespace {

std::deque<QString>& NextFileNames() {
  static std::deque<QString> next;
  return next;
}

std::optional<FileDialogRequest>& LastRequest() {
  static std::optional<FileDialogRequest> last;
  return last;
}

// The folder of the file saved or opened last in this run, shared by both dialogs.
QString& LastFolder() {
  static QString folder;
  return folder;
}

// Answers from the test's answer when there is one, else from the dialog.
QString Run(QFileDialog::AcceptMode mode, QWidget* parent, FileDialogRequest request) {
  request.folder = FileDialogStartFolder();
  LastRequest() = request;
  if (!NextFileNames().empty()) {
    QString answer = NextFileNames().front();
    NextFileNames().pop_front();
    return answer;
  }
  QFileDialog dialog(parent, request.title, request.folder);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!request.filter.isEmpty()) dialog.setNameFilter(request.filter);
  // The name gets ".txt" appended after the dialog, so a question about
  // replacing the typed name would be about another file: the save command
  // asks about the file it writes, once.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

}  // namespace

QString FileDialogStartFolder() {
  if (!LastFolder().isEmpty() && QFileInfo(LastFolder()).isDir()) return LastFolder();
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

void RememberFileDialogFolder(const QString& path) { LastFolder() = QFileInfo(path).absolutePath(); }

QString GetSaveFileName(QWidget* parent, const QString& title, const QString& filter, const QString& fileName) {
  return Run(QFileDialog::AcceptSave, parent, {title, filter, fileName, {}});
}

QString GetOpenFileName(QWidget* parent) { return Run(QFileDialog::AcceptOpen, parent, {}); }

void SetNextFileNameForTesting(const QString& path) { NextFileNames().push_back(path); }

std::optional<FileDialogRequest> LastFileDialogRequestForTesting() { return LastRequest(); }

void ResetFileDialogsForTesting() {
  NextFileNames().clear();
  LastRequest().reset();
  LastFolder().clear();
}

}  // namespace qorvane

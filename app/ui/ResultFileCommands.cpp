#include "app/ui/ResultFileCommands.h"

#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "app/FileProblem.h"
#include "app/FileReplacement.h"
#include "app/ResultFile.h"
#include "app/ui/ResultMemo.h"
#include "platform/AskYesNo.h"
#include "platform/FileDialogs.h"
#include "platform/ShowWarning.h"
#include "text/Trim.h"

namespace qorvane {

namespace {

std::filesystem::path PathOf(const QString& name) { return std::filesystem::path(QFile::encodeName(name).toStdString()); }

QString Words(std::error_code error, FileAction action) { return QString::fromStdString(FileProblemWords(error, action)); }

// The bytes of the file at `name`, or the reason they cannot be had.
// Opened without blocking: a FIFO or a file such as /proc/kmsg would
// otherwise wait for data forever; read so, it fails like any unreadable file.
std::optional<QByteArray> ReadResultBytes(const QString& name, QString& problem) {
  const int fd = ::open(QFile::encodeName(name).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    problem = Words({errno, std::system_category()}, FileAction::Open);
    return std::nullopt;
  }
  struct stat status {};
  std::optional<QByteArray> bytes;
  if (::fstat(fd, &status) != 0) {
    problem = Words({errno, std::system_category()}, FileAction::Open);
  } else if (S_ISDIR(status.st_mode)) {
    problem = QString::fromUtf8(kFolderNotFile);
  } else if (!S_ISREG(status.st_mode)) {
    problem = QString::fromUtf8(kNotARegularFile);
  } else if (status.st_size > static_cast<off_t>(kMaxResultFileBytes)) {
    problem = QString::fromUtf8(kFileTooLarge);
  } else {
    // One byte more than the limit tells a file that grew (or a /proc file,
    // whose size says 0) from one that fits.
    QByteArray read(static_cast<qsizetype>(kMaxResultFileBytes) + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < read.size()) {
      const ssize_t n = ::read(fd, read.data() + filled, static_cast<std::size_t>(read.size() - filled));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        problem = Words({errno, std::system_category()}, FileAction::Open);
        break;
      }
      if (n == 0) break;
      filled += n;
    }
    if (problem.isEmpty() && filled > static_cast<qsizetype>(kMaxResultFileBytes)) {
      problem = QString::fromUtf8(kFileTooLarge);
    } else if (problem.isEmpty()) {
      read.truncate(filled);
      bytes = std::move(read);
    }
  }
  ::close(fd);
  return bytes;
}

}  // namespace

QString OfferedSaveName(const QString& rememberedName) {
  static const QString kNameBreakers = QStringLiteral("*/<>?\\|");
  for (QChar c : rememberedName) {
    if (kNameBreakers.contains(c)) return QStringLiteral("*.txt");
  }
  return rememberedName;
}

std::error_code WriteResultFile(const QString& path, const QStringList& lines) {
  std::vector<std::string> utf8;
  utf8.reserve(static_cast<std::size_t>(lines.size()));
  for (const QString& line : lines) utf8.push_back(line.toStdString());
  // A half-written file must never take the place of the user's old one.
  return ReplaceFileContents(PathOf(path), EncodeResultFile(utf8));
}

void SaveResult(const ResultMemo& memo, QString& rememberedName, QWidget* parent) {
  if (TrimView(memo.toPlainText().toStdString()).empty()) return;
  rememberedName = OfferedSaveName(rememberedName);
  QString offered = rememberedName;
  for (;;) {
    const QString chosen =
        GetSaveFileName(parent, QStringLiteral("保存"), QStringLiteral("文本文件 (*.txt)"), offered);
    if (chosen.isEmpty()) return;
    // The dialog asks nothing: the name it returns is not the one written.
    const QString written = chosen + QStringLiteral(".txt");
    const QFileInfo existing(written);
    const bool replacing = existing.exists() || existing.isSymLink();
    if (replacing &&
        !AskYesNo(QStringLiteral("保存"), QStringLiteral("%1 已存在。要替换它吗？").arg(existing.fileName()))) {
      offered = chosen;  // back to the dialog, the name as typed
      continue;
    }
    if (const std::error_code error = WriteResultFile(written, memo.lines())) {
      QString text = QStringLiteral("文件 %1 没有保存：%2。").arg(written, Words(error, FileAction::Save));
      if (replacing) text += QStringLiteral("原来的 %1 没有改动。").arg(existing.fileName());
      ShowWarning(QStringLiteral("保存失败"), text);
      return;
    }
    rememberedName = chosen;
    RememberFileDialogFolder(chosen);
    return;
  }
}

void OpenResult(ResultMemo& memo, QWidget* parent) {
  const QString chosen = GetOpenFileName(parent);
  if (chosen.isEmpty()) return;
  QString problem;
  const std::optional<QByteArray> bytes = ReadResultBytes(chosen, problem);
  if (!bytes) {
    memo.clearLines();
    ShowWarning(QStringLiteral("打开失败"), QStringLiteral("文件 %1 无法打开：%2。").arg(chosen, problem));
    return;
  }
  const std::vector<std::string> lines =
      DecodeResultFile(std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
  memo.clearLines();
  RememberFileDialogFolder(chosen);
  QStringList text;
  text.reserve(static_cast<qsizetype>(lines.size()));
  for (const std::string& line : lines) text << QString::fromStdString(line);
  if (lines.size() == 1 && lines.front().empty()) {
    memo.addLine(QString());  // one empty line, which an empty document cannot show apart
  } else if (!lines.empty()) {
    memo.setLines(text.join(QLatin1Char('\n')));
  }
}

}  // namespace qorvane

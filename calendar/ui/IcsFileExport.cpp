/*
 * Finishes each export: asks for a path, adds the .ics ending, renders the events with
 * WriteIcsCalendar, writes them through QSaveFile and tells the user the outcome. IcsFileNameFor
 * turns a calendar name into the file name offered in the save dialog.
 */
#include "calendar/ui/IcsFileExport.h"

#include <QSaveFile>
#include <chrono>
#include <string>

#include "platform/FileDialogs.h"
#include "platform/ShowInfo.h"

namespace qorvane {

namespace {

// Replaces the file only once every byte is on disk: a full disk or a lost
// write leaves what was there before.
QString WriteWhole(const QString& path, const std::string& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  const auto size = static_cast<qint64>(bytes.size());
  // A short write, a failed flush or a size mismatch cancels the save, so the target is never
  // replaced. The error text is read before cancelWriting.
  if (file.write(bytes.data(), size) != size || !file.flush() || file.size() != size) {
    const QString error = file.errorString();
    file.cancelWriting();
    return error;
  }
  // Commit is the step that replaces the target; an empty string returned means success.
  if (!file.commit()) return file.errorString();
  return {};
}

}  // namespace

QString IcsFileNameFor(const QString& calendarName) {
  static const QString kNameBreakers = QStringLiteral("/\\*?<>|:\"");
  QString name = calendarName;
  for (QChar& c : name) {
    // For example, "A/B:C" becomes "A_B_C" before ".ics" is added.
    if (kNameBreakers.contains(c) || c.category() == QChar::Other_Control) c = QLatin1Char('_');
  }
  return name + QStringLiteral(".ics");
}

bool SaveIcsFile(QWidget* parent, const std::vector<CalendarEvent>& events, const IcsCalendarOptions& options,
                 const QString& offeredName) {
  QString path = GetSaveFileName(parent, QStringLiteral("导出到日历文件"), QStringLiteral("iCalendar 日历文件 (*.ics)"),
                                 offeredName);
  if (path.isEmpty()) return false;
  // The check ignores case, so "x.ICS" is kept as it is.
  if (!path.endsWith(QStringLiteral(".ics"), Qt::CaseInsensitive)) path += QStringLiteral(".ics");

  const std::string text = WriteIcsCalendar(events, options);
  const QString error = WriteWhole(path, text);
  if (!error.isEmpty()) {
    ShowInfo(QStringLiteral("无法写入日历文件：\n%1\n\n%2").arg(path, error));
    return false;
  }
  // The folder is remembered only after a successful write.
  RememberFileDialogFolder(path);
  ShowInfo(QStringLiteral("已导出 %1 个事件到日历文件：\n%2\n\n可以把它导入任何日历程序。").arg(events.size()).arg(path));
  return true;
}

}  // namespace qorvane

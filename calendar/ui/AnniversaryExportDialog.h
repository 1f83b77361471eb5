#pragma once
#include <QDialog>

#include "calendar/ui/YearRangeFields.h"
#include "ics/LunarAnniversary.h"

class QComboBox;
class QDialogButtonBox;
class QLineEdit;

namespace qorvane {

// "导出农历纪念日": the lunar date of a day of the calendar, kept as a yearly
// event in another calendar program. The user sets the title, the years and
// a reminder; 确定 asks where to save the file, writes it and says how many
// events it holds.
class AnniversaryExportDialog : public QDialog {
  Q_OBJECT
 public:
  // `date`: the lunar date of the chosen day; `thisYear`: where the years start.
  AnniversaryExportDialog(LunarDate date, int thisYear, QWidget* parent = nullptr);

  QLineEdit* lunarDateEdit = nullptr;  // read-only
  QLineEdit* titleEdit = nullptr;
  YearRangeFields years;
  QComboBox* reminderBox = nullptr;  // 无, 当天 9:00, 提前一天 9:00
  QDialogButtonBox* buttons = nullptr;

 private:
  void OkClick();

  LunarDate date_;
};

}  // namespace qorvane

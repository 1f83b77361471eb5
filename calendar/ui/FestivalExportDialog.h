#pragma once
#include <QDialog>

#include "calendar/ui/YearRangeFields.h"

class QCheckBox;
class QDialogButtonBox;

namespace qorvane {

// "导出节日和节气": the lunar festivals and the 24 solar terms of a run of
// years, either or both, for another calendar program. 确定 asks where to
// save the file, writes it and says how many events it holds.
class FestivalExportDialog : public QDialog {
  Q_OBJECT
 public:
  // `thisYear`: where the years start.
  explicit FestivalExportDialog(int thisYear, QWidget* parent = nullptr);

  YearRangeFields years;
  QCheckBox* festivalsBox = nullptr;
  QCheckBox* termsBox = nullptr;
  QDialogButtonBox* buttons = nullptr;

 private:
  void OkClick();
};

}  // namespace qorvane

#pragma once
#include <optional>

#include "ics/ExportYears.h"

class QLabel;
class QSpinBox;
class QWidget;

namespace qorvane {

// The "从 [2026] 至 [2056] 年" row of the export dialogs: two year spinners
// that keep to `range`, set to `initial`.
struct YearRangeFields {
  YearRangeFields(YearSpan range, YearSpan initial, QWidget* parent);

  // The years asked for; nothing, after telling the user, when the first
  // comes after the last.
  std::optional<YearSpan> Asked() const;

  QWidget* row;  // holds both spinners, for a form's row
  QSpinBox* fromYear;
  QSpinBox* toYear;
};

}  // namespace qorvane

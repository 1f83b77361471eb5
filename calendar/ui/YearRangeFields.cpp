/*
 * Builds the row of two year spinners used by the export dialogs, and reads the years chosen in
 * it. The constructor makes the row widget first and then both spinners as its children, laid out
 * left to right between fixed labels. Asked() refuses a span whose first year comes after its
 * last: it tells the user and puts the focus back on the first spinner.
 */
#include "calendar/ui/YearRangeFields.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QWidget>

#include "platform/ShowInfo.h"

namespace qorvane {

namespace {

QSpinBox* YearSpinner(YearSpan range, int value, const char* name, const QString& accessibleName, QWidget* parent) {
  auto* spinner = new QSpinBox(parent);
  spinner->setObjectName(QLatin1String(name));
  // The range is set before the value, so a starting value outside it is held at the nearest end.
  spinner->setRange(range.first, range.last);
  spinner->setValue(value);
  spinner->setAccessibleName(accessibleName);
  spinner->setToolTip(QStringLiteral("%1年至%2年").arg(range.first).arg(range.last));
  return spinner;
}

}  // namespace

// The members are initialised in their declared order, so `row` exists before the spinners are
// parented to it.
YearRangeFields::YearRangeFields(YearSpan range, YearSpan initial, QWidget* parent)
    : row(new QWidget(parent)),
      fromYear(YearSpinner(range, initial.first, "fromYear", QStringLiteral("起始年份"), row)),
      toYear(YearSpinner(range, initial.last, "toYear", QStringLiteral("结束年份"), row)) {
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(fromYear);
  layout->addWidget(new QLabel(QStringLiteral("年 至"), row));
  layout->addWidget(toYear);
  layout->addWidget(new QLabel(QStringLiteral("年"), row));
  layout->addStretch();
}

std::optional<YearSpan> YearRangeFields::Asked() const {
  const YearSpan years{fromYear->value(), toYear->value()};
  if (years.Empty()) {
    ShowInfo(QStringLiteral("起始年份不能晚于结束年份。"));
    fromYear->setFocus();
    return std::nullopt;
  }
  return years;
}

}  // namespace qorvane

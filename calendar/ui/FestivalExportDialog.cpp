/*
 * Builds the dialog that exports the traditional festivals, the 24 solar terms, or both over a
 * span of years into one iCalendar file. The constructor checks both boxes, lays out the years
 * row, the boxes and a note, and focuses the first year. OkClick refuses an empty choice, reads
 * the span, gathers the chosen events, sorts them by day and hands them to SaveIcsFile with no
 * reminder. The dialog closes only after a successful save.
 */
#include "calendar/ui/FestivalExportDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>

#include "calendar/ui/IcsFileExport.h"
#include "ics/LunarEvents.h"
#include "platform/DialogWidgets.h"
#include "platform/Fonts.h"
#include "platform/ShowInfo.h"

namespace qorvane {

FestivalExportDialog::FestivalExportDialog(int thisYear, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      years(FestivalAndTermExportYears(), DefaultExportYears(thisYear, FestivalAndTermExportYears()), this) {
  setObjectName(QStringLiteral("FestivalExportDialog"));
  setWindowTitle(QStringLiteral("导出节日和节气"));
  setFont(SongFont(12));

  festivalsBox = new QCheckBox(QStringLiteral("传统节日(&F)：春节、元宵节、端午节、七夕节、中秋节、重阳节、腊八节、除夕"), this);
  festivalsBox->setObjectName(QStringLiteral("festivalsBox"));
  festivalsBox->setAccessibleName(QStringLiteral("传统节日"));
  festivalsBox->setChecked(true);
  termsBox = new QCheckBox(QStringLiteral("二十四节气(&S)：小寒至冬至"), this);
  termsBox->setObjectName(QStringLiteral("termsBox"));
  termsBox->setAccessibleName(QStringLiteral("二十四节气"));
  termsBox->setChecked(true);

  buttons = OkCancelButtons(this, [this] { OkClick(); });

  auto* form = new QFormLayout;
  auto* yearsLabel = new QLabel(QStringLiteral("年份(&Y)："), this);
  // The label names the whole row, so its &Y shortcut moves the focus to the first year spinner.
  yearsLabel->setBuddy(years.fromYear);
  form->addRow(yearsLabel, years.row);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(festivalsBox);
  layout->addWidget(termsBox);
  auto* note = new QLabel(QStringLiteral("每个节日和节气一个全天事件，都在同一个日历文件里。"), this);
  note->setWordWrap(true);
  layout->addWidget(note);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  years.fromYear->setFocus();
}

void FestivalExportDialog::OkClick() {
  const bool festivals = festivalsBox->isChecked();
  const bool terms = termsBox->isChecked();
  // With both boxes cleared the user gets a message and the focus goes back to the festivals box;
  // no save dialog opens.
  if (!festivals && !terms) {
    ShowInfo(QStringLiteral("请至少选择传统节日或二十四节气中的一项。"));
    festivalsBox->setFocus();
    return;
  }
  const std::optional<YearSpan> asked = years.Asked();
  if (!asked) return;

  std::vector<CalendarEvent> events;
  // Festivals go in first and terms are appended after them, which is what lets the stable sort
  // keep a festival ahead of a term on the same day.
  if (festivals) events = FestivalEvents(*asked);
  if (terms) {
    const std::vector<CalendarEvent> termEvents = SolarTermEvents(*asked);
    events.insert(events.end(), termEvents.begin(), termEvents.end());
  }
  // One calendar in order of days; on a day with both, the festival first.
  std::stable_sort(events.begin(), events.end(),
                   [](const CalendarEvent& a, const CalendarEvent& b) { return a.day < b.day; });
  // The name follows the checked boxes and also becomes the offered file name.
  const std::string name = festivals && terms ? "传统节日和二十四节气" : festivals ? "传统节日" : "二十四节气";
  const IcsCalendarOptions options{name, Reminder::None,
                                   std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now())};
  if (SaveIcsFile(this, events, options, IcsFileNameFor(QString::fromStdString(name)))) accept();
}

}  // namespace qorvane

/*
 * Builds the dialog that exports one lunar date as a yearly event and turns its fields into an
 * iCalendar file. The constructor shows the lunar date read-only, offers a default title made from
 * it, sets up the year span and the reminder choices, lays them out in a form and fixes the tab
 * order. OkClick reads the span, title and reminder, builds the events with AnniversaryEvents and
 * hands them to SaveIcsFile. The dialog closes only when that save returns true.
 */
#include "calendar/ui/AnniversaryExportDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>

#include "calendar/ui/IcsFileExport.h"
#include "ics/LunarEventTexts.h"
#include "ics/LunarEvents.h"
#include "platform/DialogWidgets.h"
#include "platform/Fonts.h"

namespace qorvane {

namespace {

// Turns the UTF-8 text of the lunar helpers into a QString for the widgets.
QString Utf8(const std::string& text) { return QString::fromStdString(text); }

// The order of the choices in the reminder box.
constexpr Reminder kReminders[] = {Reminder::None, Reminder::OnTheDay, Reminder::DayBefore};

}  // namespace

// The year fields are built in the initializer list, before the widgets of the body, with a
// default span worked out from thisYear.
AnniversaryExportDialog::AnniversaryExportDialog(LunarDate date, int thisYear, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      years(LunarExportYears(), DefaultExportYears(thisYear, LunarExportYears()), this),
      date_(date) {
  setObjectName(QStringLiteral("AnniversaryExportDialog"));
  setWindowTitle(QStringLiteral("导出农历纪念日"));
  setFont(SongFont(12));

  lunarDateEdit = new QLineEdit(Utf8(LunarDateText(date)), this);
  lunarDateEdit->setObjectName(QStringLiteral("lunarDateEdit"));
  lunarDateEdit->setReadOnly(true);
  lunarDateEdit->setAccessibleName(QStringLiteral("农历日期"));

  titleEdit = new QLineEdit(Utf8(DefaultAnniversaryTitle(date)), this);
  titleEdit->setObjectName(QStringLiteral("titleEdit"));
  titleEdit->setMaxLength(100);
  titleEdit->setAccessibleName(QStringLiteral("标题"));
  // At least as wide as the sample title in the dialog's font, plus 16 pixels.
  titleEdit->setMinimumWidth(titleEdit->fontMetrics().horizontalAdvance(QStringLiteral("农历纪念日（闰十二月三十）")) + 16);

  reminderBox = new QComboBox(this);
  reminderBox->setObjectName(QStringLiteral("reminderBox"));
  reminderBox->addItems({QStringLiteral("无"), QStringLiteral("当天 9:00"), QStringLiteral("提前一天 9:00")});
  reminderBox->setAccessibleName(QStringLiteral("提醒"));

  auto* rules = new QLabel(QStringLiteral("每年一个全天事件。闰月的日子在没有这个闰月的年份按同一数字的平常月过；"
                                          "三十日在只有二十九天的月份按廿九过。"),
                           this);
  rules->setObjectName(QStringLiteral("rulesLabel"));
  rules->setWordWrap(true);

  // 确定 runs OkClick, which accepts the dialog only after a successful save.
  buttons = OkCancelButtons(this, [this] { OkClick(); });

  auto* form = new QFormLayout;
  // Each caption's &-shortcut moves the focus to its buddy. For the years row the buddy is the
  // first spinner, while the field is the whole row.
  auto addRow = [&](const QString& caption, QWidget* field, QWidget* buddy) {
    auto* label = new QLabel(caption, this);
    label->setBuddy(buddy);
    form->addRow(label, field);
  };
  addRow(QStringLiteral("农历日期(&D)："), lunarDateEdit, lunarDateEdit);
  addRow(QStringLiteral("标题(&T)："), titleEdit, titleEdit);
  addRow(QStringLiteral("年份(&Y)："), years.row, years.fromYear);
  addRow(QStringLiteral("提醒(&R)："), reminderBox, reminderBox);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(rules);
  layout->addWidget(buttons);
  // Keeps the dialog at its layout's size, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // The spinners were made first, with the years; the keyboard goes down the form.
  const QList<QWidget*> order = {lunarDateEdit, titleEdit, years.fromYear, years.toYear, reminderBox, buttons};
  // Starts at 1 so each call links the previous widget to the current one, making one chain down
  // the form.
  for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
  // With the default title focused and selected, typing replaces it at once.
  titleEdit->setFocus();
  titleEdit->selectAll();
}

void AnniversaryExportDialog::OkClick() {
  // With no span from the year fields the dialog simply stays open.
  const std::optional<YearSpan> asked = years.Asked();
  if (!asked) return;
  const std::string title = titleEdit->text().toStdString();
  const std::vector<CalendarEvent> events = AnniversaryEvents(date_, title, *asked);
  // A title that cleans to nothing falls back to the default title for the calendar and file name,
  // while the events still get the raw title.
  const std::string name = CleanTitle(title).empty() ? DefaultAnniversaryTitle(date_) : CleanTitle(title);
  // max(0, …) maps currentIndex's -1 (no item) to the first reminder, so the array is never read
  // at -1. The timestamp is cut to whole seconds.
  const IcsCalendarOptions options{name, kReminders[std::max(0, reminderBox->currentIndex())],
                                   std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now())};
  if (SaveIcsFile(this, events, options, IcsFileNameFor(Utf8(name)))) accept();
}

}  // namespace qorvane

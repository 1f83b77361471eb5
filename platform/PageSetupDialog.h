#pragma once
#include <QPageLayout>
#include <QPageSetupDialog>
#include <optional>

class QPushButton;

namespace qorvane {

// Qt's page-setup dialog, which copies the paper, orientation and margins it
// shows into the printer only when OK ends it. A preview or print started from
// inside it needs them earlier: this class reads them from the dialog's fields
// and can put a layout back into them.
class PageSetupDialog : public QPageSetupDialog {
 public:
  PageSetupDialog(QPrinter* printer, QWidget* parent);

  // A button beside OK and Cancel that leaves the dialog open.
  QPushButton* AddActionButton(const QString& text, const QString& objectName);

  // The paper, orientation and margins the dialog shows now; none when its
  // fields are not the ones this Qt version was seen to have.
  std::optional<QPageLayout> ShownPageLayout() const;

  // Shows `layout` in the fields as if the user had chosen it, so that OK
  // keeps it. A paper the dialog does not list is shown as a custom size.
  void ShowPageLayout(const QPageLayout& layout);
};

}  // namespace qorvane

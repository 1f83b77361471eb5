#pragma once
#include <QLabel>

namespace qorvane {

// A label that acts on a left click, as the forms' labels with an OnClick do.
// `hint` keeps a form's hint text: the main window shows no tooltips, and a
// sign label's hint is the sign's name.
//
// Keyboard: give it a focus policy (Qt::TabFocus keeps mouse clicks from
// moving the focus) and Tab reaches it; while focused it shows a focus mark
// and Enter or Space clicks it. Screen readers see it as a button named by
// its accessible name, else by its text, with a press action.
class ClickableLabel : public QLabel {
  Q_OBJECT
 public:
  explicit ClickableLabel(const QString& text = {}, QWidget* parent = nullptr);
  QString hint() const { return hint_; }
  void setHint(const QString& hint) { hint_ = hint; }

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QString hint_;
};

}  // namespace qorvane

#include "platform/ClickableLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>

namespace qorvane {

namespace {

// A clickable label as a screen reader should see it: a button, named by
// its accessible name or else by its text, that can be pressed.
class AccessibleClickableLabel : public QAccessibleWidget {
 public:
  explicit AccessibleClickableLabel(ClickableLabel* label) : QAccessibleWidget(label, QAccessible::Button) {
    addControllingSignal(QStringLiteral("clicked()"));
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && label()->accessibleName().isEmpty()) return label()->text();
    return QAccessibleWidget::text(t);
  }

  QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& actionName) override {
    if (actionName == pressAction()) {
      emit label()->clicked();
      return;
    }
    QAccessibleWidget::doAction(actionName);
  }

 private:
  ClickableLabel* label() const { return static_cast<ClickableLabel*>(widget()); }
};

QAccessibleInterface* ClickableLabelAccessible(const QString& className, QObject* object) {
  if (className == QLatin1String("qorvane::ClickableLabel") && object && object->isWidgetType()) {
    return new AccessibleClickableLabel(static_cast<ClickableLabel*>(object));
  }
  return nullptr;
}

// Qt keeps a factory once however often it is installed, and forgets its
// factories with the application object, so each call installs it anew.
void InstallAccessibleFactory() { QAccessible::installFactory(ClickableLabelAccessible); }

}  // namespace

ClickableLabel::ClickableLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  InstallAccessibleFactory();
  setCursor(Qt::PointingHandCursor);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
  QLabel::mouseReleaseEvent(event);
}

void ClickableLabel::keyPressEvent(QKeyEvent* event) {
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  const int key = event->key();
  if (plain && !event->isAutoRepeat() && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
    event->accept();
    emit clicked();
    return;
  }
  QLabel::keyPressEvent(event);
}

void ClickableLabel::paintEvent(QPaintEvent* event) {
  const bool richText =
      textFormat() == Qt::RichText || (textFormat() == Qt::AutoText && Qt::mightBeRichText(text()));
  if (focusPolicy() == Qt::NoFocus || richText || !pixmap().isNull()) {
    QLabel::paintEvent(event);
  } else {
    // A focusable QLabel lays its text out through a text document, one
    // pixel off from where an unfocusable one draws it. The text is drawn
    // here the unfocusable way, so that the Tab key changes no label's look.
    QPainter painter(this);
    drawFrame(&painter);
    QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const int align = QStyle::visualAlignment(layoutDirection(), alignment());
    int inset = indent();
    if (inset < 0 && frameWidth() > 0) inset = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
    if (inset > 0) {
      if (align & Qt::AlignLeft) area.setLeft(area.left() + inset);
      else if (align & Qt::AlignRight) area.setRight(area.right() - inset);
      if (align & Qt::AlignTop) area.setTop(area.top() + inset);
      else if (align & Qt::AlignBottom) area.setBottom(area.bottom() - inset);
    }
    int flags = align | (wordWrap() ? Qt::TextWordWrap : 0);
    flags |= layoutDirection() == Qt::RightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
    style()->drawItemText(&painter, area, flags, palette(), isEnabled(), text(), foregroundRole());
  }
  if (!hasFocus()) return;
  // The mark is drawn inside the label, so that a neighbour or the picture
  // under a sign never covers it: a rounded frame in the selection colour.
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 3, 3);
}

}  // namespace qorvane

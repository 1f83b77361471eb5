#pragma once
#include <QColor>
#include <QRect>

class QWidget;

namespace qorvane::testing {

// WCAG 2 contrast ratio of two colours, from 1 (equal) to 21 (black on white).
double ContrastRatio(QColor a, QColor b);

// How a text stands out in one region of a widget as it draws itself
// (QWidget::grab): the region's most frequent colour is taken for the
// background, and the text for the pixel that differs most from it.
struct TextSample {
  QColor background;
  QColor text;
  double ratio = 1;
};
// `region` is in `widget`'s coordinates; `widget` is grabbed as it is now.
TextSample SampleText(QWidget* widget, QRect region);

}  // namespace qorvane::testing

/*
 * Measures how far text stands out from its background. Colours are turned into WCAG relative
 * luminance through sRGB linearisation, and two luminances into a ratio. SampleText counts the
 * pixel colours of a grabbed widget region, takes the most frequent one as the background, and
 * takes as text the colour with the highest ratio against it.
 */
#include "app/tests/ContrastSampler.h"

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace qorvane::testing {

namespace {

double Linear(int channel) {
  const double c = channel / 255.0;
  // The sRGB transfer curve undone: values up to 0.04045 are linear, and higher ones follow the
  // 2.4 power.
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(QColor colour) {
  return 0.2126 * Linear(colour.red()) + 0.7152 * Linear(colour.green()) + 0.0722 * Linear(colour.blue());
}

}  // namespace

double ContrastRatio(QColor a, QColor b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  // The lighter luminance over the darker, each plus 0.05: white on black gives 1.05 / 0.05 = 21,
  // and equal colours give 1.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TextSample SampleText(QWidget* widget, QRect region) {
  const QPixmap shot = widget->grab();
  const QImage image = shot.toImage().convertToFormat(QImage::Format_RGB32);
  const qreal scale = shot.devicePixelRatio();
  // The region is scaled to device pixels and clipped to the image; at scale 2, a 10×10 region at
  // (5,5) becomes 20×20 at (10,10).
  const QRect pixels = QRect(QPoint(std::lround(region.left() * scale), std::lround(region.top() * scale)),
                             QSize(std::lround(region.width() * scale), std::lround(region.height() * scale)))
                           .intersected(image.rect());
  QHash<QRgb, int> counts;
  for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
    for (int x = pixels.left(); x <= pixels.right(); ++x) ++counts[image.pixel(x, y)];
  }
  TextSample sample;
  if (counts.isEmpty()) return sample;
  QRgb background = counts.constBegin().key();
  for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
    // Strict > keeps the first colour met on a tie, and the hash order decides which that is.
    if (it.value() > counts.value(background)) background = it.key();
  }
  sample.background = QColor(background);
  // The text starts as the background at the struct's ratio of 1, so a region of one colour
  // reports ratio 1.
  sample.text = sample.background;
  for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
    const double ratio = ContrastRatio(QColor(it.key()), sample.background);
    if (ratio > sample.ratio) {
      sample.ratio = ratio;
      sample.text = QColor(it.key());
    }
  }
  return sample;
}

}  // namespace qorvane::testing

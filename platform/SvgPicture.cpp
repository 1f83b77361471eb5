/*
 * Paints an SVG resource stretched over the widget from one cached image per device-pixel size. At
 * a pixel ratio of 1 it takes the build's pixels when they exist, and creates the SVG renderer
 * only when it must draw.
 */
#include "platform/SvgPicture.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/PrerenderedPixels.h"

namespace qorvane {

SvgPicture::SvgPicture(const QString& resource, QWidget* parent) : QWidget(parent), resource_(resource) {}

SvgPicture::~SvgPicture() = default;

// Mutable and made at first need, so that the const isValid() can create it; IgnoreAspectRatio
// lets the picture stretch to any widget shape.
QSvgRenderer& SvgPicture::renderer() const {
  if (!renderer_) {
    renderer_ = std::make_unique<QSvgRenderer>(resource_);
    renderer_->setAspectRatioMode(Qt::IgnoreAspectRatio);
  }
  return *renderer_;
}

QImage SvgPicture::PictureAt(QSize pixels, qreal pixelRatio) {
  if (pixelRatio == 1.0) {
    QImage prerendered = PrerenderedPixels(resource_, pixels);
    prerendered_ = !prerendered.isNull();
    if (prerendered_) return prerendered;
  }
  prerendered_ = false;
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(pixelRatio);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  // The target is in logical units: 200 x 100 pixels at ratio 2 draw into 100 x 50, which the
  // image's ratio maps back to every pixel.
  renderer().render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels) / pixelRatio));
  return image;
}

void SvgPicture::paintEvent(QPaintEvent*) {
  const qreal pixelRatio = devicePixelRatioF();
  const QSize pixels = (QSizeF(size()) * pixelRatio).toSize();
  if (pixels.isEmpty()) return;
  // Draws again only when size or ratio changed, so prerendered_ keeps the result of the last
  // drawing.
  if (picture_.size() != pixels || picture_.devicePixelRatio() != pixelRatio) {
    picture_ = PictureAt(pixels, pixelRatio);
    picture_.setDevicePixelRatio(pixelRatio);
  }
  QPainter painter(this);
  painter.drawImage(QPointF(0, 0), picture_);
}

void SvgPicture::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
  QWidget::mouseReleaseEvent(event);
}

}  // namespace qorvane

#include "platform/SvgPicture.h"

#include <QResource>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>

namespace qorvane {

SvgPicture::SvgPicture(const QString& resource, QWidget* parent) : QWidget(parent), resource_(resource) {}

SvgPicture::~SvgPicture() = default;

QSvgRenderer& SvgPicture::renderer() const {
  if (!renderer_) {
    renderer_ = std::make_unique<QSvgRenderer>(resource_);
    renderer_->setAspectRatioMode(Qt::IgnoreAspectRatio);
  }
  return *renderer_;
}

QImage SvgPicture::PictureAt(QSize pixels, qreal pixelRatio) {
  // ":/banner.svg" at 786 x 78 pixels was drawn by the build as the raw
  // pixels ":/prerendered/banner-786x78.argb", stored uncompressed: the image
  // reads them where they lie in the program.
  prerendered_ = false;
  if (pixelRatio == 1.0 && resource_.startsWith(QStringLiteral(":/"))) {
    const QResource pixelData(QStringLiteral(":/prerendered/%1-%2x%3.argb")
                                  .arg(QFileInfo(resource_).completeBaseName())
                                  .arg(pixels.width())
                                  .arg(pixels.height()));
    const qint64 bytesPerLine = qint64{pixels.width()} * 4;
    if (pixelData.isValid() && pixelData.compressionAlgorithm() == QResource::NoCompression &&
        pixelData.size() == bytesPerLine * pixels.height()) {
      prerendered_ = true;
      return QImage(pixelData.data(), pixels.width(), pixels.height(), static_cast<qsizetype>(bytesPerLine),
                    QImage::Format_ARGB32_Premultiplied);
    }
  }
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(pixelRatio);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer().render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels) / pixelRatio));
  return image;
}

void SvgPicture::paintEvent(QPaintEvent*) {
  const qreal pixelRatio = devicePixelRatioF();
  const QSize pixels = (QSizeF(size()) * pixelRatio).toSize();
  if (pixels.isEmpty()) return;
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

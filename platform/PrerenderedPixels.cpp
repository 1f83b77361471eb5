/*
 * Turns an SVG resource name and a size into the name of the pixel resource the build drew, and
 * wraps those bytes as an image in place, without copying them.
 */
#include "platform/PrerenderedPixels.h"

#include <QResource>

namespace qorvane {

QImage PrerenderedPixels(const QString& resource, QSize pixels) {
  if (!resource.startsWith(QStringLiteral(":/")) || !resource.endsWith(QStringLiteral(".svg")) || pixels.isEmpty()) {
    return {};
  }
  // Drops ":/" and ".svg", so ":/a/b.svg" becomes "a/b".
  const QString name = resource.mid(2).chopped(4);
  const QResource data(
      QStringLiteral(":/prerendered/%1-%2x%3.argb").arg(name).arg(pixels.width()).arg(pixels.height()));
  const qint64 bytesPerLine = qint64{pixels.width()} * 4;
  // At 16 x 16 the resource must hold exactly 64 * 16 = 1024 bytes, and compressed data could not
  // be read in place.
  if (!data.isValid() || data.compressionAlgorithm() != QResource::NoCompression ||
      data.size() != bytesPerLine * pixels.height()) {
    return {};
  }
  return QImage(data.data(), pixels.width(), pixels.height(), static_cast<qsizetype>(bytesPerLine),
                QImage::Format_ARGB32_Premultiplied);
}

}  // namespace qorvane

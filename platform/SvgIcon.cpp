#include "platform/SvgIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include "platform/PrerenderedPixels.h"

namespace qorvane {

namespace {

// The sizes at which the build may have drawn an icon: the buttons' 16 and
// the 16, 32, 64 and 128 at which the X11 platform hands a scalable window
// icon to the window manager.
constexpr int kIconSides[] = {16, 32, 64, 128};

class PrerenderedIconEngine : public QIconEngine {
 public:
  explicit PrerenderedIconEngine(QString resource) : resource_(std::move(resource)) {}

  QIconEngine* clone() const override { return new PrerenderedIconEngine(resource_); }
  QString key() const override { return QStringLiteral("QorvanePrerenderedSvg"); }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    if (mode == QIcon::Normal && state == QIcon::Off) {
      const QImage prerendered = PrerenderedPixels(resource_, size);
      if (!prerendered.isNull()) return QPixmap::fromImage(prerendered);
    }
    return Svg().pixmap(size, mode, state);
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal pixelRatio = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1.0;
    QPixmap shown = pixmap((QSizeF(rect.size()) * pixelRatio).toSize(), mode, state);
    shown.setDevicePixelRatio(pixelRatio);
    painter->drawPixmap(rect, shown);
  }

  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    if (!PrerenderedPixels(resource_, size).isNull()) return size;
    return Svg().actualSize(size, mode, state);
  }

  // The drawn sizes; none for a picture the build did not draw, which is
  // what QIcon(resource) says of an SVG, so that callers pick their own.
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    QList<QSize> sizes;
    if (mode != QIcon::Normal || state != QIcon::Off) return sizes;
    for (int side : kIconSides) {
      if (!PrerenderedPixels(resource_, QSize(side, side)).isNull()) sizes.append(QSize(side, side));
    }
    return sizes;
  }

 private:
  const QIcon& Svg() {
    if (svg_.isNull()) svg_ = QIcon(resource_);
    return svg_;
  }

  QString resource_;
  QIcon svg_;  // read at the first size the build did not draw
};

}  // namespace

QIcon SvgIcon(const QString& resource) { return QIcon(new PrerenderedIconEngine(resource)); }

}  // namespace qorvane

#pragma once
#include <QImage>
#include <QString>
#include <QSvgRenderer>
#include <QWidget>
#include <memory>

namespace qorvane {

// A picture drawn from an SVG resource, stretched over the whole widget, as a
// stretched image control of the forms is. Emits clicked() on a left click.
//
// It is drawn once per size into an image, which every paint then copies.
// When the build drew the picture at the widget's size beforehand (the main
// window's pictures at its opening size, resources/CMakeLists.txt), that
// image is taken as it is and the SVG is not even read.
class SvgPicture : public QWidget {
  Q_OBJECT
 public:
  explicit SvgPicture(const QString& resource, QWidget* parent = nullptr);
  ~SvgPicture() override;
  bool isValid() const { return renderer().isValid(); }
  // True when the last paint showed an image drawn by the build.
  bool showsPrerenderedImage() const { return prerendered_; }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QSvgRenderer& renderer() const;
  QImage PictureAt(QSize pixels, qreal pixelRatio);

  QString resource_;
  mutable std::unique_ptr<QSvgRenderer> renderer_;  // read at the first need
  QImage picture_;  // the picture at the widget's size in device pixels
  bool prerendered_ = false;
};

}  // namespace qorvane

#pragma once
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QTextItem>
#include <QTransform>
#include <vector>

namespace qorvane::testing {

// A paint device that keeps the texts drawn on it and where they stand,
// instead of pixels.
class DrawnTexts : public QPaintDevice {
 public:
  struct Text {
    QString text;
    QPointF centre;  // the middle of the text's baseline
  };
  explicit DrawnTexts(QSize size) : size_(size) {}
  QPaintEngine* paintEngine() const override { return &engine_; }
  const std::vector<Text>& texts() const { return engine_.texts; }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth: return size_.width();
      case PdmHeight: return size_.height();
      case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
      case PdmDepth: return 32;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
      default: return 0;
    }
  }

 private:
  struct Engine : QPaintEngine {
    Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override {
      if (state.state() & DirtyTransform) transform = state.transform();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawLines(const QLineF*, int) override {}
    void drawRects(const QRectF*, int) override {}
    void drawTextItem(const QPointF& point, const QTextItem& item) override {
      texts.push_back({item.text(), transform.map(point + QPointF(item.width() / 2, 0))});
    }
    Type type() const override { return QPaintEngine::User; }
    QTransform transform;
    std::vector<Text> texts;
  };
  QSize size_;
  mutable Engine engine_;
};

}  // namespace qorvane::testing

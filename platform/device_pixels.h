#pragma once
// Whether a painter puts each pixel of a widget on exactly one device pixel:
// a picture kept at the widget's size then shows just as it was painted.
#include <QPainter>
#include <QTransform>
#include <QWidget>
#include <cmath>

namespace platform {

inline bool pixelForPixel(const QPainter& p, const QWidget& w) {
  const QTransform t = p.deviceTransform();
  return t.type() <= QTransform::TxTranslate && t.dx() == std::round(t.dx()) && t.dy() == std::round(t.dy()) &&
         w.devicePixelRatio() == 1;
}

}  // namespace platform

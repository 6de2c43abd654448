#include "platform/crisp_line.h"

#include <QPainter>
#include <cmath>

namespace platform {

CrispLine::CrispLine(Kind kind, QWidget* parent, QColor colour) : QWidget(parent), kind_(kind), colour_(colour) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
}

void CrispLine::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const qreal ratio = devicePixelRatioF();
  // Whole device pixels from here on.
  p.scale(1 / ratio, 1 / ratio);
  const int w = std::max(1, static_cast<int>(std::floor(width() * ratio)));
  const int h = std::max(1, static_cast<int>(std::floor(height() * ratio)));
  switch (kind_) {
    case Kind::Horizontal: p.fillRect(0, (h - 1) / 2, w, 1, colour_); break;
    case Kind::Vertical: p.fillRect((w - 1) / 2, 0, 1, h, colour_); break;
    case Kind::Box:
      p.fillRect(0, 0, w, 1, colour_);
      p.fillRect(0, h - 1, w, 1, colour_);
      p.fillRect(0, 0, 1, h, colour_);
      p.fillRect(w - 1, 0, 1, h, colour_);
      break;
  }
}

}  // namespace platform

#include "platform/box_frame.h"

#include <QPainter>
#include <QStyle>

namespace platform {

bool paintPlainBox(const QFrame& frame, QPainter& p) {
  if (frame.frameShape() != QFrame::Box || frame.frameShadow() != QFrame::Plain) return false;
  // A style sheet draws frames its own way; a scaled screen rounds the lines.
  if (frame.style()->inherits("QStyleSheetStyle") || frame.devicePixelRatio() != 1) return false;
  QRect r = frame.frameRect();
  // Lines that meet or cross are left to the style too.
  if (r.width() <= 2 * frame.lineWidth() || r.height() <= 2 * frame.lineWidth()) return false;
  const QColor colour = frame.palette().color(frame.foregroundRole());
  for (int i = 0; i < frame.lineWidth(); ++i) {
    p.fillRect(r.left(), r.top(), r.width(), 1, colour);
    p.fillRect(r.left(), r.bottom(), r.width(), 1, colour);
    p.fillRect(r.left(), r.top() + 1, 1, r.height() - 2, colour);
    p.fillRect(r.right(), r.top() + 1, 1, r.height() - 2, colour);
    r.adjust(1, 1, -1, -1);
  }
  return true;
}

BoxFrame::BoxFrame(QWidget* parent) : QFrame(parent) {}

void BoxFrame::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  if (!paintPlainBox(*this, p)) {
    p.end();
    QFrame::paintEvent(event);
  }
}

}  // namespace platform

#include "platform/box_frame.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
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

void BoxFrame::setFilled(bool on) {
  filled_ = on;
  setAutoFillBackground(false);
  setAttribute(Qt::WA_OpaquePaintEvent, on);
  update();
}

// Controls that paint every pixel of themselves, lying on the box: the views
// of the controls stacked above it.
QRegion BoxFrame::covered() const {
  QRegion region;
  const QWidget* parent = parentWidget();
  if (!parent) return region;
  const QObjectList& siblings = parent->children();
  for (qsizetype i = siblings.indexOf(const_cast<BoxFrame*>(this)) + 1; i > 0 && i < siblings.size(); ++i) {
    const auto* above = qobject_cast<const QWidget*>(siblings[i]);
    if (!above || above->isWindow() || above->isHidden() || !above->geometry().intersects(geometry())) continue;
    for (const QObject* o : above->children()) {
      const auto* c = qobject_cast<const QWidget*>(o);
      if (c && !c->isWindow() && !c->isHidden() && c->testAttribute(Qt::WA_OpaquePaintEvent) && c->mask().isEmpty())
        region += QRect(above->pos() + c->pos() - pos(), c->size());
    }
  }
  return region;
}

void BoxFrame::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  if (filled_) {
    const QBrush brush = palette().brush(backgroundRole());
    for (const QRect& r : event->region() - covered()) p.fillRect(r, brush);
  }
  if (!paintPlainBox(*this, p)) {
    p.end();
    QFrame::paintEvent(event);
  }
}

}  // namespace platform

#include "platform/box_frame.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

namespace {

// Opaque lines written straight into a raster image where the paint may
// reach, as filling them would write them: through a clip of many
// rectangles the painter fills a one-pixel line a pixel at a time.
bool writeLines(QPainter& p, const std::vector<QRect>& lines, const QColor& colour) {
  QPaintEngine* engine = p.paintEngine();
  if (!engine || engine->type() != QPaintEngine::Raster || p.hasClipping() || p.opacity() != 1.0 ||
      p.compositionMode() != QPainter::CompositionMode_SourceOver || colour.alpha() != 255)
    return false;
  QPaintDevice* device = engine->paintDevice();
  if (!device || device->devType() != QInternal::Image) return false;
  auto* image = static_cast<QImage*>(device);
  const QImage::Format format = image->format();
  if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
      format != QImage::Format_ARGB32_Premultiplied)
    return false;
  const QTransform t = p.deviceTransform();
  if (t.type() > QTransform::TxTranslate || t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy()))
    return false;
  const QPoint shift(static_cast<int>(t.dx()), static_cast<int>(t.dy()));
  const QRegion system = engine->systemClip();
  const QRegion clip = system.isEmpty() ? QRegion(image->rect()) : system & image->rect();
  // The engine has the image detached already.
  uchar* bits = const_cast<uchar*>(image->constBits());
  const qsizetype stride = image->bytesPerLine();
  const QRgb pixel = colour.rgba();
  for (const QRect& line : lines) {
    const QRect d = line.translated(shift);
    for (const QRect& room : clip) {
      const QRect part = d & room;
      for (int y = part.top(); y <= part.bottom(); ++y) {
        QRgb* at = reinterpret_cast<QRgb*>(bits + y * stride) + part.left();
        std::fill(at, at + part.width(), pixel);
      }
    }
  }
  return true;
}

}  // namespace

bool paintPlainBox(const QFrame& frame, QPainter& p) {
  if (frame.frameShape() != QFrame::Box || frame.frameShadow() != QFrame::Plain) return false;
  // A style sheet draws frames its own way; a scaled screen rounds the lines.
  if (frame.style()->inherits("QStyleSheetStyle") || frame.devicePixelRatio() != 1) return false;
  QRect r = frame.frameRect();
  // Lines that meet or cross are left to the style too.
  if (r.width() <= 2 * frame.lineWidth() || r.height() <= 2 * frame.lineWidth()) return false;
  const QColor colour = frame.palette().color(frame.foregroundRole());
  std::vector<QRect> lines;
  for (int i = 0; i < frame.lineWidth(); ++i) {
    lines.insert(lines.end(), {QRect(r.left(), r.top(), r.width(), 1), QRect(r.left(), r.bottom(), r.width(), 1),
                               QRect(r.left(), r.top() + 1, 1, r.height() - 2),
                               QRect(r.right(), r.top() + 1, 1, r.height() - 2)});
    r.adjust(1, 1, -1, -1);
  }
  if (!writeLines(p, lines, colour))
    for (const QRect& line : lines) p.fillRect(line, colour);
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

#include "mesh/dc/ui/loop_drawing.h"

#include "platform/palette.h"

namespace mesh {

namespace {

// Tip at (x, y) pointing along x (s = +1 towards growing x) or along y.
QPolygonF alongX(double x, double y, int s) {
  return QPolygonF({QPointF(x, y), QPointF(x - 12 * s, y + 3), QPointF(x - 12 * s, y - 3), QPointF(x, y)});
}
QPolygonF alongY(double x, double y, int s) {
  return QPolygonF({QPointF(x, y), QPointF(x - 3, y - 12 * s), QPointF(x + 3, y - 12 * s), QPointF(x, y)});
}

}  // namespace

QVector<QPolygonF> LoopArrowheads(float x1, float y1, float x2, float y2, int direction) {
  if (direction == -1) return {alongX(x2, y2, 1), alongX(x1, y1, -1), alongY(x1, y2, 1), alongY(x2, y1, -1)};
  return {alongX(x1, y2, -1), alongX(x2, y1, 1), alongY(x1, y1, -1), alongY(x2, y2, 1)};
}

void PaintLoop(QPainter& p, const LoopRecord& l, double dx, double dy, bool outline) {
  const QColor colour = platform::paletteColor(l.colour);
  p.save();
  p.setBrush(Qt::NoBrush);
  if (outline) {
    p.setPen(QPen(colour, 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(QRectF(l.x1 - dx, l.y1 - dy, l.x2 - l.x1, l.y2 - l.y1));
  }
  p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  for (QPolygonF head : LoopArrowheads(l.x1, l.y1, l.x2, l.y2, l.direction)) {
    head.translate(-dx, -dy);
    p.drawPolyline(head);
  }
  p.restore();
}

}  // namespace mesh

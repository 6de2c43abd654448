#include "mesh/dc/ui/loop_drawing.h"

#include <QPaintEngine>
#include <cmath>
#include <map>
#include <tuple>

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

namespace {

// Without smoothing and in an opaque colour, a stroke sets each pixel it
// covers to the colour and leaves the others. On a raster device whose pixels
// the painter's coordinates meet whole, the outline is then four bars and an
// arrowhead a kept picture of it: the same pixels, without stroking the pens
// again at every repaint.
struct DeviceGrid {
  double dpr = 1, x = 0, y = 0;  // device pixels of a logical point: ((px + x) * dpr, (py + y) * dpr)
};

bool isWhole(double v) { return v == std::floor(v); }

bool deviceGrid(const QPainter& p, DeviceGrid& g) {
  const QPaintEngine* engine = p.paintEngine();
  if (!engine || engine->type() != QPaintEngine::Raster || p.testRenderHint(QPainter::Antialiasing) ||
      p.viewTransformEnabled() || p.opacity() != 1.0 || p.compositionMode() != QPainter::CompositionMode_SourceOver)
    return false;
  const QTransform& w = p.worldTransform();
  if (w.type() > QTransform::TxTranslate) return false;
  g.dpr = p.device()->devicePixelRatio();
  g.x = w.dx();
  g.y = w.dy();
  return isWhole(g.dpr) && isWhole(g.x * g.dpr) && isWhole(g.y * g.dpr);
}

struct HeadKey {
  QRgb colour;
  double dpr, fx, fy;  // the tip's place inside its device pixel
  int kind;            // which of the four heads
  bool operator<(const HeadKey& o) const {
    return std::tie(colour, dpr, fx, fy, kind) < std::tie(o.colour, o.dpr, o.fx, o.fy, o.kind);
  }
};

struct KeptHead {
  QImage picture;
  QPoint corner;  // of the picture, in device pixels from the tip's pixel
};

QPen headPen(const QColor& colour) { return QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// `shape` is the head with its tip at (0, 0).
const KeptHead& keptHead(const HeadKey& key, const QPolygonF& shape, const QColor& colour) {
  static std::map<HeadKey, KeptHead> kept;
  const auto it = kept.find(key);
  if (it != kept.end()) return it->second;
  if (kept.size() >= 256) kept.clear();
  // Room for the pen's half width and round caps all round.
  const QRectF room = shape.boundingRect().adjusted(-3, -3, 3, 3);
  KeptHead k;
  k.corner = QPoint(static_cast<int>(std::floor(room.left() * key.dpr)),
                    static_cast<int>(std::floor(room.top() * key.dpr)));
  k.picture = QImage(static_cast<int>(std::ceil(room.width() * key.dpr)) + 2,
                     static_cast<int>(std::ceil(room.height() * key.dpr)) + 2, QImage::Format_ARGB32_Premultiplied);
  k.picture.fill(Qt::transparent);
  k.picture.setDevicePixelRatio(key.dpr);
  QPainter q(&k.picture);
  q.translate((key.fx - k.corner.x()) / key.dpr, (key.fy - k.corner.y()) / key.dpr);
  q.setPen(headPen(colour));
  q.drawPolyline(shape);
  q.end();
  return kept.emplace(key, std::move(k)).first->second;
}

void drawKeptHead(QPainter& p, const DeviceGrid& g, const QPolygonF& head, int kind, const QColor& colour) {
  const QPointF tip = head.first();
  const double x = (tip.x() + g.x) * g.dpr, y = (tip.y() + g.y) * g.dpr;
  const double ix = std::floor(x), iy = std::floor(y);
  const KeptHead& k = keptHead({colour.rgba(), g.dpr, x - ix, y - iy, kind}, head.translated(-tip), colour);
  p.drawImage(QPointF((ix + k.corner.x()) / g.dpr - g.x, (iy + k.corner.y()) / g.dpr - g.y), k.picture);
}

}  // namespace

void PaintLoop(QPainter& p, const LoopRecord& l, double dx, double dy, bool outline) {
  const QColor colour = platform::paletteColor(l.colour);
  const QRectF box(l.x1 - dx, l.y1 - dy, l.x2 - l.x1, l.y2 - l.y1);
  const QVector<QPolygonF> heads = LoopArrowheads(l.x1, l.y1, l.x2, l.y2, l.direction);
  DeviceGrid g;
  const bool kept = colour.alpha() == 255 && deviceGrid(p, g);
  p.save();
  p.setBrush(Qt::NoBrush);
  if (outline) {
    const double x1 = (box.left() + g.x) * g.dpr, y1 = (box.top() + g.y) * g.dpr;
    const double x2 = (box.right() + g.x) * g.dpr, y2 = (box.bottom() + g.y) * g.dpr;
    if (kept && isWhole(x1) && isWhole(y1) && isWhole(x2) && isWhole(y2) && x2 - x1 >= 4 * g.dpr &&
        y2 - y1 >= 4 * g.dpr) {
      // The 4-pixel pen's square-cornered ring, 2 pixels each side of the edges.
      const QRectF outer = box.adjusted(-2, -2, 2, 2), inner = box.adjusted(2, 2, -2, -2);
      p.fillRect(QRectF(outer.left(), outer.top(), outer.width(), 4), colour);
      p.fillRect(QRectF(outer.left(), inner.bottom(), outer.width(), 4), colour);
      p.fillRect(QRectF(outer.left(), inner.top(), 4, inner.height()), colour);
      p.fillRect(QRectF(inner.right(), inner.top(), 4, inner.height()), colour);
    } else {
      p.setPen(QPen(colour, 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
      p.drawRect(box);
    }
  }
  p.setPen(headPen(colour));
  for (QPolygonF head : heads) {
    head.translate(-dx, -dy);
    if (!kept) {
      p.drawPolyline(head);
      continue;
    }
    // The head's shape: which way its base lies from its tip.
    const QPointF back = head[1] - head[0];
    const int kind = (std::fabs(back.x()) > std::fabs(back.y()) ? 0 : 2) + ((back.x() + back.y()) < 0 ? 1 : 0);
    drawKeptHead(p, g, head, kind, colour);
  }
  p.restore();
}

}  // namespace mesh

#include "mesh/dc/ui/element_pictures.h"

#include <QBitmap>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "mesh/dc/circuit.h"
#include "platform/palette.h"

namespace mesh {

namespace {

QColor pc(int i) { return platform::paletteColor(i); }

// Drawn upright (a vertical element, arrow up); horizontal pictures are the
// same drawing turned a quarter.
void drawArrowUp(QPainter& p, double cx, double top, double length) {
  p.setPen(QPen(pc(12), 2));
  p.drawLine(QPointF(cx, top), QPointF(cx, top + length));
  QPainterPath head;
  head.moveTo(cx, top - 1);
  head.lineTo(cx - 4, top + 6);
  head.lineTo(cx + 4, top + 6);
  head.closeSubpath();
  p.fillPath(head, pc(12));
}

void drawBattery(QPainter& p) {
  p.setPen(QPen(pc(0), 2));
  p.drawLine(QPointF(16, 0), QPointF(16, 11));
  p.drawLine(QPointF(16, 21), QPointF(16, 32));
  p.setPen(QPen(pc(0), 2));
  p.drawLine(QPointF(6, 12), QPointF(26, 12));  // the long plate is the + end
  p.setPen(QPen(pc(0), 4));
  p.drawLine(QPointF(11, 19), QPointF(21, 19));
  drawArrowUp(p, 28, 6, 20);
}

void drawGenerator(QPainter& p) {
  p.setPen(QPen(pc(0), 2));
  p.drawLine(QPointF(16, 0), QPointF(16, 6));
  p.drawLine(QPointF(16, 26), QPointF(16, 32));
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(16, 16), 10, 10);
  QPainterPath wave;
  for (int i = 0; i <= 24; ++i) {
    const double t = i / 24.0;
    const QPointF pt(16 + 5 * std::sin(t * 2 * M_PI), 10 + 12 * t);
    if (i == 0)
      wave.moveTo(pt);
    else
      wave.lineTo(pt);
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(pc(1), 1.5));
  p.drawPath(wave);
  drawArrowUp(p, 29, 4, 24);
}

void drawResistor(QPainter& p) {
  p.setPen(QPen(pc(0), 2));
  QPainterPath z;
  z.moveTo(16, 0);
  z.lineTo(16, 5);
  for (int i = 0; i < 6; ++i) z.lineTo(i % 2 == 0 ? 23 : 9, 7.5 + i * 3.5);
  z.lineTo(16, 27);
  z.lineTo(16, 32);
  p.drawPath(z);
}

void drawInductor(QPainter& p) {
  p.setPen(QPen(pc(0), 2));
  p.drawLine(QPointF(16, 0), QPointF(16, 4));
  p.drawLine(QPointF(16, 28), QPointF(16, 32));
  for (int i = 0; i < 4; ++i) p.drawArc(QRectF(11, 4 + i * 6, 10, 6), 90 * 16, -180 * 16);
}

void drawCapacitor(QPainter& p) {
  p.setPen(QPen(pc(0), 2));
  p.drawLine(QPointF(16, 0), QPointF(16, 13));
  p.drawLine(QPointF(16, 19), QPointF(16, 32));
  p.setPen(QPen(pc(0), 3));
  p.drawLine(QPointF(6, 13), QPointF(26, 13));
  p.drawLine(QPointF(6, 19), QPointF(26, 19));
}

// Degrees to turn the upright drawing for a kind.
int turnOf(int kind) {
  switch (kind) {
    case kSourceDown: return 180;
    case kSourceLeft: return 270;
    case kSourceRight: return 90;
    default: return isHorizontalKind(kind) ? 90 : 0;
  }
}

}  // namespace

QImage ElementPicture(int kind, bool ac) {
  if (kind < kSourceUp || kind > (ac ? kCapacitorH : kResistorH)) return QImage();
  QImage img(kElementPictureSize, kElementPictureSize, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(16, 16);
  p.rotate(turnOf(kind));
  p.translate(-16, -16);
  if (isSource(kind)) {
    if (ac)
      drawGenerator(p);
    else
      drawBattery(p);
  } else if (kind == kResistorV || kind == kResistorH) {
    drawResistor(p);
  } else if (kind == kInductorV || kind == kInductorH) {
    drawInductor(p);
  } else {
    drawCapacitor(p);
  }
  return img;
}

QImage ToolPicture(ToolRole role, bool ac) {
  QImage img(24, 24, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // The element's picture without its white ground, so the button shows through.
  auto element = [&](int kind, bool ac) {
    QImage picture = ElementPicture(kind, ac);
    for (int y = 0; y < picture.height(); ++y) {
      QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
      for (int x = 0; x < picture.width(); ++x)
        if (line[x] == 0xFFFFFFFFu) line[x] = 0;
    }
    p.drawImage(QRectF(0, 0, 24, 24), picture, QRectF(picture.rect()));
  };
  switch (role) {
    case ToolRole::Loop:
      p.setPen(QPen(pc(9), 3));
      p.drawRect(QRectF(4, 5, 16, 14));
      break;
    case ToolRole::Source: element(kSourceUp, ac); break;
    case ToolRole::Resistor: element(kResistorV, false); break;
    case ToolRole::Inductor: element(kInductorV, true); break;
    case ToolRole::Capacitor: element(kCapacitorV, true); break;
    case ToolRole::Number: {
      QFont f(QStringLiteral("Liberation Sans"));
      f.setPixelSize(13);
      f.setBold(true);
      p.setFont(f);
      p.setPen(pc(0));
      p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, QStringLiteral("12"));
      break;
    }
    case ToolRole::Reversal:
      p.setPen(QPen(pc(4), 2));
      p.drawArc(QRectF(4, 4, 16, 16), 30 * 16, 300 * 16);
      p.setBrush(pc(4));
      p.drawPolygon(QPolygonF({QPointF(20, 2), QPointF(21, 10), QPointF(14, 8)}));
      break;
    case ToolRole::Move:
      p.setPen(QPen(pc(0), 2));
      p.drawLine(QPointF(12, 2), QPointF(12, 22));
      p.drawLine(QPointF(2, 12), QPointF(22, 12));
      p.setBrush(pc(0));
      for (int t = 0; t < 4; ++t) {
        p.save();
        p.translate(12, 12);
        p.rotate(90 * t);
        p.drawPolygon(QPolygonF({QPointF(0, -11), QPointF(-3, -7), QPointF(3, -7)}));
        p.restore();
      }
      break;
    case ToolRole::Color:
      for (int k = 0; k < 4; ++k) p.fillRect(QRectF(3 + (k % 2) * 9, 3 + (k / 2) * 9, 8, 8), pc(9 + k));
      break;
    case ToolRole::Erase:
      p.setPen(QPen(pc(0), 1));
      p.setBrush(pc(13));
      p.drawPolygon(QPolygonF({QPointF(4, 16), QPointF(13, 5), QPointF(21, 12), QPointF(12, 21)}));
      p.setBrush(Qt::white);
      p.drawPolygon(QPolygonF({QPointF(4, 16), QPointF(8, 11), QPointF(15, 18), QPointF(12, 21)}));
      break;
    case ToolRole::Undo:
      p.setPen(QPen(pc(2), 2.5));
      p.drawArc(QRectF(5, 6, 14, 14), 90 * 16, -250 * 16);
      p.setBrush(pc(2));
      p.drawPolygon(QPolygonF({QPointF(12, 1), QPointF(12, 11), QPointF(6, 6)}));
      break;
    case ToolRole::None: break;
  }
  p.end();
  return img;
}

platform::Pictures ToolPictures(const MeshWindowVariant& variant) {
  const bool ac = variant.program->variant->maxKind > kResistorH;
  platform::Pictures pictures;
  for (const ToolButtonText& tool : variant.tools) pictures.push_back(ToolPicture(tool.role, ac));
  return pictures;
}

QPixmap ProgramIcon(bool ac) {
  QPixmap pm(32, 32);
  pm.fill(Qt::white);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(pc(9), 3));
  p.drawRect(QRectF(3, 3, 14, 26));
  p.setPen(QPen(pc(12), 3));
  p.drawRect(QRectF(17, 3, 12, 26));
  p.drawImage(QRectF(5, 8, 16, 16), ElementPicture(kSourceUp, ac));
  return pm;
}

}  // namespace mesh

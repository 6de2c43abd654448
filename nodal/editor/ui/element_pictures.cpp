#include "nodal/editor/ui/element_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

#include "nodal/editor/circuit.h"
#include "platform/fonts.h"
#include "platform/palette.h"

namespace nodal {

namespace {

const QColor kBlue = platform::paletteColor(9);
const QColor kRed = platform::paletteColor(12);

// Drawn for the upright (or left-to-right) form; rotate turns it by quarter turns.
void battery(QPainter& p, const QColor& c) {
  // Positive terminal up: long plate above the short one.
  p.setPen(QPen(c, 2));
  p.drawLine(QPointF(16, 0), QPointF(16, 12));
  p.drawLine(QPointF(16, 20), QPointF(16, 32));
  p.setPen(QPen(c, 2));
  p.drawLine(QPointF(5, 12), QPointF(27, 12));
  p.setPen(QPen(c, 4));
  p.drawLine(QPointF(11, 20), QPointF(21, 20));
  p.setPen(QPen(c, 1.5));
  p.drawLine(QPointF(24, 3), QPointF(24, 9));
  p.drawLine(QPointF(21, 6), QPointF(27, 6));
}

void resistor(QPainter& p, const QColor& c) {
  p.setPen(QPen(c, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  QPolygonF zig;
  zig << QPointF(16, 0) << QPointF(16, 5);
  const double xs[] = {9, 23, 9, 23, 9, 23};
  for (int k = 0; k < 6; ++k) zig << QPointF(xs[k], 7 + k * 3.6 + 1.8);
  zig << QPointF(16, 27) << QPointF(16, 32);
  p.drawPolyline(zig);
}

void source(QPainter& p, const QColor& c) {
  // Arrow up inside a circle.
  p.setPen(QPen(c, 2));
  p.drawLine(QPointF(16, 0), QPointF(16, 5));
  p.drawLine(QPointF(16, 27), QPointF(16, 32));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(16, 16), 11, 11);
  p.drawLine(QPointF(16, 23), QPointF(16, 11));
  p.setBrush(c);
  p.setPen(QPen(c, 1));
  p.drawPolygon(QPolygonF() << QPointF(16, 8) << QPointF(12, 14) << QPointF(20, 14));
}

// Quarter turns clockwise that take the upright drawing to a kind's direction.
int turnsOf(int kind) {
  switch (kind) {
    case BatteryDown: case SourceDown: return 2;
    case BatteryLeft: case SourceLeft: return 3;
    case BatteryRight: case SourceRight: return 1;
    case ResistorHorizontal: return 1;
    default: return 0;
  }
}

}  // namespace

QImage ElementPicture(int kind, bool red) {
  QImage img(ElementPictureSize, ElementPictureSize, QImage::Format_ARGB32);
  img.fill(Qt::white);
  if (kind < 1 || kind > 10) return img;
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.translate(16, 16);
  p.rotate(90.0 * turnsOf(kind));
  p.translate(-16, -16);
  const QColor c = red && isBattery(kind) ? kRed : kBlue;
  if (isBattery(kind))
    battery(p, c);
  else if (isResistor(kind))
    resistor(p, c);
  else
    source(p, c);
  return img;
}

QImage ToolPicture(int button) {
  QImage img(24, 24, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  const QColor ink(0, 0, 0);
  auto element = [&](int kind) {
    // The white ground made clear, pixel by pixel in the picture's own format.
    QImage clear = ElementPicture(kind);
    for (int y = 0; y < clear.height(); ++y) {
      QRgb* line = reinterpret_cast<QRgb*>(clear.scanLine(y));
      for (int x = 0; x < clear.width(); ++x)
        if (line[x] == 0xFFFFFFFFu) line[x] = 0;
    }
    p.drawImage(QRectF(0, 0, 24, 24), clear);
  };
  switch (button) {
    case 1:
      p.setPen(QPen(kBlue, 3, Qt::SolidLine, Qt::SquareCap));
      p.drawLine(4, 18, 4, 6);
      p.drawLine(4, 6, 20, 6);
      break;
    case 2: element(BatteryRight); break;
    case 3: element(ResistorHorizontal); break;
    case 4: element(SourceRight); break;
    case 5: {
      QFont f = platform::makeFont(QStringLiteral("Arial"), 9, true);
      p.setFont(f);
      p.setPen(ink);
      p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, QStringLiteral("12"));
      break;
    }
    case 6:
      p.setPen(QPen(kBlue, 3));
      p.drawLine(3, 20, 15, 8);
      p.setPen(QPen(ink, 1));
      p.setBrush(Qt::white);
      p.drawRect(12, 5, 6, 6);
      p.setPen(QPen(ink, 1.5));
      p.drawLine(17, 10, 22, 15);
      p.drawLine(22, 15, 22, 11);
      p.drawLine(22, 15, 18, 15);
      break;
    case 7:
      p.setPen(QPen(kBlue, 3));
      p.drawLine(2, 12, 22, 12);
      p.setPen(QPen(QColor(200, 0, 0), 2.5));
      p.drawLine(6, 5, 18, 19);
      p.drawLine(18, 5, 6, 19);
      break;
    case 8: {
      p.setPen(QPen(ink, 2));
      QPainterPath path;
      path.moveTo(6, 10);
      path.cubicTo(10, 2, 22, 4, 20, 14);
      path.cubicTo(19, 19, 12, 21, 8, 18);
      p.drawPath(path);
      p.setBrush(ink);
      p.drawPolygon(QPolygonF() << QPointF(3, 5) << QPointF(10, 6) << QPointF(5, 12));
      break;
    }
    default: break;
  }
  p.end();
  return img;
}

platform::Pictures OpeningPictures() {
  platform::Pictures tools;
  for (int i = 1; i <= 8; ++i) tools.push_back(ToolPicture(i));
  return tools;
}

QImage ProgramPicture() {
  QImage img(64, 64, QImage::Format_ARGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(kBlue, 3));
  p.drawRect(8, 8, 48, 48);
  p.drawLine(32, 8, 32, 56);
  p.setPen(Qt::NoPen);
  p.setBrush(kRed);
  p.drawEllipse(QPointF(32, 8), 4, 4);
  p.drawEllipse(QPointF(32, 56), 4, 4);
  p.end();
  QPainter q(&img);
  q.drawImage(QRectF(0, 16, 16, 32), ElementPicture(BatteryUp).copy(8, 0, 16, 32));
  q.drawImage(QRectF(24, 24, 16, 16), ElementPicture(ResistorVertical).scaled(16, 16));
  return img;
}

}  // namespace nodal

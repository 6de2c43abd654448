#include "lessons/vector/ui/pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

#include "lessons/engine/cover_font.h"
#include "platform/fonts.h"
#include "platform/palette.h"

namespace vector {
namespace {

void arrowHead(QPainter& p, QPointF from, QPointF tip, double length) {
  const double a = std::atan2(tip.y() - from.y(), tip.x() - from.x());
  const QPointF back(tip.x() - length * std::cos(a), tip.y() - length * std::sin(a));
  const QPointF n(-std::sin(a) * length * 0.3, std::cos(a) * length * 0.3);
  p.drawPolygon(QPolygonF({tip, back + n, back - n}));
}

void vectorArrow(QPainter& p, QPointF from, QPointF tip, const QColor& colour) {
  p.setPen(QPen(colour, 2));
  p.setBrush(colour);
  p.drawLine(from, tip);
  arrowHead(p, from, tip, 10);
  p.setBrush(Qt::NoBrush);
}

}  // namespace

platform::Pictures OpeningPictures() { return {CoverPicture()}; }

QImage CoverPicture() {
  QImage image(310, 350, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double theta = 30 * 3.14159265 / 180;
  const double c = std::cos(theta), s = std::sin(theta);
  // The plane: rising from the lower left to the right.
  const QPointF foot(10, 320), top(300, 320 - 290 * std::tan(theta));
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(platform::paletteColor(14));
  p.drawPolygon(QPolygonF({foot, QPointF(300, 320), top}));
  p.setBrush(Qt::NoBrush);
  p.setFont(lessons::coverFont(QStringLiteral("Symbol"), 14));
  p.drawText(QPointF(70, 314), platform::symbolToUnicode(QStringLiteral("q")));
  p.drawArc(QRectF(foot.x() - 50, foot.y() - 50, 100, 100), 0, static_cast<int>(30 * 16));

  // The block and the origin of the tilted axes at its centre.
  const QPointF o(170, 320 - 160 * std::tan(theta) - 28);
  const QPointF along(c, -s), across(s, c);  // up the slope, into the slope
  p.save();
  p.translate(o);
  p.rotate(-30);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(platform::paletteColor(11));
  p.drawRect(QRectF(-30, -20, 60, 48));
  p.restore();

  const double unit = 36;
  p.setPen(QPen(Qt::black, 1));
  p.setFont(lessons::coverFont(QStringLiteral("Arial"), 7.5));
  for (int axis = 0; axis < 2; ++axis) {
    const QPointF d = axis == 0 ? along : QPointF(-across.x(), -across.y());
    p.drawLine(o - d * 3.6 * unit, o + d * 3.6 * unit);
    for (int k = -3; k <= 3; ++k) {
      if (k == 0) continue;
      const QPointF at = o + d * k * unit;
      const QPointF n(-d.y() * 3, d.x() * 3);
      p.drawLine(at - n, at + n);
      p.drawText(at + QPointF(-d.y() * 12 - 4, d.x() * 12 + 4), QString::number(k));
    }
    p.setFont(lessons::coverFont(QStringLiteral("Times New Roman"), 11, false, true));
    p.drawText(o + d * 3.9 * unit + QPointF(-4, 4), axis == 0 ? QStringLiteral("x") : QStringLiteral("y"));
    p.setFont(lessons::coverFont(QStringLiteral("Arial"), 7.5));
  }

  // The weight straight down and its two components.
  const double weight = 110;
  const QPointF down = o + QPointF(0, weight);
  const QPointF perpendicular = o + across * (weight * c);
  const QPointF parallel = o - along * (weight * s);
  p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
  p.drawLine(perpendicular, down);
  p.drawLine(parallel, down);
  vectorArrow(p, o, down, platform::paletteColor(12));
  vectorArrow(p, o, perpendicular, platform::paletteColor(9));
  vectorArrow(p, o, parallel, platform::paletteColor(2));
  p.setPen(Qt::black);
  p.setFont(lessons::coverFont(QStringLiteral("Times New Roman"), 10, false, true));
  p.drawText(down + QPointF(6, 4), QStringLiteral("mg"));
  const QString t = platform::symbolToUnicode(QStringLiteral("q"));
  p.drawText(perpendicular + QPointF(22, 14), QStringLiteral("mg cos ") + t);
  p.drawText(parallel + QPointF(-70, 16), QStringLiteral("mg sin ") + t);
  return image;
}

QImage FormulaPicture() {
  QImage image(100, 80, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setPen(Qt::black);
  QFont italic = platform::makeFont(QStringLiteral("Times New Roman"), 10, false, true);
  QFont plain = platform::makeFont(QStringLiteral("Times New Roman"), 10);
  QFont small = platform::makeFont(QStringLiteral("Times New Roman"), 7);
  italic.setStyleStrategy(QFont::NoAntialias);
  plain.setStyleStrategy(QFont::NoAntialias);
  small.setStyleStrategy(QFont::NoAntialias);
  // r = sqrt(x^2 + y^2)
  p.setFont(italic);
  p.drawText(QPointF(4, 28), QStringLiteral("r"));
  p.setFont(plain);
  p.drawText(QPointF(12, 28), QStringLiteral("="));
  p.drawLine(QPointF(24, 22), QPointF(27, 30));
  p.drawLine(QPointF(27, 30), QPointF(31, 12));
  p.drawLine(QPointF(31, 12), QPointF(82, 12));
  p.setFont(italic);
  p.drawText(QPointF(33, 28), QStringLiteral("x"));
  p.setFont(small);
  p.drawText(QPointF(40, 21), QStringLiteral("2"));
  p.setFont(plain);
  p.drawText(QPointF(48, 28), QStringLiteral("+"));
  p.setFont(italic);
  p.drawText(QPointF(59, 28), QStringLiteral("y"));
  p.setFont(small);
  p.drawText(QPointF(66, 21), QStringLiteral("2"));
  // theta = arctan y/x
  p.setFont(platform::makeFont(QStringLiteral("Symbol"), 10));
  p.drawText(QPointF(4, 62), platform::symbolToUnicode(QStringLiteral("q")));
  p.setFont(plain);
  p.drawText(QPointF(12, 62), QStringLiteral("= arctan"));
  p.setFont(italic);
  p.drawText(QPointF(66, 54), QStringLiteral("y"));
  p.drawLine(QPointF(63, 58), QPointF(75, 58));
  p.drawText(QPointF(66, 72), QStringLiteral("x"));
  return image;
}

}  // namespace vector

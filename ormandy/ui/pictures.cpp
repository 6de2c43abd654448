#include "ormandy/ui/pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "ormandy/core/curves.h"
#include "ormandy/core/layout.h"
#include "platform/fonts.h"

namespace ormandy {

namespace {

QPixmap transparent(int w, int h) {
  QPixmap pm(w, h);
  pm.fill(Qt::transparent);
  return pm;
}

QFont formulaFont(double points, bool italic = true) {
  return platform::makeFont(QStringLiteral("Times New Roman"), points, false, italic);
}

}  // namespace

QPixmap curvePicture(int toolbar, int button) {
  // The curve as the window draws it at its design size, fitted into the picture.
  const Layout l = computeLayout(710, 510, ControlSizes());
  float X1, DX, Y1, DY;
  Box(curveScaleX(toolbar), curveScaleY(toolbar, button), X1, DX, Y1, DY, l.shape1, false);
  const auto p = curvePoints(toolbar, button, X1, DX, Y1, DY, l.AxisY);
  float top = toolbar == 1 ? Y1 : l.AxisY, bottom = toolbar == 1 ? Y1 + DY : l.AxisY;
  for (const PointF& q : p) {
    top = std::min(top, q.y);
    bottom = std::max(bottom, q.y);
  }
  const float margin = 2, size = kButtonPicture - 2 * margin;
  const float sy = bottom > top ? size / (bottom - top) : 1;
  auto map = [&](float x, float y) {
    return QPointF(margin + (x - X1) / DX * size, margin + (y - top) * sy);
  };
  QPixmap pm = transparent(kButtonPicture, kButtonPicture);
  QPainter g(&pm);
  g.setRenderHint(QPainter::Antialiasing);
  if (toolbar == 2) {
    g.setPen(QPen(QColor(128, 128, 128), 1));
    const QPointF a = map(X1, l.AxisY), b = map(X1 + DX, l.AxisY);
    g.drawLine(QPointF(0, a.y()), QPointF(kButtonPicture, b.y()));
  }
  g.setPen(QPen(Qt::black, 1.5));
  QPolygonF line;
  for (const PointF& q : p) line << map(q.x, q.y);
  g.drawPolyline(line);
  return pm;
}

QPixmap pencilPicture() {
  QPixmap pm = transparent(kButtonPicture, kButtonPicture);
  QPainter g(&pm);
  g.setRenderHint(QPainter::Antialiasing);
  g.translate(12, 12);
  g.rotate(45);
  g.setPen(QPen(Qt::black, 1));
  g.setBrush(QColor(255, 210, 60));
  g.drawRect(QRectF(-3, -11, 6, 15));
  g.setBrush(QColor(240, 200, 160));
  QPolygonF tip;
  tip << QPointF(-3, 4) << QPointF(3, 4) << QPointF(0, 10);
  g.drawPolygon(tip);
  g.setBrush(Qt::black);
  QPolygonF lead;
  lead << QPointF(-1, 8) << QPointF(1, 8) << QPointF(0, 10);
  g.drawPolygon(lead);
  return pm;
}

QPixmap arrowPicture(bool down) {
  QPixmap pm = transparent(32, 32);
  QPainter g(&pm);
  g.setRenderHint(QPainter::Antialiasing);
  if (!down) {
    g.translate(0, 32);
    g.scale(1, -1);
  }
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(0, 0, 160));
  QPolygonF a;
  a << QPointF(12, 2) << QPointF(20, 2) << QPointF(20, 18) << QPointF(28, 18) << QPointF(16, 30)
    << QPointF(4, 18) << QPointF(12, 18);
  g.drawPolygon(a);
  return pm;
}

QPixmap bracePicture(int height) {
  const int w = 14;
  QPixmap pm = transparent(w, height);
  QPainter g(&pm);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QPen(QColor(0, 0, 255), 2));
  const double m = height / 2.0, r = 5;
  QPainterPath p;
  p.moveTo(w - 2, 1);
  p.quadTo(w / 2.0, 1, w / 2.0, 1 + r);
  p.lineTo(w / 2.0, m - r);
  p.quadTo(w / 2.0, m, 2, m);
  p.quadTo(w / 2.0, m, w / 2.0, m + r);
  p.lineTo(w / 2.0, height - 1 - r);
  p.quadTo(w / 2.0, height - 1, w - 2, height - 1);
  g.drawPath(p);
  return pm;
}

QPixmap integralFormula() {
  QPixmap pm = transparent(kIntegralFormulaSize.width(), kIntegralFormulaSize.height());
  QPainter g(&pm);
  g.setRenderHint(QPainter::TextAntialiasing);
  g.setPen(Qt::black);
  g.setFont(formulaFont(13));
  g.drawText(QPointF(2, 26), QStringLiteral("F(x) ="));
  g.setFont(formulaFont(22, false));
  g.drawText(QPointF(56, 30), QStringLiteral("\u222B"));
  g.setFont(formulaFont(13));
  g.drawText(QPointF(72, 26), QStringLiteral("f(x) dx + C"));
  return pm;
}

QPixmap areaFormula() {
  // Placed under the net-area bar with the bar's column about x = 105..126;
  // the arrow points up to it.
  QPixmap pm = transparent(kAreaFormulaSize.width(), kAreaFormulaSize.height());
  QPainter g(&pm);
  g.setRenderHint(QPainter::Antialiasing);
  g.setRenderHint(QPainter::TextAntialiasing);
  g.setPen(Qt::black);
  g.setFont(formulaFont(10));
  g.drawText(QPointF(2, 34), QStringLiteral("Area ="));
  g.setFont(formulaFont(17, false));
  g.drawText(QPointF(42, 38), QStringLiteral("\u222B"));
  g.setFont(formulaFont(7.5));
  g.drawText(QPointF(52, 20), QStringLiteral("b"));
  g.drawText(QPointF(48, 44), QStringLiteral("a"));
  g.setFont(formulaFont(10));
  g.drawText(QPointF(58, 34), QStringLiteral("f(x) dx"));
  g.drawText(QPointF(30, 56), QStringLiteral("= F(b) \u2212 F(a)"));
  g.setPen(QPen(QColor(0, 0, 160), 1.5));
  QPainterPath arc;
  arc.moveTo(100, 26);
  arc.quadTo(106, 10, 114, 6);
  g.drawPath(arc);
  QPolygonF head;
  head << QPointF(110, 2) << QPointF(119, 3) << QPointF(114, 10);
  g.setBrush(QColor(0, 0, 160));
  g.drawPolygon(head);
  return pm;
}

QPixmap programIcon() {
  QPixmap pm(32, 32);
  pm.fill(Qt::white);
  QPainter g(&pm);
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(192, 192, 192));
  const int heights[5] = {6, 11, 15, 18, 20};
  for (int i = 0; i < 5; ++i) g.drawRect(4 + 5 * i, 28 - heights[i], 6, heights[i]);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QPen(QColor(255, 0, 0), 2));
  QPainterPath c;
  c.moveTo(3, 24);
  c.cubicTo(12, 18, 20, 6, 30, 6);
  g.drawPath(c);
  g.setPen(QPen(Qt::black, 1));
  g.drawLine(2, 28, 30, 28);
  return pm;
}

}  // namespace ormandy

#include "cover_picture.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "lessons/engine/cover_font.h"
#include "platform/fonts.h"
#include "platform/palette.h"

namespace waveform {
namespace {

constexpr double kPi = 3.14159265358979;

void arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour) {
  p.setPen(QPen(colour, 2));
  p.drawLine(from, to);
  const double a = std::atan2(to.y() - from.y(), to.x() - from.x());
  const double l = 9;
  const QPointF p1 = to - QPointF(l * std::cos(a) - 3 * std::sin(a), l * std::sin(a) + 3 * std::cos(a));
  const QPointF p2 = to - QPointF(l * std::cos(a) + 3 * std::sin(a), l * std::sin(a) - 3 * std::cos(a));
  p.setBrush(colour);
  p.drawPolygon(QPolygonF({to, p1, p2}));
  p.setBrush(Qt::NoBrush);
}

}  // namespace

QImage CoverPicture() {
  QImage img(300, 400, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);

  // The phasor diagram.
  const QPointF c(150, 115);
  const double r = 95;
  p.setPen(QPen(platform::paletteColor(7), 1));
  for (int k = 1; k <= 4; ++k) p.drawEllipse(c, r * k / 4, r * k / 4);
  for (int k = 0; k < 12; ++k) {
    const double a = k * kPi / 6;
    p.drawLine(c, c + QPointF(r * std::cos(a), -r * std::sin(a)));
  }
  p.setPen(QPen(Qt::black, 1));
  p.drawLine(c - QPointF(r + 8, 0), c + QPointF(r + 8, 0));
  p.drawLine(c - QPointF(0, r + 8), c + QPointF(0, r + 8));

  const double a1 = 3.0, phi1 = 0.6, a2 = 2.0, phi2 = 2.2;
  const double unit = r / 5;
  const QPointF t1 = c + QPointF(unit * a1 * std::cos(phi1), -unit * a1 * std::sin(phi1));
  const QPointF t2 = c + QPointF(unit * a2 * std::cos(phi2), -unit * a2 * std::sin(phi2));
  const QPointF tt = t1 + (t2 - c);
  p.setPen(QPen(platform::paletteColor(8), 1, Qt::DashLine));
  p.drawLine(t1, tt);
  p.drawLine(t2, tt);
  arrow(p, c, t1, platform::paletteColor(2));
  arrow(p, c, t2, platform::paletteColor(1));
  arrow(p, c, tt, platform::paletteColor(12));

  p.setFont(lessons::coverFont(QStringLiteral("Times New Roman"), 11, false, true));
  p.setPen(platform::paletteColor(2));
  p.drawText(t1 + QPointF(4, 4), QStringLiteral("i1"));
  p.setPen(platform::paletteColor(1));
  p.drawText(t2 + QPointF(-16, -2), QStringLiteral("i2"));
  p.setPen(platform::paletteColor(12));
  p.drawText(tt + QPointF(4, -4), QStringLiteral("iT"));

  // The waveforms they generate.
  const double top = 235, bottom = 390, mid = (top + bottom) / 2, left = 20, right = 290;
  p.setPen(QPen(Qt::black, 1));
  p.drawLine(QPointF(left, top), QPointF(left, bottom));
  p.drawLine(QPointF(left, mid), QPointF(right, mid));
  const double amp = (bottom - top) / 2 / 5.2;
  struct Wave {
    double a, phi;
    int colour;
  };
  const Wave waves[] = {{a1, phi1, 2}, {a2, phi2, 1}, {0, 0, 12}};
  for (const Wave& w : waves) {
    QPainterPath path;
    for (int i = 0; i <= 270; ++i) {
      const double t = i / 270.0 * 4 * kPi;
      double y = w.a * std::sin(t + w.phi);
      if (w.colour == 12) y = a1 * std::sin(t + phi1) + a2 * std::sin(t + phi2);
      const QPointF pt(left + i, mid - amp * y);
      if (i == 0) path.moveTo(pt);
      else path.lineTo(pt);
    }
    p.setPen(QPen(platform::paletteColor(w.colour), w.colour == 12 ? 2 : 1.5));
    p.drawPath(path);
  }
  return img;
}

platform::Pictures OpeningPictures() { return {CoverPicture()}; }

}  // namespace waveform

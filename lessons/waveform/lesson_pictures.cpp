#include "lesson_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "platform/fonts.h"
#include "platform/palette.h"

namespace waveform {
namespace {

constexpr double kPi = 3.14159265;

// The pictures' sizes, known before any is drawn.
constexpr QSize kVectorPair(100, 76), kSolutionSet(230, 60), kThetaBrace(42, 60), kBrace(14, 55),
    kCurvedArrow(32, 32), kHand(32, 32), kHarmonicFormulas(169, 162);

QImage blank(QSize size) {
  QImage img(size, QImage::Format_ARGB32);
  img.fill(Qt::white);
  return img;
}

QFont serif(double points, bool italic = false) {
  return platform::makeFont(QStringLiteral("Times New Roman"), points, false, italic);
}

// Two vectors of equal length symmetric to the y axis, above (sign 1) or below (-1) the x axis.
QImage vectorPair(int sign) {
  QImage img = blank(kVectorPair);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(50, 38);
  const double r = 30;
  p.setPen(QPen(platform::paletteColor(7), 1, Qt::DotLine));
  p.drawEllipse(c, r, r);
  p.setPen(QPen(Qt::black, 1));
  p.drawLine(QPointF(10, 38), QPointF(90, 38));
  p.drawLine(QPointF(50, 4), QPointF(50, 72));
  const double a = 40 * kPi / 180;
  for (double angle : {a, kPi - a}) {
    const QPointF tip(c.x() + r * std::cos(angle), c.y() - sign * r * std::sin(angle));
    p.setPen(QPen(platform::paletteColor(5), 2));
    p.drawLine(c, tip);
    const double back = std::atan2(c.y() - tip.y(), c.x() - tip.x());
    for (double d : {-0.4, 0.4})
      p.drawLine(tip, QPointF(tip.x() + 7 * std::cos(back + d), tip.y() + 7 * std::sin(back + d)));
  }
  p.setPen(QPen(platform::paletteColor(12), 1));
  p.setBrush(Qt::NoBrush);
  const QRectF arc(c.x() - 10, c.y() - 10, 20, 20);
  p.drawArc(arc, 0, sign * static_cast<int>(40 * 16));
  p.drawArc(arc, 0, sign * static_cast<int>(140 * 16));
  return img;
}

// A tall left brace in a box of w x h pixels, its point at the left.
void drawBrace(QPainter& p, const QRectF& box) {
  const double x0 = box.left() + 1, x1 = box.right() - 1, xm = (x0 + x1) / 2;
  const double top = box.top() + 1, bottom = box.bottom() - 1, mid = (top + bottom) / 2;
  QPainterPath path;
  path.moveTo(x1, top);
  path.quadTo(xm, top, xm, top + (mid - top) * 0.3);
  path.lineTo(xm, mid - (mid - top) * 0.25);
  path.quadTo(xm, mid, x0, mid);
  path.quadTo(xm, mid, xm, mid + (bottom - mid) * 0.25);
  path.lineTo(xm, bottom - (bottom - mid) * 0.3);
  path.quadTo(xm, bottom, x1, bottom);
  p.setPen(QPen(Qt::black, 1.4));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
}

// theta = { upper / lower }, each line followed by "n".
QImage solutionSet(const QString& upper, const QString& lower) {
  QImage img = blank(kSolutionSet);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setPen(Qt::black);
  p.setFont(serif(12, true));
  p.drawText(QRectF(0, 0, 30, 60), Qt::AlignVCenter | Qt::AlignLeft, platform::symbolToUnicode(QStringLiteral("q")));
  p.setFont(serif(12));
  p.drawText(QRectF(14, 0, 20, 60), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("="));
  drawBrace(p, QRectF(30, 2, 12, 56));
  p.drawText(QRectF(46, 4, 184, 24), Qt::AlignVCenter | Qt::AlignLeft, upper);
  p.drawText(QRectF(46, 32, 184, 24), Qt::AlignVCenter | Qt::AlignLeft, lower);
  return img;
}

QString degreeLine(const QString& value) {
  return value + QStringLiteral("° + 360°·") + QStringLiteral("n");
}
QString radianLine(const QString& value) { return value + QStringLiteral(" + 2π·n"); }

QImage thetaBrace() {
  QImage img = blank(kThetaBrace);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::black);
  p.setFont(serif(12, true));
  p.drawText(QRectF(0, 0, 14, 60), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("θ"));
  p.setFont(serif(12));
  p.drawText(QRectF(12, 0, 14, 60), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("="));
  drawBrace(p, QRectF(27, 1, 14, 58));
  return img;
}

QImage brace() {
  QImage img = blank(kBrace);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  drawBrace(p, QRectF(1, 1, 12, 53));
  return img;
}

// A curved blue arrow turning counter-clockwise.
QImage curvedArrow() {
  QImage img = blank(kCurvedArrow);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(platform::paletteColor(1), 2));
  p.drawArc(QRectF(5, 5, 22, 22), -60 * 16, 240 * 16);
  const QPointF tip(16 + 11 * std::cos(180 * kPi / 180 + 0.0), 16 - 11 * std::sin(kPi));
  const QPointF end(16 + 11 * std::cos(180 * kPi / 180), 16);
  Q_UNUSED(tip);
  p.drawLine(end, QPointF(end.x() - 4, end.y() - 5));
  p.drawLine(end, QPointF(end.x() + 4, end.y() - 5));
  return img;
}

// The fundamental and the third and fifth harmonics of the square wave, in their colours.
QImage harmonicFormulas() {
  QImage img = blank(kHarmonicFormulas);
  QPainter p(&img);
  p.setRenderHint(QPainter::TextAntialiasing);
  const struct {
    int colour;
    const char* name;
    int n;
  } lines[] = {{1, "blue", 1}, {2, "green", 3}, {5, "purple", 5}};
  int top = 22;
  for (const auto& l : lines) {
    p.setPen(platform::paletteColor(l.colour));
    p.setFont(serif(11, true));
    p.drawText(QPointF(2, top), QStringLiteral("y"));
    p.setFont(serif(7, true));
    p.drawText(QPointF(9, top + 4), QString::fromLatin1(l.name));
    p.setFont(serif(11));
    const QString rhs = QStringLiteral("= 12/(%1π) sin").arg(l.n);
    p.drawText(QPointF(44, top), rhs);
    p.drawText(QPointF(22, top + 20), QStringLiteral("(%1 · 2π/3 · ").arg(l.n));
    p.setFont(serif(11, true));
    const int x = 22 + p.fontMetrics().horizontalAdvance(QStringLiteral("(%1 · 2π/3 · ").arg(l.n)) + 2;
    p.drawText(QPointF(x, top + 20), QStringLiteral("t"));
    p.setFont(serif(11));
    p.drawText(QPointF(x + 6, top + 20), QStringLiteral(")"));
    top += 54;
  }
  return img;
}

}  // namespace

QImage LessonPicture(int index) {
  const QString c = QStringLiteral(",");
  switch (index) {
    case 0:
      return vectorPair(1);
    case 3:
      return vectorPair(-1);
    case 1:
      return solutionSet(degreeLine(QStringLiteral("53.1")), degreeLine(QStringLiteral("126.9")));
    case 2:
      return solutionSet(radianLine(QStringLiteral("0.927")), radianLine(QStringLiteral("2.21")));
    case 4:
      return solutionSet(degreeLine(QStringLiteral("220.5")), degreeLine(QStringLiteral("319.5")));
    case 5:
      return solutionSet(radianLine(QStringLiteral("3.85")), radianLine(QStringLiteral("5.58")));
    case 11:
      return solutionSet(degreeLine(QStringLiteral("53") + c + "1"), degreeLine(QStringLiteral("126") + c + "9"));
    case 12:
      return solutionSet(radianLine(QStringLiteral("0") + c + "927"), radianLine(QStringLiteral("2") + c + "21"));
    case 13:
      return solutionSet(degreeLine(QStringLiteral("220") + c + "5"), degreeLine(QStringLiteral("319") + c + "5"));
    case 14:
      return solutionSet(radianLine(QStringLiteral("3") + c + "85"), radianLine(QStringLiteral("5") + c + "58"));
    case 6:
      return thetaBrace();
    case 7:
      return curvedArrow();
    case 8:
      return brace();
    case 9:
      return HandPicture().scaled(kHand);
    case 10:
      return harmonicFormulas();
    default:
      return QImage();
  }
}

QSize LessonPictureSize(int index) {
  switch (index) {
    case 0:
    case 3:
      return kVectorPair;
    case 1:
    case 2:
    case 4:
    case 5:
    case 11:
    case 12:
    case 13:
    case 14:
      return kSolutionSet;
    case 6:
      return kThetaBrace;
    case 7:
      return kCurvedArrow;
    case 8:
      return kBrace;
    case 9:
      return kHand;
    case 10:
      return kHarmonicFormulas;
    default:
      return QSize();
  }
}

// An icon: clear around the hand, so the figure under it stays in view.
QImage HandPicture() {
  QImage img(32, 32, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath hand;
  // Pointing finger to the left, the fist at the right.
  hand.moveTo(2, 12);
  hand.lineTo(16, 12);
  hand.quadTo(18, 8, 22, 9);
  hand.lineTo(29, 10);
  hand.lineTo(29, 24);
  hand.lineTo(18, 24);
  hand.quadTo(15, 24, 15, 21);
  hand.quadTo(15, 18, 17, 17);
  hand.lineTo(2, 17);
  hand.quadTo(0, 14.5, 2, 12);
  p.setBrush(QColor(255, 224, 189));
  p.setPen(QPen(Qt::black, 1));
  p.drawPath(hand);
  p.drawLine(QPointF(17, 17), QPointF(22, 17));
  p.drawLine(QPointF(18, 20.5), QPointF(23, 20.5));
  return img;
}

}  // namespace waveform

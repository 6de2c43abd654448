#include "truss/ui/truss_drawing.h"

#include <QHash>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "platform/numbers.h"

namespace truss {

double ArrowAngle(double x1, double y1, double x2, double y2) {
  if (std::fabs(x2 - x1) * 1000 < std::fabs(y2 - y1)) return y2 <= y1 ? -kPi / 2 : kPi / 2;
  double a = std::atan((y2 - y1) / (x2 - x1));
  if (x2 < x1) a += kPi;
  return a;
}

std::array<QLineF, 4> ArrowGeometry(double x1, double y1, double x2, double y2, double l) {
  const double a = ArrowAngle(x1, y1, x2, y2);
  const double c = std::cos(a), s = std::sin(a);
  const QPointF tip(x2, y2);
  const QPointF b1(x2 - l * c - 0.2 * l * s, y2 - l * s + 0.2 * l * c);
  const QPointF b2(x2 - l * c + 0.2 * l * s, y2 - l * s - 0.2 * l * c);
  return {QLineF(QPointF(x1, y1), tip), QLineF(tip, b1), QLineF(b1, b2), QLineF(b2, tip)};
}

void DrawForceArrow(platform::Surface& pict, double x1, double y1, double x2, double y2, int width, double l,
                    int colour) {
  if (x1 == x2 && y1 == y2) return;
  pict.DrawWidth = width;
  const auto lines = ArrowGeometry(x1, y1, x2, y2, l);
  pict.ForeColor = colour;
  pict.Line(x1, y1, x2, y2);
  pict.LineTo(lines[1].p2().x(), lines[1].p2().y());
  pict.LineTo(lines[2].p2().x(), lines[2].p2().y());
  pict.LineTo(x2, y2);
  pict.ForeColor = 0;
  pict.DrawWidth = 1;
}

GridCount GridIntervals(const TrussSettings& s) {
  GridCount g;
  g.nx = std::trunc((static_cast<double>(s.MaxX) - s.MinX) / s.GridSpacingX);
  g.ny = std::trunc((static_cast<double>(s.MaxY) - s.MinY) / s.GridSpacingY);
  return g;
}

bool ShowGrid(platform::Surface& pict, const GraphWindow& g, const TrussSettings& s) {
  const GridCount n = GridIntervals(s);
  if (n.tooDense() || !(n.nx >= 0) || !(n.ny >= 0)) return !n.tooDense();
  const int nx = static_cast<int>(n.nx), ny = static_cast<int>(n.ny);
  for (int i = 1; i <= nx; ++i) {
    const float x = g.ScreenX(s.MinX + static_cast<float>(i) * s.GridSpacingX);
    for (int j = 1; j <= ny; ++j) pict.PSet(x, g.ScreenY(s.MinY + static_cast<float>(j) * s.GridSpacingY));
  }
  return true;
}

namespace {

QString rulerNumber(double value, int decimals) {
  QString pattern = QStringLiteral("0");
  if (decimals > 0) pattern += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
  QString t = platform::formatPattern(value, pattern);
  if (decimals > 0) t.replace(QLatin1Char('.'), platform::decimalSeparator());
  return t;
}

// The sizes of the rulers' numbers in the surface's font as it stands: every
// number is one line high, and the numbers of opposite rulers are the same.
class RulerText {
 public:
  explicit RulerText(platform::Surface& pict) : pict_(pict) {}
  double height(const QString& text) {
    if (text.contains(QLatin1Char('\n'))) return pict_.TextHeight(text);
    if (lineHeight_ < 0) lineHeight_ = pict_.TextHeight(QString());
    return lineHeight_;
  }
  double width(const QString& text) {
    auto found = widths_.find(text);
    if (found == widths_.end()) found = widths_.insert(text, pict_.TextWidth(text));
    return *found;
  }

 private:
  platform::Surface& pict_;
  double lineHeight_ = -1;
  QHash<QString, double> widths_;
};

void DrawRulerScale(platform::Surface& pict, RulerText& measure, double x0, double y0, const QString& caption,
                    double length, double tick, int side, bool labelZero, bool centred, double count,
                    double worldStart, double worldStep, int decimals) {
  const bool horizontal = side <= 2;
  if (horizontal)
    pict.Line(x0, y0, x0 + length, y0);
  else
    pict.Line(x0, y0, x0, y0 - length);
  if (!(count > 0)) return;
  const int n = static_cast<int>(std::min<double>(std::floor(count), kMaxHatches));
  for (int i = 0; i <= n; ++i) {
    const double offset = i * length / count;
    const double value = worldStart + i * worldStep;
    const QString text = rulerNumber(value, decimals);
    if (horizontal)
      pict.Line(x0 + offset, y0, x0 + offset, y0 + (2 * side - 3) * tick);
    else
      pict.Line(x0, y0 - offset, x0 + (2 * side - 7) * tick, y0 - offset);
    if (static_cast<float>(value) == 0.0f && !labelZero) continue;
    const double th = measure.height(text), tw = measure.width(text);
    if (horizontal) {
      pict.CurrentX = x0 + offset - tw / 2;
      pict.CurrentY = y0 + (1.75 - 1.5 * side) * th;
    } else {
      pict.CurrentX = x0 + (1.75 - 0.5 * side) * th + (3 - side) * tw;
      pict.CurrentY = y0 - offset - th / 2;
    }
    pict.Print(text, false);
  }
  if (caption.isEmpty()) return;
  const double th = pict.TextHeight(caption), tw = pict.TextWidth(caption);
  if (horizontal) {
    pict.CurrentX = centred ? x0 + length / 2 - tw / 2 : x0 + length + th / 2;
    pict.CurrentY = centred ? (side == 1 ? y0 + 1.75 * th : y0 - 2.7 * th) : y0 - 0.6 * th;
  } else {
    const QString blanks(4, QLatin1Char(' '));
    pict.CurrentX = centred ? (side == 3 ? x0 + pict.TextWidth(blanks) : x0 - pict.TextWidth(caption + blanks))
                            : x0 - tw / 2;
    pict.CurrentY = centred ? y0 - length / 2 - 0.7 * th : y0 - length - 1.75 * th;
  }
  pict.Print(caption, false);
}

void DrawRuler(platform::Surface& pict, RulerText& measure, const GraphWindow& g, int side, double count,
               int decimals) {
  const double tick = 5;
  switch (side) {
    case 1:
    case 2:
      DrawRulerScale(pict, measure, g.PictureX1, side == 1 ? g.PictureY1 : g.PictureY2, QString(),
                     g.PictureX2 - g.PictureX1, tick, side, true, true, count, g.WorldX1,
                     (static_cast<double>(g.WorldX2) - g.WorldX1) / count, decimals);
      break;
    default:
      DrawRulerScale(pict, measure, side == 3 ? g.PictureX2 : g.PictureX1, g.PictureY1, QString(),
                     g.PictureY1 - g.PictureY2, tick, side, true, true, count, g.WorldY1,
                     (static_cast<double>(g.WorldY2) - g.WorldY1) / count, decimals);
  }
}

}  // namespace

int MaxDecimals(float a, float b) {
  const QChar sep = QLocale().decimalPoint().at(0);
  if (sep != QLatin1Char('.') && sep != QLatin1Char(',')) return 0;
  auto count = [&](float v) {
    const QString t = platform::generalSingle(v);
    const int at = t.indexOf(sep);
    return at < 0 ? 0 : static_cast<int>(t.size()) - at - 1;
  };
  return std::max(count(a), count(b));
}

void ShowRulers(platform::Surface& pict, const GraphWindow& g, const TrussSettings& s) {
  const int dx = MaxDecimals(s.HatchSpacing, s.MinX);
  const int dy = MaxDecimals(s.HatchSpacing, s.MinY);
  RulerText measure(pict);
  DrawRuler(pict, measure, g, 1, s.HatchCountX, dx);
  DrawRuler(pict, measure, g, 2, s.HatchCountX, dx);
  DrawRuler(pict, measure, g, 3, s.HatchCountY, dy);
  DrawRuler(pict, measure, g, 4, s.HatchCountY, dy);
}

namespace {

const QColor kBodyBlue(0, 0, 255), kBodyLight(128, 160, 255), kPointRed(255, 0, 0), kBase(64, 64, 64);

// The support as it stands on a surface below its point (types 1 and 5).
QImage uprightSupport(bool roller) {
  QImage img(32, 32, QImage::Format_ARGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  const int bodyBottom = roller ? 20 : 24;
  for (int y = 6; y < bodyBottom; y += 3)
    for (int x = 8; x < 24; x += 3) p.fillRect(x, y, 3, 3, ((x + y) / 3) % 2 ? kBodyBlue : kBodyLight);
  p.setPen(kBodyBlue);
  p.drawRect(8, 6, 15, bodyBottom - 7);
  if (roller) {
    p.setPen(QPen(kBase, 1));
    p.setBrush(Qt::white);
    for (int k = 0; k < 4; ++k) p.drawEllipse(8 + 4 * k, 21, 3, 3);
  }
  p.setPen(QPen(kBase, 2));
  p.drawLine(3, 26, 28, 26);
  p.setPen(QPen(kBase, 1));
  for (int x = 4; x < 29; x += 4) p.drawLine(x, 27, x - 3, 31);
  p.fillRect(14, 14, 4, 4, kPointRed);
  return img;
}

}  // namespace

QImage SupportPicture(int type) {
  const bool roller = isRoller(type);
  const QImage base = uprightSupport(roller);
  const int turn = (type - 1) % 4;  // 0 base below, 1 above, 2 wall right, 3 wall left
  QTransform t;
  if (turn == 1) t.rotate(180);
  if (turn == 2) t.rotate(-90);
  if (turn == 3) t.rotate(90);
  return turn == 0 ? base : base.transformed(t);
}

QImage ToolPicture(int tool, bool pressed) {
  QImage img(32, 32, QImage::Format_ARGB32);
  img.fill(pressed ? QColor(160, 160, 160) : QColor(212, 208, 200));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, false);
  // Bevel: light top-left when raised, dark when pressed.
  const QColor hi = pressed ? QColor(64, 64, 64) : Qt::white, lo = pressed ? Qt::white : QColor(64, 64, 64);
  p.setPen(hi);
  p.drawLine(0, 0, 31, 0);
  p.drawLine(0, 0, 0, 31);
  p.setPen(lo);
  p.drawLine(31, 0, 31, 31);
  p.drawLine(0, 31, 31, 31);
  const int d = pressed ? 1 : 0;
  p.translate(d, d);
  switch (tool) {
    case 1:
      p.setPen(QPen(kBodyBlue, 4));
      p.drawLine(6, 24, 25, 7);
      p.setPen(QPen(Qt::black, 1));
      p.setBrush(kPointRed);
      p.drawEllipse(3, 21, 5, 5);
      p.drawEllipse(23, 4, 5, 5);
      break;
    case 2:
    case 3: {
      const QImage s = SupportPicture(tool == 2 ? 1 : 5).scaled(24, 24, Qt::IgnoreAspectRatio,
                                                                   Qt::SmoothTransformation);
      p.drawImage(4, 4, s);
      break;
    }
    case 4:
      p.setPen(QPen(kPointRed, 2));
      p.drawLine(6, 26, 24, 8);
      p.drawLine(24, 8, 16, 10);
      p.drawLine(24, 8, 22, 16);
      break;
    case 5: {
      QFont f(QStringLiteral("Liberation Sans"));
      f.setPixelSize(12);
      f.setBold(true);
      p.setFont(f);
      p.setPen(Qt::black);
      p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("1.2"));
      break;
    }
    case 6: {
      p.setRenderHint(QPainter::Antialiasing, true);
      p.setPen(QPen(kBodyBlue, 2));
      p.drawArc(7, 7, 18, 18, 30 * 16, 280 * 16);
      p.setBrush(kBodyBlue);
      const QPointF head[3] = {QPointF(25, 9), QPointF(27, 17), QPointF(19, 14)};
      p.drawPolygon(head, 3);
      break;
    }
    case 7: {
      p.setPen(QPen(Qt::black, 2));
      p.drawLine(16, 5, 16, 27);
      p.drawLine(5, 16, 27, 16);
      p.setBrush(Qt::black);
      const QPoint up[3] = {QPoint(16, 3), QPoint(12, 8), QPoint(20, 8)};
      const QPoint down[3] = {QPoint(16, 29), QPoint(12, 24), QPoint(20, 24)};
      const QPoint left[3] = {QPoint(3, 16), QPoint(8, 12), QPoint(8, 20)};
      const QPoint right[3] = {QPoint(29, 16), QPoint(24, 12), QPoint(24, 20)};
      p.drawPolygon(up, 3);
      p.drawPolygon(down, 3);
      p.drawPolygon(left, 3);
      p.drawPolygon(right, 3);
      break;
    }
    case 8:
      p.setPen(QPen(QColor(128, 0, 0), 1));
      p.setBrush(QColor(255, 192, 203));
      p.drawRect(6, 12, 20, 10);
      p.setBrush(QColor(128, 128, 255));
      p.drawRect(6, 12, 8, 10);
      p.setPen(QPen(Qt::black, 1));
      p.drawLine(4, 26, 28, 26);
      break;
    default:
      break;
  }
  return img;
}

platform::Pictures OpeningPictures() {
  platform::Pictures tools;
  for (int i = 1; i <= 8; ++i) tools.push_back(ToolPicture(i, false));
  return tools;
}

}  // namespace truss

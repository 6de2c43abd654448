#include "figures.h"

#include <cmath>

#include "platform/numbers.h"

namespace lessons {
namespace {

constexpr double kPi = 3.14159265;

double roundHalfEven(double v) {
  double r = std::round(v);
  if (std::fabs(v - std::trunc(v)) == 0.5) r = 2.0 * std::round(v / 2.0);
  return r;
}

}  // namespace

void DrawPolarGrid(platform::Surface& pict, const WorldWindow& world, int16_t colour) {
  const float side = world.ScreenBottom - world.ScreenTop;
  const float cx = (world.ScreenLeft + world.ScreenRight) / 2;
  const float cy = (world.ScreenTop + world.ScreenBottom) / 2;
  pict.DrawWidth = 1;
  pict.ForeColor = colour;
  const int circles = static_cast<int>(roundHalfEven(world.XUnits / 2.0));
  for (int i = 1; i <= circles; ++i) pict.Circle(cx, cy, i * side / world.XUnits);
  for (int k = 1; k <= 12; ++k) {
    const double a = k * 6.2831853 / 12;
    pict.Line(cx, cy, cx + side / 2 * std::cos(a), cy + side / 2 * std::sin(a));
  }
  pict.ForeColor = 0;
  DrawAxis(pict, world.WorldToScreenX(0), world.ScreenBottom, QString(), side, 100, 4, world.YUnits, world.YMin,
           world.YUnitValue, -1);
  DrawAxis(pict, world.ScreenLeft, world.WorldToScreenY(0), QString(), side, 100, 1, world.XUnits, world.XMin,
           world.XUnitValue, -1);
  DrawAxis(pict, world.WorldToScreenX(0), world.WorldToScreenY(0), QString(), side / 2, 100, 1, world.XUnits / 2, 0,
           world.XUnitValue, 0);
}

void DrawArrow(platform::Surface& pict, float fromX, float fromY, float toX, float toY, int16_t lineWidth,
               float headLength, int16_t colour) {
  if (fromX == toX && fromY == toY) return;
  pict.DrawWidth = lineWidth;
  const float dx = toX - fromX;
  const float dy = toY - fromY;
  double a;
  if (std::fabs(dx) * 1000 < std::fabs(dy)) {
    a = toY > fromY ? kPi / 2 : -kPi / 2;
  } else {
    a = std::atan(static_cast<double>(dy) / dx);
    if (toX < fromX) a += kPi;
  }
  pict.ForeColor = colour;
  pict.Line(fromX, fromY, toX, toY);
  const double l = headLength;
  const double ux = std::cos(a), uy = std::sin(a);
  const double nx = -uy, ny = ux;
  pict.LineTo(toX - l * ux + 0.2 * l * nx, toY - l * uy + 0.2 * l * ny);
  pict.LineTo(toX - l * ux - 0.2 * l * nx, toY - l * uy - 0.2 * l * ny);
  pict.LineTo(toX, toY);
  pict.ForeColor = 0;
  pict.DrawWidth = 1;
}

void DrawAngleArc(platform::Surface& pict, float centreX, float centreY, float radius, float startAngle,
                  float endAngle, int16_t headEnd, int16_t lineWidth, float headLength, int16_t colour) {
  pict.DrawWidth = lineWidth;
  double tip, base;
  if (headEnd == 1) {
    tip = startAngle;
    base = startAngle + static_cast<double>(headLength) / radius;
  } else {
    tip = endAngle;
    base = endAngle - static_cast<double>(headLength) / radius;
  }
  pict.ForeColor = colour;
  pict.Arc(centreX, centreY, radius, startAngle, endAngle);
  auto at = [&](double angle, double r, double& x, double& y) {
    x = centreX + r * std::cos(angle);
    y = centreY - r * std::sin(angle);
  };
  double x, y;
  at(tip, radius, x, y);
  pict.CurrentX = x;
  pict.CurrentY = y;
  at(base, radius - 0.25 * headLength, x, y);
  pict.LineTo(x, y);
  at(base, radius + 0.25 * headLength, x, y);
  pict.LineTo(x, y);
  at(tip, radius, x, y);
  pict.LineTo(x, y);
  pict.ForeColor = 0;
  pict.DrawWidth = 1;
}

void DrawAxis(platform::Surface& pict, float originX, float originY, const QString& title, float length,
              float tickSize, int16_t orientation, float tickCount, float firstValue, float valueStep,
              int16_t decimals) {
  pict.DrawWidth = 1;
  const QString format =
      decimals <= 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(decimals, QLatin1Char('0'));
  const bool horizontal = orientation == 1 || orientation == 2;
  if (horizontal) pict.Line(originX, originY, originX + length, originY);
  else pict.Line(originX, originY, originX, originY - length);
  const double offset = horizontal ? (2 * orientation - 3) * tickSize / 2.0 : (2 * orientation - 7) * tickSize / 2.0;
  const int last = static_cast<int>(std::trunc(tickCount));
  for (int i = 0; i <= last; ++i) {
    const double p = i * static_cast<double>(length) / tickCount;
    const auto v = static_cast<float>(i * static_cast<double>(valueStep) + firstValue);
    const QString label = platform::formatPattern(v, format);
    if (horizontal) pict.Line(originX + p, originY, originX + p, originY + offset);
    else pict.Line(originX, originY - p, originX + offset, originY - p);
    if (decimals < 0 || v == 0) continue;
    const double tw = pict.TextWidth(label);
    const double th = pict.TextHeight(label);
    if (horizontal) {
      pict.CurrentX = originX + p - tw / 2;
      pict.CurrentY = originY + (1.75 - 1.5 * orientation) * th;
    } else {
      pict.CurrentX = originX + (1.75 - 0.5 * orientation) * th + (3 - orientation) * tw;
      pict.CurrentY = originY - p - 0.5 * th;
    }
    pict.Print(label, true);
  }
  const double tw = pict.TextWidth(title);
  const double th = pict.TextHeight(title);
  if (horizontal) {
    pict.CurrentX = originX + length + 0.5 * th;
    pict.CurrentY = originY - 0.6 * th;
  } else {
    pict.CurrentX = originX - 0.5 * tw;
    pict.CurrentY = originY - length - 1.75 * th;
  }
  pict.Font.italic = true;
  pict.Print(title, false);
  pict.Font.italic = false;
}

}  // namespace lessons

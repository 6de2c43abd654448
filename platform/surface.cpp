#include "platform/surface.h"

#include <QStringList>
#include <cmath>
#include <initializer_list>

#include "platform/palette.h"

namespace platform {

int roundPixel(double v) {
  // Far-off coordinates are held where the painter still clips them exactly
  // enough, and never overflow an int.
  constexpr double kFar = 16777216.0;
  if (std::isnan(v)) return 0;
  if (v > kFar) v = kFar;
  if (v < -kFar) v = -kFar;
  return static_cast<int>(std::floor(v + 0.5));
}

namespace {
// An item with a coordinate that is not a number is not drawn.
bool drawable(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}
}  // namespace

double Surface::ScaleLeft() const { return scaleMode_ == kScaleUser ? scaleLeft_ : 0.0; }
double Surface::ScaleTop() const { return scaleMode_ == kScaleUser ? scaleTop_ : 0.0; }

double Surface::ScaleWidth() const {
  if (scaleMode_ == kScaleUser) return scaleWidth_;
  return pixelWidth() * (scaleMode_ == kScaleTwips ? double(kTwipsPerPixel) : 1.0);
}

double Surface::ScaleHeight() const {
  if (scaleMode_ == kScaleUser) return scaleHeight_;
  return pixelHeight() * (scaleMode_ == kScaleTwips ? double(kTwipsPerPixel) : 1.0);
}

void Surface::setScale(double left, double top, double width, double height) {
  // A zero extent would divide by zero in every conversion; keep one unit.
  scaleLeft_ = left;
  scaleTop_ = top;
  scaleWidth_ = width == 0 ? 1 : width;
  scaleHeight_ = height == 0 ? 1 : height;
  scaleMode_ = kScaleUser;
}

void Surface::setScaleTwips() {
  scaleMode_ = kScaleTwips;
  scaleLeft_ = scaleTop_ = 0;
}

void Surface::setScalePixels() {
  scaleMode_ = kScalePixels;
  scaleLeft_ = scaleTop_ = 0;
}

double Surface::scaleXPerPixel() const {
  if (scaleMode_ == kScaleTwips) return kTwipsPerPixel;
  if (scaleMode_ == kScalePixels) return 1.0;
  return scaleWidth_ / (pixelWidth() > 0 ? pixelWidth() : 1);
}

double Surface::scaleYPerPixel() const {
  if (scaleMode_ == kScaleTwips) return kTwipsPerPixel;
  if (scaleMode_ == kScalePixels) return 1.0;
  return scaleHeight_ / (pixelHeight() > 0 ? pixelHeight() : 1);
}

double Surface::toPixelX(double x) const { return (x - ScaleLeft()) / scaleXPerPixel(); }
double Surface::toPixelY(double y) const { return (y - ScaleTop()) / scaleYPerPixel(); }
double Surface::fromPixelX(double px) const { return ScaleLeft() + px * scaleXPerPixel(); }
double Surface::fromPixelY(double py) const { return ScaleTop() + py * scaleYPerPixel(); }

SurfacePen Surface::currentPen(int color) const {
  SurfacePen p;
  p.color = color < 0 ? ForeColor : color;
  p.width = DrawWidth < 1 ? 1 : DrawWidth;
  p.style = DrawStyle;
  p.mode = DrawMode;
  return p;
}

void Surface::Cls() {
  doClear(autoRedraw(), BackColor);
  CurrentX = 0;
  CurrentY = 0;
}

void Surface::Line(double x1, double y1, double x2, double y2, int color) {
  if (drawable({x1, y1, x2, y2})) doLine(x1, y1, x2, y2, currentPen(color));
  CurrentX = x2;
  CurrentY = y2;
}

void Surface::LineTo(double x2, double y2, int color) { Line(CurrentX, CurrentY, x2, y2, color); }

void Surface::Box(double x1, double y1, double x2, double y2, int color) {
  if (drawable({x1, y1, x2, y2})) doBox(x1, y1, x2, y2, currentPen(color), false, FillStyle, FillColor);
  CurrentX = x2;
  CurrentY = y2;
}

void Surface::FilledBox(double x1, double y1, double x2, double y2, int color) {
  if (drawable({x1, y1, x2, y2}))
    doBox(x1, y1, x2, y2, currentPen(color), true, kFillSolid, color < 0 ? ForeColor : color);
  CurrentX = x2;
  CurrentY = y2;
}

void Surface::Circle(double cx, double cy, double radius, int color) {
  if (drawable({cx, cy, radius})) doCircle(cx, cy, radius, true, 0, 0, currentPen(color), FillStyle, FillColor);
  CurrentX = cx;
  CurrentY = cy;
}

void Surface::Arc(double cx, double cy, double radius, double start, double end, int color) {
  if (drawable({cx, cy, radius, start, end}))
    doCircle(cx, cy, radius, false, start, end, currentPen(color), kFillTransparent, FillColor);
  CurrentX = cx;
  CurrentY = cy;
}

void Surface::PSet(double x, double y, int color) {
  if (drawable({x, y})) doPoint(x, y, currentPen(color));
  CurrentX = x;
  CurrentY = y;
}

void Surface::PaintPicture(const QImage& picture, double x, double y) {
  if (!picture.isNull() && drawable({x, y})) doPicture(x, y, picture);
}

void Surface::Print(const QString& text, bool lineEnd) {
  const QString shown = textForFont(text, Font.name);
  // Each line after the first of a multi-line text starts at ScaleLeft.
  const QStringList lines = shown.split(QLatin1Char('\n'));
  for (int i = 0; i < lines.size(); ++i) {
    QString line = lines[i];
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    if (!line.isEmpty() && drawable({CurrentX, CurrentY})) doText(CurrentX, CurrentY, line, Font, ForeColor, FontTransparent, BackColor);
    if (i + 1 < lines.size()) {
      CurrentX = ScaleLeft();
      CurrentY += lineHeightPx(Font) * scaleYPerPixel();
    } else {
      CurrentX += textWidthPx(line, Font) * scaleXPerPixel();
    }
  }
  if (lineEnd) {
    CurrentX = ScaleLeft();
    CurrentY += lineHeightPx(Font) * scaleYPerPixel();
  }
}

double Surface::TextWidth(const QString& text) {
  const QStringList lines = textForFont(text, Font.name).split(QLatin1Char('\n'));
  double widest = 0;
  for (QString line : lines) {
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    const double w = textWidthPx(line, Font);
    if (w > widest) widest = w;
  }
  return widest * scaleXPerPixel();
}

double Surface::TextHeight(const QString& text) {
  const int lines = int(text.count(QLatin1Char('\n'))) + 1;
  return lines * lineHeightPx(Font) * scaleYPerPixel();
}

}  // namespace platform

#include "ormandy/core/strips.h"

#include <cmath>

namespace ormandy {

namespace {

// The y of the curve at x, on the first interval whose right end lies strictly
// right of x, searching from `from`; `from` is left at that interval's right end.
float interpolate(const Curve& c, float x, int& from) {
  const int n = c.LastPoint;
  int i = from;
  while (i < n && !(c.CurveX[static_cast<size_t>(i)] > x)) ++i;
  from = i;
  const float x0 = c.CurveX[static_cast<size_t>(i - 1)], y0 = c.CurveY[static_cast<size_t>(i - 1)];
  const float x1 = c.CurveX[static_cast<size_t>(i)], y1 = c.CurveY[static_cast<size_t>(i)];
  return y0 + (y1 - y0) / (x1 - x0) * (x - x0);
}

}  // namespace

void ResampleEnds(const Curve& c, Samples& SampleX, Samples& SampleY) {
  const int n = c.LastPoint;
  const float d = (c.CurveX[static_cast<size_t>(n)] - c.CurveX[0]) / 12;
  SampleX[0] = c.CurveX[0];
  SampleY[0] = c.CurveY[0];
  SampleX[12] = c.CurveX[static_cast<size_t>(n)];
  SampleY[12] = c.CurveY[static_cast<size_t>(n)];
  int i = 1;
  for (int j = 1; j <= 11; ++j) {
    SampleX[static_cast<size_t>(j)] = c.CurveX[0] + static_cast<float>(j) * d;
    SampleY[static_cast<size_t>(j)] = interpolate(c, SampleX[static_cast<size_t>(j)], i);
    i = i > 1 ? i - 1 : 1;
  }
}

void ResampleMidpoints(const Curve& c, Samples& SampleX, Samples& SampleY) {
  const int n = c.LastPoint;
  const float d = (c.CurveX[static_cast<size_t>(n)] - c.CurveX[0]) / 12;
  int i = 1;
  for (int j = 1; j <= 12; ++j) {
    SampleX[static_cast<size_t>(j)] = c.CurveX[0] + (static_cast<float>(j) - 0.5f) * d;
    SampleY[static_cast<size_t>(j)] = interpolate(c, SampleX[static_cast<size_t>(j)], i);
    i = i > 1 ? i - 1 : 1;
  }
}

void chordStrip(const Samples& SampleX, const Samples& SampleY, int i, StripState& strip, StripState& copy) {
  const float y0 = SampleY[static_cast<size_t>(i - 1)], y1 = SampleY[static_cast<size_t>(i)];
  float h = std::fabs(y1 - y0);
  if (h < 3) h = 3;
  const float left = SampleX[static_cast<size_t>(i - 1)];
  const float w = SampleX[static_cast<size_t>(i)] - left + 1;
  const bool falling = y1 >= y0;
  strip.box = {left, falling ? y0 : y1, w, h};
  if (falling)
    strip.draw(0, 0, w, h);
  else
    strip.draw(0, h, w, 0);
  strip.visible = true;
  copy.box = strip.box;
  if (falling)
    copy.draw(0, h - 1, w, h - 1);
  else
    copy.draw(0, 1, w, 1);
  copy.visible = true;
}

void rectangleStrip(const Samples& SampleX, const Samples& SampleY, float d, float AxisY, int i, StripState& strip,
                    StripState& copy) {
  const float y = SampleY[static_cast<size_t>(i)];
  float h = std::fabs(y - AxisY);
  if (h < 3) h = 3;
  const float w = d + 1;
  const bool positive = y < AxisY;
  strip.box = {SampleX[static_cast<size_t>(i)] - d / 2, positive ? y : AxisY, w, h};
  if (positive)
    strip.draw(0, 1, w, 1);
  else
    strip.draw(0, h - 1, w, h - 1);
  strip.visible = true;
  copy.box = strip.box;
  if (positive)
    copy.draw(0, h, w, 0);
  else
    copy.draw(0, 0, w, h);
  copy.visible = true;
}

}  // namespace ormandy

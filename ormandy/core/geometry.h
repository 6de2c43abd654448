#pragma once
// Window client coordinates in pixels, y downwards, in single precision as
// the window computes them.
namespace ormandy {

struct PointF {
  float x = 0;
  float y = 0;
};

struct RectF {
  float left = 0;
  float top = 0;
  float width = 0;
  float height = 0;
  float right() const { return left + width; }
  float bottom() const { return top + height; }
  // Strictly inside: a point on the outline is outside.
  bool containsStrictly(float x, float y) const {
    return left < x && x < left + width && top < y && y < top + height;
  }
};

struct SegmentF {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// A y or slider value rounded to a whole number, halves to even.
int roundHalfEven(double v);

}  // namespace ormandy

#pragma once
// Cutting a curve into 12 strips: the resampling and the boxes of the strips
// and of their moving copies.
#include <array>
#include <cstdint>

#include "ormandy/core/curves.h"
#include "ormandy/core/geometry.h"

namespace ormandy {

constexpr int kStrips = 12;
using Samples = std::array<float, kStrips + 1>;

// 13 samples at equal steps, both ends included. Needs LastPoint >= 1 and
// x strictly increasing.
void ResampleEnds(const Curve& curve, Samples& SampleX, Samples& SampleY);
// Samples 1..12 at the midpoints of 12 equal intervals; sample 0 is left alone.
void ResampleMidpoints(const Curve& curve, Samples& SampleX, Samples& SampleY);

// Colours as the window stores them, 0x00BBGGRR.
constexpr std::uint32_t kLightGrey = 0x00C0C0C0;
constexpr std::uint32_t kLightRed = 0x008080FF;

// A strip: a grey box with at most one red line in its own pixels.
struct StripState {
  RectF box;
  bool visible = false;
  bool hasLine = false;
  SegmentF line;
  std::uint32_t fill = kLightGrey;
  void draw(float x1, float y1, float x2, float y2) {
    hasLine = true;
    line = {x1, y1, x2, y2};
  }
  void erase() { hasLine = false; }
};

// Strip i (1..12) of the derivative cut and its copy.
void chordStrip(const Samples& SampleX, const Samples& SampleY, int i, StripState& strip, StripState& copy);
// Strip i (1..12) of the midpoint cut (interval width d) and its copy.
void rectangleStrip(const Samples& SampleX, const Samples& SampleY, float d, float AxisY, int i, StripState& strip,
                    StripState& copy);

}  // namespace ormandy

#pragma once
// The twenty pre-defined curves of the two toolbars and the rectangle they fill.
#include <QString>
#include <array>
#include <vector>

#include "ormandy/core/geometry.h"

namespace ormandy {

// The point table of a curve: points 0..LastPoint count.
constexpr int kMaxPoint = 250;
struct Curve {
  std::array<float, kMaxPoint + 1> CurveX{};
  std::array<float, kMaxPoint + 1> CurveY{};
  int LastPoint = 0;
};

constexpr int kPencil = 11;

// The rectangle inside the upper panel that a pre-defined curve fills; the
// area task shifts it left to leave room for the net-area bar.
void Box(float ScaleX, float ScaleY, float& X1, float& DX, float& Y1, float& DY, const RectF& shape1,
         bool areaTask);

// The tool tip of a button (toolbar 1 or 2, button 1..11), as stored.
QString curveToolTip(int toolbar, int button);

// How a curve button scales its curve.
float curveScaleX(int toolbar);
float curveScaleY(int toolbar, int button);

// The points of curve button 1..10 in the box: toolbar 1 about the box,
// toolbar 2 about the x axis at AxisY.
std::vector<PointF> curvePoints(int toolbar, int button, float X1, float DX, float Y1, float DY, float AxisY);

// The slider's preset after toolbar 2's curve button 1..10: a height inside
// the upper panel.
int curveSliderPreset(int button, const RectF& shape1);
// The preset after toolbar 2's pencil: a quarter of the slider's range.
int pencilSliderPreset(int min, int max);

}  // namespace ormandy

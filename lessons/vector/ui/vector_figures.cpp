#include "lessons/vector/ui/vector_figures.h"

#include <cmath>

#include "lessons/engine/figures.h"
#include "lessons/vector/core/vector_numbers.h"

namespace vector {
namespace {

constexpr double kPi = 3.14159265;
constexpr double kRingRadius = 5.4;

}  // namespace

void DrawStandardAxes(platform::Surface& pict, const lessons::WorldWindow& w, int16_t decimals) {
  lessons::DrawAxis(pict, w.WorldToScreenX(0), w.ScreenBottom, QStringLiteral("y"), w.ScreenBottom - w.ScreenTop, 100,
                    4, w.YUnits, w.YMin, w.YUnitValue, decimals);
  lessons::DrawAxis(pict, w.ScreenLeft, w.WorldToScreenY(0), QStringLiteral("x"), w.ScreenRight - w.ScreenLeft, 100, 1,
                    w.XUnits, w.XMin, w.XUnitValue, decimals);
}

void DrawUnitGrid(platform::Surface& pict, const lessons::WorldWindow& w, int16_t colour) {
  const float width = w.ScreenRight - w.ScreenLeft;
  const float height = w.ScreenBottom - w.ScreenTop;
  pict.DrawWidth = 1;
  pict.ForeColor = colour;
  const auto columns = static_cast<int>(std::lround(w.XUnits));
  for (int i = 0; i <= columns; ++i) {
    const float d = i * width / w.XUnits;
    pict.Line(w.ScreenLeft + d, w.ScreenTop, w.ScreenLeft + d, w.ScreenBottom);
  }
  const auto rows = static_cast<int>(std::lround(w.YUnits));
  for (int j = 0; j <= rows; ++j) {
    const float d = j * height / w.YUnits;
    pict.Line(w.ScreenLeft, w.ScreenBottom - d, w.ScreenRight, w.ScreenBottom - d);
  }
  pict.ForeColor = 0;
  DrawStandardAxes(pict, w, 0);
}

void DrawAngleLabels(lessons::MarkupRenderer& renderer, int16_t index, const lessons::WorldWindow& w,
                     const std::vector<int>& values, int16_t unit) {
  platform::Surface& pict = *renderer.page(index);
  const double left = unit == 1 ? 100 : 200;
  for (int k : values) {
    const double t = unit == 1 ? k * kPi / 180 : k * kPi / 6;
    pict.CurrentX = w.WorldToScreenX(static_cast<float>(kRingRadius * std::cos(t))) - left;
    pict.CurrentY = w.WorldToScreenY(static_cast<float>(kRingRadius * std::sin(t))) - 100;
    renderer.PrintAngleLabel(index, QString::number(k), unit);
  }
}

void DrawDegreeRing(lessons::MarkupRenderer& renderer, int16_t index, const lessons::WorldWindow& w) {
  DrawAngleLabels(renderer, index, w, {0, 30, 60, 90, 120, 150, 180, -30, -60, -90, -120, -150}, 1);
}

void DrawRadianValueRing(platform::Surface& pict, const lessons::WorldWindow& w) {
  for (int i = 0; i <= 11; ++i) {
    const double t = i * kPi / 6;
    pict.CurrentX = w.WorldToScreenX(static_cast<float>(kRingRadius * std::cos(t))) - 100;
    pict.CurrentY = w.WorldToScreenY(static_cast<float>(kRingRadius * std::sin(t))) - 100;
    pict.Print(OneDecimal(t), true);
  }
}

}  // namespace vector

#include "world_window.h"

namespace lessons {

void WorldWindow::Reset() { *this = WorldWindow(); }

// Each transform runs in double, in this order of operations, and returns a float.
float WorldWindow::ScreenToWorldX(float x) const {
  const double w = static_cast<double>(ScreenRight) - ScreenLeft;
  return static_cast<float>((x - static_cast<double>(ScreenLeft)) * (static_cast<double>(XUnitValue) * XUnits) / w +
                            XMin);
}

float WorldWindow::WorldToScreenX(float x) const {
  const double w = static_cast<double>(ScreenRight) - ScreenLeft;
  return static_cast<float>((x - static_cast<double>(XMin)) * w / (static_cast<double>(XUnitValue) * XUnits) +
                            ScreenLeft);
}

float WorldWindow::ScreenToWorldY(float y) const {
  const double h = static_cast<double>(ScreenTop) - ScreenBottom;
  return static_cast<float>((y - static_cast<double>(ScreenBottom)) * (static_cast<double>(YUnitValue) * YUnits) /
                                h +
                            YMin);
}

float WorldWindow::WorldToScreenY(float y) const {
  const double h = static_cast<double>(ScreenTop) - ScreenBottom;
  return static_cast<float>((y - static_cast<double>(YMin)) * h / (static_cast<double>(YUnitValue) * YUnits) +
                            ScreenBottom);
}

}  // namespace lessons

#include "ormandy/core/layout.h"

#include <algorithm>
#include <cmath>

namespace ormandy {

int roundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

Layout computeLayout(float sw, float sh, const ControlSizes& s) {
  Layout l;
  l.start = {(sw - s.startWidth) / 2, (sh - s.startHeight) / 2, s.startWidth, s.startHeight};
  // Below the sizes the rules are made for, the panels shrink to nothing rather than turn inside out.
  const float w = std::max(0.0f, sw - 58 - s.instructWidth);
  const float h = std::max(0.0f, (sh - 58 - 24) / 2);
  l.shape1 = {26, 58, w, h};
  l.shape2 = {26, 58 + h + 8, w, h};
  l.AxisY = l.shape2.top + l.shape2.height / 2;
  l.xAxis = {26, l.AxisY, 26 + w, l.AxisY};
  l.axisLabel = {l.xAxis.x2 - 24, l.AxisY - 8};
  const float arrowLeft = l.shape2.left + (l.shape2.width - s.arrowWidth) / 2;
  l.arrow[0] = {arrowLeft, l.shape2.top - 8};
  l.arrow[1] = {arrowLeft, l.shape2.top - 32};
  l.arrowCaption[0] = {arrowLeft - 16, l.shape2.top - 24};
  l.arrowCaption[1] = {arrowLeft - 8, l.shape2.top};
  l.instructLeft = l.shape1.width + 42;
  l.instructTop[1] = l.shape1.height / 2 - 32;
  l.instructTop[2] = 66;
  l.instructTop[3] = l.AxisY - 197;
  l.instructTop[5] = 66;
  l.sliderTop = s.toolbarHeight;
  l.sliderHeight = std::max(0.0f, sh - s.toolbarHeight);
  l.sliderMax = roundHalfEven(l.shape2.top + l.shape2.height + 2);
  l.sliderMin = roundHalfEven(l.shape1.top - 1);
  l.abTop = l.AxisY + 4;
  return l;
}

}  // namespace ormandy

#pragma once
// Where the window's parts go for a client size.
#include "ormandy/core/geometry.h"

namespace ormandy {

// Sizes of the controls the layout places but does not size.
struct ControlSizes {
  float toolbarHeight = 38;
  float instructWidth = 185;   // 2775 twips
  float instructHeight = 289;  // 4335 twips
  float arrowWidth = 32;       // the direction pictures
  float startWidth = 320;      // the start-up instructions
  float startHeight = 84;
};

struct Layout {
  RectF start;   // start-up instructions
  RectF shape1;  // upper panel
  RectF shape2;  // lower panel
  float AxisY = 0;
  SegmentF xAxis;
  PointF axisLabel;            // " x axis"
  PointF arrow[2];             // down (differentiate) and up (integrate)
  PointF arrowCaption[2];
  float instructLeft = 0;
  float instructTop[6] = {};   // used: 1, 2, 3, 5
  float sliderTop = 0;
  float sliderHeight = 0;
  int sliderMin = 0;
  int sliderMax = 0;
  float abTop = 0;             // the "a" and "b" labels
};

// The layout of a client area of sw x sh pixels (sw > 0).
Layout computeLayout(float sw, float sh, const ControlSizes& sizes);

}  // namespace ormandy

#include <gtest/gtest.h>

#include <cmath>

#include "ormandy/core/curves.h"
#include "ormandy/core/layout.h"

using namespace ormandy;

namespace {
const Layout kDesign = computeLayout(710, 510, ControlSizes());
}

TEST(Box, DesignSizeRectangles) {
  float X1, DX, Y1, DY;
  Box(0.7f, 0.5f, X1, DX, Y1, DY, kDesign.shape1, false);
  EXPECT_NEAR(X1, 96.05, 1e-4);
  EXPECT_NEAR(DX, 326.9, 1e-4);
  EXPECT_FLOAT_EQ(Y1, 111.5);
  EXPECT_FLOAT_EQ(DY, 107);
  Box(0.6f, 0.9f, X1, DX, Y1, DY, kDesign.shape1, false);
  EXPECT_NEAR(X1, 119.4, 1e-4);
  EXPECT_NEAR(DX, 280.2, 1e-4);
  Box(0.6f, 0.9f, X1, DX, Y1, DY, kDesign.shape1, true);
  EXPECT_NEAR(X1, 72.7, 1e-4);
}

// Every curve runs strictly to the right, so the resampling never meets a zero or negative width.
TEST(Curves, AllTwentyIncreaseInXAndStayInTheirPanel) {
  for (int tb = 1; tb <= 2; ++tb)
    for (int b = 1; b <= 10; ++b) {
      SCOPED_TRACE(testing::Message() << "toolbar " << tb << " button " << b);
      float X1, DX, Y1, DY;
      Box(curveScaleX(tb), curveScaleY(tb, b), X1, DX, Y1, DY, kDesign.shape1, false);
      const auto p = curvePoints(tb, b, X1, DX, Y1, DY, kDesign.AxisY);
      ASSERT_GE(p.size(), 6u);
      ASSERT_LE(p.size(), 61u);
      const RectF& panel = tb == 1 ? kDesign.shape1 : kDesign.shape2;
      for (size_t i = 0; i < p.size(); ++i) {
        if (i > 0) {
          EXPECT_GT(p[i].x, p[i - 1].x) << i;
        }
        EXPECT_TRUE(panel.containsStrictly(p[i].x, p[i].y)) << i << ": " << p[i].x << ", " << p[i].y;
      }
    }
}

TEST(Curves, ReciprocalPeaksAtTheTopOfTheBoxAndEndsAtOne) {
  float X1, DX, Y1, DY;
  Box(0.7f, 0.5f, X1, DX, Y1, DY, kDesign.shape1, false);
  const auto p = curvePoints(1, 3, X1, DX, Y1, DY, kDesign.AxisY);
  ASSERT_EQ(p.size(), 30u);
  EXPECT_NEAR(p[14].y, Y1, 1e-3);
  EXPECT_NEAR(p[15].y, Y1, 1e-3);
  EXPECT_NEAR(p[0].y, Y1 + DY * (1 - 1.0f / 29), 1e-3);
  EXPECT_NEAR(p[29].y, p[0].y, 1e-3);
}

TEST(Curves, SquareWaveAlternatesWithTwoPixelJumps) {
  float X1, DX, Y1, DY;
  Box(0.6f, 0.8f, X1, DX, Y1, DY, kDesign.shape1, false);
  const auto p = curvePoints(2, 2, X1, DX, Y1, DY, kDesign.AxisY);
  ASSERT_EQ(p.size(), 12u);
  for (size_t i = 0; i < p.size(); ++i)
    EXPECT_FLOAT_EQ(p[i].y, (i / 2) % 2 == 0 ? kDesign.AxisY - DY / 6 : kDesign.AxisY) << i;
  for (size_t i = 1; i + 1 < p.size(); i += 2) EXPECT_NEAR(p[i + 1].x - p[i].x, 2, 1e-3) << i;
}

TEST(Curves, PiecewiseRampStepDownAndBack) {
  float X1, DX, Y1, DY;
  Box(0.6f, 0.8f, X1, DX, Y1, DY, kDesign.shape1, false);
  const auto p = curvePoints(2, 3, X1, DX, Y1, DY, kDesign.AxisY);
  ASSERT_EQ(p.size(), 6u);
  const float u = DY / 4;
  EXPECT_FLOAT_EQ(p[1].y, kDesign.AxisY - 1.2f * u);
  EXPECT_FLOAT_EQ(p[2].y, kDesign.AxisY + u);
  EXPECT_FLOAT_EQ(p[5].x, X1 + DX);
  EXPECT_FLOAT_EQ(p[5].y, kDesign.AxisY);
}

TEST(Curves, ToolTipsAsStoredAndSliderPresets) {
  EXPECT_EQ(curveToolTip(1, 3), "y = 1/x^2");
  EXPECT_EQ(curveToolTip(2, 4), "y = - x^2 / (1 + x^2)^2");
  EXPECT_EQ(curveToolTip(2, 11), "begin freehand sketch of function");
  EXPECT_EQ(curveSliderPreset(1, kDesign.shape1), 133);  // 58 + 214 * 0.35 = 132.9
  EXPECT_EQ(curveSliderPreset(8, kDesign.shape1), 261);  // 58 + 203.3
  EXPECT_EQ(pencilSliderPreset(57, 496), 167);           // 166.75
  EXPECT_EQ(pencilSliderPreset(57, 495), 166);           // 166.5, to even
}

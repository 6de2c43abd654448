#include <gtest/gtest.h>

#include "ormandy/core/curves.h"
#include "ormandy/core/layout.h"

using namespace ormandy;

TEST(Layout, DesignClientSize) {
  const Layout l = computeLayout(710, 510, ControlSizes());
  EXPECT_FLOAT_EQ(l.shape1.left, 26);
  EXPECT_FLOAT_EQ(l.shape1.top, 58);
  EXPECT_FLOAT_EQ(l.shape1.width, 467);
  EXPECT_FLOAT_EQ(l.shape1.height, 214);
  EXPECT_FLOAT_EQ(l.shape2.left, 26);
  EXPECT_FLOAT_EQ(l.shape2.top, 280);
  EXPECT_FLOAT_EQ(l.shape2.width, 467);
  EXPECT_FLOAT_EQ(l.shape2.height, 214);
  EXPECT_FLOAT_EQ(l.AxisY, 387);
  EXPECT_FLOAT_EQ(l.xAxis.x1, 26);
  EXPECT_FLOAT_EQ(l.xAxis.x2, 493);
  EXPECT_FLOAT_EQ(l.axisLabel.x, 469);
  EXPECT_FLOAT_EQ(l.axisLabel.y, 379);
  EXPECT_EQ(l.sliderMin, 57);
  EXPECT_EQ(l.sliderMax, 496);
  EXPECT_FLOAT_EQ(l.instructLeft, 509);
  EXPECT_FLOAT_EQ(l.instructTop[1], 75);
  EXPECT_FLOAT_EQ(l.instructTop[2], 66);
  EXPECT_FLOAT_EQ(l.instructTop[3], 190);
  EXPECT_FLOAT_EQ(l.instructTop[5], 66);
  EXPECT_FLOAT_EQ(l.abTop, 391);
  // The direction pictures sit on the lower panel's top edge, centred.
  EXPECT_FLOAT_EQ(l.arrow[0].x, 26 + (467 - 32) / 2.0f);
  EXPECT_FLOAT_EQ(l.arrow[0].y, 272);
  EXPECT_FLOAT_EQ(l.arrow[1].y, 248);
  EXPECT_FLOAT_EQ(l.arrowCaption[0].y, 256);
  EXPECT_FLOAT_EQ(l.arrowCaption[1].y, 280);
}

TEST(Layout, TinyClientKeepsSizesFromTurningNegative) {
  const Layout l = computeLayout(100, 50, ControlSizes());
  EXPECT_GE(l.shape1.width, 0);
  EXPECT_GE(l.shape1.height, 0);
  EXPECT_GE(l.sliderHeight, 0);
}

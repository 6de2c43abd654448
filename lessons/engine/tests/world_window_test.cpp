#include <gtest/gtest.h>

#include "lessons/engine/world_window.h"

namespace {

using lessons::WorldWindow;

TEST(WorldWindow, ResetWindowMapsMinusFiveToFiveOnTheSquare) {
  WorldWindow w;
  w.XMin = 3;  // a page's change is undone by the reset
  w.Reset();
  EXPECT_FLOAT_EQ(w.WorldToScreenX(0), 2250);
  EXPECT_FLOAT_EQ(w.WorldToScreenY(0), 2750);
  EXPECT_FLOAT_EQ(w.WorldToScreenY(5), 1000);
  EXPECT_FLOAT_EQ(w.WorldToScreenY(-5), 4500);
  EXPECT_FLOAT_EQ(w.ScreenToWorldX(500), -5);
  EXPECT_FLOAT_EQ(w.ScreenToWorldY(1000), 5);
}

TEST(WorldWindow, TransformsThereAndBack) {
  WorldWindow w;
  // The rotating-vector window: 400..2800 x 500..2900, 6 units of 2 from -6.
  w.ScreenLeft = 400;
  w.ScreenRight = 2800;
  w.ScreenTop = 500;
  w.ScreenBottom = 2900;
  w.XUnits = w.YUnits = 6;
  w.XMin = w.YMin = -6;
  w.XUnitValue = w.YUnitValue = 2;
  EXPECT_FLOAT_EQ(w.WorldToScreenX(0), 1600);
  EXPECT_FLOAT_EQ(w.WorldToScreenY(0), 1700);
  EXPECT_FLOAT_EQ(w.WorldToScreenX(1), 1800);  // 200 twips per unit
  for (float v : {-6.0f, -1.25f, 0.0f, 0.3f, 4.75f}) {
    EXPECT_NEAR(w.ScreenToWorldX(w.WorldToScreenX(v)), v, 1e-5);
    EXPECT_NEAR(w.ScreenToWorldY(w.WorldToScreenY(v)), v, 1e-5);
  }
}

}  // namespace

// The window on a 1600 x 1200 screen at a scale factor of 2: it opens on the
// screen with every control on it.
#include <QTest>
#include <gtest/gtest.h>

#include "platform/on_screen.h"
#include "platform/testing/fake_services.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/screenshots.h"
#include "simplex/ui/form1.h"

namespace {

TEST(SmallScreen, TheWindowOpensWithEveryControlOnTheScreen) {
  platform::keepWindowsOnScreen();
  platform::testing::FakeServices fakes;
  simplex::Form1 w;
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  EXPECT_EQ(platform::testing::offScreen(&w), "");
  platform::testing::SaveScreenshots(&w, "simplex-small-screen-2", "TM_SCREENSHOT_DIR");
}

}  // namespace

// The main window and the equation window placed below it, on a 1600 x 1200
// screen at a scale factor of 2: both open whole on the screen, at their
// default places and at stored places that hang off it.
#include <gtest/gtest.h>

#include "nodal/equations/tests/fixtures.h"
#include "nodal/equations/ui/equations_form.h"
#include "nodal/equations/ui/tests/result_windows_fixture.h"
#include "platform/on_screen.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/screenshots.h"

using namespace nodal;
using namespace nodal::testing;

namespace {

class SmallScreen : public ResultWindowsTest {
 protected:
  void SetUp() override {
    platform::keepWindowsOnScreen();
    ResultWindowsTest::SetUp();
  }
  void reopen() {
    w.reset();
    windows = std::make_unique<EquationWindows>();
    w = std::make_unique<FrmMain>(windows.get());
    w->show();
  }
  void storePlace(const char* form, double width, double height, double left, double top) {
    const auto put = [&](const char* measure, double v) {
      fakes.settings.set("Korvane", "Parameters", QString("%1 %2").arg(form, measure), QString::number(v));
    };
    put("Width", width);
    put("Height", height);
    put("Left", left);
    put("Top", top);
  }
};

TEST_F(SmallScreen, TheEquationWindowBelowTheMainWindowOpensOnTheScreen) {
  solve(TwoUnknownFile, 200, 120);
  FrmEquations& eq = windows->equations();
  ASSERT_TRUE(eq.isVisible());
  EXPECT_EQ(platform::testing::offScreen(w.get()), "");
  EXPECT_EQ(platform::testing::offScreen(&eq), "");
  platform::testing::SaveScreenshots(&eq, "darir-equations-small-screen-2", "TM_SCREENSHOT_DIR");
}

TEST_F(SmallScreen, StoredPlacesOffTheScreenAreBroughtOntoIt) {
  // 800 x 600 pixels of 15 twips: both windows hang off the right and the bottom.
  storePlace("Form1", 10000, 7000, 9000, 4000);
  storePlace("Form2", 10000, 4200, 9000, 8000);
  reopen();
  EXPECT_EQ(platform::testing::offScreen(w.get()), "");
  solve(TwoUnknownFile, 200, 120);
  ASSERT_TRUE(windows->equations().isVisible());
  EXPECT_EQ(platform::testing::offScreen(&windows->equations()), "");
}

}  // namespace

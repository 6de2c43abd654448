// The main window and the report window placed below it, on a 1600 x 1200
// screen at a scale factor of 2: both open whole on the screen.
#include "platform/grid.h"
#include "platform/on_screen.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/screenshots.h"
#include "truss/tests/window_fixture.h"
#include "truss/ui/report_window.h"

using namespace truss;
using namespace truss::testing;

namespace {

class SmallScreen : public Window {
 protected:
  void SetUp() override {
    platform::keepWindowsOnScreen();
    Window::SetUp();
  }
};

TEST_F(SmallScreen, TheReportGridWindowBelowTheMainWindowOpensOnTheScreen) {
  EXPECT_EQ(platform::testing::offScreen(w.get()), "");
  clampAt(2, 2);
  rollerAt(10, 2);
  memberAt(2, 2, 10, 2);
  memberAt(2, 2, 6, 5);
  memberAt(10, 2, 6, 5);
  forceAt(6, 5, 0, -1);
  click(w->cmdNext1);
  click(w->cmdAutoName[1]);
  click(w->cmdNext2);
  click(w->cmdReportSystemEqs);
  ReportWindow* r = w->Report;
  ASSERT_TRUE(r && r->isVisible() && r->EqnGrid->isVisible());
  EXPECT_EQ(platform::testing::offScreen(r), "");
  platform::testing::SaveScreenshots(r, "truss-report-grid-small-screen-2", "TM_SCREENSHOT_DIR");
}

}  // namespace

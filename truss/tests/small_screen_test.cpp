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
  solvedTriangle(*this);
  click(w->cmdReportSystemEqs);
  ReportWindow* r = w->Report;
  ASSERT_TRUE(r && r->isVisible() && r->EqnGrid->isVisible());
  EXPECT_EQ(platform::testing::offScreen(r), "");
  platform::testing::SaveScreenshots(r, "truss-report-grid-small-screen-2", "TM_SCREENSHOT_DIR");
}

}  // namespace

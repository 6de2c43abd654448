// The window on a 1600 x 1200 screen at a scale factor of 2: it opens on the
// screen, and with a problem set up every control is on it.
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/on_screen.h"
#include "platform/testing/fake_services.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/screenshots.h"
#include "shared/forms/modal_runner.h"
#include "simplex/ui/dialogs.h"
#include "simplex/ui/form1.h"

namespace {

TEST(SmallScreen, TheWindowAndAProblemsControlsAreOnTheScreen) {
  platform::keepWindowsOnScreen();
  platform::testing::FakeServices fakes;
  // Two constraints of at least, so the tableau holds artificial variables too.
  shared::ScopedModalRunner runner{[](QDialog& d) {
    auto* wizard = qobject_cast<simplex::TableauSetup*>(&d);
    if (!wizard) return;
    wizard->optMin->click();
    wizard->txtVars->setText("2");
    wizard->txtEqs->setText("2");
    for (int i = 1; i <= 2; ++i) wizard->optGE[i]->click();
    QTest::mouseClick(wizard->cmdOK, Qt::LeftButton);
  }};
  simplex::Form1 w;
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  EXPECT_EQ(platform::testing::offScreen(&w), "");
  platform::testing::SaveScreenshots(&w, "simplex-small-screen-2", "TM_SCREENSHOT_DIR");
  w.mnuFileNewPrefilled->trigger();
  ASSERT_TRUE(w.cmdInputDone->isVisible());
  EXPECT_EQ(platform::testing::offScreen(&w), "");
  platform::testing::SaveScreenshots(&w, "simplex-small-screen-2-problem", "TM_SCREENSHOT_DIR");
}

}  // namespace

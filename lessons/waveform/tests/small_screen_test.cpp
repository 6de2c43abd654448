// The window on a 1600 x 1200 screen at a scale factor of 2, and of 1.5 with
// 144 font DPI (set for each run of this test program): it opens on the
// screen, and the text page and the buttons of a lesson page are on it.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "lessons/engine/instructions_window.h"
#include "lessons/waveform/waveform_window.h"
#include "platform/on_screen.h"
#include "platform/picture_box.h"
#include "platform/testing/fake_services.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/screenshots.h"

namespace {

using platform::testing::offScreen;

TEST(SmallScreen, TheLessonPageAndItsButtonsAreOnTheScreen) {
  platform::keepWindowsOnScreen();
  platform::testing::FakeServices fakes;
  waveform::FrmMain window;
  window.Form_Load();
  EXPECT_EQ(offScreen(&window), "");
  QTest::mouseClick(window.cmdOK(), Qt::LeftButton);
  ASSERT_NE(window.instructions(), nullptr);
  EXPECT_EQ(offScreen(window.instructions()), "");
  QTest::mouseClick(window.instructions()->okButton(), Qt::LeftButton);
  QTest::mouseClick(window.cmdContentsOK(), Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_TRUE(window.cmdNext()->isVisible());
  EXPECT_EQ(offScreen(&window, {window.Pict(1), window.Pict(2), window.cmdExitLesson(), window.cmdContents(),
                                window.cmdPrev(), window.cmdNext()}),
            "");
  const QString scale = QString::number(window.devicePixelRatio());
  platform::testing::SaveScreenshots(&window, "waveform-small-screen-" + scale, "TM_SCREENSHOT_DIR");
}

}  // namespace

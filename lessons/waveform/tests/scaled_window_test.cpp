// The cover and the contents page at 1.5 device pixels per pixel (a scale
// factor of 1.5 or a font DPI of 144, set for each run of this test program):
// the rule between the contents columns shows, and the cover's border is one
// even line all round.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <set>
#include <gtest/gtest.h>

#include "lessons/engine/instructions_window.h"
#include "lessons/waveform/waveform_window.h"
#include "platform/testing/fake_services.h"
#include "platform/testing/screenshots.h"

namespace {

bool dark(QRgb c) { return qGray(c) < 100; }

// Device-pixel rectangle of a child in the window's grab.
QRect deviceRect(QWidget* window, QWidget* child, qreal ratio) {
  const QRect logical(child->mapTo(window, QPoint(0, 0)), child->size());
  return QRect(qRound(logical.x() * ratio), qRound(logical.y() * ratio), qRound(logical.width() * ratio),
               qRound(logical.height() * ratio));
}

class ScaledWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_DOUBLE_EQ(qApp->devicePixelRatio(), 1.5);
    window.Form_Load();
  }
  platform::testing::FakeServices fakes;
  waveform::FrmMain window;
};

TEST_F(ScaledWindow, TheRuleBetweenTheContentsColumnsShows) {
  QTest::mouseClick(window.cmdOK(), Qt::LeftButton);
  ASSERT_NE(window.instructions(), nullptr);
  QTest::mouseClick(window.instructions()->okButton(), Qt::LeftButton);
  QApplication::processEvents();
  auto* rule = window.picContents()->findChild<QWidget*>("Line1");
  ASSERT_NE(rule, nullptr);
  const QImage shot = window.grab().toImage();
  const QRect r = deviceRect(&window, rule, 1.5);
  int darkRows = 0;
  for (int y = r.top() + 2; y < r.bottom() - 2; ++y) {
    bool any = false;
    for (int x = r.left() - 1; x <= r.right() + 1; ++x) any = any || dark(shot.pixel(x, y));
    darkRows += any ? 1 : 0;
  }
  EXPECT_EQ(darkRows, r.height() - 5);
  platform::testing::SaveScreenshots(
      &window, qEnvironmentVariableIsSet("QT_FONT_DPI") ? "waveform-contents-dpi144" : "waveform-contents-scale1.5",
      "TM_SCREENSHOT_DIR");
}

TEST_F(ScaledWindow, TheCoverBorderHasNoSteps) {
  auto* picture = window.picCover()->findChild<QLabel*>("Picture1");
  ASSERT_NE(picture, nullptr);
  const QImage shot = window.grab().toImage();
  const QRect r = deviceRect(&window, picture, 1.5);
  // Dark pixels of the top and the left border, counted across the border's edge:
  // the same count all along, or the line has a step.
  std::set<int> top, left;
  for (int x = r.left() + 4; x < r.right() - 4; ++x) {
    int n = 0;
    for (int y = r.top() - 2; y <= r.top() + 2; ++y) n += dark(shot.pixel(x, y)) ? 1 : 0;
    top.insert(n);
  }
  for (int y = r.top() + 4; y < r.bottom() - 4; ++y) {
    int n = 0;
    for (int x = r.left() - 2; x <= r.left() + 2; ++x) n += dark(shot.pixel(x, y)) ? 1 : 0;
    left.insert(n);
  }
  EXPECT_EQ(top, std::set<int>{1});
  EXPECT_EQ(left, std::set<int>{1});
}

}  // namespace

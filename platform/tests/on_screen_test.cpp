// Windows kept whole on the screen's available area.
#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/on_screen.h"

namespace {

struct Case {
  const char* what;
  QRect wanted;
  QSize minimum;
  QRect expected;
};

TEST(FitOnScreen, KeepsWhatFitsShrinksAndMovesTheRest) {
  const QRect area(0, 30, 800, 570);  // a panel along the top
  const Case cases[] = {
      {"fits", QRect(100, 100, 400, 300), QSize(100, 100), QRect(100, 100, 400, 300)},
      {"fills the area exactly", QRect(0, 30, 800, 570), QSize(0, 0), QRect(0, 30, 800, 570)},
      {"beside the first, off the right", QRect(700, 100, 400, 300), QSize(0, 0), QRect(400, 100, 400, 300)},
      {"below the first, off the bottom", QRect(100, 500, 400, 300), QSize(0, 0), QRect(100, 300, 400, 300)},
      {"above and left of the area", QRect(-50, 0, 400, 300), QSize(0, 0), QRect(0, 30, 400, 300)},
      {"too large: shrunk to the area", QRect(40, 40, 1229, 917), QSize(607, 449), QRect(0, 30, 800, 570)},
      {"shrunk no further than its minimum", QRect(40, 40, 1000, 700), QSize(900, 600), QRect(0, 30, 900, 600)},
      {"too wide only", QRect(10, 100, 840, 300), QSize(0, 0), QRect(0, 100, 800, 300)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::fitOnScreen(c.wanted, c.minimum, area), c.expected) << c.what;
  // No screen known: nothing to fit to.
  EXPECT_EQ(platform::fitOnScreen(QRect(5, 5, 9000, 9000), QSize(), QRect()), QRect(5, 5, 9000, 9000));
}

TEST(KeepWindowsOnScreen, AWindowPlacedOffTheScreenOpensOnIt) {
  platform::keepWindowsOnScreen();
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  QWidget window;
  window.setMinimumSize(200, 150);
  window.resize(area.width() + 300, 200);
  window.move(area.right() - 50, area.top() + 40);
  window.show();
  EXPECT_TRUE(area.contains(window.frameGeometry())) << area.width() << "x" << area.height();
  EXPECT_EQ(window.height(), 200);

  // A dialog at its minimum larger than the screen keeps its top-left corner on it.
  QDialog box(&window);
  box.setMinimumSize(area.width() + 100, 100);
  box.move(area.left() + 300, area.bottom() - 20);
  box.show();
  EXPECT_EQ(box.frameGeometry().topLeft().x(), area.left());
  EXPECT_TRUE(area.contains(box.frameGeometry().bottomLeft()));
  EXPECT_EQ(box.width(), area.width() + 100);

  // One that fits keeps its size and place.
  QWidget fits;
  fits.setGeometry(area.left() + 60, area.top() + 70, 300, 200);
  fits.show();
  EXPECT_EQ(fits.geometry(), QRect(area.left() + 60, area.top() + 70, 300, 200));
}

}  // namespace

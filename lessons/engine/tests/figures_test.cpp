#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>

#include "lessons/engine/figures.h"
#include "platform/testing/recording_surface.h"

namespace {

using namespace lessons;
using platform::testing::DrawnItem;
using platform::testing::RecordingSurface;

class FiguresTest : public ::testing::Test {
 protected:
  FiguresTest() : pict(320, 400) {
    pict.fixedCharWidthPx = 6;
    pict.fixedLineHeightPx = 12;
  }
  std::vector<DrawnItem> lines() const { return pict.shownOf(DrawnItem::Line); }
  RecordingSurface pict;
  WorldWindow world;
};

TEST_F(FiguresTest, PolarGridInTheResetWindow) {
  pict.ForeColor = 5;
  DrawPolarGrid(pict, world, 7);
  const auto circles = pict.shownOf(DrawnItem::Circle);
  ASSERT_EQ(circles.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(circles[i].radius, 350 * (i + 1));
    EXPECT_EQ(circles[i].x1, 2250);
    EXPECT_EQ(circles[i].y1, 2750);
    EXPECT_EQ(circles[i].pen.color, 7);
  }
  const auto l = lines();
  int spokes = 0;
  for (const auto& s : l) {
    if (s.pen.color != 7) continue;
    ++spokes;
    EXPECT_NEAR(std::hypot(s.x2 - s.x1, s.y2 - s.y1), 1750, 1e-3);
  }
  EXPECT_EQ(spokes, 12);
  // Axes: two lines plus 11 ticks each, the radius scale a line and 6 ticks, in black.
  EXPECT_EQ(l.size(), 12u + 2 * 12 + 7);
  std::vector<QString> labels;
  for (const auto& t : pict.shownOf(DrawnItem::Text))
    if (!t.text.isEmpty()) labels.push_back(t.text);
  EXPECT_EQ(labels, (std::vector<QString>{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(pict.ForeColor, 0);
  EXPECT_EQ(pict.DrawWidth, 1);
}

TEST_F(FiguresTest, ArrowOfZeroLengthChangesNothing) {
  pict.DrawWidth = 3;
  pict.ForeColor = 9;
  DrawArrow(pict, 10, 20, 10, 20, 2, 150, 12);
  EXPECT_TRUE(pict.log.empty());
  EXPECT_EQ(pict.DrawWidth, 3);
  EXPECT_EQ(pict.ForeColor, 9);
}

struct ArrowCase {
  float toX, toY;
  double p1x, p1y, p2x, p2y;
};

TEST_F(FiguresTest, ArrowHeadsPointAlongTheShaft) {
  const ArrowCase cases[] = {
      {0, -1000, 30, -850, -30, -850},   // vertical, up the screen
      {1000, 0, 850, 30, 850, -30},      // to the right
      {-1000, 0, -850, -30, -850, 30},   // to the left: + pi
  };
  for (const auto& c : cases) {
    pict.log.clear();
    DrawArrow(pict, 0, 0, c.toX, c.toY, 2, 150, 13);
    ASSERT_EQ(pict.log.size(), 4u);
    const auto& shaft = pict.log[0];
    EXPECT_EQ(shaft.pen.color, 13);
    EXPECT_EQ(shaft.pen.width, 2);
    EXPECT_EQ(pict.log[1].x1, c.toX);
    EXPECT_EQ(pict.log[1].y1, c.toY);
    EXPECT_NEAR(pict.log[1].x2, c.p1x, 1e-4);
    EXPECT_NEAR(pict.log[1].y2, c.p1y, 1e-4);
    EXPECT_NEAR(pict.log[2].x2, c.p2x, 1e-4);
    EXPECT_NEAR(pict.log[2].y2, c.p2y, 1e-4);
    EXPECT_EQ(pict.log[3].x2, c.toX);
    EXPECT_EQ(pict.CurrentX, c.toX);
    EXPECT_EQ(pict.CurrentY, c.toY);
    EXPECT_EQ(pict.ForeColor, 0);
    EXPECT_EQ(pict.DrawWidth, 1);
  }
  // 1 x 1000 is not less than 1000: the angle comes from the arc tangent.
  pict.log.clear();
  DrawArrow(pict, 0, 0, 1, 1000, 1, 150, 0);
  const double a = std::atan(1000.0);
  EXPECT_NEAR(pict.log[1].x2, 1 - 150 * std::cos(a) - 30 * std::sin(a), 1e-3);
}

TEST_F(FiguresTest, AngleArcHeadAtEitherEnd) {
  DrawAngleArc(pict, 1000, 1000, 500, 0, 1.5f, 1, 2, 100, 10);
  ASSERT_EQ(pict.log.size(), 4u);
  EXPECT_EQ(pict.log[0].kind, DrawnItem::Arc);
  EXPECT_FLOAT_EQ(pict.log[0].start, 0);
  EXPECT_FLOAT_EQ(pict.log[0].end, 1.5f);
  EXPECT_EQ(pict.log[0].pen.color, 10);
  EXPECT_NEAR(pict.log[1].x1, 1500, 1e-6);  // the tip on the start
  EXPECT_NEAR(pict.log[1].y1, 1000, 1e-6);
  const double b = 100.0 / 500;
  EXPECT_NEAR(pict.log[1].x2, 1000 + 475 * std::cos(b), 1e-3);
  EXPECT_NEAR(pict.log[1].y2, 1000 - 475 * std::sin(b), 1e-3);
  EXPECT_NEAR(pict.log[2].x2, 1000 + 525 * std::cos(b), 1e-3);
  EXPECT_NEAR(pict.log[3].x2, 1500, 1e-6);
  EXPECT_EQ(pict.ForeColor, 0);
  EXPECT_EQ(pict.DrawWidth, 1);

  pict.log.clear();
  DrawAngleArc(pict, 1000, 1000, 500, 0, 1.5f, 2, 1, 100, 10);
  EXPECT_NEAR(pict.log[1].x1, 1000 + 500 * std::cos(1.5), 1e-3);
  EXPECT_NEAR(pict.log[1].y1, 1000 - 500 * std::sin(1.5), 1e-3);
  EXPECT_NEAR(pict.log[1].x2, 1000 + 475 * std::cos(1.5 - b), 1e-3);
}

TEST_F(FiguresTest, HorizontalAxisTicksLabelsAndTitle) {
  pict.ForeColor = 9;
  DrawAxis(pict, 500, 3000, QStringLiteral("t"), 3000, 100, 1, 10, -1, 0.5f, 1);
  const auto l = lines();
  ASSERT_EQ(l.size(), 12u);  // the line and 11 ticks
  EXPECT_EQ(l[1].x1, 500);
  EXPECT_EQ(l[1].y2, 3000 - 50);  // upwards
  EXPECT_EQ(l[11].x1, 3500);
  const auto t = pict.shownOf(DrawnItem::Text);
  std::vector<QString> labels;
  for (const auto& i : t) labels.push_back(i.text);
  // -1 .. 4 by 0.5; 0 is not labelled; the title last.
  EXPECT_EQ(labels, (std::vector<QString>{"-1.0", "-0.5", "0.5", "1.0", "1.5", "2.0", "2.5", "3.0", "3.5", "4.0",
                                          "t"}));
  // Centred under the tick, 0.25 of the text height below the axis.
  EXPECT_FLOAT_EQ(t[0].x1, 500 - 2 * 90);
  EXPECT_FLOAT_EQ(t[0].y1, 3000 + 0.25 * 180);
  EXPECT_TRUE(t.back().font.italic);
  EXPECT_FLOAT_EQ(t.back().x1, 3500 + 90);
  EXPECT_FLOAT_EQ(t.back().y1, 3000 - 0.6 * 180);
  EXPECT_EQ(t.back().pen.color, 9);
  EXPECT_FALSE(pict.Font.italic);
  EXPECT_EQ(pict.ForeColor, 9);
}

TEST_F(FiguresTest, VerticalAxisAndNoLabels) {
  DrawAxis(pict, 400, 4000, QStringLiteral("y"), 2000, 100, 4, 4, -2, 1, 0);
  const auto t = pict.shownOf(DrawnItem::Text);
  ASSERT_EQ(t.size(), 5u);  // -2, -1, 1, 2 and the title
  EXPECT_EQ(t[0].text, "-2");
  // Ends 0.25 of the text height left of the axis, centred on the tick.
  EXPECT_FLOAT_EQ(t[0].x1 + 2 * 90, 400 - 0.25 * 180);
  EXPECT_FLOAT_EQ(t[0].y1, 4000 - 90);
  EXPECT_EQ(lines()[1].x2, 450);  // ticks to the right
  EXPECT_FLOAT_EQ(t[4].y1, 4000 - 2000 - 1.75 * 180);

  pict.Cls();
  DrawAxis(pict, 400, 4000, QStringLiteral("y"), 2000, 100, 3, 4, -2, 1, -1);
  const auto none = pict.shownOf(DrawnItem::Text);
  ASSERT_EQ(none.size(), 1u);
  EXPECT_EQ(none[0].text, "y");
  EXPECT_EQ(lines().size(), 6u);
  EXPECT_EQ(lines()[1].x2, 350);  // ticks to the left
}

TEST_F(FiguresTest, AxisLabelsUseTheLocaleSeparator) {
  const QLocale saved;
  QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
  DrawAxis(pict, 0, 1000, QString(), 1000, 100, 2, 2, 0, 1.5f, 1);
  QLocale::setDefault(saved);
  const auto t = pict.shownOf(DrawnItem::Text);
  ASSERT_GE(t.size(), 2u);
  EXPECT_EQ(t[0].text, "1,5");
  EXPECT_FLOAT_EQ(t[0].y1, 1000 - 1.25 * 180);  // above the axis
}

}  // namespace

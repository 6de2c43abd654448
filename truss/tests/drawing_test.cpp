// The rulers, the grid and the force arrows as they are painted.
#include <gtest/gtest.h>

#include <QLocale>

#include "platform/testing/locale_guard.h"
#include "platform/testing/recording_surface.h"
#include "truss/ui/truss_drawing.h"

using namespace truss;
using platform::testing::DrawnItem;
using platform::testing::LocaleGuard;
using platform::testing::RecordingSurface;

namespace {

struct Picture {
  RecordingSurface surface{643, 487};
  GraphWindow g;
  TrussSettings s;
  explicit Picture(float minX = 0, float hatch = 2, float maxX = 20) {
    surface.setScalePixels();
    s.MinX = minX;
    s.MaxX = maxX;
    s.HatchSpacing = hatch;
    s.deriveExtents(DrawingRect{48, 591, 70, 454});
    g.SetGraphWindow(48, 591, 454, 70, s.MinX, s.MaxX, s.MinY, s.MaxY);
  }
  // The numbers of the bottom ruler (side 1, drawn first).
  std::vector<QString> bottomNumbers() {
    ShowRulers(surface, g, s);
    std::vector<QString> out;
    const int n = static_cast<int>(std::floor(s.HatchCountX)) + 1;
    for (const DrawnItem& i : surface.log)
      if (i.kind == DrawnItem::Text && static_cast<int>(out.size()) < n) out.push_back(i.text);
    return out;
  }
};

std::vector<QString> texts(std::initializer_list<const char*> l) {
  std::vector<QString> v;
  for (const char* t : l) v.push_back(QString::fromUtf8(t));
  return v;
}

}  // namespace

TEST(Rulers, NumbersFollowTheHatchSpacingAndTheLocale) {
  LocaleGuard c{QLocale::c()};
  EXPECT_EQ(Picture().bottomNumbers(), texts({"0", "2", "4", "6", "8", "10", "12", "14", "16", "18", "20"}));
  // A spacing that does not divide the span: no hatch at the end.
  EXPECT_EQ(Picture(0, 3).bottomNumbers(), texts({"0", "3", "6", "9", "12", "15", "18"}));
  const std::vector<QString> half = Picture(-1.5f, 0.5f).bottomNumbers();
  ASSERT_GE(half.size(), 5u);
  EXPECT_EQ(std::vector<QString>(half.begin(), half.begin() + 5), texts({"-1.5", "-1.0", "-0.5", "0.0", "0.5"}));
  EXPECT_EQ(Picture(0, 0.25f, 1).bottomNumbers(), texts({"0.00", "0.25", "0.50", "0.75", "1.00"}));
  LocaleGuard german{QLocale(QLocale::German)};
  EXPECT_EQ(Picture(-1.5f, 0.5f).bottomNumbers()[0], "-1,5");
}

TEST(Rulers, AHugeHatchCountIsCapped) {
  Picture p(0, 1e-6f);
  ShowRulers(p.surface, p.g, p.s);
  size_t lines = 0;
  for (const DrawnItem& i : p.surface.log) lines += i.kind == DrawnItem::Line;
  EXPECT_LE(lines, 4u * (kMaxHatches + 2));
}

TEST(Grid, FiveHundredIntervalsAreDrawnAndFiveHundredAndOneAreNot) {
  Picture p(0, 2, 250);
  p.s.GridSpacingY = 1000;  // one axis at a time
  EXPECT_TRUE(ShowGrid(p.surface, p.g, p.s));
  size_t dots = 0;
  for (const DrawnItem& i : p.surface.log) dots += i.kind == DrawnItem::Point;
  EXPECT_EQ(dots, 0u);  // no interval in y: only index 0, which stays empty
  p.s.GridSpacingY = p.s.MaxY;
  EXPECT_TRUE(ShowGrid(p.surface, p.g, p.s));
  dots = 0;
  for (const DrawnItem& i : p.surface.log) dots += i.kind == DrawnItem::Point;
  EXPECT_EQ(dots, 500u);
  p.s.MaxX = 250.5f;
  p.surface.clearLog();
  EXPECT_FALSE(ShowGrid(p.surface, p.g, p.s));
  EXPECT_TRUE(p.surface.log.empty());
}

TEST(ForceArrow, HeadsPointAlongTheForceAndNearlyVerticalCountsAsVertical) {
  struct Case {
    double x2, y2;
    double angle;
  } cases[] = {{100, 50, -kPi / 2}, {100, 150, kPi / 2}, {150, 100, 0}, {50, 100, kPi}, {100.01, 50, -kPi / 2}};
  for (const Case& c : cases) EXPECT_NEAR(ArrowAngle(100, 100, c.x2, c.y2), c.angle, 1e-9) << c.x2 << "," << c.y2;
  RecordingSurface s;
  DrawForceArrow(s, 10, 10, 10, 10, 2, 12, 12);
  EXPECT_TRUE(s.log.empty());
  DrawForceArrow(s, 10, 10, 10, 70, 2, 12, 12);
  ASSERT_EQ(s.log.size(), 4u);
  EXPECT_EQ(s.log[0].pen.color, 12);
  EXPECT_EQ(s.log[0].pen.width, 2);
  // The barbs sit 12 back from the tip, 2.4 to either side (pi is taken to ten figures).
  EXPECT_NEAR(s.log[1].x2, 10 - 2.4, 1e-6);
  EXPECT_NEAR(s.log[1].y2, 58, 1e-6);
  EXPECT_NEAR(s.log[2].x2, 10 + 2.4, 1e-6);
  EXPECT_EQ(s.ForeColor, 0);
  EXPECT_EQ(s.DrawWidth, 1);
}

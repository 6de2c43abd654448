// The unit grid and the rings of angle labels, and wiping them by drawing
// them again in white on a real picture box.
#include <gtest/gtest.h>

#include "lessons/engine/figures.h"
#include "lessons/vector/core/drawing_square.h"
#include "lessons/vector/ui/vector_figures.h"
#include "platform/palette.h"
#include "platform/picture_box.h"
#include "platform/testing/locale_guard.h"
#include "platform/testing/recording_surface.h"

namespace {

using platform::testing::DrawnItem;
using platform::testing::LocaleGuard;

lessons::WorldWindow designWindow() {
  lessons::WorldWindow w;
  vector::SetDrawingSquare(w, 7110, 7755);
  vector::SetStandardUnits(w);
  return w;
}

TEST(UnitGrid, ElevenLinesEachWayThenBlackNumberedAxes) {
  platform::testing::RecordingSurface pict(474, 517);
  pict.Font = {QStringLiteral("Times New Roman"), 8.25, false, false, false};
  const lessons::WorldWindow w = designWindow();
  vector::DrawUnitGrid(pict, w, 7);
  std::vector<double> columns, rows;
  for (const DrawnItem& i : pict.log) {
    if (i.kind != DrawnItem::Line || i.pen.color != 7) continue;
    if (i.x1 == i.x2) {
      EXPECT_NEAR(i.y1, w.ScreenTop, 0.01);
      EXPECT_NEAR(i.y2, w.ScreenBottom, 0.01);
      columns.push_back(i.x1);
    } else {
      rows.push_back(i.y1);
    }
  }
  ASSERT_EQ(columns.size(), 11u);
  ASSERT_EQ(rows.size(), 11u);
  EXPECT_NEAR(columns.front(), w.ScreenLeft, 0.01);
  EXPECT_NEAR(columns.back(), w.ScreenRight, 0.01);
  EXPECT_NEAR(columns[1] - columns[0], 497.7, 0.01);
  EXPECT_NEAR(rows.back(), w.ScreenTop, 0.01);
  QStringList numbers;
  for (const QString& t : pict.shownTexts()) numbers << t;
  for (const char* n : {"-5", "-1", "1", "5", "x", "y"}) EXPECT_TRUE(numbers.contains(n)) << n;
  EXPECT_FALSE(numbers.contains("0"));
  EXPECT_EQ(pict.ForeColor, 0);
  EXPECT_EQ(pict.DrawWidth, 1);
}

TEST(AngleRings, RadianValuesInTheLocalesForm) {
  platform::testing::RecordingSurface pict(474, 517);
  const lessons::WorldWindow w = designWindow();
  {
    LocaleGuard c(QLocale::c());
    vector::DrawRadianValueRing(pict, w);
  }
  QStringList texts;
  for (const QString& t : pict.shownTexts()) texts << t;
  EXPECT_EQ(texts.join(' '), "0.0 0.5 1.0 1.6 2.1 2.6 3.1 3.7 4.2 4.7 5.2 5.8");
  // The first label is 100 twips left of and above radius 5.4 on the +x axis.
  EXPECT_NEAR(pict.log.front().x1, w.WorldToScreenX(5.4f) - 100, 0.01);
  EXPECT_NEAR(pict.log.front().y1, w.WorldToScreenY(0) - 100, 0.01);
  LocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
  pict.Cls();
  vector::DrawRadianValueRing(pict, w);
  texts.clear();
  for (const QString& t : pict.shownTexts()) texts << t;
  EXPECT_EQ(texts.first(), "0,0");
  EXPECT_EQ(texts.last(), "5,8");
}

TEST(AngleRings, DegreeRingHasNoLabelBelowMinus150) {
  platform::testing::RecordingSurface pict(474, 517);
  lessons::MarkupRenderer renderer(lessons::VectorRendererOptions());
  renderer.setPage(2, &pict, lessons::FigurePageStyle());
  vector::DrawDegreeRing(renderer, 2, designWindow());
  QStringList texts;
  for (const QString& t : pict.shownTexts())
    if (t != "o") texts << t;
  EXPECT_EQ(texts.join(' '), "0 30 60 90 120 150 180 -30 -60 -90 -120 -150");
}

// Grids and rings drawn in light grey, then again in white, on the figure
// page's own kind of picture box: no grey pixel may stay, the axes stay black.
TEST(Wipe, GridsAndRingsDrawnAgainInWhiteLeaveNoGrey) {
  platform::PictureBox box;
  box.resize(474, 517);
  box.setScaleTwips();
  box.setAutoRedraw(true);
  box.setTextAntialiasing(false);
  box.Font = {QStringLiteral("Times New Roman"), 8.25, false, false, false};
  lessons::MarkupRenderer renderer(lessons::VectorRendererOptions());
  renderer.setPage(2, &box, lessons::FigurePageStyle());
  const lessons::WorldWindow w = designWindow();
  const QRgb grey = platform::paletteColor(7).rgb();
  const QRgb black = platform::paletteColor(0).rgb();
  auto count = [&](QRgb colour) {
    const QImage img = box.shownImage();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (img.pixel(x, y) == colour) ++n;
    return n;
  };
  auto noneBetweenWhiteAndBlack = [&] {
    const QImage img = box.shownImage();
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (img.pixel(x, y) != black && img.pixel(x, y) != platform::paletteColor(15).rgb()) return false;
    return true;
  };
  const struct {
    const char* name;
    std::function<void(int16_t)> draw;
  } figures[] = {
      {"polar grid and radian ring",
       [&](int16_t c) {
         lessons::DrawPolarGrid(box, w, c);
         box.ForeColor = c;
         vector::DrawRadianValueRing(box, w);
       }},
      {"degree ring",
       [&](int16_t c) {
         box.ForeColor = c;
         vector::DrawDegreeRing(renderer, 2, w);
       }},
      {"sixths of pi", [&](int16_t c) {
         box.ForeColor = c;
         vector::DrawAngleLabels(renderer, 2, w, {-11, -6, -1, 1, 6, 11}, 2);
       }},
      {"unit grid", [&](int16_t c) { vector::DrawUnitGrid(box, w, c); }},
  };
  for (const auto& f : figures) {
    box.Cls();
    f.draw(7);
    EXPECT_GT(count(grey), 200) << f.name;
    f.draw(15);
    EXPECT_EQ(count(grey), 0) << f.name;
    EXPECT_TRUE(noneBetweenWhiteAndBlack()) << f.name;
  }
  EXPECT_GT(count(black), 500);  // the last axes
}

}  // namespace

// The click exercises on a recording surface: arrows, labels and texts of
// each mode, and how the multi-click modes move on.
#include <gtest/gtest.h>
#include <cmath>

#include "lessons/vector/core/drawing_square.h"
#include "lessons/vector/ui/click_exercises.h"
#include "platform/testing/locale_guard.h"
#include "platform/testing/recording_surface.h"

namespace {

using platform::testing::DrawnItem;
using platform::testing::LocaleGuard;

const QString kAngle = QString(QChar(0x2220));

struct Exercises : ::testing::Test {
  Exercises() : guard(QLocale::c()) {
    pict.setAutoRedraw(true);
    renderer.setPage(2, &pict, lessons::FigurePageStyle());
    pict.Font = {QStringLiteral("Times New Roman"), 8.25, false, false, false};
    vector::SetDrawingSquare(world, 7110, 7755);
    vector::SetStandardUnits(world);
  }

  void click(float wx, float wy) { clickTwips(world.WorldToScreenX(wx), world.WorldToScreenY(wy)); }
  void clickTwips(float x, float y) { exercises.Pict_MouseDown(x, y, options); }
  void mode(int16_t m) { state.PageMode = m; }

  // The texts drawn since the log was last cleared, in one string.
  QString printed() const {
    QString s;
    for (const DrawnItem& i : pict.log)
      if (i.kind == DrawnItem::Text) s += i.text;
    return s;
  }
  // The last text t drawn.
  const DrawnItem* text(const QString& t) const {
    for (auto i = pict.log.rbegin(); i != pict.log.rend(); ++i)
      if (i->kind == DrawnItem::Text && i->text == t) return &*i;
    return nullptr;
  }
  // A line between two world points in the log, in either direction.
  const DrawnItem* line(float x1, float y1, float x2, float y2) const {
    const double ax = world.WorldToScreenX(x1), ay = world.WorldToScreenY(y1);
    const double bx = world.WorldToScreenX(x2), by = world.WorldToScreenY(y2);
    auto near = [](double a, double b) { return std::fabs(a - b) < 0.5; };
    for (const DrawnItem& i : pict.log) {
      if (i.kind != DrawnItem::Line) continue;
      if ((near(i.x1, ax) && near(i.y1, ay) && near(i.x2, bx) && near(i.y2, by)) ||
          (near(i.x1, bx) && near(i.y1, by) && near(i.x2, ax) && near(i.y2, ay)))
        return &i;
    }
    return nullptr;
  }
  void expectArrow(float x1, float y1, float x2, float y2, int colour, int width) const {
    const DrawnItem* l = line(x1, y1, x2, y2);
    ASSERT_NE(l, nullptr) << x1 << "," << y1 << " to " << x2 << "," << y2;
    EXPECT_EQ(l->pen.color, colour);
    EXPECT_EQ(l->pen.width, width);
    EXPECT_NEAR(l->x2, world.WorldToScreenX(x2), 0.5);  // drawn towards its tip
  }
  bool anyLineOfColour(int colour) const {
    for (const DrawnItem& i : pict.shown())
      if (i.kind == DrawnItem::Line && i.pen.color == colour) return true;
    return false;
  }

  LocaleGuard guard;
  platform::testing::RecordingSurface pict{474, 517};
  lessons::LessonState state;
  lessons::WorldWindow world;
  lessons::MarkupRenderer renderer{lessons::VectorRendererOptions()};
  vector::ClickExercises exercises{state, world, renderer};
  vector::ExerciseOptions options;
};

TEST_F(Exercises, AdditionOfTwoClickedVectorsThenAClearFigure) {
  mode(3);
  click(1, 2);
  EXPECT_EQ(state.PageMode, 4);
  click(3, -1);
  EXPECT_EQ(state.PageMode, 5);
  expectArrow(0, 0, 1, 2, 9, 2);
  expectArrow(0, 0, 3, -1, 2, 2);
  pict.clearLog();
  clickTwips(10, 10);  // where the third click lands makes no difference
  EXPECT_EQ(state.PageMode, 6);
  expectArrow(1, 2, 4, 1, 2, 1);
  expectArrow(3, -1, 4, 1, 9, 1);
  expectArrow(0, 0, 4, 1, 12, 2);
  const DrawnItem* sum = text("  A+B");
  ASSERT_NE(sum, nullptr);
  EXPECT_NEAR(sum->x1, world.WorldToScreenX(4), 0.5);
  EXPECT_NEAR(sum->y1, world.WorldToScreenY(1) - 150, 0.5);
  EXPECT_EQ(sum->pen.color, 0);  // labels come out black

  click(-4, -4);
  EXPECT_EQ(state.PageMode, 3);
  EXPECT_FALSE(anyLineOfColour(12));  // back to the bare axes
  EXPECT_TRUE(anyLineOfColour(0));
}

TEST_F(Exercises, SubtractionLabelsTheDifferenceAtItsMiddleAndAtTheOrigin) {
  mode(7);
  click(1, 2);
  click(3, -1);
  expectArrow(0, 0, 1, 2, 12, 2);
  expectArrow(0, 0, 3, -1, 9, 2);
  pict.clearLog();
  click(0, 0);
  EXPECT_EQ(state.PageMode, 10);
  expectArrow(3, -1, 1, 2, 2, 1);
  expectArrow(0, 0, -2, 3, 2, 2);
  std::vector<const DrawnItem*> labels;
  for (const DrawnItem& i : pict.log)
    if (i.kind == DrawnItem::Text && i.text == "  A-B") labels.push_back(&i);
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_NEAR(labels[0]->x1, world.WorldToScreenX(2), 0.5);
  EXPECT_NEAR(labels[0]->y1, world.WorldToScreenY(0.5f) - 150, 0.5);
  EXPECT_NEAR(labels[1]->x1, world.WorldToScreenX(-2), 0.5);
  EXPECT_NEAR(labels[1]->y1, world.WorldToScreenY(3) - 150, 0.5);
  click(1, 1);
  EXPECT_EQ(state.PageMode, 7);
  EXPECT_FALSE(anyLineOfColour(9));
}

TEST_F(Exercises, ResolutionClearsAndDrawsBothComponentsWithDottedSides) {
  mode(11);
  click(2, 2);
  pict.clearLog();
  click(-2, 3);
  EXPECT_EQ(state.PageMode, 11);
  ASSERT_FALSE(pict.log.empty());
  EXPECT_EQ(pict.log.front().kind, DrawnItem::Clear);
  expectArrow(0, 0, -2, 3, 12, 2);
  expectArrow(0, 0, -2, 0, 9, 2);
  expectArrow(0, 0, 0, 3, 2, 2);
  EXPECT_EQ(printed().count("  A"), 3);  // A and the two components
  const DrawnItem* x = text("x");  // the component's, after the axis name
  ASSERT_NE(x, nullptr);
  // The subscript stands 50 twips below the A before it, 200 above the tip.
  EXPECT_NEAR(x->y1, world.WorldToScreenY(0) - 200, 0.5);
  for (auto [x1, y1, x2, y2] : {std::array<float, 4>{0, 3, -2, 3}, std::array<float, 4>{-2, 0, -2, 3}}) {
    const DrawnItem* l = line(x1, y1, x2, y2);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->pen.style, platform::kDrawStyleDot);
    EXPECT_EQ(l->pen.color, 0);
  }
  EXPECT_EQ(pict.DrawStyle, platform::kDrawStyleSolid);
}

TEST_F(Exercises, PolarFormInRadiansAndDegrees) {
  const struct {
    float x, y;
    const char* radians;
    const char* degrees;
  } cases[] = {{3, 4, "  5.0|0.9", "  5.0|53o"},
               {-1, -1, "  1.4|-2.4", "  1.4|-135o"},
               {-2, 0, "  2.0|3.1", "  2.0|180o"},
               {0, 0, "  0.0|0.0", "  0.0|0o"}};
  mode(12);
  for (const auto& c : cases) {
    for (bool radians : {true, false}) {
      options.useRadians = radians;
      pict.clearLog();
      click(c.x, c.y);
      EXPECT_EQ(printed(), QString::fromLatin1(radians ? c.radians : c.degrees).replace('|', kAngle))
          << c.x << "," << c.y;
      EXPECT_EQ(state.PageMode, 12);
    }
  }
}

TEST_F(Exercises, RectangularCoordinatesAboveTheTipInTheLocalesForm) {
  mode(2);
  click(2.46f, -1.04f);
  const DrawnItem* t = text("  (2.5, -1.0)");
  ASSERT_NE(t, nullptr);
  EXPECT_NEAR(t->y1, world.WorldToScreenY(-1.04f) - 150, 0.5);
  LocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
  pict.clearLog();
  click(2.46f, -1.04f);
  EXPECT_EQ(printed(), "  (2,5, -1,0)");
  EXPECT_EQ(state.PageMode, 2);
}

TEST_F(Exercises, ConversionTaskThenAnswerBelowTheFirstClick) {
  const struct {
    bool pToR, radians;
    const char* task;
    const char* answer;
  } cases[] = {{true, false, "  5.0|53o", "  = (3.0, 4.0)"},
               {true, true, "  5.0|0.9", "  = (3.0, 4.0)"},
               {false, false, "  (3.0, 4.0)", "  = 5.0|53o"},
               {false, true, "  (3.0, 4.0)", "  = 5.0|0.9"}};
  for (const auto& c : cases) {
    mode(13);
    options.pToR = c.pToR;
    options.angleInRadians = c.radians;
    pict.clearLog();
    click(3, 4);
    EXPECT_EQ(state.PageMode, 14);
    EXPECT_EQ(printed(), QString::fromLatin1(c.task).replace('|', kAngle));
    pict.clearLog();
    click(-4, -4);  // the answer goes under the first click, wherever this one lands
    EXPECT_EQ(state.PageMode, 13);
    EXPECT_EQ(printed(), QString::fromLatin1(c.answer).replace('|', kAngle));
    ASSERT_FALSE(pict.log.empty());
    EXPECT_NEAR(pict.log.front().x1, world.WorldToScreenX(3), 0.5);
    EXPECT_NEAR(pict.log.front().y1, world.WorldToScreenY(4) + 100, 0.5);
    EXPECT_EQ(line(0, 0, -4, -4), nullptr);  // no arrow for the answer
  }
}

TEST_F(Exercises, ConversionAnswerKeepsTheTasksDirectionAndUnitWhenOptionsChangeBetween) {
  mode(13);
  options.pToR = true;
  options.angleInRadians = false;
  click(3, 4);
  options.pToR = false;
  options.angleInRadians = true;
  pict.clearLog();
  click(0, 0);
  EXPECT_EQ(printed(), "  = (3.0, 4.0)");

  options.pToR = false;
  options.angleInRadians = false;
  click(-1, -1);
  options.angleInRadians = true;
  pict.clearLog();
  click(0, 0);
  EXPECT_EQ(printed(), QStringLiteral("  = 1.4") + kAngle + "-135o");
}

TEST_F(Exercises, ClicksDoNothingOutsideTheModesAndSingleModesStay) {
  for (int16_t m : {0, 15, -1}) {
    mode(m);
    pict.clearLog();
    click(1, 1);
    EXPECT_TRUE(pict.log.empty()) << m;
    EXPECT_EQ(state.PageMode, m);
  }
  mode(1);
  click(2, 3);
  click(-3, 1);
  EXPECT_EQ(state.PageMode, 1);
  expectArrow(0, 0, 2, 3, 9, 2);
  expectArrow(0, 0, -3, 1, 9, 2);
  // A click on the origin itself draws no arrow and still does the rest.
  mode(3);
  pict.clearLog();
  clickTwips(world.WorldToScreenX(0), world.WorldToScreenY(0));
  EXPECT_EQ(state.PageMode, 4);
  EXPECT_EQ(printed(), "  A");
}

}  // namespace

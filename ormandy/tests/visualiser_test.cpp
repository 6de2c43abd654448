#include <gtest/gtest.h>

#include <initializer_list>

#include "ormandy/core/visualiser.h"

using namespace ormandy;

namespace {

// The window at its design client size with a task chosen.
struct Session {
  Visualiser v;
  explicit Session(Task t) {
    v.Form_Resize(710, 510);
    v.chooseTask(t);
  }
  void pencil() { v.toolbarClick(v.task == Task::Differentiation ? 1 : 2, kPencil); }
  void drag(float x0, float y0, float x1, float y1) {
    v.mouseDown(1, x0, y0);
    v.mouseUp(x1, y1);
  }
  // A pencil stroke through the points, pressed at the first and released at the last.
  void stroke(std::initializer_list<PointF> points) {
    const PointF* p = points.begin();
    v.mouseDown(1, p->x, p->y);
    for (++p; p + 1 < points.end(); ++p) v.mouseMove(1, p->x, p->y);
    v.mouseUp(p->x, p->y);
  }
  // A sketch digitized and integrated from the slider's height (0 keeps the preset).
  void integrated(std::initializer_list<PointF> points, int slider) {
    pencil();
    stroke(points);
    v.cmdTrapezoid_Click();
    if (slider) v.setSliderValue(slider);
    v.cmdInt_Click();
    ticks1();
  }
  void ticks1() {
    for (int k = 0; k < Visualiser::kTimer1Ticks + 1; ++k) v.Timer1_Timer();
  }
  void ticks2() {
    for (int k = 0; k < Visualiser::kTimer2Ticks + 1; ++k) v.Timer2_Timer();
  }
};

}  // namespace

TEST(Sketch, StoreRules) {
  Session s(Task::Differentiation);
  s.pencil();
  Visualiser& v = s.v;
  v.mouseMove(1, 60, 150);  // pen not down yet: nothing
  v.mouseDown(1, 20, 150);  // left of the panel: nothing
  EXPECT_EQ(v.PenDown, 0);
  v.mouseDown(1, 50, 150);
  EXPECT_EQ(v.PenDown, 1);
  EXPECT_EQ(v.curve.LastPoint, 0);
  EXPECT_TRUE(v.drawn.empty());
  v.mouseMove(1, 58, 155);  // within 10 px: drawn, not stored
  EXPECT_EQ(v.curve.LastPoint, 0);
  EXPECT_EQ(v.drawn.size(), 1u);
  EXPECT_FALSE(v.cmdDigitizeEnabled);
  v.mouseMove(0, 90, 150);  // no button held: nothing
  EXPECT_EQ(v.drawn.size(), 1u);
  v.mouseMove(1, 70, 150);  // 20 px right of the stored point
  EXPECT_EQ(v.curve.LastPoint, 1);
  EXPECT_TRUE(v.cmdDigitizeEnabled);
  // Leftwards, even far in y: neither drawn nor stored, so x keeps increasing.
  v.mouseMove(1, 60, 220);
  EXPECT_EQ(v.curve.LastPoint, 1);
  EXPECT_EQ(v.drawn.size(), 2u);
  v.mouseUp(75, 152);  // right of the last stored point: stored without the 10 px test
  EXPECT_EQ(v.curve.LastPoint, 2);
  EXPECT_FLOAT_EQ(v.curve.CurveX[2], 75);
  EXPECT_EQ(v.focus, Focus::Digitize);
  for (int i = 1; i <= v.curve.LastPoint; ++i)
    EXPECT_GT(v.curve.CurveX[static_cast<size_t>(i)], v.curve.CurveX[static_cast<size_t>(i - 1)]);
}

TEST(Sketch, ReleaseFurtherLeftLeavesOnePointAndDigitizeDisabled) {
  Session s(Task::Integration);
  s.pencil();
  s.drag(200, 380, 150, 380);
  EXPECT_EQ(s.v.curve.LastPoint, 0);
  EXPECT_FALSE(s.v.cmdTrapezoidEnabled);
  // Points in the upper panel are outside the integration panel.
  s.v.mouseUp(300, 100);
  EXPECT_EQ(s.v.curve.LastPoint, 0);
}

TEST(Sketch, StopsWhenTheTableIsFull) {
  Session s(Task::Differentiation);
  s.pencil();
  Visualiser& v = s.v;
  v.mouseDown(1, 30, 100);
  // A wiggle: 11 px up or down every 0.5 px to the right stores a point each time.
  for (int i = 1; i <= 400; ++i) v.mouseMove(1, 30 + 0.5f * i, i % 2 ? 111.5f : 100);
  EXPECT_EQ(v.curve.LastPoint, kMaxPoint);
  const size_t drawn = v.drawn.size();
  v.mouseMove(1, 300, 200);
  v.mouseUp(310, 150);
  EXPECT_EQ(v.curve.LastPoint, kMaxPoint);
  EXPECT_EQ(v.drawn.size(), drawn);
}

TEST(Sketch, RepaintRedrawsOnlyStoredPointsUntilDigitized) {
  Session s(Task::Differentiation);
  s.pencil();
  Visualiser& v = s.v;
  v.mouseDown(1, 100, 150);
  v.mouseMove(1, 105, 152);
  v.mouseMove(1, 130, 150);
  v.mouseUp(140, 150);
  EXPECT_EQ(v.drawn.size(), 3u);
  v.Form_Paint();
  EXPECT_EQ(v.drawn.size(), 2u);
  v.cmdDigitize_Click();
  v.Form_Paint();
  EXPECT_TRUE(v.drawn.empty());
}

TEST(Differentiation, StraightSketchGivesAConstantDerivative) {
  Session s(Task::Differentiation);
  s.pencil();
  Visualiser& v = s.v;
  s.drag(100, 200, 340, 80);
  ASSERT_EQ(v.curve.LastPoint, 1);
  v.cmdDigitize_Click();
  for (size_t j = 0; j <= 12; ++j) {
    EXPECT_FLOAT_EQ(v.SampleX[j], 100 + 20.0f * j);
    EXPECT_FLOAT_EQ(v.SampleY[j], 200 - 10.0f * j);
    EXPECT_FLOAT_EQ(v.GridLine[j].x1, 100 + 20.0f * j);
  }
  for (size_t i = 1; i <= 12; ++i) {
    const StripState& st = v.Strip[i];
    EXPECT_FLOAT_EQ(st.box.left, 100 + 20.0f * (i - 1));
    EXPECT_FLOAT_EQ(st.box.width, 21);
    EXPECT_FLOAT_EQ(st.box.height, 10);
    EXPECT_FLOAT_EQ(st.box.top, 200 - 10.0f * i);
    EXPECT_FLOAT_EQ(st.line.y1, 10);  // rising: (0,10) to (21,0)
    EXPECT_FLOAT_EQ(st.line.x2, 21);
    EXPECT_FLOAT_EQ(st.line.y2, 0);
    EXPECT_FLOAT_EQ(v.Strip[i + 12].line.y1, 1);  // the copy's line along its top
  }
  EXPECT_FLOAT_EQ(v.Label4[1].left, 76);
  EXPECT_FLOAT_EQ(v.Label4[1].top, 180);
  EXPECT_TRUE(v.drawn.empty());
  EXPECT_TRUE(v.cmdDiffEnabled);
  v.cmdDiff_Click();
  ASSERT_TRUE(v.timer1Enabled);
  s.ticks1();
  EXPECT_FALSE(v.timer1Enabled);
  EXPECT_EQ(v.AnimStep, 49);
  for (size_t c = 13; c <= 24; ++c) EXPECT_FLOAT_EQ(v.Strip[c].box.top, 378) << c;
  EXPECT_FLOAT_EQ(v.Label4[2].left, 64);
  EXPECT_FLOAT_EQ(v.Label4[2].top, 362);
}

TEST(Differentiation, FallingChordHangsFromTheAxis) {
  Session s(Task::Differentiation);
  s.pencil();
  s.drag(100, 80, 340, 200);
  s.v.cmdDigitize_Click();
  EXPECT_FLOAT_EQ(s.v.Strip[1].box.top, 80);
  EXPECT_FLOAT_EQ(s.v.Strip[1].line.y2, 10);  // (0,0) to (21,10)
  EXPECT_FLOAT_EQ(s.v.Strip[13].line.y1, 9);  // along the bottom edge
  s.v.cmdDiff_Click();
  s.ticks1();
  for (size_t c = 13; c <= 24; ++c) EXPECT_FLOAT_EQ(s.v.Strip[c].box.top, 387) << c;
}

// A sample on a curve point's x is interpolated on the interval after it, giving that point's y.
TEST(Resampling, EndsAndMidpoints) {
  Curve c;
  c.LastPoint = 2;
  c.CurveX[0] = 0, c.CurveX[1] = 60, c.CurveX[2] = 120;
  c.CurveY[0] = 0, c.CurveY[1] = 30, c.CurveY[2] = 0;
  Samples X{}, Y{};
  ResampleEnds(c, X, Y);
  EXPECT_FLOAT_EQ(X[1], 10);
  EXPECT_FLOAT_EQ(Y[1], 5);
  EXPECT_FLOAT_EQ(X[6], 60);
  EXPECT_FLOAT_EQ(Y[6], 30);
  EXPECT_FLOAT_EQ(Y[7], 25);
  EXPECT_FLOAT_EQ(Y[12], 0);
  Samples MX{}, MY{};
  MX[0] = -7;
  ResampleMidpoints(c, MX, MY);
  EXPECT_FLOAT_EQ(MX[0], -7);  // sample 0 is not touched
  EXPECT_FLOAT_EQ(MX[1], 5);
  EXPECT_FLOAT_EQ(MY[1], 2.5f);
  EXPECT_FLOAT_EQ(MX[12], 115);
  EXPECT_FLOAT_EQ(MY[12], 2.5f);
}

TEST(Integration, FlatSketchBuildsARisingIntegralFromTheSlider) {
  Session s(Task::Integration);
  s.pencil();
  Visualiser& v = s.v;
  EXPECT_EQ(v.sliderValue, 167);  // a quarter of 57..496
  s.drag(100, 377, 340, 377);
  v.cmdTrapezoid_Click();
  for (size_t j = 1; j <= 12; ++j) {
    EXPECT_FLOAT_EQ(v.SampleX[j], 110 + 20.0f * (j - 1));
    EXPECT_FLOAT_EQ(v.Strip[j].box.left, 100 + 20.0f * (j - 1));
    EXPECT_FLOAT_EQ(v.Strip[j].box.top, 377);
    EXPECT_FLOAT_EQ(v.Strip[j].box.height, 10);
    EXPECT_FLOAT_EQ(v.GridLine[j].x1, 120 + 20.0f * (j - 1));
  }
  EXPECT_FLOAT_EQ(v.GridLine[0].x1, 100);
  EXPECT_FLOAT_EQ(v.Label4[1].top, 357);
  EXPECT_FLOAT_EQ(v.Label4[3].left, 88);
  EXPECT_FLOAT_EQ(v.Label4[4].left, 342);
  EXPECT_TRUE(v.sliderVisible);
  v.setSliderValue(250);  // before integrate: only the start level moves
  EXPECT_FLOAT_EQ(v.InitialHeight, 250);
  EXPECT_FLOAT_EQ(v.Strip[13].box.top, 377);
  v.cmdInt_Click();
  s.ticks1();
  for (size_t k = 1; k <= 12; ++k) EXPECT_FLOAT_EQ(v.Strip[k + 12].box.top, 240 - 10.0f * (k - 1)) << k;
  EXPECT_FLOAT_EQ(v.Image3[1].left, 32);
  EXPECT_FALSE(v.timer2Enabled);
  // The finished integral follows the slider.
  v.setSliderValue(260);
  EXPECT_FLOAT_EQ(v.Strip[13].box.top, 250);
  EXPECT_EQ(v.focus, Focus::Clear2);
}

// A slider move between "integrate" and its first tick shifts the integral once.
TEST(Integration, SliderMoveBeforeTheFirstTickShiftsOnce) {
  Session s(Task::Integration);
  Visualiser& v = s.v;
  s.pencil();
  s.drag(100, 377, 340, 377);
  v.cmdTrapezoid_Click();
  v.setSliderValue(250);
  v.cmdInt_Click();
  v.setSliderValue(200);
  s.ticks1();
  for (size_t k = 1; k <= 12; ++k) EXPECT_FLOAT_EQ(v.Strip[k + 12].box.top, 190 - 10.0f * (k - 1)) << k;
  // Moved in the middle of the animation: the same end, shifted.
  Session t(Task::Integration);
  t.pencil();
  t.drag(100, 377, 340, 377);
  t.v.cmdTrapezoid_Click();
  t.v.setSliderValue(250);
  t.v.cmdInt_Click();
  for (int k = 0; k < 22; ++k) t.v.Timer1_Timer();
  t.v.setSliderValue(200);
  t.ticks1();
  for (size_t k = 1; k <= 12; ++k) EXPECT_FLOAT_EQ(t.v.Strip[k + 12].box.top, 190 - 10.0f * (k - 1)) << k;
}

TEST(Area, FlatSketchEndsInAGreyBar) {
  Session s(Task::Area);
  Visualiser& v = s.v;
  s.integrated({{100, 377}, {340, 377}}, 250);
  ASSERT_TRUE(v.timer2Enabled);
  EXPECT_FLOAT_EQ(v.GridLine[13].y1, 250);
  EXPECT_FLOAT_EQ(v.GridLine[13].x2, 464);
  EXPECT_TRUE(v.gridLineVisible[13]);
  s.ticks2();
  EXPECT_FALSE(v.timer2Enabled);
  const StripState& bar = v.Strip[25];
  EXPECT_TRUE(bar.visible);
  EXPECT_FLOAT_EQ(bar.box.left, 464);
  EXPECT_FLOAT_EQ(bar.box.width, 21);
  EXPECT_FLOAT_EQ(bar.box.top, 130);
  EXPECT_FLOAT_EQ(bar.box.height, 120);
  EXPECT_EQ(bar.fill, kLightGrey);
  EXPECT_FALSE(v.Strip[0].visible);
  EXPECT_FLOAT_EQ(v.GridLine[14].y1, 130);
  EXPECT_FLOAT_EQ(v.GridLine[14].x1, 21 + 320);
  EXPECT_FLOAT_EQ(v.GridLine[14].x2, 464);
  EXPECT_FLOAT_EQ(v.Label4[5].top, 251);  // F(a) below the lower end
  EXPECT_FLOAT_EQ(v.Label4[6].top, 114);
  EXPECT_FLOAT_EQ(v.Label4[5].left, 493 - 36 - 21);
  EXPECT_FLOAT_EQ(v.Image3[2].top, 270);
}

// The F(a) and F(b) labels and the area formula wait off the screen until the bar is
// built, however far the slider moves the integral meanwhile; then they follow it.
TEST(Area, LabelsWaitingForTheBarStayOffTheScreenWhileTheSliderMoves) {
  Session s(Task::Area);
  Visualiser& v = s.v;
  s.pencil();
  s.stroke({{100, 377}, {340, 377}});
  v.cmdTrapezoid_Click();
  v.cmdInt_Click();
  for (int k = 0; k < 10; ++k) v.Timer1_Timer();
  v.setSliderValue(400);
  s.ticks1();
  for (int k = 0; k < 40; ++k) v.Timer2_Timer();
  v.setSliderValue(450);
  for (const PlacedControl* c : {&v.Label4[5], &v.Label4[6], &v.Image3[2]}) EXPECT_FLOAT_EQ(c->top, -100);
  s.ticks2();
  EXPECT_FLOAT_EQ(v.Label4[5].top, 451);  // F(a) below the lower end
  v.setSliderValue(440);
  EXPECT_FLOAT_EQ(v.Label4[5].top, 441);
  EXPECT_FLOAT_EQ(v.Label4[6].top, 440 - 120 - 16);
}

TEST(Area, CurveBelowTheAxisGivesALightRedBarAndItsLabelsSwap) {
  Session s(Task::Area);
  Visualiser& v = s.v;
  s.integrated({{100, 397}, {340, 397}}, 250);
  // The piece slides in 8 equal steps and reaches the bar's column.
  for (int k = 0; k < 8; ++k) v.Timer2_Timer();
  EXPECT_FLOAT_EQ(v.Strip[0].box.left, 464);
  EXPECT_EQ(v.Strip[25].fill, kLightRed);
  s.ticks2();
  EXPECT_FLOAT_EQ(v.Strip[25].box.top, 250);
  EXPECT_FLOAT_EQ(v.Strip[25].box.height, 120);
  EXPECT_FLOAT_EQ(v.Label4[5].top, 234);
  EXPECT_FLOAT_EQ(v.Label4[6].top, 371);
}

TEST(Area, CancellingHalvesEndWithAnEmptyBar) {
  Session s(Task::Area);
  Visualiser& v = s.v;
  // Six strips 10 above the axis, six 10 below.
  s.integrated({{100, 377}, {219, 377}, {221, 397}, {340, 397}}, 0);
  s.ticks2();
  EXPECT_NEAR(v.Strip[25].box.height, 0, 1e-3);
}

TEST(Area, BarTurnsGreyWhenTheNetAreaBecomesPositive) {
  Session s(Task::Area);
  Visualiser& v = s.v;
  // Six strips 10 below the axis, then six 20 above it.
  s.integrated({{100, 397}, {219, 397}, {221, 367}, {340, 367}}, 0);
  for (int k = 0; k < 6 * 8; ++k) v.Timer2_Timer();
  EXPECT_EQ(v.Strip[25].fill, kLightRed);
  EXPECT_FLOAT_EQ(v.Strip[25].box.height, 60);
  s.ticks2();
  EXPECT_EQ(v.Strip[25].fill, kLightGrey);
  EXPECT_FLOAT_EQ(v.Strip[25].box.height, 60);
}

// A value exactly on the axis cuts a 3-pixel rectangle below it, and the integral stays level.
TEST(Integration, CurveOnTheAxisLeavesTheLevelUnchanged) {
  Session s(Task::Integration);
  s.pencil();
  Visualiser& v = s.v;
  s.drag(100, 387, 340, 387);
  v.cmdTrapezoid_Click();
  EXPECT_FLOAT_EQ(v.Strip[1].box.top, 387);
  EXPECT_FLOAT_EQ(v.Strip[1].box.height, 3);
  EXPECT_FLOAT_EQ(v.Strip[13].line.y1, 0);  // a falling diagonal: not positive
  v.setSliderValue(250);
  v.cmdInt_Click();
  s.ticks1();
  for (size_t c = 13; c <= 24; ++c) EXPECT_FLOAT_EQ(v.Strip[c].box.top, 250) << c;
}

TEST(Window, ToolbarClickLocksTheTaskAndClearUnlocks) {
  Session s(Task::Area);
  Visualiser& v = s.v;
  EXPECT_EQ(v.title, "Ormandy - Area under the Curve Visualization");
  EXPECT_TRUE(v.Label4[5].visible);
  EXPECT_FLOAT_EQ(v.Label4[5].top, -100);
  v.toolbarClick(2, 7);
  EXPECT_FALSE(v.taskMenuEnabled);
  EXPECT_FALSE(v.optionsEnabled);
  EXPECT_EQ(v.CurrentTopic, 27);
  EXPECT_EQ(v.sliderValue, 218);  // 58 + 214 * 0.75 = 218.5, halves to even
  v.cmdTrapezoid_Click();
  v.cmdInt_Click();
  v.Timer1_Timer();
  v.cmdClear2_Click();
  EXPECT_FALSE(v.timer1Enabled);
  EXPECT_TRUE(v.taskMenuEnabled);
  EXPECT_TRUE(v.toolbarEnabled[2]);
  EXPECT_FALSE(v.sliderVisible);
  EXPECT_EQ(v.CurrentTopic, 99);
  for (const StripState& st : v.Strip) {
    EXPECT_FALSE(st.visible);
    EXPECT_FALSE(st.hasLine);
  }
}

TEST(Window, OptionsApplyIntervalsGridLinesAndLabels) {
  Session s(Task::Differentiation);
  Visualiser& v = s.v;
  EXPECT_EQ(v.timerInterval(), 50);
  v.FastAnimation = -1;
  v.GridLinesVisible = -1;
  v.LabelsVisible = 0;
  v.GetOptions();
  EXPECT_EQ(v.timerInterval(), 25);
  for (size_t i = 0; i <= 12; ++i) {
    EXPECT_TRUE(v.gridLineVisible[i]);
    EXPECT_FLOAT_EQ(v.GridLine[i].x1, 480);
  }
  EXPECT_FALSE(v.gridLineVisible[13]);
  for (size_t i = 1; i <= 6; ++i) EXPECT_FALSE(v.Label4[i].visible);
  v.LabelsVisible = -1;
  v.Label4[1].left = 300;
  v.GetOptions();
  EXPECT_TRUE(v.Label4[1].visible);
  EXPECT_FLOAT_EQ(v.Label4[1].left, -100);
}

TEST(Help, TopicPaths) {
  EXPECT_EQ(HelpTopicPath("/opt", 99), "/opt\\ormandy.chm::\\html\\index.htm");
  EXPECT_EQ(HelpTopicPath("/opt", 13), "/opt\\ormandy.chm::\\html\\d3.htm");
  EXPECT_EQ(HelpTopicPath("/opt", 20), "/opt\\ormandy.chm::\\html\\d10.htm");
  EXPECT_EQ(HelpTopicPath("/opt", 21), "/opt\\ormandy.chm::\\html\\i1.htm");
  EXPECT_EQ(HelpTopicPath("/opt", 31), "");
}

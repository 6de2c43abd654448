#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <cmath>

#include "lessons/engine/figures.h"
#include "lessons/waveform/tests/lesson_fixture.h"
#include "platform/palette.h"

namespace {

using waveform::testing::LessonFixture;

class CommaLessons : public LessonFixture {
 protected:
  CommaLessons() : LessonFixture(QLocale(QLocale::German, QLocale::Germany)) {}
};

// The pixels of a rectangle of the figure page (scale units) as one image.
QImage region(const QImage& page, const platform::PictureBox* f, double l, double t, double r, double b) {
  return page.copy(QRect(QPoint(platform::roundPixel(f->toPixelX(l)), platform::roundPixel(f->toPixelY(t))),
                         QPoint(platform::roundPixel(f->toPixelX(r)), platform::roundPixel(f->toPixelY(b)))));
}

int countColour(const QImage& img, int colour) {
  const QRgb c = platform::paletteColor(colour).rgb();
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += (img.pixel(x, y) | 0xff000000) == (c | 0xff000000);
  return n;
}

// The indicator after each OK through lessons 1 to 3.
const char* const kChainA[] = {
    "1-102", "1-103", "1-104", "1-105", "1-106", "1-200", "2-201", "2-202", "2-203", "2-204", "2-205",
    "2-206", "2-207", "2-208", "2-209", "2-210", "2-211", "2-300", "3-301", "3-302", "3-303", "3-304",
    "3-305", "3-306", "3-307", "3-308", "3-309", "3-310", "3-311", "3-312", "3-313", "3-314", "3-315",
    "3-317", "3-319", "3-320", "3-321", "3-322", "3-400"};

}  // namespace

namespace waveform::testing {

void WalkScriptA(LessonFixture& t, waveform::FrmMain& w, bool comma) {
  t.startLesson(1);
  EXPECT_EQ(w.ScriptNumber(), "1-101");
  for (const char* expected : kChainA) {
    const QString shown = w.ScriptNumber();
    const int16_t step = w.state().StepNumber;
    t.ok();
    ASSERT_EQ(w.ScriptNumber(), expected) << "after step " << step;
    // Only step 106 shows the option panel; clicks count on 106 and 200 only.
    EXPECT_EQ(w.picOption0()->isVisible(), step == 106) << step;
    const int16_t mode = w.state().PageMode;
    EXPECT_EQ(mode, step == 106 ? 12 : step == 200 ? 1 : 0) << step;
    if (step == 312) {
      EXPECT_EQ(w.Image1(comma ? 11 : 1)->isVisible(), true);
      EXPECT_EQ(w.Image1(comma ? 12 : 2)->isVisible(), true);
      EXPECT_FALSE(w.Image1(comma ? 1 : 11)->isVisible());
    }
    if (step == 313) {
      EXPECT_FALSE(w.Image1(comma ? 11 : 1)->isVisible());
    }
    if (step == 322) {
      EXPECT_TRUE(w.Image1(comma ? 13 : 4)->isVisible());
      EXPECT_TRUE(w.Image1(comma ? 14 : 5)->isVisible());
    }
    Q_UNUSED(shown);
  }
  // Previous and the contents page open a lesson at its first page.
  t.click(w.cmdPrev());
  EXPECT_EQ(w.ScriptNumber(), "2-201");
  EXPECT_EQ(w.state().PageMode, 1);
  t.click(w.cmdNext());
  EXPECT_EQ(w.ScriptNumber(), "3-301");
  EXPECT_FALSE(w.Image1(comma ? 11 : 1)->isVisible());
  t.click(w.cmdContents());
  w.optLesson(1)->setChecked(true);
  t.click(w.cmdContentsOK());
  EXPECT_EQ(w.ScriptNumber(), "1-101");
  EXPECT_EQ(w.state().PageMode, 0);
}

}  // namespace waveform::testing

namespace {

TEST_F(LessonFixture, LessonsOneToThreeWalkWithOk) { waveform::testing::WalkScriptA(*this, window, false); }
TEST_F(CommaLessons, LessonsOneToThreeWalkWithOk) {
  ASSERT_EQ(lessons::DecimalSeparator(), ",");
  waveform::testing::WalkScriptA(*this, window, true);
}

TEST_F(LessonFixture, UnknownStepsRunNothingButTheIndicator) {
  startLesson(3);
  for (int16_t step : {316, 318, 150}) {
    window.state().StepNumber = step;
    const QImage before = figure();
    ok();
    EXPECT_EQ(window.ScriptNumber(), QStringLiteral("3-%1").arg(step));
    EXPECT_EQ(figure(), before);
  }
}

TEST_F(LessonFixture, PolarClicksDrawAVectorExceptAtTheOrigin) {
  startLesson(1);
  while (window.state().StepNumber != 200) ok();
  ASSERT_EQ(window.state().PageMode, 12);
  lessons::WorldWindow& w = window.worldWindow();
  const QImage before = figure();
  window.Pict_MouseDown(2, 1, 0, w.WorldToScreenX(0), w.WorldToScreenY(0));
  EXPECT_EQ(figure(), before) << "a click on the origin has no direction";
  window.Pict_MouseDown(1, 1, 0, w.WorldToScreenX(3), w.WorldToScreenY(4));
  EXPECT_EQ(figure(), before) << "only the figure page takes clicks";
  clickFigure(w.WorldToScreenX(3), w.WorldToScreenY(4));
  EXPECT_NE(figure(), before);
  // The magnitude of a click on a pixel near (3, 4) shows as 5.0.
  float m, a;
  lessons::RectToPolar(1, window.click.ClickX, window.click.ClickY, m, a);
  EXPECT_NEAR(m, 5, 0.05);
  EXPECT_NEAR(window.click.ClickAngle, 0.927, 0.02);
  window.Degrees(1)->setChecked(true);
  window.Pict_MouseDown(2, 1, 0, w.WorldToScreenX(-1), w.WorldToScreenY(0));
  EXPECT_FLOAT_EQ(window.click.ClickAngle, 180);
}

TEST_F(LessonFixture, SineGenerationAnswersClicksOnItsPageOnly) {
  startLesson(2);
  ASSERT_EQ(window.state().PageMode, 1);
  const QImage start = figure();
  window.Pict_MouseDown(2, 1, 0, 2400, 1700);  // the centre of the circle: no direction
  EXPECT_EQ(figure(), start);
  EXPECT_EQ(window.state().PageMode, 1);
  window.Pict_MouseDown(2, 1, 0, 2400, 2400);  // straight below the centre
  EXPECT_EQ(window.state().PageMode, 2);
  EXPECT_NEAR(window.click.ClickAngle, 3 * 3.14159265 / 2, 1e-4);
  const QImage once = figure();
  window.Pict_MouseDown(2, 1, 0, 2400, 2450);  // the same direction: the same picture
  EXPECT_EQ(figure(), once);
  clickFigure(3000, 1700);
  EXPECT_NEAR(std::fmod(window.click.ClickAngle + 0.1, 6.2831853) - 0.1, 0, 0.02);
  ok();  // step 201: clicks do nothing from here on
  const QImage after = figure();
  clickFigure(2000, 1000);
  EXPECT_EQ(figure(), after);
}

TEST_F(LessonFixture, ArcsineSolutionRewritesTheBoxAndMarksOneBand) {
  startLesson(3);
  window.DrawArcsineFigure08();
  window.Text1()->setText(QStringLiteral("0.12345"));
  window.picOption0()->show();
  window.Degrees(0)->setChecked(true);
  const QImage before = figure();
  window.ShowArcsineSolution();
  EXPECT_EQ(window.Text1()->text(), "0.123");
  EXPECT_FALSE(window.picOption0()->isVisible());
  EXPECT_TRUE(window.Image1(6)->isVisible());
  platform::PictureBox* f = window.figurePage();
  // Radians: the new marks lie on the lower band only.
  EXPECT_EQ(region(figure(), f, 0, 900, 4785, 2700), region(before, f, 0, 900, 4785, 2700));
  EXPECT_NE(region(figure(), f, 0, 3400, 4785, 5200), region(before, f, 0, 3400, 4785, 5200));

  window.Image1(6)->hide();
  window.Text1()->setText(QStringLiteral("1.5"));
  const QImage none = figure();
  window.ShowArcsineSolution();
  EXPECT_FALSE(window.Image1(6)->isVisible());
  EXPECT_EQ(figure(), none);
}

// The start of a rotating-vector page: the world window of the control
// grid, the clock shown and the XOR pen.
void startRotating(waveform::FrmMain& w, int16_t mode) {
  w.ShowClockFrame(1);
  w.SetControlGridWindow();
  w.figurePage()->DrawMode = platform::kDrawModeXorPen;
  w.figurePage()->setAutoRedraw(false);
  w.clock.ElapsedMs = 0;
  w.clock.TimerIntervalMs = 100;
  w.Timer1()->setInterval(100);
  w.state().PageMode = mode;
  w.Timer1()->setEnabled(true);
}

TEST_F(LessonFixture, OneRotatingVectorTurnsByItsRatePerTick) {
  startLesson(1);
  window.phasors.Amplitude[1] = 5;
  window.phasors.AngularVelocity[1] = 0.785f;
  window.phasors.Phase[1] = 0.5f;
  startRotating(window, 3);
  EXPECT_TRUE(window.ClockFrame()->isVisible());
  EXPECT_TRUE(window.controlGrid()->isVisible());
  const QImage empty = figure();
  window.Timer1()->tick();
  EXPECT_FLOAT_EQ(window.phasors.Angle[1], 0.5f);
  EXPECT_EQ(window.ClockLabel()->text(), "time: t = 0.0 s");
  window.Timer1()->tick();
  EXPECT_FLOAT_EQ(window.phasors.Angle[1], 0.5f + 0.0785f);
  EXPECT_EQ(window.ClockLabel()->text(), "time: t = 0.1 s");
  // Erasing the one vector leaves the empty page: nothing else was drawn.
  lessons::WorldWindow& w = window.worldWindow();
  const float a = window.phasors.Angle[1];
  lessons::DrawArrow(*window.figurePage(), w.WorldToScreenX(0), w.WorldToScreenY(0),
                     w.WorldToScreenX(static_cast<float>(5 * std::cos(a))),
                     w.WorldToScreenY(static_cast<float>(5 * std::sin(a))), 2, 150, 2);
  EXPECT_EQ(figure(), empty);
  // Other modes tick without drawing or counting.
  for (int16_t mode : {0, 1, 2, 12, 8, -1}) {
    window.state().PageMode = mode;
    const int32_t elapsed = window.clock.ElapsedMs;
    const QImage page = figure();
    window.Timer1()->tick();
    EXPECT_EQ(window.clock.ElapsedMs, elapsed) << mode;
    EXPECT_EQ(figure(), page) << mode;
  }
}

TEST_F(LessonFixture, TwoVectorsFirstTickRemovesOnlyThePhaseArc) {
  startLesson(1);
  waveform::PhasorSet& s = window.phasors;
  s.Amplitude[1] = s.Amplitude[2] = 5;
  s.AngularVelocity[1] = s.AngularVelocity[2] = 3.14159265f;
  s.Phase[1] = static_cast<float>(-3.14159265 / 3);
  startRotating(window, 4);
  window.Timer1()->setEnabled(false);
  platform::PictureBox* f = window.figurePage();
  lessons::WorldWindow& w = window.worldWindow();
  lessons::DrawArrow(*f, w.WorldToScreenX(0), w.WorldToScreenY(0), w.WorldToScreenX(5), w.WorldToScreenY(0), 2,
                     150, 3);
  lessons::DrawArrow(*f, w.WorldToScreenX(0), w.WorldToScreenY(0), w.WorldToScreenX(2.5f),
                     w.WorldToScreenY(static_cast<float>(5 * std::sin(s.Phase[1]))), 2, 150, 13);
  const QImage vectors = figure();
  lessons::DrawAngleArc(*f, w.WorldToScreenX(0), w.WorldToScreenY(0), 750, static_cast<float>(s.Phase[1] + 6.2831853),
                        0, 1, 1, 200, 10);
  ASSERT_NE(figure(), vectors);
  window.Timer1()->setEnabled(true);
  window.Timer1()->tick();
  EXPECT_EQ(window.clock.ElapsedMs, 100);
  EXPECT_EQ(window.ClockLabel()->text(), "time: t = 0.0 s");
  EXPECT_EQ(figure(), vectors);
  window.Timer1()->tick();
  EXPECT_FLOAT_EQ(s.Angle[2], 0.314159265f);
  EXPECT_EQ(window.ClockLabel()->text(), "time: t = 0.1 s");
}

// The traced-waveform animation as its page starts it.
void startTraced(waveform::FrmMain& w, float amplitude, float omega, float phase) {
  w.ShowClockFrame(2);
  w.figurePage()->setAutoRedraw(true);
  w.figurePage()->Cls();
  w.DrawPhasorAxes();
  w.phasors.Amplitude[1] = amplitude;
  w.phasors.AngularVelocity[1] = omega;
  w.phasors.Phase[1] = phase;
  w.clock.ElapsedMs = 0;
  w.clock.TimerIntervalMs = waveform::TimerInterval(314.159265 / omega);
  w.state().PageMode = 5;
  w.startTracedAnimation(w.clock.TimerIntervalMs);
}

void drawTracedVector(waveform::FrmMain& w, float amplitude, float angle) {
  platform::PictureBox* f = w.figurePage();
  const float cx = w.X(6), cy = w.Y(14);
  const float tx = static_cast<float>(cx + 200.0 * amplitude * std::cos(angle));
  const float ty = static_cast<float>(cy - 200.0 * amplitude * std::sin(angle));
  f->DrawMode = platform::kDrawModeXorPen;
  lessons::DrawArrow(*f, cx, cy, tx, ty, 2, 150, 10);
  f->Line(tx, cy, tx, ty, 6);
  f->DrawMode = platform::kDrawModeCopyPen;
}

TEST_F(LessonFixture, TracedWaveformRunsToItsEndLeavingOnlyTheLastVector) {
  startLesson(1);
  window.ShowClockFrame(2);
  window.DrawPhasorAxes();
  EXPECT_FLOAT_EQ(window.X(6), 1600);
  EXPECT_FLOAT_EQ(window.Y(14), 1700);
  EXPECT_EQ(window.clock.EndTime, 6);
  platform::PictureBox* f = window.figurePage();
  const QImage grid = region(figure(), f, 0, 0, 4785, 3000);
  startTraced(window, 4, 3.14159265f, 0.5f);
  drawTracedVector(window, 4, 0.5f);
  EXPECT_TRUE(window.cmdPause()->isVisible());
  EXPECT_FALSE(window.cmdOKLesson()->isEnabled());
  EXPECT_EQ(window.Timer1()->Interval(), 100);
  // Pause, a stray tick that cannot come, then Play: no gap.
  for (int i = 0; i < 10; ++i) window.Timer1()->tick();
  window.cmdPause_Click();
  EXPECT_EQ(window.cmdPause()->text(), "Play");
  EXPECT_FALSE(window.Timer1()->tick());
  window.cmdPause_Click();
  EXPECT_EQ(window.cmdPause()->text(), "Pause");
  EXPECT_EQ(runAnimation() + 10, 60);
  EXPECT_EQ(window.ClockLabel()->text(), "time: t = 6.0 s");
  EXPECT_FLOAT_EQ(window.trace.NewX, 4000);
  EXPECT_FALSE(window.Timer1()->Enabled());
  EXPECT_FALSE(window.cmdPause()->isVisible());
  EXPECT_TRUE(window.cmdOKLesson()->isEnabled());
  EXPECT_EQ(window.focusWidget(), window.cmdOKLesson());
  // Only the last vector is left on the grid: removing it gives the bare grid.
  const QImage end = figure();
  drawTracedVector(window, 4, window.phasors.Angle[1]);
  EXPECT_EQ(region(figure(), f, 0, 0, 4785, 3000), grid);
  // The traced wave is there, in colour 9, under the grid.
  EXPECT_GT(countColour(region(end, f, 400, 3300, 4000, 5700), 9), 200);
}

TEST_F(LessonFixture, PauseAcceptsOnlyItsExactCaption) {
  startLesson(1);
  window.cmdPause()->setText(QStringLiteral("pause"));
  window.cmdPause_Click();
  EXPECT_EQ(window.cmdPause()->text(), "Pause");
  EXPECT_TRUE(window.Timer1()->Enabled());
}

TEST_F(LessonFixture, ClockFrameShowsOnlyForOne) {
  startLesson(1);
  for (int16_t flag : {1, 0, 2}) {
    window.figurePage()->Line(0, 0, 4000, 4000, 12);
    window.ShowClockFrame(flag);
    EXPECT_EQ(window.ClockFrame()->isVisible(), flag == 1) << flag;
    EXPECT_EQ(window.controlGrid()->isVisible(), flag == 1) << flag;
    EXPECT_EQ(countColour(figure(), 12), 0) << flag;
  }
}

TEST_F(LessonFixture, AMatchBlinksNineTicksAndAPageResetEndsTheBlink) {
  startLesson(1);
  waveform::PhasorSet& s = window.phasors;
  s.Amplitude[1] = s.Amplitude[2] = 2;
  s.AngularVelocity[1] = s.AngularVelocity[2] = 1;
  s.Phase[1] = s.Phase[2] = 0;
  window.DrawWaveformAxes();
  window.figurePage()->setAutoRedraw(false);
  window.state().PageMode = 6;
  window.RedrawWaveformDisplay();
  ASSERT_TRUE(window.Timer2()->Enabled());
  for (int tick = 1; tick <= 9; ++tick) {
    ASSERT_TRUE(window.Timer2()->tick());
    EXPECT_EQ(window.Label4()->isVisible(), tick % 2 == 1) << tick;
  }
  EXPECT_FALSE(window.Timer2()->Enabled());
  EXPECT_EQ(window.BlinkCount, 0);
  // Off by 0.5 in A: no blink.
  window.Label4()->hide();
  s.Amplitude[1] = 2.5f;
  window.RedrawWaveformDisplay();
  EXPECT_FALSE(window.Timer2()->Enabled());
  // A blink cut short by a new page does not show on it.
  s.Amplitude[1] = 2;
  window.RedrawWaveformDisplay();
  window.Timer2()->tick();
  window.Timer2()->tick();
  click(window.cmdNext());
  EXPECT_FALSE(window.Label4()->isVisible());
  EXPECT_FALSE(window.Timer2()->tick());
  EXPECT_EQ(window.BlinkCount, 0);
}

TEST_F(LessonFixture, RateBarsActOnlyForTheBarWithTheFocus) {
  startLesson(1);
  // No rate bar has had the focus: moving one changes nothing.
  window.W()->setValue(50);
  EXPECT_EQ(window.lblW()->text(), "0.785 rads/s");
  emit window.W()->GotFocus();
  window.W()->setValue(8);
  EXPECT_EQ(window.lblW()->text(), "0.8 rads/s");
  EXPECT_EQ(window.lblT()->text(), "T = 7.9 s");
  EXPECT_EQ(window.Freq()->Value(), 1);
  EXPECT_EQ(window.Period()->Value(), 78);
  // Writing another rate bar while W is the active one does nothing.
  window.Period()->setValue(20);
  EXPECT_EQ(window.lblT()->text(), "T = 7.9 s");
  // A page's preset leaves labels and vectors alone.
  const float omega = window.phasors.AngularVelocity[1];
  window.presetBars([&] { window.W()->setValue(100); });
  EXPECT_EQ(window.phasors.AngularVelocity[1], omega);
  EXPECT_EQ(window.lblW()->text(), "0.8 rads/s");
  window.Phi()->setValue(-7);
  EXPECT_FLOAT_EQ(window.phasors.Phase[1], -0.6108652f);
  EXPECT_EQ(window.lblPhi(0)->text(), "-0.61  rads");
  EXPECT_EQ(window.lblPhi(1)->text(), "or -35  degs");
  window.Amp()->setValue(25);
  EXPECT_EQ(window.lblA()->text(), "A = 2.5");
}

TEST_F(CommaLessons, BarLabelsAndClockUseTheDecimalComma) {
  startLesson(1);
  emit window.Period()->GotFocus();
  window.Period()->setValue(20);
  EXPECT_EQ(window.lblT()->text(), "T = 2,0 s");
  EXPECT_EQ(window.lblW()->text(), "3,1 rads/s");
  window.DrawPhasorAxes();
  EXPECT_EQ(window.ClockLabel()->text(), "time: t = 0,0 s");
}

TEST_F(LessonFixture, OwnArcsineExampleRefusesWhatIsNotASingleAndSolvesTheRest) {
  startLesson(4);
  EXPECT_EQ(window.ScriptNumber(), "4-401");
  EXPECT_TRUE(window.Text1()->isVisible());
  EXPECT_TRUE(window.picOption0()->isVisible());
  for (const char* bad : {"", "abc", "1E40", "2.5.1"}) {
    window.Text1()->setText(QString::fromLatin1(bad));
    ok();
    ASSERT_FALSE(fakes.messageBox.shown.empty()) << bad;
    EXPECT_EQ(fakes.messageBox.shown.back().text, "Input error.  Try again.");
    EXPECT_EQ(fakes.messageBox.shown.back().title, window.windowTitle());
    EXPECT_EQ(window.ScriptNumber(), "4-401") << bad;
    EXPECT_TRUE(window.Text1()->text().isEmpty());
    EXPECT_TRUE(window.Text1()->isVisible());
  }
  const size_t messages = fakes.messageBox.shown.size();
  window.Degrees(1)->setChecked(true);
  window.Text1()->setText(QStringLiteral("0.8"));
  ok();
  EXPECT_EQ(fakes.messageBox.shown.size(), messages);
  EXPECT_EQ(window.ScriptNumber(), "4-500");
  EXPECT_TRUE(window.Image1(6)->isVisible());
  EXPECT_FALSE(window.picOption0()->isVisible());
  ok();
  EXPECT_EQ(window.ScriptNumber(), "5-501");
  EXPECT_FALSE(window.Text1()->isVisible());
  EXPECT_FALSE(window.Image1(6)->isVisible());
}

// However the lines above the solution wrap, the picture "θ = {" stands on
// white text page: no text under it.
TEST_F(LessonFixture, SolutionBraceCoversNoText) {
  const struct {
    const char* value;
    bool degrees;
  } cases[] = {{"0.5", false}, {"-0.65", false}, {"0.5", true}, {"0.05", false}, {"-1", true}};
  for (const auto& c : cases) {
    startLesson(4);
    window.Degrees(c.degrees ? 1 : 0)->setChecked(true);
    window.Text1()->setText(QString::fromLatin1(c.value));
    ok();
    ASSERT_TRUE(window.Image1(6)->isVisible()) << c.value;
    const QImage page = window.textPage()->shownImage();
    const QRect under = window.Image1(6)->geometry().intersected(page.rect());
    ASSERT_FALSE(under.isEmpty()) << c.value;
    EXPECT_EQ(countColour(page.copy(under), 15), under.width() * under.height())
        << c.value << (c.degrees ? " degrees" : " radians");
    const QByteArray dir = qgetenv("TM_SCREENSHOT_DIR");
    if (!dir.isEmpty())
      window.grab().save(QStringLiteral("%1/page-4-500-%2-%3.png")
                             .arg(QString::fromLocal8Bit(dir), QString::fromLatin1(c.value),
                                  c.degrees ? QStringLiteral("degs") : QStringLiteral("rads")));
  }
}

TEST_F(LessonFixture, PhaseLessonWordsLeadOrLagAndFreezesTheBarWhileTheClockRuns) {
  for (int value : {0, -36, 20}) {
    startLesson(6);
    ok();  // 601: the phase panel, mode 4
    ASSERT_EQ(window.state().PageMode, 4);
    EXPECT_TRUE(window.Pict(3)->isVisible());
    const QImage start = figure();
    window.Phi()->setValue(value);
    if (value != 12) {
      EXPECT_NE(figure(), start);
    }
    ok();  // 602: the clock starts
    EXPECT_EQ(window.ScriptNumber(), "6-700");
    EXPECT_FALSE(window.Phi()->isEnabled());
    runAnimation(5);
    const QImage running = figure();
    window.Phi()->setValue(value == 0 ? 6 : 0);
    EXPECT_EQ(figure(), running) << "the bar must not redraw over the turning vectors";
  }
}

TEST_F(LessonFixture, LessonSevenLoopsAndItsIntervalNeverDividesByZero) {
  startLesson(7);
  EXPECT_EQ(window.ScriptNumber(), "7-701");
  ok();
  EXPECT_EQ(window.Timer1()->Interval(), 100);
  EXPECT_FALSE(window.cmdOKLesson()->isEnabled());
  EXPECT_EQ(runAnimation(), 60);
  ok();  // 702
  ok();  // 703: the panels
  EXPECT_EQ(window.ScriptNumber(), "7-704");
  EXPECT_TRUE(window.Pict(4)->isVisible());
  EXPECT_EQ(window.Label6_11()->text(), "length A");
  struct Case {
    int freq;
    int interval;
  };
  // Freq 0: omega 0; Freq 1: omega is pi/5 as a float; Freq 5: pi.
  for (Case c : {Case{0, 500}, Case{1, 500}, Case{5, 100}}) {
    emit window.Freq()->GotFocus();
    window.Freq()->setValue(c.freq == 5 ? 4 : 5);
    window.Freq()->setValue(c.freq);
    ok();  // 704
    EXPECT_EQ(window.Timer1()->Interval(), c.interval) << c.freq;
    EXPECT_FALSE(window.Amp()->isEnabled());
    runAnimation();
    EXPECT_TRUE(window.cmdOKLesson()->isEnabled());
    ok();  // back to 703
    EXPECT_EQ(window.ScriptNumber(), "7-704");
    EXPECT_TRUE(window.Amp()->isEnabled());
  }
  // A period of 0 would give 0 ms; the run still ticks and ends.
  emit window.Period()->GotFocus();
  window.Period()->setValue(0);
  ok();
  EXPECT_EQ(window.Timer1()->Interval(), 1);
  EXPECT_EQ(runAnimation(), 6000);
  click(window.cmdNext());
  EXPECT_EQ(window.ScriptNumber(), "8-801");
}

TEST_F(LessonFixture, ExercisePresetsTheBarsAndAMatchBlinks) {
  fakes.random.values = {0.5f, 4.5f / 28, 0.5f};  // A 3.5, row (10, 5), no shift
  startLesson(10);
  EXPECT_EQ(window.ScriptNumber(), "10-1100");
  EXPECT_EQ(window.state().PageMode, 6);
  EXPECT_EQ(window.W()->Value(), 10);
  EXPECT_EQ(window.Freq()->Value(), 2);
  EXPECT_EQ(window.Period()->Value(), 60);
  EXPECT_EQ(window.Phi()->Value(), 0);
  EXPECT_EQ(window.Amp()->Value(), 5);
  EXPECT_EQ(window.phasors.Amplitude[1], 0.5f);
  EXPECT_FLOAT_EQ(window.phasors.AngularVelocity[1], 3.14159265f / 3);
  EXPECT_EQ(window.phasors.Amplitude[2], 3.5f);
  EXPECT_FLOAT_EQ(window.phasors.AngularVelocity[2], 6.2831853f);
  EXPECT_EQ(window.Label6_11()->text(), "amplitude A");
  window.Amp()->setValue(35);
  emit window.Period()->GotFocus();
  EXPECT_FALSE(window.Timer2()->Enabled());
  window.Period()->setValue(10);
  EXPECT_TRUE(window.Timer2()->Enabled());
  window.Timer2()->tick();
  EXPECT_TRUE(window.Label4()->isVisible());
  ok();  // lesson 11 hides the label and ends the blink
  EXPECT_EQ(window.ScriptNumber(), "11-1101");
  EXPECT_FALSE(window.Label4()->isVisible());
  EXPECT_FALSE(window.Timer2()->Enabled());
}

// The pointing hand stands on the figure over the span arrow of the example:
// only the hand's own shape may hide the figure under it.
TEST_F(LessonFixture, PointingHandHidesOnlyItsOwnShape) {
  startLesson(13);
  while (window.ScriptNumber() != "13-1316") ok();
  QLabel* hand = window.Image1(9);
  ASSERT_TRUE(hand->isVisible());
  const QImage drawn = figure();
  const QImage shown = window.figurePage()->grab().toImage().convertToFormat(drawn.format());
  const int row = platform::roundPixel(window.figurePage()->toPixelY(window.Y(-5)));
  ASSERT_GE(row, hand->y());
  ASSERT_LT(row, hand->y() + hand->height());
  int red = 0;
  for (int x = hand->x(); x < hand->x() + hand->width(); ++x) {
    if ((drawn.pixel(x, row) | 0xff000000) != (platform::paletteColor(12).rgb() | 0xff000000)) continue;
    ++red;
    EXPECT_EQ(shown.pixel(x, row) | 0xff000000, drawn.pixel(x, row) | 0xff000000) << x;
  }
  EXPECT_GT(red, 0);
}

TEST_F(LessonFixture, QuarterLinesOfTheBoxesVanishOnTheNextPage) {
  startLesson(11);
  const QImage axes = figure();
  ok();  // 1101: box, dots, quarter lines
  ok();  // 1102: lines removed, reference cycle
  ok();  // 1103
  ok();  // 1104
  ok();  // 1105: only the axes and the finished waveform
  const QImage done = figure();
  // Nothing grey is left of the construction.
  EXPECT_EQ(countColour(done, 8), countColour(axes, 8));
  EXPECT_GT(countColour(done, 1), 100);
  EXPECT_EQ(window.ScriptNumber(), "11-1200");
}

void setBoxes(waveform::FrmMain& w, const char* a, const char* om, const char* phi, const char* y) {
  w.AVal()->setText(QString::fromUtf8(a));
  w.WVal()->setText(QString::fromUtf8(om));
  w.PhiVal()->setText(QString::fromUtf8(phi));
  w.YVal()->setText(QString::fromUtf8(y));
}

// Lesson 19's two amplitudes, two phases and their unit.
void setAdditionBoxes(waveform::FrmMain& w, const char* a1, const char* a2, const char* p1, const char* p2,
                      bool radians) {
  w.A1Val()->setText(QString::fromLatin1(a1));
  w.A2Val()->setText(QString::fromLatin1(a2));
  w.Phi1Val()->setText(QString::fromLatin1(p1));
  w.Phi2Val()->setText(QString::fromLatin1(p2));
  (radians ? w.PhiRad() : w.PhiDeg())->setChecked(true);
}

// OK until the indicator shows the step, at most a page limit.
void okUntil(LessonFixture& t, waveform::FrmMain& w, int16_t step) {
  for (int i = 0; i < 40 && w.state().StepNumber != step; ++i) {
    if (w.Timer1()->Enabled() && !w.cmdOKLesson()->isEnabled()) t.runAnimation();
    t.ok();
  }
  ASSERT_EQ(w.state().StepNumber, step);
}

TEST_F(LessonFixture, SolvingForTimeWithTheExampleUnchanged) {
  startLesson(12);
  EXPECT_TRUE(window.Pict(5)->isVisible());
  EXPECT_FLOAT_EQ(window.phasors.Phase[1], -2.0943952f);
  ok();
  EXPECT_EQ(window.ScriptNumber(), "12-1203");
  EXPECT_FALSE(window.Pict(5)->isVisible());
  EXPECT_FLOAT_EQ(window.phasors.Phase[1], -2.09f);  // read back from the box
  EXPECT_EQ(window.PhaseTextRad, " @g-@g 2.09");
  okUntil(*this, window, 1208);
  EXPECT_EQ(lessons::FormatValue4(window.phasors.AngularVelocity[2]), "3.665");
  EXPECT_EQ(lessons::FormatValue4(window.phasors.AngularVelocity[3]), "5.76");
  EXPECT_EQ(window.RatioText, "-0.5000");
  okUntil(*this, window, 1300);
  EXPECT_EQ(window.UpperNText, "0");
  EXPECT_EQ(window.LowerNText, "@g-@g1");
  EXPECT_EQ(lessons::FormatValue4(window.phasors.AngularVelocity[2] / 2.5), "2.302");
  EXPECT_EQ(lessons::FormatValue4(window.phasors.AngularVelocity[3] / 2.5), "0.6266");
  // Brace copies stay until lesson 13 starts.
  EXPECT_GT(window.LastImageIndex, 14);
  ok();
  EXPECT_EQ(window.LastImageIndex, 14);
  EXPECT_EQ(window.ScriptNumber(), "13-1301");
}

TEST_F(LessonFixture, SolvingForTimeChecksTheBoxes) {
  struct Case {
    const char* a;
    const char* om;
    const char* phi;
    const char* y;
    bool degrees;
    int16_t next;  // 1201: refused
  };
  const Case cases[] = {
      {"4.50", "2.5", "-2.09", "-2.25", false, 1203},  // 4.50 reads as the example
      {"4.5", "2.5", "-2.09", "-2.25", true, 1202},    // the phase now in degrees
      {"4.5", "2.5", "180", "-2.25", true, 1202},      // 180 degrees is pi as a float
      {"4.5", "2.5", "181", "-2.25", true, 1201},
      {"4.5", "abc", "-2.09", "", false, 1201},
      {"1E40", "2.5", "-2.09", "-2.25", false, 1201},  // not a 32-bit float
      {"4.5", "0", "-2.09", "-2.25", false, 1201},
      {"2", "2.5", "1", "-2.25", false, 1201},         // the waveform never reaches y
      {"4", "1e-39", "1", "2", false, 1201},           // no axis scale fits two periods
      {"4", "2", "0", "2", false, 1203},
  };
  for (const Case& c : cases) {
    startLesson(12);
    setBoxes(window, c.a, c.om, c.phi, c.y);
    window.PhiDegs()->setChecked(c.degrees);
    const float before = window.phasors.Amplitude[1];
    ok();
    SCOPED_TRACE(std::string(c.a) + " " + c.om + " " + c.phi + " " + c.y);
    EXPECT_EQ(window.state().StepNumber, c.next);
    EXPECT_EQ(window.Pict(5)->isVisible(), c.next == 1201);
    if (std::string(c.a) == "4.50") {
      EXPECT_EQ(window.AVal()->text(), "4.5");
    }
    if (std::string(c.om) == "abc") {
      EXPECT_EQ(window.phasors.Amplitude[1], before) << "nothing read";
    }
    if (c.degrees && c.next == 1202 && std::string(c.phi) == "-2.09") {
      EXPECT_EQ(window.PhaseTextRad, " @g-@g 0.03648");
    }
  }
  // A phase of 0 skips both phase steps.
  startLesson(12);
  setBoxes(window, "4", "2", "0", "2");
  ok();
  okUntil(*this, window, 1208);
  ok();
  EXPECT_EQ(window.state().StepNumber, 1210);  // 1208 leads to 1210
  EXPECT_TRUE(window.PhaseTextRad.isEmpty());
}

TEST_F(CommaLessons, SolvingForTimeExampleInTheCommaForm) {
  startLesson(12);
  EXPECT_EQ(window.AVal()->text(), "4,5");
  EXPECT_EQ(window.PhiVal()->text(), "-2,09");
  ok();
  EXPECT_EQ(window.ScriptNumber(), "12-1203");
  EXPECT_EQ(window.PhaseTextRad, " @g-@g 2,09");
  okUntil(*this, window, 1300);
  EXPECT_EQ(lessons::FormatValue4(window.phasors.AngularVelocity[3] / 2.5), "0,6266");
}

TEST_F(LessonFixture, AdditionLessonsTimeTheirClocks) {
  struct Case {
    int lesson;
    int interval;
    int16_t step;
    int32_t start;
  };
  for (Case c : {Case{15, 50, 50, 0}, Case{16, 60, 30, 0}, Case{17, 50, 50, 200}, Case{18, 100, 100, 0}}) {
    startLesson(c.lesson);
    EXPECT_EQ(window.clock.TimerIntervalMs, c.step) << c.lesson;
    EXPECT_EQ(window.clock.ElapsedMs, c.start) << c.lesson;
    if (c.lesson == 17) {
      EXPECT_EQ(window.ClockLabel()->text(), "time: t = 0.2 s");
    }
    ok();
    EXPECT_EQ(window.Timer1()->Interval(), c.interval) << c.lesson;
    EXPECT_FALSE(window.cmdOKLesson()->isEnabled());
    EXPECT_TRUE(window.cmdPause()->isVisible());
    const int ticks = runAnimation();
    EXPECT_EQ(ticks, (6000 - c.start + c.step - 1) / c.step) << c.lesson;
    EXPECT_EQ(window.ClockLabel()->text(), "time: t = 6.0 s");
    EXPECT_TRUE(window.cmdOKLesson()->isEnabled());
  }
}

TEST_F(LessonFixture, StillPictureOfTwoVectorsEndsAtTheirSum) {
  startLesson(14);
  const waveform::PhasorSet& s = window.phasors;
  EXPECT_NEAR(1600 + 200 * s.TipX[3], 2330, 0.5);
  EXPECT_NEAR(1700 - 200 * s.TipY[3], 808, 0.5);
}

TEST_F(LessonFixture, OwnAdditionWithTheStartValues) {
  startLesson(19);
  EXPECT_FALSE(window.cmdNext()->isEnabled());
  EXPECT_TRUE(window.Pict(8)->isVisible());
  EXPECT_EQ(window.PhaseText1, " + 50@ho@h");
  ok();
  EXPECT_EQ(window.ScriptNumber(), "19-1902");
  EXPECT_EQ(window.PhaseText1, "50@ho@h");
  EXPECT_FALSE(window.Pict(8)->isVisible());
  ok();
  const waveform::PhasorSet& s = window.phasors;
  const char* tips[] = {"2.25", "2.681", "-2.349", "0.8551", "-0.09947", "3.536"};
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(lessons::FormatValue4(s.TipX[k]), tips[2 * k - 2]) << k;
    EXPECT_EQ(lessons::FormatValue4(s.TipY[k]), tips[2 * k - 1]) << k;
  }
  EXPECT_EQ(lessons::FormatValue3(s.Amplitude[3]), "3.54");
  EXPECT_EQ(window.SumPhaseText, "91.6");
  EXPECT_EQ(window.SumPhaseJoin, " + ");
  EXPECT_EQ(window.SumDegreeMark, "@ho@h");
  ok();
  ok();
  EXPECT_EQ(window.A1Val()->text(), "3.538");
  EXPECT_EQ(window.Phi1Val()->text(), "91.61");
  ok();
  EXPECT_EQ(window.ScriptNumber(), "19-1905");
  EXPECT_FALSE(window.cmdOKLesson()->isEnabled());
  // Run again: the resultant is the first waveform now.
  click(window.cmdContents());
  click(window.cmdContentsOK());
  EXPECT_EQ(window.PhaseText1, " + 91.61@ho@h");
}

TEST_F(LessonFixture, OwnAdditionChecksTheBoxes) {
  struct Case {
    const char* a1;
    const char* a2;
    const char* p1;
    const char* p2;
    bool radians;
    bool accepted;
  };
  const Case cases[] = {
      {"3.5", "2.5", "180", "-180", false, true}, {"3.5", "2.5", "180.5", "0", false, false},
      {"3.5", "2.5", "3.14", "-3.14", true, true}, {"3.5", "2.5", "3.2", "0", true, false},
      {"0", "2.5", "50", "160", false, false},     {"abc", "-1", "50", "160", false, false},
      {"3.5", "2.5", "50", "x", true, false},      {"1E39", "2.5", "50", "160", false, false},
      {"3E38", "3E38", "0", "0", false, false},  // the sum would not fit a 32-bit float
  };
  for (const Case& c : cases) {
    startLesson(19);
    setAdditionBoxes(window, c.a1, c.a2, c.p1, c.p2, c.radians);
    ok();
    SCOPED_TRACE(std::string(c.a1) + " " + c.a2 + " " + c.p1 + " " + c.p2);
    EXPECT_EQ(window.state().StepNumber, c.accepted ? 1902 : 1901);
    EXPECT_EQ(window.Pict(8)->isVisible(), !c.accepted);
  }
}

// An amplitude beyond what the figures can be drawn in is refused as too
// large, not as one that is not above 0.
TEST_F(LessonFixture, AmplitudesTooLargeToDrawSaySo) {
  const struct {
    int lesson;
    const char* amplitude;
    const char* expected;  // empty: accepted
  } cases[] = {
      {12, "1E40", "must have an amplitude A small enough to draw."},
      {12, "3.4E38", "must have an amplitude A small enough to draw."},  // its axis would not be finite
      {12, "-1E40", "must have amplitude A"},
      {12, "1E30", ""},
      {19, "1e39", "must have an amplitude A 1 small enough to draw."},
      {19, "1E38", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.lesson) + " " + c.amplitude);
    startLesson(c.lesson);
    (c.lesson == 12 ? window.AVal() : window.A1Val())->setText(QString::fromLatin1(c.amplitude));
    if (c.lesson == 12) window.YVal()->setText(QStringLiteral("1"));
    const int16_t before = window.state().StepNumber;
    TextPageReader page(window);
    ok();
    const QString words = page.words();
    if (*c.expected == 0) {
      EXPECT_NE(window.state().StepNumber, before);
      continue;
    }
    EXPECT_EQ(window.state().StepNumber, before);
    EXPECT_TRUE(words.contains(QString::fromLatin1(c.expected))) << words.toStdString();
    EXPECT_EQ(words.contains(QStringLiteral("small enough")), QByteArray(c.expected).contains("small enough"))
        << words.toStdString();
  }
}

TEST_F(LessonFixture, OwnAdditionOfCancellingPhasorsIsZeroAtAngleZero) {
  startLesson(19);
  window.A1Val()->setText(QStringLiteral("2.5"));
  window.A2Val()->setText(QStringLiteral("2.5"));
  window.Phi1Val()->setText(QStringLiteral("0"));
  window.Phi2Val()->setText(QStringLiteral("180"));
  window.PhiDeg()->setChecked(true);
  ok();
  ok();
  EXPECT_EQ(window.phasors.Amplitude[3], 0);
  EXPECT_EQ(window.phasors.Phase[3], 0);
  EXPECT_EQ(window.SumPhaseText, "0");
  EXPECT_EQ(window.SumPhaseJoin, " + ");
  ok();
  ok();
  EXPECT_EQ(window.A1Val()->text(), "0");
  EXPECT_EQ(window.Phi1Val()->text(), "0");
}

// Phasors on the axes: the component across the axis is 0, not the float's
// rounding of sin 180 degrees or cos 90 degrees.
TEST_F(LessonFixture, OwnAdditionShowsComponentsOnTheAxesAsZero) {
  const struct {
    const char *a1, *a2, *p1, *p2;
    bool radians;
    const char* shown;
  } cases[] = {
      {"2", "2", "0", "180", false, "(2, 0) + (-2, 0) = (0, 0)"},
      {"3", "1", "90", "-90", false, "(0, 3) + (0, -1) = (0, 2)"},
      {"1", "2", "-180", "90", false, "(-1, 0) + (0, 2) = (-1, 2)"},
      {"2", "2", "0", "3.1415927", true, "(2, 0) + (-2, 0) = (0, 0)"},
      {"2", "1", "0", "0.001", false, "(2, 0) + (1, 1.745E-5) = (3, 1.745E-5)"},  // a real component stays
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    startLesson(19);
    setAdditionBoxes(window, c.a1, c.a2, c.p1, c.p2, c.radians);
    ok();
    TextPageReader page(window);
    ok();
    ASSERT_EQ(window.ScriptNumber(), "19-1903");
    EXPECT_TRUE(page.words().contains(QString::fromLatin1(c.shown))) << page.words().toStdString();
  }
}

// The notes of lesson 1 stand behind the negative angles only.
TEST_F(LessonFixture, AngleNotesFollowTheNegativeAngles) {
  startLesson(1);
  ok();
  ASSERT_EQ(window.state().StepNumber, 102);
  TextPageReader page(window);
  struct Page {
    int16_t step;
    std::vector<const char*> shows;
    std::vector<const char*> hides;
  };
  const Page pages[] = {
      {102, {"Two system of units", "positive degrees."}, {"Important Note:", "negative degrees"}},
      {103, {"negative degrees.", "Important Note:", "aerial skiing"}, {"positive degrees", "Two system"}},
      {104, {"positive radians.", "3.14"}, {"Note:", "negative radians"}},
      {105, {"negative radians.", "Note: From now on"}, {"positive radians", "Important"}},
  };
  for (const Page& p : pages) {
    ASSERT_EQ(window.state().StepNumber, p.step);
    ok();
    const QString words = page.words();
    for (const char* w : p.shows) EXPECT_TRUE(words.contains(QString::fromUtf8(w))) << p.step << ": " << w;
    for (const char* w : p.hides) EXPECT_FALSE(words.contains(QString::fromUtf8(w))) << p.step << ": " << w;
  }
}

// The worked sums of lessons 18 and 19 as the pages print them, and the
// boxes lesson 19 leaves for the next run, in both decimal forms.
struct SumCase {
  const char* name;
  QLocale locale;
  const char* lesson18;
  const char* lesson18Polar;
  const char* lesson19;
  const char* lesson19Polar;
  const char* a1;
  const char* phi1;
};

void PrintTo(const SumCase& c, std::ostream* os) { *os << c.name; }

class WorkedSums : public LessonFixture, public ::testing::WithParamInterface<SumCase> {
 protected:
  WorkedSums() : LessonFixture(GetParam().locale) {}
};

TEST_P(WorkedSums, PagesShowTheSumsAndTheBoxesTakeTheResult) {
  const SumCase& c = GetParam();
  startLesson(18);
  okUntil(*this, window, 1806);
  {
    TextPageReader page(window);
    ok();
    const QString words = page.words();
    EXPECT_TRUE(words.contains(QString::fromUtf8(c.lesson18))) << words.toStdString();
    EXPECT_TRUE(words.contains(QString::fromUtf8(c.lesson18Polar))) << words.toStdString();
  }
  startLesson(19);
  ok();
  ASSERT_EQ(window.state().StepNumber, 1902);
  {
    TextPageReader page(window);
    ok();
    const QString words = page.words();
    EXPECT_TRUE(words.startsWith(QStringLiteral("Convert the phasors to rectangular coordinates,")))
        << words.toStdString();
    EXPECT_TRUE(words.contains(QString::fromUtf8(c.lesson19))) << words.toStdString();
    EXPECT_TRUE(words.contains(QString::fromUtf8(c.lesson19Polar))) << words.toStdString();
  }
  okUntil(*this, window, 1905);
  EXPECT_EQ(window.A1Val()->text(), c.a1);
  EXPECT_EQ(window.Phi1Val()->text(), c.phi1);
  EXPECT_TRUE(fakes.messageBox.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    BothSeparators, WorkedSums,
    ::testing::Values(SumCase{"point", QLocale::c(), "(2.954, 0.521) + (0.695, 3.939) = (3.649, 4.460)",
                              "5.76 \u2220 50.7 o", "(2.25, 2.681) + (-2.349, 0.8551) = (-0.09947, 3.536)",
                              "3.54 \u2220 91.6 o", "3.538", "91.61"},
                      SumCase{"comma", QLocale(QLocale::German, QLocale::Germany),
                              "(2,954, 0,521) + (0,695, 3,939) = (3,649, 4,460)", "5,76 \u2220 50,7 o",
                              "(2,25, 2,681) + (-2,349, 0,8551) = (-0,09947, 3,536)", "3,54 \u2220 91,6 o", "3,538",
                              "91,61"}),
    [](const ::testing::TestParamInfo<SumCase>& info) { return std::string(info.param.name); });

// The whole tutorial with OK from lesson 1: each animation run to its end,
// the inputs answered, lesson 7 left with Next.
void walkTheTutorial(LessonFixture& t, waveform::FrmMain& w) {
  t.startLesson(1);
  QStringList chain{w.ScriptNumber()};
  for (int clicks = 0; clicks < 400; ++clicks) {
    const int16_t step = w.state().StepNumber;
    if (step == 1905 && !w.cmdOKLesson()->isEnabled()) break;
    if (w.Timer1()->Enabled() && !w.cmdOKLesson()->isEnabled()) t.runAnimation();
    if (step == 401) w.Text1()->setText(lessons::ToLocalDecimal(QStringLiteral("-0.65")));
    if (step == 703 && chain.count(QStringLiteral("7-703")) >= 2) {
      // The loop of lesson 7 has no way out by OK.
      t.click(w.cmdNext());
    } else {
      t.ok();
    }
    chain << w.ScriptNumber();
  }
  EXPECT_TRUE(t.fakes.messageBox.shown.empty());
  const char* milestones[] = {"1-101", "1-200", "2-201", "3-317", "3-400", "4-401", "4-500", "5-501", "6-601",
                              "7-701", "7-703", "7-704", "8-801", "9-901", "10-1100", "11-1101", "12-1201",
                              "12-1203", "13-1301", "14-1401", "15-1501", "17-1702", "18-1801", "19-1901",
                              "19-1902", "19-1905"};
  for (const char* m : milestones) EXPECT_TRUE(chain.contains(QString::fromLatin1(m))) << m;
  EXPECT_EQ(chain.last(), "19-1905");
  // Lesson 7 alternates between its last two pages.
  const int first704 = static_cast<int>(chain.indexOf(QStringLiteral("7-704")));
  ASSERT_GE(first704, 0);
  EXPECT_EQ(chain.at(first704 + 1), "7-703");
  EXPECT_EQ(chain.at(first704 + 2), "8-801");
}

TEST_F(LessonFixture, TheWholeTutorialWithOk) { walkTheTutorial(*this, window); }
TEST_F(CommaLessons, TheWholeTutorialWithOk) { walkTheTutorial(*this, window); }

// Pages of each lesson, written for a look by eye when asked for.
TEST_F(LessonFixture, LessonScreenshots) {
  const QByteArray dir = qgetenv("TM_SCREENSHOT_DIR");
  if (dir.isEmpty()) GTEST_SKIP() << "set TM_SCREENSHOT_DIR to save screenshots";
  const QByteArray only = qgetenv("TM_SCREENSHOT_LESSON");
  // TM_SCREENSHOT_SCALE=2 looks at the pages in a window twice the design size.
  const int scale = qEnvironmentVariableIntValue("TM_SCREENSHOT_SCALE");
  if (scale > 1) window.resize(window.size() * scale);
  for (int lesson = 1; lesson <= 19; ++lesson) {
    if (!only.isEmpty() && only.toInt() != lesson) continue;
    startLesson(lesson);
    const int16_t first = window.state().StepNumber;
    for (int page = 0; page < 24; ++page) {
      const QString name = QStringLiteral("%1/page-%2.png").arg(QString::fromLocal8Bit(dir)).arg(window.ScriptNumber());
      if (window.Timer1()->Enabled()) runAnimation(window.cmdOKLesson()->isEnabled() ? 30 : 100000);
      window.grab().save(name);
      if (window.state().StepNumber / 100 != lesson || window.state().StepNumber < first) break;
      const QString before = window.ScriptNumber();
      if (window.state().StepNumber == 401) window.Text1()->setText(lessons::ToLocalDecimal(QStringLiteral("-0.65")));
      ok();
      if (window.ScriptNumber() == before) break;
    }
  }
}

}  // namespace

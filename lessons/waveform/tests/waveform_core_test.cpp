#include <QLocale>
#include <cmath>
#include <deque>
#include <gtest/gtest.h>

#include "lessons/engine/number_utils.h"
#include "lessons/waveform/core/waveform_core.h"

namespace {

using namespace waveform;

TEST(RateBars, FollowersAndLabels) {
  struct Case {
    const char* bar;
    int value;
    const char* w;
    const char* f;
    const char* t;
    int follower1, follower2;  // the other two bars: W or Freq, then Period or W
    float omega;
  };
  const Case cases[] = {
      {"W", 8, "0.8 rads/s", "f = 0.1 Hz", "T = 7.9 s", 1, 78, 0.8f},
      {"W", 0, "0.0 rads/s", "f = 0.0 Hz", "T = infinity", 0, 100, 0},
      {"Period", 0, "infinity", "f = infinity", "T = 0.0 s", 30, 200, 628.31853f},
      {"Period", 20, "3.1 rads/s", "f = 0.5 Hz", "T = 2.0 s", 5, 31, 3.14159265f},
      {"Freq", 5, "3.1 rads/s", "f = 0.5 Hz", "T = 2.0 s", 31, 20, 3.14159265f},
  };
  for (const Case& c : cases) {
    const std::string bar = c.bar;
    const RateBarUpdate u = bar == "W" ? WChange(c.value) : bar == "Freq" ? FreqChange(c.value) : PeriodChange(c.value);
    SCOPED_TRACE(bar + " " + std::to_string(c.value));
    EXPECT_EQ(u.lblW, c.w);
    EXPECT_EQ(u.lblF, c.f);
    EXPECT_EQ(u.lblT, c.t);
    EXPECT_FLOAT_EQ(u.omega, c.omega);
    if (bar == "W") {
      EXPECT_EQ(u.Freq, c.follower1);
      EXPECT_EQ(u.Period, c.follower2);
    } else if (bar == "Freq") {
      EXPECT_EQ(u.W, c.follower1);
      EXPECT_EQ(u.Period, c.follower2);
    } else {
      EXPECT_EQ(u.Freq, c.follower1);
      EXPECT_EQ(u.W, c.follower2);
    }
  }
}

// Draws that pick row k and then the j-th of the row's 2m+1 shifts.
std::function<float()> draws(std::deque<float> values) {
  auto q = std::make_shared<std::deque<float>>(std::move(values));
  return [q] {
    const float v = q->front();
    q->pop_front();
    return v;
  };
}

TEST(RandomExercise, EveryRowAndEveryShiftCanBeMatchedByTheBars) {
  const auto& table = ExerciseTable();
  for (int k = 1; k <= 28; ++k) {
    const int n = table[static_cast<size_t>(k)].n, d = table[static_cast<size_t>(k)].d;
    const int m = n / (2 * d);
    for (int i = 0; i <= 2 * m; ++i) {
      float a, w, phi;
      MakeRandomExercise(draws({0.99f, (k - 0.5f) / 28, (i + 0.5f) / (2 * m + 1)}), a, w, phi);
      SCOPED_TRACE("row " + std::to_string(k) + " shift " + std::to_string(i));
      EXPECT_EQ(a, 6.0f);
      EXPECT_FLOAT_EQ(w, static_cast<float>(62.831853 / n));
      const int j = (i - m) * d;
      EXPECT_FLOAT_EQ(phi, static_cast<float>(j * 6.2831853 / n));
      // The bars reach it: Period = n, Phi = 72 j / n (whole, within the bar), Amp = 10 A.
      ASSERT_EQ(72 * j % n, 0);
      const int phiBar = 72 * j / n;
      EXPECT_LE(std::abs(phiBar), 36);
      PhasorSet s;
      s.Amplitude[1] = 60 / 10.0f;
      s.AngularVelocity[1] = PeriodChange(n).omega;
      s.Phase[1] = static_cast<float>(phiBar * 3.14159265 / 36);
      s.Amplitude[2] = a;
      s.AngularVelocity[2] = w;
      s.Phase[2] = phi;
      EXPECT_TRUE(WaveformMatches(s));
    }
  }
}

TEST(RandomExercise, RowsWithTheirShifts) {
  float a, w, phi;
  MakeRandomExercise(draws({0.0f, 4.5f / 28, 0.0f}), a, w, phi);  // row (10, 5), m 1
  EXPECT_EQ(a, 0.5f);
  EXPECT_FLOAT_EQ(w, 6.2831853f);
  EXPECT_FLOAT_EQ(phi, -3.14159265f);
  MakeRandomExercise(draws({0.5f, 0.0f, 0.999f}), a, w, phi);  // row (4, 1), m 2
  EXPECT_EQ(a, 3.5f);
  EXPECT_FLOAT_EQ(phi, 3.14159265f);
  MakeRandomExercise(draws({0.5f, 0.0f, 0.3f}), a, w, phi);
  EXPECT_FLOAT_EQ(phi, -3.14159265f / 2);
}

TEST(WaveformDisplay, MatchToleranceAndSegments) {
  PhasorSet s;
  s.Amplitude[1] = s.Amplitude[2] = 3;
  s.AngularVelocity[1] = s.AngularVelocity[2] = 2;
  s.Phase[1] = 0.5f;
  s.Phase[2] = 0.50009f;
  EXPECT_TRUE(WaveformMatches(s));
  s.Amplitude[1] = 3.5f;
  EXPECT_FALSE(WaveformMatches(s));
  EXPECT_EQ(DisplaySegments(0.8f), 16);
  EXPECT_EQ(DisplaySegments(0.3f), 10);
  EXPECT_EQ(DisplaySegments(25), 500);
  EXPECT_EQ(DisplaySegments(628.31853f), 500);
}

TEST(TimerIntervals, HalvesToEvenAndNeverZero) {
  EXPECT_EQ(TimerInterval(314.159265 / 628.31853), 1);  // T = 0 would give 0 ms: a timer that never ticks
  EXPECT_EQ(TimerInterval(314.159265 / 3.14159265), 100);
  EXPECT_EQ(TimerInterval(50.5), 50);
  EXPECT_EQ(TimerInterval(51.5), 52);
  EXPECT_EQ(TimerInterval(1e9), 32767);
}

TEST(Arcsine, ValuesAndTexts) {
  struct Case {
    float v;
    bool degrees;
    const char* principal;
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {0.8f, true, "53.1", "53.1", "127"},     {0.8f, false, "0.927", "0.927", "2.21"},
      {-0.65f, false, "-0.708", "3.85", "5.58"}, {-0.65f, true, "-40.5", "221", "319"},
      {1, true, "90", "90", "90"},             {-1, true, "-90", "270", "270"},
      {0, true, "0", "0", "180"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    const ArcsineSolution s = SolveArcsine(c.v, c.degrees);
    ASSERT_FALSE(s.none);
    EXPECT_EQ(lessons::FormatValue3(s.principal), c.principal);
    EXPECT_EQ(lessons::FormatValue3(s.first), c.first);
    EXPECT_EQ(lessons::FormatValue3(s.second), c.second);
    const auto [before, after] = ArcsineSolutionText(QStringLiteral("X"), s, c.degrees);
    const QString unit = c.degrees ? QStringLiteral("@ho@h") : QStringLiteral(" rads");
    EXPECT_TRUE(before.contains(QStringLiteral("sin@h-1@h (X) = ") + c.principal + unit));
    EXPECT_TRUE(before.contains(QStringLiteral("are @gq@g = ") + c.first + unit + " and @gq@g = " + c.second + unit));
    EXPECT_TRUE(after.startsWith(QStringLiteral("          ") + c.first));
    EXPECT_TRUE(after.endsWith(QStringLiteral("where @in@i is any integer.")));
  }
  for (float v : {1.5f, -2.0f, 1.0004f}) {
    const ArcsineSolution s = SolveArcsine(v, true);
    EXPECT_TRUE(s.none) << v;
    EXPECT_EQ(ArcsineSolutionText(QStringLiteral("1"), s, true).first,
              "@p@p@p@b@uSolution:@u@b  There are no solutions.");
  }
  // The general lines in degrees carry the multiplication dot of the Symbol font.
  EXPECT_TRUE(ArcsineSolutionText("0.8", SolveArcsine(0.8f, true), true).second.contains(QChar(215)));
}

TEST(PhaseLesson, LeadOrLagByTheBarsDegrees) {
  EXPECT_TRUE(LeadLagSentence(0).endsWith("will lead the red vector by 0@ho@h for all time."));
  EXPECT_TRUE(LeadLagSentence(-36).endsWith("will lag behind the red vector by 180@ho@h for all time."));
  EXPECT_TRUE(LeadLagSentence(7).contains("lead the red vector by 35@ho@h"));
}

TEST(LevelTimes, TheLessonExampleAndItsEdges) {
  const LevelTimes t = WaveformLevelTimes(4.5f, 2.5f, static_cast<float>(-6.2831853 / 3), -2.25f, 6);
  ASSERT_TRUE(t.reached);
  EXPECT_NEAR(t.phase2, 3.14159265 / 2, 1e-6);
  EXPECT_NEAR(t.phase3, 11 * 3.14159265 / 6, 1e-5);
  const double expected[] = {0.628, 2.304, 3.142, 4.817, 5.655};
  ASSERT_EQ(t.times.size(), 5u);
  for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(t.times[i], expected[i], 0.001) << i;

  // Out of reach: only the ratio is left in phase 2.
  const LevelTimes none = WaveformLevelTimes(2, 1, 0, 3, 6);
  EXPECT_FALSE(none.reached);
  EXPECT_FLOAT_EQ(none.phase2, 1.5f);
  EXPECT_TRUE(none.times.empty());
  // Level at the crest: one time per period (each drawn twice, the families coincide).
  const LevelTimes crest = WaveformLevelTimes(2, 3.14159265f, 0, 2, 6);
  ASSERT_EQ(crest.times.size(), 6u);
  EXPECT_NEAR(crest.times[0], 0.5, 1e-6);
  // A solution at exactly 0 is marked, one just past the end is not.
  const LevelTimes edge = WaveformLevelTimes(1, 1, 0, 0, 3.14f);
  EXPECT_EQ(edge.times.front(), 0);
  for (double x : edge.times) EXPECT_LE(x, 3.14);
  // A huge frequency gives at most a thousand marks, and quickly.
  const LevelTimes many = WaveformLevelTimes(1, 1e30f, 0, 0.5f, 6);
  EXPECT_EQ(many.times.size(), 1000u);
}

}  // namespace

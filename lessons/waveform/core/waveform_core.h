#pragma once
// The widget-free arithmetic of the waveform pages: the vectors and
// waveforms of a page, the animation clock, the random exercise, the rate
// bars' followers and labels, the arcsine solution and the times at which a
// waveform reaches a level. Where the lessons keep 32-bit floats, so does this.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace waveform {

// One element per vector or waveform, indices 1 to 4 (0 unused).
struct PhasorSet {
  std::array<float, 5> Amplitude{};
  std::array<float, 5> AngularVelocity{};
  std::array<float, 5> Phase{};
  std::array<float, 5> Angle{};
  std::array<float, 5> TipX{};
  std::array<float, 5> TipY{};
};

struct AnimationClock {
  int32_t ElapsedMs = 0;
  int16_t TimerIntervalMs = 0;
  float EndTime = 0;
};

// Rows 1 to 28 of (period n, shift step d), both in tenths of a second.
struct ExerciseRow {
  int16_t n;
  int16_t d;
};
const std::array<ExerciseRow, 29>& ExerciseTable();  // row 0 unused

// A random target: three draws of next() in [0, 1).
void MakeRandomExercise(const std::function<float()>& next, float& amplitude, float& angularVelocity,
                        float& phase);

// What moving one rate bar gives: omega, the three labels and the two follower bars.
struct RateBarUpdate {
  float omega = 0;
  QString lblW, lblF, lblT;
  int16_t W = 0, Freq = 0, Period = 0;  // the followers only are meant
};
RateBarUpdate WChange(int value);
RateBarUpdate FreqChange(int value);
RateBarUpdate PeriodChange(int value);

// Whether waveform 1 matches waveform 2 within 0.0001 in all three values.
bool WaveformMatches(const PhasorSet& set);
// Segments of the student's waveform for an angular velocity: 20 per rad/s in 10..500.
int16_t DisplaySegments(float angularVelocity);

// A timer interval from a computed value: halves to even, and never 0 (a
// timer at 0 ms would never tick and the page would never end).
int16_t TimerInterval(double ms);

// Lesson 6's sentence on the two vectors for a phase bar value (5 degrees a step).
QString LeadLagSentence(int phiBarValue);

// The solutions of sin(theta) = v, by the calculator's principal value.
struct ArcsineSolution {
  bool none = false;    // |v| > 1
  double principal = 0;  // in the unit asked for
  double first = 0;      // 0 <= first <= second < one turn
  double second = 0;
};
ArcsineSolution SolveArcsine(float v, bool degrees);
// The solution's page text for the box text it quotes: the part before the
// picture of the brace, and the two general lines behind it (empty when there
// are no solutions).
std::pair<QString, QString> ArcsineSolutionText(const QString& boxText, const ArcsineSolution& s, bool degrees);

// The times in [0, end] at which A1 sin(w t + phi1) equals level, in the
// order they are drawn (k = -1 up, the first family before the second);
// phase2/phase3 receive the two phase values (phase2 the ratio when there are none).
struct LevelTimes {
  bool reached = false;
  float phase2 = 0;
  float phase3 = 0;
  std::vector<double> times;
};
// At most maxMarks times; only the k whose times can fall inside [0, end] are visited.
LevelTimes WaveformLevelTimes(float amplitude, float angularVelocity, float phase, float level, float end,
                              int maxMarks = 1000);

}  // namespace waveform

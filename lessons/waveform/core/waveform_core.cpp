#include "waveform_core.h"

#include <cmath>

#include "lessons/engine/number_utils.h"
#include "platform/numbers.h"

namespace waveform {
namespace {

constexpr double kPi = 3.14159265;
constexpr double kTwoPi = 6.2831853;

QString pattern(double value, const char* p) { return platform::formatPattern(value, QLatin1String(p)); }

void rateLabels(RateBarUpdate& u) {
  const double w = u.omega;
  u.lblW = pattern(w, "0.0") + QStringLiteral(" rads/s");
  u.lblF = QStringLiteral("f = ") + pattern(w / kTwoPi, "0.0") + QStringLiteral(" Hz");
  u.lblT = w == 0 ? QStringLiteral("T = infinity") : QStringLiteral("T = ") + pattern(kTwoPi / w, "0.0") + " s";
}

}  // namespace

const std::array<ExerciseRow, 29>& ExerciseTable() {
  static const std::array<ExerciseRow, 29> table = {{{0, 0},   {4, 1},   {6, 1},   {8, 1},   {9, 1},   {10, 5},
                                                     {12, 1},  {14, 7},  {15, 5},  {16, 2},  {18, 1},  {20, 5},
                                                     {21, 7},  {22, 11}, {24, 1},  {26, 13}, {27, 3},  {30, 5},
                                                     {32, 4},  {36, 1},  {40, 5},  {42, 7},  {45, 5},  {48, 2},
                                                     {51, 17}, {52, 13}, {54, 9},  {57, 19}, {60, 5}}};
  return table;
}

void MakeRandomExercise(const std::function<float()>& next, float& amplitude, float& angularVelocity,
                        float& phase) {
  amplitude = std::floor(next() * 12.0f + 1.0f) / 2.0f;
  int k = static_cast<int>(std::floor(next() * 28.0f + 1.0f));
  if (k < 1) k = 1;
  if (k > 28) k = 28;
  const ExerciseRow row = ExerciseTable()[static_cast<size_t>(k)];
  const auto twoD = static_cast<int16_t>(2 * row.d);
  const auto m = static_cast<int16_t>(std::floor(static_cast<double>(row.n) / twoD));
  const auto span = static_cast<int16_t>(2 * m + 1);
  const float j = std::floor(static_cast<float>(span) * next() - static_cast<float>(m)) * static_cast<float>(row.d);
  const auto jj = static_cast<int16_t>(std::nearbyint(j));
  angularVelocity = static_cast<float>(62.831853 / row.n);
  phase = static_cast<float>(jj * kTwoPi / row.n);
}

RateBarUpdate WChange(int value) {
  RateBarUpdate u;
  const double w = value / 10.0;
  u.omega = static_cast<float>(w);
  rateLabels(u);
  u.Freq = lessons::LimitToRange(w / 0.628, 30, 0);
  u.Period = lessons::LimitToRange(62.8 / (w + 0.001), 100, 0);
  return u;
}

RateBarUpdate FreqChange(int value) {
  RateBarUpdate u;
  u.omega = static_cast<float>(value * 0.62831853);
  rateLabels(u);
  u.W = lessons::LimitToRange(static_cast<float>(static_cast<double>(u.omega) * 10), 200, 0);
  u.Period = lessons::LimitToRange(62.8 / (static_cast<double>(u.omega) + 0.001), 100, 0);
  return u;
}

RateBarUpdate PeriodChange(int value) {
  RateBarUpdate u;
  const float t = static_cast<float>(value) / 10.0f;
  u.lblT = QStringLiteral("T = ") + pattern(t, "0.0") + QStringLiteral(" s");
  u.lblF = t == 0 ? QStringLiteral("f = infinity")
                  : QStringLiteral("f = ") + pattern(static_cast<float>(1.0 / t), "0.0") + QStringLiteral(" Hz");
  u.lblW = t == 0 ? QStringLiteral("infinity") : pattern(kTwoPi / t, "0.0") + QStringLiteral(" rads/s");
  u.Freq = lessons::LimitToRange(10 / (t + 0.001), 30, 0);
  u.W = lessons::LimitToRange(62.8 / (t + 0.001), 200, 0);
  u.omega = t == 0 ? 628.31853f : static_cast<float>(kTwoPi / t);
  return u;
}

bool WaveformMatches(const PhasorSet& s) {
  const float tolerance = 0.0001f;
  const auto close = [&](float a, float b) { return std::fabs(static_cast<float>(a - b)) < tolerance; };
  return close(s.Amplitude[1], s.Amplitude[2]) && close(s.AngularVelocity[1], s.AngularVelocity[2]) &&
         close(s.Phase[1], s.Phase[2]);
}

int16_t DisplaySegments(float angularVelocity) {
  return lessons::LimitToRange(static_cast<float>(angularVelocity * 20.0f), 10, 500);
}

int16_t TimerInterval(double ms) {
  if (!(ms < 32767)) return 32767;
  const double rounded = std::nearbyint(ms);
  return static_cast<int16_t>(rounded < 1 ? 1 : rounded);
}

QString LeadLagSentence(int phiBarValue) {
  const QString word = phiBarValue >= 0 ? QStringLiteral("lead ") : QStringLiteral("lag behind ");
  return QStringLiteral("Notice that because both vectors have the same angular velocity, the green vector will ") +
         word + QStringLiteral("the red vector by ") + QString::number(std::abs(phiBarValue * 5)) +
         QStringLiteral("@ho@h for all time.");
}

ArcsineSolution SolveArcsine(float v, bool degrees) {
  ArcsineSolution s;
  if (std::fabs(v) > 1.0f) {
    s.none = true;
    return s;
  }
  double p;
  if (v == 1.0f) p = kPi / 2;
  else if (v == -1.0f) p = -kPi / 2;
  else p = std::atan(v / std::sqrt(1.0 - static_cast<double>(v) * v));
  double t1 = p < 0 ? p + kTwoPi : p;
  double t2 = kPi - p;
  if (t1 > t2) std::swap(t1, t2);
  if (degrees) {
    p = p * 180 / kPi;
    t1 = t1 * 180 / kPi;
    t2 = t2 * 180 / kPi;
  }
  s.principal = p;
  s.first = t1;
  s.second = t2;
  return s;
}

std::pair<QString, QString> ArcsineSolutionText(const QString& boxText, const ArcsineSolution& s, bool degrees) {
  if (s.none) return {QStringLiteral("@p@p@p@b@uSolution:@u@b  There are no solutions."), QString()};
  QString u, g, r;
  if (!degrees) {
    u = QStringLiteral(" rads");
    g = QStringLiteral(" + 2 @gp@g @in@i   rads");
    r = QStringLiteral(" 0 rads and 2@gp@g rads ");
  } else {
    u = QStringLiteral("@ho@h");
    g = QStringLiteral("@ho@h + 360@ho@h @g") + QChar(215) + QStringLiteral("@g@i n@i");
    r = QStringLiteral(" 0@ho@h and 360@ho@h ");
  }
  using lessons::FormatValue3;
  const QString first = QStringLiteral(
                            "@p@p@p@b@uSolution:@u@b  The arcsine or sin@h-1@h calculator operation gives the "
                            "principal value:@p@t     @gq@g = sin@h-1@h (") +
                        boxText + QStringLiteral(") = ") + FormatValue3(s.principal) + u +
                        QStringLiteral("@p@pThe two basic values between") + r + QStringLiteral("are @gq@g = ") +
                        FormatValue3(s.first) + u + QStringLiteral(" and @gq@g = ") + FormatValue3(s.second) + u +
                        QStringLiteral(".  @p@pThe set of all values can be expressed as:  @p@t");
  const QString second = QStringLiteral("          ") + FormatValue3(s.first) + g + QStringLiteral("@p@t          ") +
                         FormatValue3(s.second) + g + QStringLiteral("@p@pwhere @in@i is any integer.");
  return {first, second};
}

LevelTimes WaveformLevelTimes(float amplitude, float angularVelocity, float phase, float level, float end,
                              int maxMarks) {
  LevelTimes out;
  const float r = level / amplitude;
  out.phase2 = r;
  if (!(r <= 1.0f && r >= -1.0f)) return out;
  double a;
  if (r == 1.0f) a = kPi / 2;
  else if (r == -1.0f) a = -kPi / 2;
  else a = std::atan(r / std::sqrt(1.0 - static_cast<double>(r) * r));
  out.phase3 = static_cast<float>(kPi - a - phase);
  out.phase2 = static_cast<float>(a - phase);
  out.reached = true;
  const double w = angularVelocity;
  if (!(w > 0) || !std::isfinite(w)) return out;
  const double n = std::floor(end * w / kTwoPi) + 1;
  for (double k = -1; k <= n; ++k) {
    const double t1 = (k * kTwoPi + out.phase2) / w;
    const double t2 = (k * kTwoPi + out.phase3) / w;
    for (double t : {t1, t2}) {
      if (t >= 0 && t <= end) {
        if (static_cast<int>(out.times.size()) >= maxMarks) return out;
        out.times.push_back(t);
      }
    }
    if (t1 > end && t2 > end) break;
  }
  return out;
}

}  // namespace waveform

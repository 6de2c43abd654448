#include "number_utils.h"

#include <algorithm>
#include <cmath>

#include "platform/numbers.h"

namespace lessons {
namespace {

constexpr double kPi = 3.14159265;

QString& decimalSeparatorValue() {
  static QString value = QStringLiteral(".");
  return value;
}

// The multipliers an axis step is chosen from; the two empty slots are never
// reached for two or more units.
constexpr float kScaleSteps[7] = {1, 2, 5, 10, 20, 0, 0};

QString formatSignificant(double value, int figures, const char* exponentPattern) {
  const double magnitude = std::fabs(value);
  // "0" also for tiny negative values, never "-0".
  if (magnitude < 1e-8) return QStringLiteral("0");
  if (magnitude > 9999 || magnitude < 0.001) return platform::formatPattern(value, QLatin1String(exponentPattern));
  const auto d = static_cast<int16_t>(std::floor(std::log(magnitude) / std::log(10.0)));
  const int n = d - (figures - 1);
  const double unit = std::pow(10.0, n);
  // The half is added before the floor for negative values too: ties go towards +infinity.
  const double rounded = unit * std::floor(value / unit + 0.5);
  return platform::generalDouble(rounded);
}

}  // namespace

QString DecimalSeparator() { return decimalSeparatorValue(); }

void DetectDecimalSeparator() {
  const QString text = platform::generalDouble(1.2);
  decimalSeparatorValue() = text.indexOf(QLatin1Char(',')) == 1 ? QStringLiteral(",") : QStringLiteral(".");
}

void ChooseAxisScale(float minValue, float maxValue, float unitCount, float& scaleStart, float& scaleStep,
                     int16_t& decimals, int16_t& minorCount) {
  const float perUnit = (maxValue - minValue) / unitCount;
  const auto e = static_cast<float>(std::floor(std::log(static_cast<double>(perUnit)) / std::log(10.0)));
  for (int k = 0; k < 7; ++k) {
    scaleStep = static_cast<float>(kScaleSteps[k] * std::exp(std::log(10.0) * e));
    scaleStart = std::floor(minValue / scaleStep) * scaleStep;
    if (static_cast<float>(unitCount * scaleStep + scaleStart) >= maxValue) break;
  }
  // The 0.000001 keeps a step just below 0.01 as a float at two decimals.
  const double d = -std::floor(std::log(static_cast<double>(scaleStep)) / std::log(10.0) + 0.000001);
  // An empty range has no step; its decimals stay a valid count.
  decimals = std::isfinite(d) ? static_cast<int16_t>(std::clamp(d, 0.0, 15.0)) : 0;
  minorCount = 10;
}

QString FormatValue3(double value) { return formatSignificant(value, 3, "0.00E+0"); }
QString FormatValue4(double value) { return formatSignificant(value, 4, "0.000E+0"); }

int16_t LimitToRange(double value, int16_t low, int16_t high) {
  if (low > high) std::swap(low, high);
  if (std::isnan(value)) return low;
  if (value < low) return low;
  if (value > high) return high;
  double r = std::round(value);
  if (std::fabs(value - std::trunc(value)) == 0.5) r = 2.0 * std::round(value / 2.0);
  return static_cast<int16_t>(r);
}

void PolarToRect(int16_t unit, float magnitude, float angle, float& x, float& y) {
  if (unit == 2) angle = static_cast<float>(angle * kPi / 180.0);
  x = static_cast<float>(magnitude * std::cos(static_cast<double>(angle)));
  y = static_cast<float>(magnitude * std::sin(static_cast<double>(angle)));
}

void RectToPolar(int16_t unit, float x, float y, float& magnitude, float& angle) {
  if (x == 0 && y == 0) {
    // The zero vector has no direction; 0 keeps every caller's text and figure finite.
    magnitude = 0;
    angle = 0;
    return;
  }
  if (static_cast<float>(std::fabs(x) * 10000000.0f) < std::fabs(y)) {
    angle = static_cast<float>(y > 0 ? kPi / 2 : -kPi / 2);
  } else {
    angle = static_cast<float>(std::atan(static_cast<double>(y / x)));
    if (x < 0) angle = static_cast<float>(y < 0 ? angle - kPi : angle + kPi);
  }
  magnitude = static_cast<float>(std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y));
  if (unit == 2) angle = static_cast<float>(angle * 180.0 / kPi);
}

QString ToLocalDecimal(const QString& text) {
  if (DecimalSeparator() == QLatin1String(".")) return text;
  const int point = text.indexOf(QLatin1Char('.'));
  if (point < 0) return text;
  return text.left(point) + QLatin1Char(',') + text.mid(point + 1);
}

float TextToSingle(const QString& text) {
  bool ok = false;
  const float v = platform::toSingle(text, &ok);
  return ok ? v : 0.0f;
}

}  // namespace lessons

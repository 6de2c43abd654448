#include "services.h"

namespace platform {

Services& services() {
  static SeededRandom defaultRandom;
  static Services s = [] {
    Services init;
    init.random = &defaultRandom;
    return init;
  }();
  return s;
}

QString withPlatformLineEnds(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

float SeededRandom::next() {
  // A 24-bit linear congruential generator: every value is exact in a float and below 1.
  state_ = (state_ * 1140671485u + 12820163u) & 0xFFFFFFu;
  return static_cast<float>(state_) / 16777216.0f;
}

}  // namespace platform

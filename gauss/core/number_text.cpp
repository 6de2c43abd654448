#include "gauss/core/number_text.h"

#include <cmath>

#include "platform/numbers.h"

namespace gauss {

QString GeneralText(double x) { return platform::generalDouble(x); }

QString FormatCoefficient(double x) {
  const double a = std::fabs(x);
  if (a < 1e-7) return QStringLiteral("0");
  if (a > 99999 || a < 1e-5) return platform::formatPattern(x, QStringLiteral("0.00E+0"));
  // The exponent comes from natural logarithms on purpose: 1000 then counts as
  // exponent 2 and keeps a fifth figure, as the display always did.
  const double e = std::floor(std::log(a) / std::log(10.0));
  const double s = std::pow(10.0, e - 3);
  const double y = std::floor(x / s + 0.5) * s;
  return GeneralText(y);
}

}  // namespace gauss

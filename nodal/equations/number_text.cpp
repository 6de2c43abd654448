#include "nodal/equations/number_text.h"

#include "platform/numbers.h"

#include <cmath>

namespace nodal {

QString FormatSigFigs(double value, int sigFigs) {
  if (!(std::fabs(value) >= 1e-8)) return std::isnan(value) ? platform::generalDouble(value) : QStringLiteral("0");
  const QString pattern = QStringLiteral("0.") + QString(sigFigs - 1, QLatin1Char('0')) + QStringLiteral("E+0");
  const double m = std::fabs(value);
  if (m > 0.0001 && m < 10000) return platform::generalDouble(platform::roundSignificant(value, sigFigs));
  return platform::formatPattern(value, pattern);
}

QString GeneralNumberText(float value) { return platform::generalSingle(value); }

QString WithEnDash(const QString& text) {
  if (text.startsWith(QLatin1Char('-'))) return QChar(EnDash) + text.mid(1);
  return text;
}

}  // namespace nodal

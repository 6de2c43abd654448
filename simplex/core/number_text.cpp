#include "number_text.h"

#include <charconv>
#include <cmath>

#include "platform/numbers.h"

namespace simplex {

double TextToDouble(const QString& text) {
  bool ok = false;
  const double v = platform::toDouble(text, &ok);
  return ok ? v : 0.0;
}

QString FormatSigFigs(double value, int sigFigs) {
  if (std::isnan(value)) return QStringLiteral("NaN");
  if (std::isinf(value)) return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
  const double a = std::fabs(value);
  if (a < 1E-8) return QStringLiteral("0");
  const int figures = sigFigs < 1 ? 1 : sigFigs;
  const QString pattern = QStringLiteral("0.") + QString(figures - 1, QLatin1Char('0')) + QStringLiteral("E+0");
  const QString scientific = platform::formatPattern(value, pattern);
  if (a > 1E-5 && a < 1E+5) return platform::generalDouble(TextToDouble(scientific));
  return scientific;
}

QString DefaultText(double value) {
  const QString general = platform::generalDouble(value);
  if (!std::isfinite(value) || TextToDouble(general) == value) return general;
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 17);
  QString text = QString::fromLatin1(buf, static_cast<int>(res.ptr - buf)).toUpper();
  text.replace(QLatin1Char('.'), platform::decimalSeparator());
  return text;
}

}  // namespace simplex

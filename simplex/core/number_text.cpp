#include "number_text.h"

#include <QHash>
#include <array>
#include <charconv>
#include <cstring>
#include <cmath>

#include "platform/numbers.h"

namespace simplex {

namespace {

// A tableau holds few distinct numbers (0, 1, -1, a few coefficients) in
// thousands of cells, and every check reads and writes all of them: the last
// answer for each slot of a small table is kept. The locale's separator is
// part of the key, so a change of locale is followed.
constexpr size_t kMemoSlots = 1024;

struct FormatMemo {
  quint64 bits = 0;
  int figures = 0;
  QChar separator;
  QString text;
};

struct ParseMemo {
  QString text;
  QChar separator;
  double value = 0;
  bool ok = false;
  bool used = false;
};

quint64 bitsOf(double v) {
  quint64 b = 0;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

// Whole numbers differ only in their high bits: mix them all into the low ones.
quint64 mixed(quint64 h) {
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ull;
  return h ^ (h >> 33);
}

const ParseMemo& parsed(const QString& text) {
  thread_local std::array<ParseMemo, kMemoSlots> memo;
  const QChar separator = platform::decimalSeparator();
  ParseMemo& m = memo[qHash(text) % kMemoSlots];
  if (m.used && m.separator == separator && m.text == text) return m;
  bool ok = false;
  const double v = platform::toDouble(text, &ok);
  m = {text, separator, ok ? v : 0.0, ok, true};
  return m;
}

QString formatSigFigs(double value, int figures) {
  const double a = std::fabs(value);
  const QString pattern = QStringLiteral("0.") + QString(figures - 1, QLatin1Char('0')) + QStringLiteral("E+0");
  const QString scientific = platform::formatPattern(value, pattern);
  if (a > 1E-5 && a < 1E+5) return platform::generalDouble(parsed(scientific).value);
  return scientific;
}

}  // namespace

double TextToDouble(const QString& text) { return parsed(text).value; }

bool IsNumericText(const QString& text) { return parsed(text).ok; }

QString FormatSigFigs(double value, int sigFigs) {
  if (std::isnan(value)) return QStringLiteral("NaN");
  if (std::isinf(value)) return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
  const double a = std::fabs(value);
  if (a < 1E-8) return QStringLiteral("0");
  const int figures = sigFigs < 1 ? 1 : sigFigs;
  thread_local std::array<FormatMemo, kMemoSlots> memo;
  const quint64 bits = bitsOf(value);
  const QChar separator = platform::decimalSeparator();
  FormatMemo& m = memo[mixed(bits + static_cast<quint64>(figures)) % kMemoSlots];
  if (m.figures == figures && m.bits == bits && m.separator == separator) return m.text;
  m = {bits, figures, separator, formatSigFigs(value, figures)};
  return m.text;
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

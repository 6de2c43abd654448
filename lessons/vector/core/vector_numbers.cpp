#include "lessons/vector/core/vector_numbers.h"

#include <QLocale>
#include <QRegularExpression>

#include "platform/numbers.h"

namespace vector {

QString DecimalSeparatorNameOf(const QString& formatted) {
  if (formatted.indexOf(QLatin1Char('.')) == 1) return QStringLiteral("period");
  if (formatted.indexOf(QLatin1Char(',')) == 1) return QStringLiteral("comma");
  return QStringLiteral("unknown");
}

QString DecimalSeparatorName() { return DecimalSeparatorNameOf(QLocale().toString(1.2)); }

QString OneDecimal(double value) { return platform::formatPattern(value, QStringLiteral("0.0")); }

QString Whole(double value) { return platform::formatPattern(value, QStringLiteral("0")); }

QString PointText(const QString& prefix, double x, double y) {
  return prefix + OneDecimal(x) + QStringLiteral(", ") + OneDecimal(y) + QLatin1Char(')');
}

QString CommaVariant(const QString& pointText) {
  static const QRegularExpression decimalPoint(QStringLiteral("(\\d)\\.(\\d)"));
  QString out = pointText;
  out.replace(decimalPoint, QStringLiteral("\\1,\\2"));
  return out;
}

QString LocaleVariant(const QString& pointText) {
  return DecimalSeparatorName() == QLatin1String("comma") ? CommaVariant(pointText) : pointText;
}

}  // namespace vector

#pragma once
// Number texts of the vector tutorial and the locale query its pages ask
// before choosing between their decimal-point and decimal-comma texts.
#include <QString>

namespace vector {

// "period" or "comma" when 1.2 in the locale's general format has that
// separator as its second character, else "unknown".
QString DecimalSeparatorName();
// The same rule on a text that stands for the formatted 1.2.
QString DecimalSeparatorNameOf(const QString& formatted);

// The locale's "0.0" and "0" patterns.
QString OneDecimal(double value);
QString Whole(double value);

// Prefix, then x and y to one decimal: "  (2.5, -1.0)".
QString PointText(const QString& prefix, double x, double y);

// A page text written with decimal points, with every point between two
// digits written as a comma.
QString CommaVariant(const QString& pointText);
// The page text for the locale: the comma variant only for "comma".
QString LocaleVariant(const QString& pointText);

}  // namespace vector

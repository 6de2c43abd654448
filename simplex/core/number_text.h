#pragma once
// Number texts of the tableau: what the grids show and how their texts read back.
#include <QString>

namespace simplex {

// The value of a numeric text in the user's locale; 0 for an empty or
// non-numeric text.
double TextToDouble(const QString& text);
// Whether the text is a number as the entry check reads one.
bool IsNumericText(const QString& text);

// The display text of a value with sigFigs significant figures: "0" below
// 1E-8 in magnitude, plain decimals between 1E-5 and 1E+5 (exclusive), the
// scientific pattern ("1.23E+5") outside. Non-finite values get a text too.
QString FormatSigFigs(double value, int sigFigs);

// The full-precision text of a value in the user's locale: the 15-digit general
// form, or more digits when 15 do not read back to the same value.
QString DefaultText(double value);

}  // namespace simplex

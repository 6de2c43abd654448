#pragma once
// The locale's number services: the numeric test, conversion and the pattern
// and general formats that the programs show. Screen text follows the
// default QLocale's decimal separator (never grouping); file text always uses ".".
#include <QString>

namespace platform {

// The decimal separator of the default QLocale ("," or ".").
QChar decimalSeparator();

// True when Text is a number in the user's locale: blanks around, an optional
// sign, digits with at most one locale decimal separator, an optional exponent
// (E or e, optional sign, digits). No group separators; the value is finite.
// With forSingle, the value must also fit a 32-bit float.
bool isNumeric(const QString& text, bool forSingle = false);

// The value of a text that isNumeric accepts; 0 (and ok=false) otherwise.
double toDouble(const QString& text, bool* ok = nullptr);
float toSingle(const QString& text, bool* ok = nullptr);

// Formats by a pattern: "0", "0.0", "0.00", ... and scientific "0.00E+0",
// "0.000E-00", ... The exponent is written with its sign ("E+" always, "E-"
// only when negative) and at least as many digits as the pattern has zeros
// after it. Exact halves round away from zero. Leading minus, no grouping.
// "#" is a digit shown only when significant ("#.#": "1000.", ".5"); a point
// in the pattern is always written; text around the digits is kept as it is
// ("  = 0.0" gives "  = 2.5").
QString formatPattern(double value, const QString& pattern);

// General number format of a 32-bit float: at most 7 significant digits
// (0.1f gives "0.1"); of a double: at most 15. Fixed notation for decimal
// exponents -5 < e < digits, else mantissa, "E", sign and at least two digits
// ("1E-05", "1.5E+15"). "-0" is written "0".
QString generalSingle(float value);
QString generalDouble(double value);

// File forms: "." always, shortest text that reads back to the same value.
QString fileText(double value);
QString fileText(float value);
// Reads a file number (blanks around, ".5", exponents); false when not a number.
bool parseFileNumber(const QString& text, double& value);

// Rounds a decimal digit string held in a scientific mantissa: helper shared by
// the formats above and by programs with their own significant-figure rules.
// Returns value rounded half away from zero to `digits` significant figures.
double roundSignificant(double value, int digits);

}  // namespace platform

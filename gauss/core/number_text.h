#pragma once
// The two number texts of the trainer: the full general text of a value and
// the short display text written into the coefficient boxes.
#include <QString>

namespace gauss {

// The value rounded to 15 significant digits, trailing zeros dropped, fixed
// for decimal exponents -4..14, else "1E-05" style; the locale's separator.
QString GeneralText(double x);

// Display text: "0" below 1e-7, the pattern "0.00E+0" above 99999 or below
// 1e-5, otherwise four significant figures (halves round towards +infinity).
QString FormatCoefficient(double x);

}  // namespace gauss

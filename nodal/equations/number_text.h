#pragma once
// Number texts of the node-voltage analysis.
#include <QString>

namespace nodal {

// Significant-figure text: "0" below 1e-8 in magnitude, else scientific
// with sigFigs digits ("1.23E+3"), written plainly (1230, 0.0123) when the
// magnitude lies strictly between 0.0001 and 10000. Halves away from zero.
QString FormatSigFigs(double value, int sigFigs);

// A value written into an equation: general text of a single (7 digits).
QString GeneralNumberText(float value);

// The en dash that equations and grids show in place of a minus sign.
inline constexpr char16_t EnDash = u'\u2013';
// A leading "-" replaced by the en dash.
QString WithEnDash(const QString& text);

}  // namespace nodal

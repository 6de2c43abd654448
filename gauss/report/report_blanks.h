#pragma once
// Runs of blanks for the fixed-pitch report tables.
#include <QString>

namespace gauss {

// L blanks; the empty text when L < 1.
inline QString Sp(int L) { return L < 1 ? QString() : QString(L, QLatin1Char(' ')); }

}  // namespace gauss

#pragma once
// The window's pictures, drawn here: the toolbar buttons, the direction
// arrows, the brace of the instructions, the two formulas and the icon.
#include <QPixmap>

namespace ormandy {

constexpr int kButtonPicture = 24;

// Button 1..10 of toolbar 1 or 2: a small black drawing of its curve.
QPixmap curvePicture(int toolbar, int button);
QPixmap pencilPicture();
// down: the differentiation arrow, else the integration arrow.
QPixmap arrowPicture(bool down);
QPixmap bracePicture(int height);
// F(x) = the integral of f(x) dx + C.
QPixmap integralFormula();
constexpr QSize kIntegralFormulaSize{170, 40};
// Area = the integral from a to b of f(x) dx = F(b) - F(a), with its arrow.
QPixmap areaFormula();
constexpr QSize kAreaFormulaSize{148, 62};
QPixmap programIcon();

}  // namespace ormandy

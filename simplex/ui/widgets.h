#pragma once
// The two example pictures of the set-up help.
#include <QImage>

namespace simplex {

// The example problem: 2x1 + 3x2 <= 10, 3x1 + x2 <= 20, maximize P = 5x1 + 10x2.
QImage ExampleProblemPicture();
// The five grids filled in for the example, the entries in blue, with labels.
QImage ExampleTableauPicture();

}  // namespace simplex

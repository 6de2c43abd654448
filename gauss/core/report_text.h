#pragma once
// The plain-text report: the system as entered and the matrix as it stands,
// each a fixed-pitch table whose coefficient columns share one width.
#include <QString>
#include <QStringList>

#include "gauss/core/matrix.h"

namespace gauss {

QString BuildReport(int n, const QStringList& entryText, const AugmentedMatrix& m);

}  // namespace gauss

#pragma once
// A matrix of n equations from its boxes' values in entry order.
#include "gauss/core/matrix.h"

#include <vector>

inline gauss::AugmentedMatrix make(int n, const std::vector<double>& values) {
  gauss::AugmentedMatrix m;
  for (int k = 0; k < gauss::BoxCount(n); ++k) m(gauss::BoxRow(k, n), gauss::BoxColumn(k, n)) = values[k];
  return m;
}

#include "gauss/core/matrix.h"

#include <cmath>
#include <utility>

namespace gauss {

bool ReduceRowEchelon(AugmentedMatrix& out, int n) {
  AugmentedMatrix m = out;
  for (int j = 1; j <= n; ++j) {
    int i = j;
    while (i <= n && m(i, j) == 0) ++i;
    if (i > n) continue;
    if (i != j)
      for (int c = 1; c <= n + 1; ++c) std::swap(m(i, c), m(j, c));
    const double p = m(j, j);
    for (int c = 1; c <= n + 1; ++c) m(j, c) /= p;
    for (int r = 1; r <= n; ++r) {
      if (r == j) continue;
      const double f = m(r, j);
      for (int c = 1; c <= n + 1; ++c) m(r, c) -= f * m(j, c);
    }
  }
  for (int r = 1; r <= n; ++r)
    for (int c = 1; c <= n + 1; ++c)
      if (!std::isfinite(m(r, c))) return false;
  out = m;
  return true;
}

}  // namespace gauss

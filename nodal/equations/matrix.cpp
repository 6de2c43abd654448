#include "nodal/equations/matrix.h"

#include <cmath>
#include <utility>

namespace nodal {

void ClearMatrix(Matrix& m) {
  for (auto& row : m) row.fill(0);
}

void ReduceToRREF(Matrix& m, int rows, int cols) {
  int r = 1;
  for (int c = 1; c <= cols && r <= rows; ++c) {
    double best = 0;
    int p = 0;
    for (int i = r; i <= rows; ++i) {
      if (std::fabs(m[i][c]) > best) {
        best = std::fabs(m[i][c]);
        p = i;
      }
    }
    if (!(best > 1e-10)) continue;
    if (p != r)
      for (int j = 1; j <= cols + 1; ++j) std::swap(m[p][j], m[r][j]);
    const double d = m[r][c];
    for (int j = 1; j <= cols + 1; ++j)
      if (j != c) m[r][j] /= d;
    m[r][c] = 1;
    for (int i = 1; i <= rows; ++i) {
      if (i == r) continue;
      const double f = m[i][c];
      for (int j = 1; j <= cols + 1; ++j)
        if (j != c) m[i][j] -= f * m[r][j];
      m[i][c] = 0;
    }
    ++r;
  }
  for (int i = 1; i <= rows; ++i)
    for (int j = 1; j <= cols + 1; ++j)
      if (std::fabs(m[i][j]) < 1e-10) m[i][j] = 0;
}

int PivotColumn(const Matrix& m, int row, int cols) {
  for (int j = 1; j <= cols; ++j)
    if (m[row][j] != 0) return m[row][j] == 1 ? j : 0;
  return 0;
}

}  // namespace nodal

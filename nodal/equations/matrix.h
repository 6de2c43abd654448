#pragma once
// The 20 x 21 matrices of the analysis, indexed from 1 like the equations.
#include <array>

namespace nodal {

constexpr int MatrixRows = 20;
constexpr int MatrixCols = 21;
using Matrix = std::array<std::array<double, MatrixCols + 1>, MatrixRows + 1>;

void ClearMatrix(Matrix& m);

// Gauss-Jordan elimination with partial pivoting of rows 1..rows, columns
// 1..cols (cols + 1 is the right-hand side), in place. A column whose largest
// remaining magnitude is at most 1e-10 gets no pivot; cells below 1e-10 end as 0.
void ReduceToRREF(Matrix& m, int rows, int cols);

// After ReduceToRREF: the column of row r's pivot (0 for a row of zeros).
int PivotColumn(const Matrix& m, int row, int cols);

}  // namespace nodal

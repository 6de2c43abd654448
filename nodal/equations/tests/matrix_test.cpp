// Gauss-Jordan reduction with partial pivoting.
#include "nodal/equations/matrix.h"

#include <gtest/gtest.h>

using namespace nodal;

namespace {
Matrix Rows(std::initializer_list<std::initializer_list<double>> rows) {
  Matrix m{};
  int i = 0;
  for (const auto& r : rows) {
    ++i;
    int j = 0;
    for (double v : r) m[i][++j] = v;
  }
  return m;
}
}  // namespace

TEST(ReduceToRREF, SolvesAndCleansRoundOff) {
  Matrix m = Rows({{0.875, -0.25, 4}, {-0.25, 1.0 / 6 + 0.25, 1}});
  ReduceToRREF(m, 2, 2);
  EXPECT_EQ(m[1][1], 1);
  EXPECT_EQ(m[1][2], 0);
  EXPECT_EQ(m[2][1], 0);
  EXPECT_NEAR(m[1][3], 184.0 / 29, 1e-12);
  EXPECT_NEAR(m[2][3], 180.0 / 29, 1e-12);
  EXPECT_EQ(PivotColumn(m, 2, 2), 2);
}

TEST(ReduceToRREF, EqualMaximaTakeTheUpperRow) {
  Matrix m = Rows({{0, 1, 5}, {2, 0, 4}, {-2, 3, 7}});
  ReduceToRREF(m, 3, 2);
  // Row 2, the first of the equal magnitudes, became the first pivot row
  // (row 3 would have left -1.5 beside it).
  EXPECT_EQ(m[1][3], 2);
  EXPECT_NEAR(m[2][3], 11.0 / 3, 1e-15);
  // Three equations in two unknowns: the last row ends as zeros with a right-hand side.
  EXPECT_EQ(PivotColumn(m, 3, 2), 0);
  EXPECT_NEAR(m[3][3], 4.0 / 3, 1e-15);
}

TEST(ReduceToRREF, PivotThreshold) {
  Matrix tiny = Rows({{1e-10, 1}});
  ReduceToRREF(tiny, 1, 1);
  EXPECT_EQ(PivotColumn(tiny, 1, 1), 0);
  EXPECT_EQ(tiny[1][2], 1);
  Matrix small = Rows({{1.1e-10, 1.1e-10}});
  ReduceToRREF(small, 1, 1);
  EXPECT_EQ(small[1][1], 1);
  EXPECT_EQ(small[1][2], 1);
  Matrix cleanup = Rows({{1, 0, 5e-11}, {0, 1, -2}});
  ReduceToRREF(cleanup, 2, 2);
  EXPECT_EQ(cleanup[1][3], 0);
}

TEST(ReduceToRREF, DependentRowsLeaveAFreeColumn) {
  // Three floating nodes: the rows sum to zero.
  Matrix m = Rows({{2, -1, -1, 0}, {-1, 2, -1, 3}, {-1, -1, 2, -3}});
  ReduceToRREF(m, 3, 3);
  EXPECT_EQ(PivotColumn(m, 1, 3), 1);
  EXPECT_EQ(PivotColumn(m, 2, 3), 2);
  EXPECT_EQ(PivotColumn(m, 3, 3), 0);
  EXPECT_EQ(m[3][4], 0);
  EXPECT_NEAR(m[1][3], -1, 1e-15);
}

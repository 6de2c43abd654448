#pragma once
// The augmented matrix of a system of N equations (N = 2..4), indexed from 1:
// rows 1..N, columns 1..N for the coefficients and N+1 for the right-hand side.
#include <array>

namespace gauss {

constexpr int kMaxEquations = 4;
constexpr int kMaxBoxes = 20;

struct AugmentedMatrix {
  std::array<std::array<double, 6>, 5> a{};
  double& operator()(int r, int c) { return a[r][c]; }
  double operator()(int r, int c) const { return a[r][c]; }
  bool operator==(const AugmentedMatrix& o) const { return a == o.a; }
};

// Box k of an N-equation system holds row k div (N+1) + 1, column k mod (N+1) + 1.
inline int BoxCount(int n) { return n * (n + 1); }
inline int BoxRow(int k, int n) { return k / (n + 1) + 1; }
inline int BoxColumn(int k, int n) { return k % (n + 1) + 1; }
inline int BoxIndex(int r, int c, int n) { return (r - 1) * (n + 1) + (c - 1); }

// Gauss-Jordan reduction in place: for each column the first row at or below
// the diagonal with an entry that is not exactly 0 becomes the pivot row; no
// largest-pivot search, so the steps are the ones a student does by hand.
// A reduction that would give a value beyond the range of a double (or no
// number at all) leaves m as it was and returns false.
bool ReduceRowEchelon(AugmentedMatrix& m, int n);

}  // namespace gauss

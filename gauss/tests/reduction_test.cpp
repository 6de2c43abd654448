#include <gtest/gtest.h>

#include "gauss/tests/qt_printers.h"

#include <vector>

#include "gauss/core/entry_check.h"
#include "gauss/core/matrix.h"
#include "gauss/core/number_text.h"
#include "matrix_fixture.h"
#include "platform/testing/locale_guard.h"

using namespace gauss;
using platform::testing::LocaleGuard;

namespace {

// What the boxes show after the automatic reduction: display text, and
// whether the display check turns the box green.
struct Shown {
  QString text;
  bool green;
  QString tip;
};

std::vector<Shown> reduceAndShow(int n, const std::vector<double>& values) {
  AugmentedMatrix m = make(n, values);
  ReduceRowEchelon(m, n);
  std::vector<Shown> out;
  for (int k = 0; k < BoxCount(n); ++k) {
    const double v = m(BoxRow(k, n), BoxColumn(k, n));
    const QString t = FormatCoefficient(v);
    const DisplayMark d = DisplayCheck(t, v);
    out.push_back({t, d.green, d.toolTip});
  }
  return out;
}

void expectBlue(const std::vector<Shown>& shown, const std::vector<const char*>& texts) {
  ASSERT_EQ(shown.size(), texts.size());
  for (size_t k = 0; k < texts.size(); ++k) {
    EXPECT_EQ(shown[k].text, texts[k]) << "box " << k;
    EXPECT_FALSE(shown[k].green) << "box " << k;
  }
}

}  // namespace

TEST(ReduceRowEchelon, TwoEquations) {
  LocaleGuard c;
  expectBlue(reduceAndShow(2, {1, 1, 3, 1, -1, 1}), {"1", "0", "2", "0", "1", "1"});
}

TEST(ReduceRowEchelon, ThreeEquationsSolution2And3AndMinus1) {
  LocaleGuard c;
  expectBlue(reduceAndShow(3, {2, 1, -1, 8, -3, -1, 2, -11, -2, 1, 2, -3}),
             {"1", "0", "0", "2", "0", "1", "0", "3", "0", "0", "1", "-1"});
}

TEST(ReduceRowEchelon, FourEquationsShowRoundedRightHandSidesInGreen) {
  LocaleGuard c;
  const auto shown = reduceAndShow(4, {1, 1, 1, 1, 10, 2, -1, 3, 1, 13, 1, 2, -1, 4, 17, 3, 1, 1, -2, 4});
  const char* rhs[] = {"2.023", "2.07", "2.558", "3.349"};
  const char* tips[] = {"2.02325581395349", "2.06976744186047", "2.55813953488372", "3.34883720930233"};
  for (int r = 1; r <= 4; ++r) {
    for (int c = 1; c <= 4; ++c) {
      const Shown& s = shown[BoxIndex(r, c, 4)];
      EXPECT_EQ(s.text, r == c ? "1" : "0") << r << "," << c;
      EXPECT_FALSE(s.green) << r << "," << c;
    }
    const Shown& s = shown[BoxIndex(r, 5, 4)];
    EXPECT_EQ(s.text, rhs[r - 1]);
    EXPECT_TRUE(s.green);
    EXPECT_EQ(s.tip, tips[r - 1]);
  }
}

TEST(ReduceRowEchelon, RowInterchangeLeavesAGreenZeroResidue) {
  LocaleGuard c;
  const auto shown = reduceAndShow(3, {0, 0, -2, -9, -6, -3, 4, 0, 6, -1, 0, -6});
  EXPECT_EQ(shown[3].text, "0");
  EXPECT_TRUE(shown[3].green);
  EXPECT_EQ(shown[3].tip, "-2.22044604925031E-16");
  const std::vector<const char*> rest = {"1", "0", "0", "", "0", "1", "0", "6", "0", "0", "1", "4.5"};
  for (size_t k = 0; k < rest.size(); ++k) {
    if (k == 3) continue;
    EXPECT_EQ(shown[k].text, rest[k]) << k;
    EXPECT_FALSE(shown[k].green) << k;
  }
}

TEST(ReduceRowEchelon, ZeroColumnIsSkippedAndSingularRowsStay) {
  AugmentedMatrix z = make(2, {0, 2, 4, 0, 3, 6});
  ReduceRowEchelon(z, 2);
  EXPECT_EQ(z, make(2, {0, 0, 0, 0, 1, 2}));

  AugmentedMatrix s = make(2, {1, 2, 3, 2, 4, 6});
  ReduceRowEchelon(s, 2);
  EXPECT_EQ(s, make(2, {1, 2, 3, 0, 0, 0}));
}

TEST(ReduceRowEchelon, ValuesBeyondRangeLeaveTheSystemAsItWas) {
  // Solvable, but the first pivot of 1e-300 divides 1e10 past the largest double.
  AugmentedMatrix m = make(2, {1e-300, 1e10, 1, 1, 1, 1});
  const AugmentedMatrix before = m;
  EXPECT_FALSE(ReduceRowEchelon(m, 2));
  EXPECT_EQ(m, before);
  AugmentedMatrix ok = make(2, {1, 1, 3, 1, -1, 1});
  EXPECT_TRUE(ReduceRowEchelon(ok, 2));
}

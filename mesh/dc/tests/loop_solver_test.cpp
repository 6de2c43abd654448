#include "circuit_fixture.h"
#include "mesh/dc/loop_solver.h"

#include <gtest/gtest.h>

using namespace mesh;
using mesh::testing::addElement;
using mesh::testing::addLoop;

namespace {
void solve(CircuitState& c) {
  BuildLoopEquations(c);
  SolveLoopSystem(c, c.LoopCount);
  RateLoopSolutions(c, c.LoopCount);
}
}  // namespace

TEST(LoopEquations, OneLoopTenVoltsFiveOhms) {
  for (const bool rightEdge : {false, true}) {
    CircuitState c;
    addLoop(c, 40, 80, 200, 160);
    addElement(c, rightEdge ? 200 : 40, 120, kSourceUp, 10);
    addElement(c, 120, 80, kResistorH, 5);
    BuildLoopEquations(c);
    EXPECT_EQ(c.LoopMatrix[1][1], 5);
    EXPECT_EQ(c.LoopMatrix[1][2], rightEdge ? -10 : 10);
    SolveLoopSystem(c, 1);
    RateLoopSolutions(c, 1);
    EXPECT_EQ(c.SolutionStatus[1], kSolved);
    EXPECT_DOUBLE_EQ(c.LoopMatrix[1][2], rightEdge ? -2 : 2);
  }
}

TEST(LoopEquations, SharedResistorSignFollowsTheDirections) {
  CircuitState c;
  addLoop(c, 40, 40, 200, 200);
  const int second = addLoop(c, 200, 40, 360, 200);
  addElement(c, 200, 120, kResistorV, 2);
  BuildLoopEquations(c);
  EXPECT_EQ(c.LoopMatrix[1][2], -2);
  EXPECT_EQ(c.LoopMatrix[2][1], -2);
  c.ReverseLoop(second);
  BuildLoopEquations(c);
  EXPECT_EQ(c.LoopMatrix[1][2], 2);
  EXPECT_EQ(c.LoopMatrix[2][1], 2);
}

TEST(LoopEquations, TwoAndThreeLoopExamples) {
  CircuitState two;
  mesh::testing::buildTwoLoops(two);
  BuildLoopEquations(two);
  const double m2[2][3] = {{6, -4, 10}, {-4, 7, 5}};
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_EQ(two.LoopMatrix[i + 1][j + 1], m2[i][j]) << i << j;
  SolveLoopSystem(two, 2);
  RateLoopSolutions(two, 2);
  EXPECT_NEAR(two.LoopMatrix[1][3], 45.0 / 13, 1e-12);
  EXPECT_NEAR(two.LoopMatrix[2][3], 35.0 / 13, 1e-12);

  CircuitState three;
  mesh::testing::buildThreeLoops(three);
  BuildLoopEquations(three);
  const double m3[3][4] = {{10, -6, 0, 12}, {-6, 11, 3, -6}, {0, 3, 8, 3}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 4; ++j) EXPECT_EQ(three.LoopMatrix[i + 1][j + 1], m3[i][j]) << i << j;
  SolveLoopSystem(three, 3);
  RateLoopSolutions(three, 3);
  EXPECT_NEAR(three.LoopMatrix[1][4], 1.207171, 1e-6);
  EXPECT_NEAR(three.LoopMatrix[2][4], 0.01195219, 1e-8);
  EXPECT_NEAR(three.LoopMatrix[3][4], 0.3705179, 1e-7);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(three.SolutionStatus[k], kSolved);
}

TEST(SolutionStatus, EmptyLoopIsIndeterminateABatteryAloneInfinite) {
  CircuitState c;
  addLoop(c, 40, 40, 200, 200);
  addLoop(c, 400, 40, 560, 200);
  addElement(c, 400, 120, kSourceUp, 10);
  solve(c);
  EXPECT_EQ(c.SolutionStatus[1], kIndeterminate);
  EXPECT_EQ(c.SolutionStatus[2], kInfinite);
}

TEST(SolutionStatus, LoopsSharingOnlyAResistor) {
  const struct { float e1, e2; int status2; } cases[] = {{10, 4, kInfinite}, {10, -10, kIndeterminate}};
  for (const auto& k : cases) {
    CircuitState c;
    addLoop(c, 40, 40, 200, 200);
    addLoop(c, 200, 40, 360, 200);
    addElement(c, 200, 120, kResistorV, 5);
    // E1 drives loop 1 clockwise; a down arrow on the right edge drives loop 2 clockwise.
    addElement(c, 40, 120, k.e1 >= 0 ? kSourceUp : kSourceDown, std::abs(k.e1));
    addElement(c, 360, 120, k.e2 >= 0 ? kSourceDown : kSourceUp, std::abs(k.e2));
    BuildLoopEquations(c);
    EXPECT_EQ(c.LoopMatrix[1][1], 5);
    EXPECT_EQ(c.LoopMatrix[1][2], -5);
    SolveLoopSystem(c, 2);
    RateLoopSolutions(c, 2);
    EXPECT_EQ(c.LoopMatrix[1][1], 1);
    EXPECT_EQ(c.LoopMatrix[1][2], -1);
    EXPECT_DOUBLE_EQ(c.LoopMatrix[1][3], k.e1 / 5);
    EXPECT_EQ(c.LoopMatrix[2][1], 0);
    EXPECT_EQ(c.LoopMatrix[2][2], 0);
    EXPECT_DOUBLE_EQ(c.LoopMatrix[2][3], k.e1 + k.e2);
    EXPECT_EQ(c.SolutionStatus[1], kIndeterminate);
    EXPECT_EQ(c.SolutionStatus[2], k.status2);
  }
}

TEST(SolveLoopSystem, CleansTinyRightHandSidesAfterASmallPivot) {
  CircuitState c;
  c.LoopMatrix[1][1] = 0;
  c.LoopMatrix[1][2] = 1e-12;
  SolveLoopSystem(c, 1);
  RateLoopSolutions(c, 1);
  EXPECT_EQ(c.LoopMatrix[1][2], 0);
  EXPECT_EQ(c.SolutionStatus[1], kIndeterminate);
}

TEST(SolveLoopSystem, CompletePivotingKeepsRowsWithTheirCurrents) {
  // The largest entry is in row 2, column 1; ties in single precision keep
  // the first entry in row order.
  CircuitState c;
  const double m[3][4] = {{1, 2, 0, 5}, {8, 1, 1, 10}, {1, 1.0000000001, 4, 6}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 4; ++j) c.LoopMatrix[i + 1][j + 1] = m[i][j];
  SolveLoopSystem(c, 3);
  RateLoopSolutions(c, 3);
  // The exact solution, by elimination in rational arithmetic.
  const double x1 = 0.8983050847527148, x2 = 2.0508474576236426, x3 = 0.7627118643546394;
  EXPECT_NEAR(c.LoopMatrix[1][4], x1, 1e-9);
  EXPECT_NEAR(c.LoopMatrix[2][4], x2, 1e-9);
  EXPECT_NEAR(c.LoopMatrix[3][4], x3, 1e-9);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(c.SolutionStatus[k], kSolved);
}

TEST(FormatSigFigs, RoundsToTheChosenFigures) {
  const struct { double x; int sf; const char* text; } cases[] = {
      {12345.678, 3, "1.23E+4"}, {10000, 3, "1.00E+4"},    {0.0001, 3, "1.00E-4"}, {0.0002468, 3, "0.000247"},
      {1234.5, 3, "1230"},       {0.012345, 3, "0.0123"},   {5e-9, 3, "0"},         {2, 3, "2"},
      {-2, 3, "-2"},             {34.6, 3, "34.6"},         {9999.9, 3, "10000"},   {-0.00005, 3, "-5.00E-5"},
      {3.4615384615, 8, "3.4615385"}, {1234.5678, 8, "1234.5678"}, {123456789, 8, "1.2345679E+8"},
      {0.769230769, 4, "0.7692"}, {1e-8, 3, "1.00E-8"},
      // Decimal halves that the solve left a bit below: away from zero.
      {24.549999999999997, 3, "24.6"}, {-0.0012349999999999999, 3, "-0.00124"}, {24.5499, 3, "24.5"},
  };
  for (const auto& k : cases) EXPECT_EQ(FormatSigFigs(k.x, k.sf), QString::fromLatin1(k.text)) << k.x;
}

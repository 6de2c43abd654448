#include "ac_fixture.h"
#include "mesh/ac/complex_solver.h"
#include "mesh/dc/loop_solver.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cmath>

#include "mesh/dc/circuit_file.h"

using namespace mesh;
using mesh::testing::addElement;
using mesh::testing::addLoop;

namespace {
void solve(CircuitState& c) {
  BuildComplexLoopEquations(c);
  SolveComplexSystem(c, c.LoopCount);
  RateComplexSolutions(c, c.LoopCount);
}
}  // namespace

TEST(AcCircuitFile, EveryFileThatOpensIsSolvedCentredSavedAndOpensAgain) {
  const char* files[] = {
      "1\r\n40,80,200,160,1,7,1\r\n3\r\n40,120,1,10,30\r\n120,80,6,3,0\r\n200,120,9,0,4\r\n",
      "2\n40,40,200,200,-1,7,1\n200,40,360,200,1,8,2\n2\n200,120,10,0,2.5\n40,120,2,5,-45\n",
      "0\n0\n",
  };
  QTemporaryDir dir;
  for (const char* file : files) {
    SCOPED_TRACE(file);
    const QString in = dir.filePath("in.ac");
    {
      QFile f(in);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(file);
    }
    CircuitState c(acVariant());
    ASSERT_TRUE(OpenCircuitFile(c, in));
    solve(c);
    c.CenterCircuit(635, 40, 300);
    const QString first = dir.filePath("first.ac");
    ASSERT_TRUE(SaveCircuitFile(c, first));
    CircuitState again(acVariant());
    ASSERT_TRUE(OpenCircuitFile(again, first));
    EXPECT_FALSE(CircuitChanged(again));
    EXPECT_EQ(CircuitFileText(again), CircuitFileText(c));
  }
}

TEST(ComplexLoopEquations, GeneratorPhasorOnTheRightHandSide) {
  for (const int kind : {kSourceUp, kSourceDown}) {
    CircuitState c(acVariant());
    addLoop(c, 40, 80, 200, 160);
    addElement(c, 40, 120, kind, 10, 30);
    BuildComplexLoopEquations(c);
    const double sign = kind == kSourceUp ? 1 : -1;
    // In double, not rounded to single (8.6602545), so eight figures hold.
    EXPECT_NEAR(c.LoopMatrix[1][2], sign * 5 * std::sqrt(3.0), 1e-14);
    EXPECT_NEAR(c.LoopMatrix[1][10], sign * 5, 1e-14);
  }
}

TEST(ComplexLoopEquations, ImpedancesAddAndSharedCapacitorChangesSign) {
  CircuitState c(acVariant());
  addLoop(c, 40, 80, 200, 160);
  addElement(c, 120, 80, kResistorH, 3);
  addElement(c, 200, 120, kInductorV, 0, 4);
  BuildComplexLoopEquations(c);
  EXPECT_EQ(c.LoopMatrix[1][1], 3);
  EXPECT_EQ(c.LoopMatrix[1][9], 4);
  addElement(c, 120, 160, kCapacitorH, 0, -4);
  BuildComplexLoopEquations(c);
  EXPECT_EQ(c.LoopMatrix[1][9], 0);

  CircuitState two(acVariant());
  addLoop(two, 40, 40, 200, 200);
  addLoop(two, 200, 40, 360, 200);
  addElement(two, 200, 120, kCapacitorV, 0, -2);
  BuildComplexLoopEquations(two);
  EXPECT_EQ(two.LoopMatrix[1][2], 0);
  EXPECT_EQ(two.LoopMatrix[1][10], 2);
  EXPECT_EQ(two.LoopMatrix[2][9], 2);
}

TEST(ComplexLoopEquations, TwoLoopExampleMatrixAndCurrents) {
  CircuitState c(acVariant());
  mesh::testing::buildTwoLoopsAC(c);
  BuildComplexLoopEquations(c);
  EXPECT_EQ(c.LoopMatrix[1][1], 4);
  EXPECT_EQ(c.LoopMatrix[1][9], -2);
  EXPECT_EQ(c.LoopMatrix[1][2], 0);
  EXPECT_EQ(c.LoopMatrix[1][10], 2);
  EXPECT_EQ(c.LoopMatrix[2][2], 2);
  EXPECT_EQ(c.LoopMatrix[2][10], 1);
  EXPECT_NEAR(c.LoopMatrix[2][3], 4.330127, 1e-6);
  EXPECT_NEAR(c.LoopMatrix[2][11], 2.5, 1e-6);
  SolveComplexSystem(c, 2);
  RateComplexSolutions(c, 2);
  EXPECT_NEAR(c.LoopMatrix[1][3], 1.785714, 1e-6);
  EXPECT_NEAR(c.LoopMatrix[1][11], 0.095696, 1e-6);
  EXPECT_NEAR(c.LoopMatrix[2][3], 1.594322, 1e-6);
  EXPECT_NEAR(c.LoopMatrix[2][11], -1.332875, 1e-6);
  EXPECT_EQ(c.SolutionStatus[1], kSolved);
  EXPECT_EQ(c.SolutionStatus[2], kSolved);
}

TEST(SolveComplexSystem, AnEmptyLoopLeavesTheOthersSolved) {
  CircuitState c(acVariant());
  addLoop(c, 40, 40, 200, 200);
  addLoop(c, 400, 40, 560, 200);
  addElement(c, 400, 120, kSourceUp, 10, 0);
  addElement(c, 480, 40, kResistorH, 5);
  solve(c);
  EXPECT_EQ(c.SolutionStatus[1], kIndeterminate);
  EXPECT_EQ(c.SolutionStatus[2], kSolved);
  EXPECT_DOUBLE_EQ(c.LoopMatrix[2][3], 2);
  for (int col : {1, 2, 3, 9, 10, 11}) EXPECT_EQ(c.LoopMatrix[1][col], 0);
}

TEST(SolveComplexSystem, AColumnWithoutPivotIsSkippedNotTheRest) {
  // Loops 1 and 2 share their only impedance, 5 ohm, so column 2 has no
  // pivot once column 1 is cleared; loop 3 stands apart and must still be
  // solved, as the DC solver's complete pivoting solves it.
  auto build = [](CircuitState& c, bool ac) {
    addLoop(c, 40, 40, 200, 200);
    addLoop(c, 200, 40, 360, 200);
    addLoop(c, 440, 40, 600, 200);
    addElement(c, 200, 120, kResistorV, 5);
    addElement(c, 40, 120, kSourceUp, 10, 0);
    addElement(c, 360, 120, kSourceDown, 4, 0);
    addElement(c, 440, 120, kSourceUp, 6, 0);
    addElement(c, 520, 40, kResistorH, 2);
    if (ac) addElement(c, 600, 120, kInductorV, 0, 2);
  };
  CircuitState c(acVariant());
  build(c, true);
  solve(c);
  EXPECT_EQ(c.LoopMatrix[1][1], 1);
  EXPECT_EQ(c.LoopMatrix[1][2], -1);
  EXPECT_DOUBLE_EQ(c.LoopMatrix[1][4], 2);
  for (int col : {1, 2, 3, 9, 10, 11}) EXPECT_EQ(c.LoopMatrix[2][col], 0) << col;
  EXPECT_DOUBLE_EQ(c.LoopMatrix[2][4], 14);
  EXPECT_EQ(c.SolutionStatus[1], kIndeterminate);
  EXPECT_EQ(c.SolutionStatus[2], kInfinite);
  EXPECT_EQ(c.SolutionStatus[3], kSolved);
  EXPECT_NEAR(c.LoopMatrix[3][4], 1.5, 1e-12);
  EXPECT_NEAR(c.LoopMatrix[3][12], -1.5, 1e-12);

  CircuitState dc;
  build(dc, false);
  BuildLoopEquations(dc);
  SolveLoopSystem(dc, 3);
  RateLoopSolutions(dc, 3);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(dc.SolutionStatus[k], c.SolutionStatus[k]) << k;
}

TEST(SolveComplexSystem, ZeroImpedancePathIsNotSolved) {
  // Two loops sharing only a small impedance, each with a generator on its
  // outer edge: the outer path has no impedance at all.
  const struct { float r, x; } shared[] = {{0.7f, 0.3f}, {0.1f, 0}};
  for (const auto& z : shared) {
    CircuitState c(acVariant());
    addLoop(c, 40, 40, 200, 200);
    addLoop(c, 200, 40, 360, 200);
    addElement(c, 200, 80, kResistorV, z.r);
    if (z.x != 0) addElement(c, 200, 160, kInductorV, 0, z.x);
    addElement(c, 40, 120, kSourceUp, 10, 30);
    addElement(c, 360, 120, kSourceDown, 5, -60);
    solve(c);
    EXPECT_NE(c.SolutionStatus[1], kSolved) << z.r;
    EXPECT_EQ(c.SolutionStatus[2], kInfinite) << z.r;
  }
  CircuitState lc(acVariant());
  addLoop(lc, 40, 40, 200, 200);
  addElement(lc, 40, 120, kSourceUp, 10, 0);
  addElement(lc, 120, 40, kInductorH, 0, 5);
  addElement(lc, 200, 120, kCapacitorV, 0, -5);
  solve(lc);
  EXPECT_EQ(lc.SolutionStatus[1], kInfinite);
}

TEST(FormatComplex, RectangularTexts) {
  const struct { double re, im; const char* sign; const char* text; } cases[] = {
      {3, 4, "+", "( 3 + 4 j )"},  {-3, 4, "-", "( 3 - 4 j )"}, {-3, -4, "-", "( 3 + 4 j )"},
      {3, -4, "+", "( 3 - 4 j )"}, {0, -2, "-", "2 j"},         {5, 0, "+", "5"},
      {5e-9, 0, "+", "0"},         {2, 5e-9, "+", "2"},         {-0.5, 0, "-", "0.5"},
  };
  for (const auto& k : cases) {
    double re = k.re, im = k.im;
    const ComplexText t = FormatComplex(1, re, im, 3);
    EXPECT_EQ(t.sign, k.sign) << k.re << "," << k.im;
    EXPECT_EQ(t.text, k.text) << k.re << "," << k.im;
    EXPECT_TRUE(t.magnitude.isEmpty());
  }
  double re = 5e-9, im = 0;
  FormatComplex(1, re, im, 3);
  EXPECT_EQ(re, 0);
}

TEST(FormatComplex, PolarTexts) {
  double re = 0, im = 1;
  EXPECT_EQ(FormatComplex(2, re, im, 3).text, QString::fromUtf8("1<90°"));
  re = -1, im = 0;
  ComplexText t = FormatComplex(2, re, im, 3);
  EXPECT_EQ(t.angle, "180");
  EXPECT_EQ(t.sign, "+");
  re = 0, im = -1;
  EXPECT_EQ(FormatComplex(2, re, im, 3).angle, "-90");
  re = 1.2, im = -1.6;
  t = FormatComplex(3, re, im, 3);
  EXPECT_EQ(t.text, QString::fromUtf8("2∠-53.1°"));
  EXPECT_EQ(t.magnitude, "2");
}

TEST(RectToPolar, AxesAndQuadrants) {
  double m = 0, a = 0;
  RectToPolar(2, 1, 2e6, m, a);
  EXPECT_EQ(a, 90);
  RectToPolar(2, 1, 999999, m, a);
  EXPECT_LT(a, 90);
  EXPECT_GT(a, 89.99);
  RectToPolar(2, -1, -1, m, a);
  EXPECT_NEAR(a, -135, 1e-12);
  EXPECT_NEAR(m, std::sqrt(2.0), 1e-15);
  RectToPolar(1, 0, -3, m, a);
  EXPECT_DOUBLE_EQ(a, -Pi() / 2);
  RectToPolar(2, 0, 0, m, a);
  EXPECT_EQ(m, 0);
  EXPECT_EQ(a, 0);
}

TEST(AcMoveTool, InductorsAndCapacitorsTurnToTheirNewEdge) {
  CircuitState c(acVariant());
  addLoop(c, 40, 40, 200, 200);
  const int l = addElement(c, 40, 120, kInductorV, 0, 3);
  const int cap = addElement(c, 120, 40, kCapacitorH, 0, -2);
  EXPECT_TRUE(c.DropElement(l, 120, 200).equations);
  EXPECT_EQ(c.Elements[l].kind, kInductorH);
  EXPECT_TRUE(c.DropElement(cap, 200, 120).equations);
  EXPECT_EQ(c.Elements[cap].kind, kCapacitorV);
  EXPECT_EQ(c.Elements[cap].value2, -2);
}

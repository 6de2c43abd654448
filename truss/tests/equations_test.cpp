#include <gtest/gtest.h>

#include <QLocale>

#include "truss/core/joint_equations.h"
#include "truss/core/report_grids.h"
#include "truss_fixtures.h"

namespace truss {
namespace {

using testing::solved;
using testing::squareTruss;
using testing::triangleTruss;

QStringList names(const TrussEquations& eq) {
  QStringList out;
  for (int k = 1; k <= eq.NU(); ++k) out << eq.UnknownName[static_cast<size_t>(k)];
  return out;
}

QStringList solutionTexts(const SolutionReport& rep) {
  QStringList out;
  for (int r = 1; r < rep.grid.rows; ++r) out << rep.grid.cell(r, 0) + QLatin1Char('=') + rep.grid.cell(r, 1);
  return out;
}

TEST(TrussEquations, TriangleBuildsAndSolves) {
  TrussModel m = triangleTruss();
  TrussEquations eq = solved(m);
  EXPECT_EQ(names(eq), QStringList({"A", "B", "C", "D", "E", "F"}));
  ASSERT_EQ(eq.AsBuilt.rows(), 6);
  ASSERT_EQ(eq.AsBuilt.cols(), 7);
  // joint 1 x: A - D - 0.8 E = 0; joint 3 y: 0.6 E + 0.6 F = 1000
  const float row1[7] = {1, 0, 0, -1, -0.8f, 0, 0};
  for (int c = 1; c <= 7; ++c) EXPECT_FLOAT_EQ(eq.AsBuilt(1, c), row1[c - 1]) << c;
  EXPECT_FLOAT_EQ(eq.AsBuilt(6, 5), 0.6f);
  EXPECT_FLOAT_EQ(eq.AsBuilt(6, 6), 0.6f);
  EXPECT_FLOAT_EQ(eq.AsBuilt(6, 7), 1000);
  // Member E (2,2)-(6,5) seen from each end: the unit vector towards that end.
  EXPECT_FLOAT_EQ(Cosine(m, 2, 1), -0.8f);
  EXPECT_FLOAT_EQ(Sine(m, 2, 1), -0.6f);
  EXPECT_FLOAT_EQ(Cosine(m, 2, 2), 0.8f);
  EXPECT_FLOAT_EQ(Sine(m, 2, 2), 0.6f);
  for (int r = 1; r <= 6; ++r)
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(eq.A(r, c), r == c ? 1.0 : 0.0) << r << "," << c;
  const SolutionReport rep = LoadGridWithSolutions(m, eq);
  EXPECT_EQ(rep.ReturnCode, 0);
  EXPECT_EQ(solutionTexts(rep), QStringList({"A=0", "B=500", "C=500", QString::fromUtf8("D=\u2013666.7"), "E=833.3",
                                              "F=833.3"}));
}

TEST(TrussEquations, JointEquationTexts) {
  TrussModel m = triangleTruss();
  solved(m);
  struct Case {
    QString joint, x, y;
  };
  const Case cases[] = {
      {"1", "A = D + E cos(36.9)", "B = E sin(36.9)"},
      {"2", "D + F cos(36.9) = 0", "C = F sin(36.9)"},
      {"3", "E cos(36.9) = F cos(36.9)", "E sin(36.9) + F sin(36.9) = 1000."},
  };
  for (const Case& c : cases) {
    int j = 0;
    for (int k = 1; k <= m.nJoints(); ++k)
      if (m.caption(m.joint(k).Label) == c.joint) j = k;
    ASSERT_GT(j, 0);
    const JointEquationTexts t = ReportOnJoint(m, j);
    EXPECT_EQ(t.x, c.x);
    EXPECT_EQ(t.y, c.y);
    EXPECT_EQ(JointReportCaption(m, j), "Equations for joint " + c.joint);
  }
}

TEST(TrussEquations, MemberNamedZeroKeepsItsTerm) {
  TrussModel m;
  const int a = m.addMember(0, 0, 4, 0);
  const int b = m.addMember(0, 1, 4, 0);
  m.label(m.member(a).Label1).caption = "0";
  m.label(m.member(b).Label1).caption = "B";
  m.CheckJoints();
  const JointEquationTexts t = ReportOnJoint(m, 2);  // the joint at (4,0)
  EXPECT_EQ(t.x, "0 + B cos(14.0) = 0");
  EXPECT_EQ(t.y, "0 = B sin(14.0)");
}

TEST(TrussEquations, JointWithOnlyAZeroForceReadsZeroEqualsZero) {
  TrussModel m;
  m.addForce(3, 3, 0, 0);
  m.CheckJoints();
  const JointEquationTexts t = ReportOnJoint(m, 1);
  EXPECT_EQ(t.x, "0 = 0");
  EXPECT_EQ(t.y, "0 = 0");
}

TEST(TrussEquations, ForceTextKeepsThePointAndDropsALeadingZero) {
  TrussModel m;
  m.addForce(1, 1, 0.5f, -2.25f);
  m.CheckJoints();
  const JointEquationTexts t = ReportOnJoint(m, 1);
  EXPECT_EQ(t.x, ".5 = 0");
  EXPECT_EQ(t.y, "0 = 2.3");
}

TEST(TrussEquations, TrigTermText) {
  struct Case {
    float dx, dy;
    int row;
    QString text;
    int sign;
  };
  const Case cases[] = {
      {-4, -3, 1, "AB cos(36.9)", 2}, {-4, -3, 2, "AB sin(36.9)", 2}, {4, 3, 1, "AB cos(36.9)", 1},
      {5, 0, 1, "AB", 1},             {-5, 0, 1, "AB", 2},            {5, 0, 2, "0", 1},
      {0, 2, 1, "0", 1},              {0, 2, 2, "AB", 1},             {0, -2, 7, "AB", 2},
  };
  for (const Case& c : cases) {
    QString text = "AB";
    int sign = 0;
    TrigTermText(c.dx, c.dy, c.row, text, sign);
    EXPECT_EQ(text, c.text) << c.dx << "," << c.dy << " row " << c.row;
    EXPECT_EQ(sign, c.sign) << c.dx << "," << c.dy << " row " << c.row;
  }
}

TEST(TrussEquations, SquareFrameRedundantAndInconsistent) {
  TrussModel vertical = squareTruss(0, -1000);
  TrussEquations eq = solved(vertical);
  ASSERT_EQ(eq.nRows(), 8);
  ASSERT_EQ(eq.NU(), 7);
  SolutionReport rep = LoadGridWithSolutions(vertical, eq);
  EXPECT_EQ(rep.ReturnCode, 1);
  EXPECT_EQ(rep.outcome, SolutionOutcome::Redundant);
  EXPECT_EQ(solutionTexts(rep), QStringList({"A=0", "B=1000", "C=0", "D=0", "E=0", "F=0", "G=1000"}));

  TrussModel horizontal = squareTruss(1000, 0);
  eq = solved(horizontal);
  rep = LoadGridWithSolutions(horizontal, eq);
  EXPECT_EQ(rep.ReturnCode, 2);
  EXPECT_EQ(rep.outcome, SolutionOutcome::Inconsistent);
  EXPECT_EQ(rep.text, kInconsistentText);
}

TEST(TrussEquations, BracedSquareStaysPermutedAndUndetermined) {
  TrussModel m = squareTruss(1000, 0, 2);
  TrussEquations eq = solved(m);
  ASSERT_EQ(eq.NU(), 9);
  QStringList perm;
  for (int k = 1; k <= 9; ++k) perm << eq.UnknownName[static_cast<size_t>(eq.Perm[static_cast<size_t>(k)])];
  EXPECT_EQ(perm, QStringList({"A", "B", "D", "C", "F", "E", "G", "H", "I"}));
  const ReportGrid rref = LoadGridWithRREF(m, eq);
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(rref.cell(0, k), perm[k - 1]);
  const SolutionReport rep = LoadGridWithSolutions(m, eq);
  EXPECT_EQ(solutionTexts(rep),
            QStringList({QString::fromUtf8("A=\u20131000"), QString::fromUtf8("B=\u20131000"), "C=1000", "D=undetermined",
                         "E=undetermined", "F=undetermined", "G=undetermined", "H=undetermined", "I=undetermined"}));
}

TEST(TrussEquations, OneDiagonalSolves) {
  TrussModel m = squareTruss(1000, 0, 1);
  TrussEquations eq = solved(m);
  const SolutionReport rep = LoadGridWithSolutions(m, eq);
  EXPECT_EQ(rep.ReturnCode, 0);
  EXPECT_EQ(solutionTexts(rep),
            QStringList({QString::fromUtf8("A=\u20131000"), QString::fromUtf8("B=\u20131000"), "C=1000", "D=0", "E=1000",
                         "F=1000", "G=0", QString::fromUtf8("H=\u20131414")}));
}

TEST(TrussEquations, UnknownsSortByCharacterCodesAndStably) {
  TrussModel m;
  m.addSupport(5, 0, 0);
  m.addSupport(5, 1, 0);
  m.addSupport(5, 2, 0);
  m.label(m.support(1).Label1).caption = "B";
  m.label(m.support(2).Label1).caption = "a";
  m.label(m.support(3).Label1).caption = "A1";
  const int m1 = m.addMember(0, 0, 1, 0);
  const int m2 = m.addMember(1, 0, 2, 0);
  m.label(m.member(m1).Label1).caption = "x";
  m.label(m.member(m2).Label1).caption = "x";
  TrussEquations eq;
  CountUnknowns(m, eq);
  EXPECT_EQ(names(eq), QStringList({"A1", "B", "a", "x", "x"}));
  EXPECT_EQ(eq.UnknownLabel[4], m.member(m1).Label1);  // equal names keep slot order
  EXPECT_EQ(eq.nReactions, 3);
  EXPECT_EQ(eq.nMemberForces, 2);
  EXPECT_EQ(Column(eq, m.member(m2).Label1), 5);
  EXPECT_EQ(Column(eq, 999), 0);
}

TEST(TrussEquations, ReductionPivotTiesAndCleanUp) {
  // Three entries of 2 tie for the first pivot: (1,2) comes first in row
  // order and, within row 1, before (1,3). More unknowns than rows keep the
  // permuted column order.
  TrussEquations eq;
  eq.nReactions = 3;
  eq.A = Matrix<double>(2, 4);
  eq.A(1, 1) = 1;  eq.A(1, 2) = 2;  eq.A(1, 3) = 2;  eq.A(1, 4) = 1;
  eq.A(2, 1) = 2;  eq.A(2, 2) = 1;  eq.A(2, 3) = 0;  eq.A(2, 4) = 1;
  ReduceTrussMatrix(eq, 2, 3);
  EXPECT_EQ(eq.Perm, (std::vector<int>{0, 2, 1, 3}));
  EXPECT_EQ(eq.A(1, 1), 1);
  EXPECT_EQ(eq.A(1, 2), 0);
  EXPECT_EQ(eq.A(2, 2), 1);
  EXPECT_DOUBLE_EQ(eq.A(2, 4), 1.0 / 3);

  // Entries below 1e-10 are cleaned to exact zeros; the block below the
  // threshold ends the elimination.
  TrussEquations tiny;
  tiny.nReactions = 2;
  tiny.A = Matrix<double>(2, 3);
  tiny.A(1, 1) = 1;
  tiny.A(1, 3) = 3e-11;
  tiny.A(2, 2) = 5e-11;
  tiny.A(2, 3) = 2;
  ReduceTrussMatrix(tiny, 2, 2);
  EXPECT_EQ(tiny.A(1, 3), 0.0);
  EXPECT_EQ(tiny.A(2, 2), 0.0);
  EXPECT_EQ(tiny.A(2, 3), 2.0);
}

TEST(TrussEquations, NoUnknownsBuildsNothing) {
  TrussModel m;
  m.addForce(1, 1, 0, -10);
  m.CheckJoints();
  TrussEquations eq = solved(m);
  EXPECT_EQ(eq.NU(), 0);
  EXPECT_EQ(eq.A.rows(), 0);
  EXPECT_EQ(LoadGridWithSolutions(m, eq).outcome, SolutionOutcome::NoUnknowns);
  EXPECT_EQ(LoadGridWithEquations(m, eq).rows, 0);
  EXPECT_TRUE(ReportCounting(m, eq).text.isEmpty());
}

TEST(TrussEquations, SigFigText) {
  struct Case {
    double value;
    int figures;
    const char* text;
  };
  const Case cases[] = {
      {0, 4, "0"},           {1234.5678, 4, "1235"},     {100000, 4, "1.000E+5"}, {0.00001, 4, "1.000E-5"},
      {9.9e-9, 4, "0"},      {0.00001235, 4, "0.00001235"}, {-2.5, 4, "-2.5"},     {12.35, 4, "12.35"},
      {100, 4, "100"},       {99999.5, 4, "100000"},     {-4.5e-6, 4, "-4.500E-6"}, {1234567, 4, "1.235E+6"},
      {2.0 / 3, 3, "0.667"}, {2.0 / 3, 7, "0.6666667"},  {1e-8, 4, "1.000E-8"},
  };
  for (const Case& c : cases) EXPECT_EQ(SigFigText(c.value, c.figures), QString::fromLatin1(c.text)) << c.value;
}

TEST(TrussEquations, NumberTextsInACommaLocale) {
  const QLocale old;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(SigFigText(12.345678, 4), "12,35");
  EXPECT_EQ(SigFigText(0.00001235, 4), "0,00001235");
  EXPECT_EQ(SigFigText(150000, 4), "1,500E+5");
  TrussModel m;
  m.addForce(1, 1, 0.5f, 1000);
  m.CheckJoints();
  const JointEquationTexts t = ReportOnJoint(m, 1);
  QLocale::setDefault(old);
  EXPECT_EQ(t.x, ",5 = 0");
  EXPECT_EQ(t.y, "1000, = 0");
}

}  // namespace
}  // namespace truss

#include <gtest/gtest.h>

#include "truss/core/report_grids.h"
#include "truss_fixtures.h"

namespace truss {
namespace {

using testing::solved;
using testing::squareTruss;
using testing::triangleTruss;

TEST(TrussReport, CountingTextOfTheTriangle) {
  TrussModel m = triangleTruss();
  TrussEquations eq = solved(m);
  const CountingTexts t = ReportCounting(m, eq);
  EXPECT_EQ(t.caption, "Report - Counting the number of unknown forces and the number of determining equations");
  EXPECT_EQ(t.ForcesText,
            "This truss contains 6 unknown forces:\n\n"
            "- the 3 member force(s), labelled D, E, F, \n"
            "(A positive value for a member force means that the member is under compression so the member force "
            "is directed INTO the pins at its ends.)\n\n"
            "- the 3 reaction force(s), labelled A, B, C, \n"
            "(Reaction forces are due to clamp or roller supports.  Positive values mean that they act into a pin in "
            "the direction shown.)\n\n");
  EXPECT_TRUE(t.EquationsText.endsWith(
      "This truss contains 3 joints, labelled 1, 2, 3.  Thus there are 6 equations.\n\n"));
  EXPECT_TRUE(t.EquationsText.startsWith(
      "The values of these unknown forces can be found by solving a system of equations.\n"
      "Assuming the truss is in equilibrium, each joint of the truss contributes 2 equations to the system.\n"));
  EXPECT_TRUE(t.CountText.startsWith("There are the same number of equations as unknowns.\n\nThis means"));
  EXPECT_EQ(t.text, "The forces:  " + t.ForcesText + "The equations:  " + t.EquationsText + "The count:  " + t.CountText);
}

TEST(TrussReport, CountingCases) {
  TrussModel over = squareTruss(0, -1000);
  EXPECT_TRUE(ReportCounting(over, solved(over)).CountText.startsWith("There are more equations than unknowns"));
  TrussModel under = squareTruss(1000, 0, 2);
  EXPECT_TRUE(ReportCounting(under, solved(under)).CountText.startsWith("There are less equations than unknowns"));

  // One unknown, one joint, no members: singular, no member paragraph.
  TrussModel one;
  one.addSupport(5, 1, 1);
  one.CheckJoints();
  AutoName(one);
  const CountingTexts t = ReportCounting(one, solved(one));
  EXPECT_TRUE(t.ForcesText.startsWith("This truss contains 1 unknown force:\n\n- the 1 reaction force(s), labelled A, \n"));
  EXPECT_FALSE(t.ForcesText.contains("member force(s)"));
  EXPECT_TRUE(t.EquationsText.endsWith("This truss contains 1 joint, labelled 1.  Thus there are 2 equations.\n\n"));

  // Members and no supports: no reaction paragraph.
  TrussModel free;
  free.addMember(0, 0, 1, 0);
  free.CheckJoints();
  AutoName(free);
  EXPECT_FALSE(ReportCounting(free, solved(free)).ForcesText.contains("reaction force(s)"));
}

TEST(TrussReport, EquationGridShape) {
  TrussModel m = triangleTruss();
  TrussEquations eq = solved(m);
  const ReportGrid g = LoadGridWithEquations(m, eq);
  EXPECT_EQ(g.cols, 8);
  EXPECT_EQ(g.rows, 7);
  EXPECT_EQ(g.caption, "Report - The system of equations for the unknown forces");
  EXPECT_EQ(g.heading, "The augmented matrix for the system of equations:");
  EXPECT_EQ(g.cell(0, 0), "Equation");
  EXPECT_EQ(g.cell(0, 1), "A");
  EXPECT_EQ(g.cell(0, 7), "RHS");
  const char* rows[] = {"1 - x", "1 - y", "2 - x", "2 - y", "3 - x", "3 - y"};
  for (int r = 1; r <= 6; ++r) EXPECT_EQ(g.cell(r, 0), rows[r - 1]);
  EXPECT_EQ(g.cell(1, 4), QString::fromUtf8("\u20131"));  // -D
  EXPECT_EQ(g.cell(1, 5), QString::fromUtf8("\u20130.8"));
  EXPECT_EQ(g.cell(6, 7), "1000");

  const ReportGrid r = LoadGridWithRREF(m, eq);
  EXPECT_EQ(r.caption, "Report - the system of equations in RREF form");
  EXPECT_EQ(r.heading, "The augmented matrix in RREF form:");
  EXPECT_EQ(r.cell(1, 0), "");
  EXPECT_EQ(r.cell(4, 7), QString::fromUtf8("\u2013666.7"));
}

TEST(TrussReport, RowHeadingsFollowTheRowsAfterTheJointsAreRebuilt) {
  TrussModel m = triangleTruss();
  const char* names[] = {"3", "2", "1"};  // discovery order differs from name order
  for (int j = 1; j <= 3; ++j) m.label(m.joint(j).Label).caption = names[j - 1];
  TrussEquations eq = solved(m);  // rows in name order: the apex (6,5) first
  m.CheckJoints();                // a redraw in the report step: discovery order again
  ASSERT_EQ(m.caption(m.joint(1).Label), "3");
  const ReportGrid g = LoadGridWithEquations(m, eq);
  EXPECT_EQ(g.cell(1, 0), "1 - x");
  EXPECT_EQ(g.cell(1, 5), "0.8");  // E seen from the apex
  EXPECT_EQ(g.cell(2, 7), "1000");
  EXPECT_EQ(g.cell(5, 0), "3 - x");
  EXPECT_EQ(g.cell(5, 1), "1");    // the clamp's first reaction at (2,2)
}

TEST(TrussReport, CellTextUsesAnEnDash) {
  EXPECT_EQ(CellText(-2.5, 4), QString::fromUtf8("\u20132.5"));
  EXPECT_EQ(CellText(-1.5e-7, 4), QString::fromUtf8("\u20131.500E-7"));
  EXPECT_EQ(CellText(2.5, 4), "2.5");
}

// Reduced rows given directly: which of them fill a value.
TEST(TrussReport, ClassificationOfReducedRows) {
  TrussModel m;
  m.addSupport(1, 0, 0);  // clamp: two unknowns, one joint, two rows
  m.CheckJoints();
  AutoName(m);
  TrussEquations eq;
  CountUnknowns(m, eq);
  eq.Perm = {0, 1, 2};
  auto rows = [&](std::vector<std::vector<double>> v) {
    eq.A = Matrix<double>(2, 3);
    for (int r = 1; r <= 2; ++r)
      for (int c = 1; c <= 3; ++c) eq.A(r, c) = v[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)];
    return LoadGridWithSolutions(m, eq);
  };
  SolutionReport rep = rows({{1, 0, 5}, {0, 1, -2}});
  EXPECT_EQ(rep.ReturnCode, 0);
  EXPECT_EQ(rep.grid.cell(1, 1), "5");
  EXPECT_EQ(rep.grid.cell(2, 1), QString::fromUtf8("\u20132"));

  rep = rows({{1, 2, 5}, {0, 0, 0}});  // two coefficients: both undetermined; a redundant row
  EXPECT_EQ(rep.ReturnCode, 1);
  EXPECT_EQ(rep.grid.cell(1, 1), "undetermined");
  EXPECT_EQ(rep.grid.cell(2, 1), "undetermined");

  rep = rows({{0.9999999, 0, 5}, {0, 1, 3}});  // not exactly one
  EXPECT_EQ(rep.grid.cell(1, 1), "undetermined");
  EXPECT_EQ(rep.grid.cell(2, 1), "3");

  rep = rows({{0, 0, 0}, {0, 0, 4}});  // inconsistent after a redundant row
  EXPECT_EQ(rep.ReturnCode, 2);
  EXPECT_EQ(rep.text, kInconsistentText);

  // A permuted column fills the row of its unknown.
  eq.Perm = {0, 2, 1};
  rep = rows({{1, 0, 7}, {0, 0, 0}});
  EXPECT_EQ(rep.grid.cell(2, 1), "7");
  EXPECT_EQ(rep.grid.cell(1, 1), "undetermined");
}

TEST(TrussReport, GridSizes) {
  EXPECT_DOUBLE_EQ(LineHeight(10), 18);
  EXPECT_DOUBLE_EQ(LineHeight(16), 27);
  ReportGrid g;
  g.rows = 2;
  g.cols = 2;
  g.cells = {"A", "wide text", "", "x"};
  const auto widths = ColumnWidths(g, [](const QString& s) { return 7.0 * s.size(); });
  EXPECT_EQ(widths, (std::vector<int>{30, 73}));

  struct Case {
    double w, h;
    double gw, gh;
    bool hb, vb;
  };
  const Case cases[] = {
      {100, 100, 100, 100, false, false},  // fits
      {300, 100, 200, 114, true, false},   // too wide, room for a bar below
      {100, 300, 114, 200, false, true},   // too high, room for a bar beside
      {190, 300, 200, 200, true, true},    // too high, and the bar no longer fits in width
      {300, 190, 200, 200, true, true},
  };
  for (const Case& c : cases) {
    const GridSize s = LimitGridSize(c.w, c.h, 200, 200);
    EXPECT_EQ(s.width, c.gw) << c.w << "x" << c.h;
    EXPECT_EQ(s.height, c.gh) << c.w << "x" << c.h;
    EXPECT_EQ(s.horizontalBar, c.hb) << c.w << "x" << c.h;
    EXPECT_EQ(s.verticalBar, c.vb) << c.w << "x" << c.h;
  }
}

}  // namespace
}  // namespace truss

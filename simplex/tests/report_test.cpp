#include "fixture.h"

namespace simplex_test {
namespace {

const Problem kLpA{L({"x", "y", "s1", "s2", "rhs"}),
                   {L({"1", "1", "1", "0", "4"}), L({"1", "3", "0", "1", "6"})},
                   L({"3", "2", "0", "0", "0"}),
                   L({"s1", "s2"})};

class Report : public PointLocale {};

TEST_F(Report, TableText) {
  Session s;
  s.Type(kLpA, 1);
  EXPECT_EQ(TableauTableText(s.tutor.display),
            "    x   y   s1   s2   rhs\r\n"
            "    ---------------------\r\n"
            "    1   1    1    0     4\r\n"
            "    1   3    0    1     6\r\n"
            "    ---------------------\r\n"
            "    3   2    0    0     0\r\n");
  s.tutor.display.SetGridText(" -2.5 ", ConstraintsGrid, 0, 0);
  EXPECT_TRUE(TableauTableText(s.tutor.display).contains("    -2.5   1    1    0     4\r\n"));
}

TEST_F(Report, WholeReportWithHelpOn) {
  Session s;
  s.Type(kLpA, 1);
  s.tutor.state().CurrentFile = "/home/student/lp.spx";
  s.tutor.InputDone();
  s.Enter(0);
  s.Leave(0);
  s.tutor.RowDone();
  const QString expected =
      "The Tabrin\r\n\r\n"
      "File containing L.P. problem: /home/student/lp.spx\r\n\r\n"
      "The L.P. Problem:\r\n\r\n"
      "     The objective is to maximize: 3x + 2y = P\r\n\r\n"
      "     subject to these constraints:\r\n\r\n"
      "          x + y < 4\r\n"
      "          x + 3y < 6\r\n"
      "\r\nThe solution:\r\n\r\n"
      "     Introduce these variables:\r\n\r\n"
      "          s1, slack variable for constraint # 1\r\n"
      "          s2, slack variable for constraint # 2\r\n"
      "\r\n     Replace the constraints by the equations:\r\n\r\n"
      "          x + y + s1 = 4\r\n"
      "          x + 3y + s2 = 6\r\n"
      "\r\n     and the objective function by the equation:\r\n\r\n"
      "          3x + 2y = 0 + P\r\n\r\n"
      "     The initial Simplex tableau is:\r\n\r\n"
      "    x   y   s1   s2   rhs\r\n"
      "    ---------------------\r\n"
      "    1   1    1    0     4\r\n"
      "    1   3    0    1     6\r\n"
      "    ---------------------\r\n"
      "    3   2    0    0     0\r\n"
      "\r\n     The initial basic variables and their values are:\r\n\r\n"
      "          s1 = 4\r\n"
      "          s2 = 6\r\n"
      "\r\n     All other variables are zero.  The objective row reads:\r\n\r\n"
      "          3x + 2y = 0 + P     ==>     0 = 0 + P     ==>     P = 0\r\n\r\n\r\n"
      "    Iteration # 1.  "
      "Aim: To increase the objective function as rapidly as possible.\r\n"
      "     Do Gaussian elimination with pivot = column 1, row 1.\r\n"
      "     i.e. make the entering variable (column) = x and the leaving variable (row) = s1.   "
      "The resulting tableau is:\r\n\r\n"
      "    x    y   s1   s2   rhs\r\n"
      "    ----------------------\r\n"
      "    1    1    1    0     4\r\n"
      "    0    2   -1    1     2\r\n"
      "    ----------------------\r\n"
      "    0   -1   -3    0   -12\r\n"
      "\r\n     The basic variables and their values are:\r\n\r\n"
      "          x = 4\r\n"
      "          s2 = 2\r\n"
      "\r\n     All other variables are zero.  The objective row now reads:\r\n\r\n"
      "          -y - 3s1 = -12 + P     ==>     0 = -12 + P     ==>     P = 12\r\n\r\n\r\n"
      "     Finished!  The objective function is now optimized.\r\n\r\n";
  EXPECT_EQ(s.doc.PlainText(), expected);
  EXPECT_EQ(s.tutor.Report().IterationCount(), 1);
  // The table and what follows it are in the fixed-pitch font.
  bool sawTable = false;
  for (const auto& run : s.doc.Runs()) {
    if (run.text.startsWith("    x")) sawTable = true;
    if (sawTable) {
      EXPECT_EQ(run.font, "Courier New") << run.text.toStdString();
    }
  }
  EXPECT_TRUE(s.doc.Runs()[0].bold);
  EXPECT_EQ(s.doc.Runs()[0].fontSize, 12);
}

TEST_F(Report, HelpOffHoldsTitleTablesAndIterationLines) {
  Session s;
  s.Type(kLpA, 0);
  s.tutor.InputDone();
  s.Enter(1);
  s.Leave(0);
  s.tutor.RowDone();
  const QString text = s.doc.PlainText();
  EXPECT_TRUE(text.startsWith("The Tabrin\r\n\r\n     The initial Simplex tableau is:\r\n\r\n    x"));
  EXPECT_TRUE(text.contains("    Iteration # 1.  Do Gaussian elimination with pivot = column 2, row 1.\r\n"
                            "     The resulting tableau is:\r\n\r\n"));
  EXPECT_FALSE(text.contains("File containing"));
  EXPECT_FALSE(text.contains("Aim:"));
  EXPECT_FALSE(text.contains("Finished!"));
}

TEST_F(Report, MinimisationAndAnUnadvisedChoice) {
  Session s;
  s.Type({L({"x", "y", "a1", "rhs"}), {L({"1", "1", "1", "4"})}, L({"-2", "-3", "-1000", "0"}), L({"a1"})}, 2);
  s.tutor.InputDone();
  EXPECT_EQ(s.tutor.state().AdviceCode, 5);
  const QString text = s.doc.PlainText();
  EXPECT_TRUE(text.contains("     The objective is to minimize: 2x + 3y = C\r\n"));
  EXPECT_TRUE(text.contains("     Make the objective to maximize: -2x - 3y = -C\r\n"));
  EXPECT_TRUE(text.contains("          a1, artificial variable for constraint # 1\r\n"));
  s.Enter(0);  // x, not the advised a1
  s.Leave(0);
  s.tutor.RowDone();
  EXPECT_TRUE(s.doc.PlainText().contains("    Iteration # 1.  Do Gaussian elimination with pivot = column 1, row 1."));
}

}  // namespace
}  // namespace simplex_test

#include "fixture.h"

namespace simplex_test {
namespace {

class ExampleProblems : public PointLocale {};

const Problem kLpA{L({"x", "y", "s1", "s2", "rhs"}),
                   {L({"1", "1", "1", "0", "4"}), L({"1", "3", "0", "1", "6"})},
                   L({"3", "2", "0", "0", "0"}),
                   L({"s1", "s2"})};

TEST_F(ExampleProblems, MaximiseToTwelve) {
  Session s;
  s.Type(kLpA, 1);
  auto& t = s.tutor;
  EXPECT_TRUE(t.InputDone().messages.empty());
  EXPECT_EQ(t.Stage(), 21);
  EXPECT_EQ(t.state().AdviceCode, 6);
  EXPECT_EQ(t.state().AdvisedVariable, "x");
  EXPECT_EQ(t.grids().CurrentCol(ObjectiveGrid), 0);

  EXPECT_EQ(t.ShowStatusHelp(ConstraintsGrid, 0, 2).messages.size(), 0u);
  EXPECT_EQ(t.Ui().statusText, " x + y < 4     ==>     x + y + s1 = 4     ==>     s1 = 4 ");
  t.ShowStatusHelp(ObjectiveGrid, 0, 1);
  EXPECT_EQ(t.Ui().statusText,
            " maximize: 3x + 2y = P     ==>     3x + 2y = 0 + P     ==>     0 = 0 + P     ==>     P = 0 ");
  EXPECT_EQ(t.Ui().statusLabel, " objective function grid ");

  t.DoEnteringVariable();
  EXPECT_EQ(s.Column(RatioGrid), L({"4", "6"}));
  EXPECT_TRUE(t.Ui().columnOkEnabled);
  t.ColumnDone();
  EXPECT_EQ(t.Stage(), 30);
  EXPECT_EQ(t.grids().CurrentRow(RatioGrid), 0);
  t.ShowStatusHelp(RatioGrid, 1, 0);
  EXPECT_EQ(t.Ui().statusText, " To avoid any variable becoming negative choose s1 as the Leaving Variable. ");

  EXPECT_TRUE(s.Leave(0).messages.empty());
  EXPECT_EQ(t.Stage(), 40);
  EXPECT_EQ(s.Row(ConstraintsGrid, 0), L({"1", "1", "1", "0", "4"}));
  EXPECT_EQ(s.Row(ConstraintsGrid, 1), L({"0", "2", "-1", "1", "2"}));
  EXPECT_EQ(s.Row(ObjectiveGrid, 0), L({"0", "-1", "-3", "0", "-12"}));
  EXPECT_EQ(s.Column(BasicGrid), L({"x", "s2"}));
  EXPECT_EQ(s.Column(RatioGrid), L({"", ""}));
  EXPECT_TRUE(t.Ui().rowOkEnabled);

  t.RowDone();
  EXPECT_EQ(t.Stage(), 20);
  EXPECT_EQ(t.state().AdviceCode, 7);
  EXPECT_EQ(t.display.EquationText(2, 4), "0 = -12 + P     ==>     P = 12");
  t.ShowStatusHelp(NamesGrid, 0, 0);
  EXPECT_EQ(t.Ui().statusText, " The objective function cannot be increased.  The solution has been found. ");
}

TEST_F(ExampleProblems, InstructionsExampleToThirtyThree) {
  Session s;
  s.Type({L({"x1", "x2", "s1", "s2", "rhs"}),
          {L({"2", "3", "1", "0", "10"}), L({"3", "1", "0", "1", "20"})},
          L({"5", "10", "0", "0", "0"}),
          L({"s1", "s2"})},
         1);
  auto& t = s.tutor;
  t.InputDone();
  EXPECT_EQ(t.state().AdvisedVariable, "x2");
  EXPECT_EQ(t.grids().CurrentCol(ObjectiveGrid), 1);
  t.DoEnteringVariable();
  EXPECT_EQ(s.Column(RatioGrid), L({"3.33", "20"}));
  t.ColumnDone();
  EXPECT_EQ(t.grids().CurrentRow(RatioGrid), 0);
  s.Leave(0);
  EXPECT_EQ(s.Row(ConstraintsGrid, 0), L({"0.667", "1", "0.333", "0", "3.33"}));
  EXPECT_EQ(s.Row(ConstraintsGrid, 1), L({"2.33", "0", "-0.333", "1", "16.7"}));
  EXPECT_EQ(s.Row(ObjectiveGrid, 0), L({"-1.67", "0", "-3.33", "0", "-33.3"}));
  t.RowDone();
  EXPECT_EQ(t.state().AdviceCode, 7);
  EXPECT_TRUE(t.display.EquationText(2, 4).endsWith("P = 33.3"));
}

TEST_F(ExampleProblems, BigMMinimiseToNine) {
  Session s;
  auto& t = s.tutor;
  t.NewWithWizard();
  WizardAnswers a;
  a.objective = 2;
  a.variables = 2;
  a.constraintKinds = {3, 3};
  EXPECT_TRUE(t.WizardAccepted(a).showInstructions);
  EXPECT_EQ(t.state().NRows, 3);
  EXPECT_EQ(t.state().NCols, 7);
  EXPECT_EQ(t.state().HelpMode, 2);
  EXPECT_EQ(s.Row(NamesGrid, 0), L({"a1", "a2", "s1", "s2", "", "", "rhs"}));
  EXPECT_EQ(s.Row(ConstraintsGrid, 0), L({"1", "0", "-1", "0", "", "", ""}));
  EXPECT_EQ(s.Row(ConstraintsGrid, 1), L({"0", "1", "0", "-1", "", "", ""}));
  EXPECT_EQ(s.Row(ObjectiveGrid, 0), L({"-1000", "-1000", "0", "0", "", "", ""}));
  EXPECT_EQ(s.Column(BasicGrid), L({"a1", "a2"}));

  for (auto [col, name] : {std::pair{4, "x"}, std::pair{5, "y"}}) t.display.SetGridText(name, NamesGrid, 0, col);
  const char* typed[3][3] = {{"1", "1", "4"}, {"1", "3", "6"}, {"-2", "-3", "0"}};
  for (int i = 0; i < 2; ++i)
    for (int k = 0; k < 3; ++k) t.display.SetGridText(typed[i][k], ConstraintsGrid, i, k == 2 ? 6 : 4 + k);
  for (int k = 0; k < 3; ++k) t.display.SetGridText(typed[2][k], ObjectiveGrid, 0, k == 2 ? 6 : 4 + k);
  t.display.AnalyseVariableNames();
  EXPECT_EQ(t.display.EquationText(0, 3), "x + y > 4");
  EXPECT_EQ(t.display.EquationText(1, 3), "x + 3y > 6");
  EXPECT_EQ(t.display.EquationText(2, 3), "minimize: 2x + 3y = C     ==>     maximize: -2x - 3y = -C");
  EXPECT_EQ(t.display.EquationText(0, 2), "a1 - s1 + x + y = 4");

  EXPECT_TRUE(t.InputDone().messages.empty());
  EXPECT_EQ(t.state().AdviceCode, 5);
  EXPECT_EQ(t.state().AdvisedVariable, "a1");

  struct Step {
    int advice;
    const char* variable;
    int col;
    QStringList ratios;
    int row;
    QStringList objective;
  };
  const Step steps[] = {
      {5, "a1", 0, L({"4", "infinity"}), 0, L({"0", "-1000", "-1000", "0", "998", "997", "4000"})},
      {5, "a2", 1, L({"infinity", "6"}), 1, L({"0", "0", "-1000", "-1000", "2000", "4000", "10000"})},
      {6, "y", 5, L({"4", "2"}), 1, {}},
      // -998.5 exactly: a tie, which the display rounds away from zero.
      {6, "x", 4, L({"3", "6"}), 0, L({"-999", "-1000", "-1.5", "-0.5", "0", "0", "9"})},
  };
  for (const auto& st : steps) {
    SCOPED_TRACE(st.variable);
    EXPECT_EQ(t.state().AdviceCode, st.advice);
    EXPECT_EQ(t.state().AdvisedVariable, st.variable);
    EXPECT_EQ(t.grids().CurrentCol(ObjectiveGrid), st.col);
    t.DoEnteringVariable();
    EXPECT_EQ(s.Column(RatioGrid), st.ratios);
    t.ColumnDone();
    EXPECT_EQ(t.grids().CurrentRow(RatioGrid), st.row);
    EXPECT_TRUE(s.Leave(st.row).messages.empty());
    if (!st.objective.isEmpty()) {
      EXPECT_EQ(s.Row(ObjectiveGrid, 0), st.objective);
    }
    t.RowDone();
  }
  EXPECT_EQ(s.Row(ConstraintsGrid, 0), L({"1.5", "-0.5", "-1.5", "0.5", "1", "0", "3"}));
  EXPECT_EQ(s.Row(ConstraintsGrid, 1), L({"-0.5", "0.5", "0.5", "-0.5", "0", "1", "1"}));
  EXPECT_EQ(t.state().AdviceCode, 7);
  EXPECT_TRUE(t.display.EquationText(2, 4).endsWith("C = 9"));
}

}  // namespace
}  // namespace simplex_test

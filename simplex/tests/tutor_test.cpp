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

  // Pivots go on past the optimum; each return to it closes the report again.
  s.Enter(1);
  s.Leave(1);
  t.RowDone();
  EXPECT_EQ(t.state().AdviceCode, 6);
  EXPECT_EQ(t.state().AdvisedVariable, "s2");
  s.Enter(3);
  EXPECT_EQ(s.Column(RatioGrid), L({"-6", "2"}));
  EXPECT_EQ(t.grids().CurrentRow(RatioGrid), 1);
  s.Leave(1);
  t.RowDone();
  EXPECT_EQ(t.state().AdviceCode, 7);
  EXPECT_EQ(t.Report().IterationCount(), 3);
  EXPECT_EQ(s.doc.PlainText().count("Finished!  The objective function is now optimized."), 2);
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
  auto help = [&](int grid, int row) {
    t.ShowStatusHelp(grid, row, 0);
    return t.Ui().statusText;
  };
  EXPECT_EQ(help(NamesGrid, 0), " To increase the objective function most rapidly choose x2 as the Entering Variable. ");
  EXPECT_EQ(help(ConstraintsGrid, 1), " 3x1 + x2 < 20     ==>     3x1 + x2 + s2 = 20     ==>     s2 = 20 ");
  t.DoEnteringVariable();
  EXPECT_EQ(s.Column(RatioGrid), L({"3.33", "20"}));
  t.ColumnDone();
  EXPECT_EQ(t.grids().CurrentRow(RatioGrid), 0);
  EXPECT_EQ(help(RatioGrid, 1), " To avoid any variable becoming negative choose s1 as the Leaving Variable. ");
  s.Leave(0);
  EXPECT_EQ(s.Row(ConstraintsGrid, 0), L({"0.667", "1", "0.333", "0", "3.33"}));
  EXPECT_EQ(s.Row(ConstraintsGrid, 1), L({"2.33", "0", "-0.333", "1", "16.7"}));
  EXPECT_EQ(s.Row(ObjectiveGrid, 0), L({"-1.67", "0", "-3.33", "0", "-33.3"}));
  EXPECT_EQ(s.Column(BasicGrid), L({"x2", "s2"}));
  EXPECT_EQ(help(ConstraintsGrid, 0), " 0.667x1 + x2 + 0.333s1 = 3.33     ==>     x2 = 3.33 ");
  EXPECT_EQ(help(RatioGrid, 0), "  ");
  t.RowDone();
  EXPECT_EQ(t.state().AdviceCode, 7);
  EXPECT_EQ(help(ObjectiveGrid, 0), " -1.67x1 - 3.33s1 = -33.3 + P     ==>     0 = -33.3 + P     ==>     P = 33.3 ");
  EXPECT_EQ(help(NamesGrid, 0), " The objective function cannot be increased.  The solution has been found. ");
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
  const std::tuple<int, int, int, const char*> entryHelp[] = {
      {NamesGrid, 0, 0, " a1 is the artificial variable required for constraint # 1, a > type constraint. "},
      {NamesGrid, 0, 3, " s2 is the surplus variable required for constraint # 2, a > type constraint. "},
      {NamesGrid, 0, 5, " y is a variable appearing in the constraints. "},
      {ConstraintsGrid, 1, 3, " OK. "},
      {ObjectiveGrid, 0, 1, " OK. "},
      {BasicGrid, 1, 0,
       " a2 is the artificial variable introduced for constraint # 2 and initially it is basic (non-zero). "},
  };
  for (auto [grid, row, col, text] : entryHelp) {
    t.ShowStatusHelp(grid, row, col);
    EXPECT_EQ(t.Ui().statusText, text);
  }

  EXPECT_TRUE(t.InputDone().messages.empty());
  EXPECT_EQ(t.state().AdviceCode, 5);
  EXPECT_EQ(t.state().AdvisedVariable, "a1");

  struct Step {
    int advice;
    const char* variable;
    int col;
    const char* entering;  // the names grid's status help
    QStringList ratios;
    int row;
    const char* leaving;  // the ratio grid's status help
    QStringList objective;
  };
  const Step steps[] = {
      {5, "a1", 0,
       " You must eliminate a1 from the objective function.  To do this choose a1 as the Entering Variable. ",
       L({"4", "infinity"}), 0, " Now choose a1 as the Leaving Variable. ",
       L({"0", "-1000", "-1000", "0", "998", "997", "4000"})},
      {5, "a2", 1,
       " You must eliminate a2 from the objective function.  To do this choose a2 as the Entering Variable. ",
       L({"infinity", "6"}), 1, " Now choose a2 as the Leaving Variable. ",
       L({"0", "0", "-1000", "-1000", "2000", "4000", "10000"})},
      {6, "y", 5, " To increase the objective function most rapidly choose y as the Entering Variable. ",
       L({"4", "2"}), 1, " To avoid any variable becoming negative choose a2 as the Leaving Variable. ",
       L({"0", "-1330", "-1000", "332", "666", "0", "2010"})},
      // -998.5 exactly: a tie, which the display rounds away from zero.
      {6, "x", 4, " To increase the objective function most rapidly choose x as the Entering Variable. ",
       L({"3", "6"}), 0, " To avoid any variable becoming negative choose a1 as the Leaving Variable. ",
       L({"-999", "-1000", "-1.5", "-0.5", "0", "0", "9"})},
  };
  for (const auto& st : steps) {
    SCOPED_TRACE(st.variable);
    EXPECT_EQ(t.state().AdviceCode, st.advice);
    EXPECT_EQ(t.state().AdvisedVariable, st.variable);
    EXPECT_EQ(t.grids().CurrentCol(ObjectiveGrid), st.col);
    t.ShowStatusHelp(NamesGrid, 0, 0);
    EXPECT_EQ(t.Ui().statusText, st.entering);
    t.DoEnteringVariable();
    EXPECT_EQ(s.Column(RatioGrid), st.ratios);
    t.ColumnDone();
    EXPECT_EQ(t.grids().CurrentRow(RatioGrid), st.row);
    t.ShowStatusHelp(RatioGrid, 0, 0);
    EXPECT_EQ(t.Ui().statusText, st.leaving);
    EXPECT_TRUE(s.Leave(st.row).messages.empty());
    EXPECT_EQ(s.Row(ObjectiveGrid, 0), st.objective);
    t.ShowStatusHelp(NamesGrid, 0, 0);
    EXPECT_EQ(t.Ui().statusText, "  ");
    t.RowDone();
  }
  t.ShowStatusHelp(ObjectiveGrid, 0, 0);
  EXPECT_EQ(t.Ui().statusText,
            " -999a1 - 1000a2 - 1.5s1 - 0.5s2 = 9 - C     ==>     0 = 9 - C     ==>     C = 9 ");
  t.ShowStatusHelp(BasicGrid, 1, 0);
  EXPECT_EQ(t.Ui().statusText, " y = 1 ");
  EXPECT_EQ(s.Row(ConstraintsGrid, 0), L({"1.5", "-0.5", "-1.5", "0.5", "1", "0", "3"}));
  EXPECT_EQ(s.Row(ConstraintsGrid, 1), L({"-0.5", "0.5", "0.5", "-0.5", "0", "1", "1"}));
  EXPECT_EQ(t.state().AdviceCode, 7);
  EXPECT_TRUE(t.display.EquationText(2, 4).endsWith("C = 9"));
  EXPECT_TRUE(s.doc.PlainText().contains("Aim: To eliminate artifical var a1 from the objective function.\r\n"
                                         "     Do Gaussian elimination with pivot = column 1, row 1."));
  EXPECT_TRUE(s.doc.PlainText().endsWith("     Finished!  The objective function is now optimized.\r\n\r\n"));
}

}  // namespace
}  // namespace simplex_test

namespace simplex_test {
namespace {

class PivotSteps : public PointLocale {};

TEST_F(PivotSteps, ConfirmationRefusesTextAndHonoursHelpMode) {
  Session s;
  auto& t = s.tutor;
  Problem p = kLpA;
  p.objective[1] = "abc";
  s.Type(p, 1);
  auto r = t.InputDone();
  ASSERT_EQ(r.messages.size(), 1u);
  EXPECT_EQ(r.messages[0].text, "Error: The constraints grid and objective grid can contain only numbers.");
  EXPECT_EQ(t.grids().CurrentCol(ObjectiveGrid), 1);
  EXPECT_EQ(t.Ui().focus, ObjectiveGrid);
  EXPECT_EQ(t.Stage(), 10);

  // A name used twice blocks with help on, not with help off.
  Problem twice = kLpA;
  twice.names[1] = "x";
  Session on;
  on.Type(twice, 1);
  EXPECT_FALSE(on.tutor.InputDone().messages.empty());
  EXPECT_EQ(on.tutor.Stage(), 10);
  EXPECT_EQ(on.tutor.Ui().focus, NamesGrid);
  Session off;
  off.Type(twice, 0);
  EXPECT_TRUE(off.tutor.InputDone().messages.empty());
  EXPECT_EQ(off.tutor.Stage(), 21);
}

TEST_F(PivotSteps, EmptyCellsBecomeZeroAndMenusFollowTheStage) {
  Session s;
  Problem p = kLpA;
  p.rows[0][3] = "";
  s.Type(p, 0);
  auto& t = s.tutor;
  EXPECT_TRUE(t.Ui().settingsEnabled);
  EXPECT_FALSE(t.Ui().restartEnabled);
  t.InputDone();
  EXPECT_EQ(s.Row(ConstraintsGrid, 0), L({"1", "1", "1", "0", "4"}));
  EXPECT_FALSE(t.Ui().settingsEnabled);
  EXPECT_TRUE(t.Ui().restartEnabled);
  EXPECT_TRUE(t.Ui().saveAsEnabled);
  EXPECT_EQ(t.Ui().saveAsCaption, "Save the simplex file &as ...");
  EXPECT_FALSE(t.Ui().saveEnabled);
  EXPECT_EQ(t.Ui().panel, Panel::Column);
  EXPECT_FALSE(t.Ui().columnOkEnabled);
  EXPECT_TRUE(t.Ui().tabStop[ObjectiveGrid]);
  EXPECT_FALSE(t.Ui().tabStop[NamesGrid]);
  t.NewWithoutWizard();
  EXPECT_TRUE(t.Ui().settingsEnabled);
  EXPECT_FALSE(t.Ui().restartEnabled);
  EXPECT_EQ(t.Ui().caption, "The Tabrin - [untitled]");
  EXPECT_EQ(t.Ui().eqsText, "2");
}

TEST_F(PivotSteps, CellsAPivotLeavesAloneFollowAChangeOfSeparator) {
  Session s;
  auto& t = s.tutor;
  s.Type(kLpA, 0);
  t.InputDone();
  s.Enter(1);
  s.Leave(1);
  t.RowDone();
  EXPECT_EQ(s.Row(ConstraintsGrid, 1), L({"0.333", "1", "0", "0.333", "2"}));
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  // The second row has no s1: a pivot on s1 in the first keeps its values,
  // which are shown anew.
  s.Enter(2);
  s.Leave(0);
  EXPECT_EQ(s.Row(ConstraintsGrid, 0), L({"0,667", "0", "1", "-0,333", "2"}));
  EXPECT_EQ(s.Row(ConstraintsGrid, 1), L({"0,333", "1", "0", "0,333", "2"}));
}

TEST_F(PivotSteps, RhsColumnClearsRatiosAndZeroCoefficientIsInfinity) {
  Session s;
  Problem p = kLpA;
  p.rows[1][1] = "0";
  s.Type(p, 0);
  auto& t = s.tutor;
  t.InputDone();
  t.grids().SetCurrentCol(ObjectiveGrid, 1);
  t.DoEnteringVariable();
  EXPECT_EQ(s.Column(RatioGrid), L({"4", "infinity"}));
  EXPECT_TRUE(t.grids().IsHighlighted(NamesGrid, 0, 1));
  t.grids().SetCurrentCol(ObjectiveGrid, 4);
  t.DoEnteringVariable();
  EXPECT_EQ(s.Column(RatioGrid), L({"", ""}));
  EXPECT_FALSE(t.Ui().columnOkEnabled);
  EXPECT_EQ(t.grids().HighlightMode(), 0);
  EXPECT_FALSE(t.ColumnDone().changes);
  EXPECT_EQ(t.Stage(), 21);
  s.Enter(1);
  s.Leave(1);  // "infinity": nothing happens
  EXPECT_EQ(t.Stage(), 30);
}

TEST_F(PivotSteps, NegativeRatioPivotIsReportedWithHelpOn) {
  Session s;
  s.Type({L({"x", "y", "s1", "s2", "rhs"}),
          {L({"-1", "1", "1", "0", "4"}), L({"-2", "3", "0", "1", "6"})},
          L({"3", "2", "0", "0", "0"}),
          L({"s1", "s2"})},
         1);
  auto& t = s.tutor;
  t.InputDone();
  s.Enter(0);
  EXPECT_EQ(s.Column(RatioGrid), L({"-4", "-3"}));
  EXPECT_EQ(t.display.FindLeavingVariable(), "");
  const auto r = s.Leave(0);
  ASSERT_EQ(r.messages.size(), 1u);
  EXPECT_EQ(r.messages[0].text,
            "Error: Your choice of Leaving Variable resulted in the negative value s2 = -2.\r\n"
            "You must click Undo and choose again.");
  EXPECT_FALSE(t.Ui().rowOkEnabled);
  EXPECT_TRUE(t.Ui().rowUndoEnabled);
  EXPECT_EQ(t.Ui().focus, FocusRowUndo);
  EXPECT_FALSE(t.RowDone().changes);

  t.RowUndo();
  EXPECT_EQ(t.Stage(), 30);
  EXPECT_EQ(s.Row(ConstraintsGrid, 0), L({"-1", "1", "1", "0", "4"}));
  EXPECT_EQ(s.Column(BasicGrid), L({"s1", "s2"}));
  EXPECT_EQ(s.Column(RatioGrid), L({"-4", "-3"}));
  EXPECT_FALSE(t.Ui().rowOkEnabled);
  EXPECT_FALSE(t.Ui().rowUndoEnabled);
}

TEST_F(PivotSteps, RoundOffAfterATiedRatioIsNotANegativeValue) {
  Session s;
  s.Type({L({"x", "s1", "s2", "rhs"}),
          {L({"0.1", "1", "0", "1"}), L({"0.07", "0", "1", "0.7"})},
          L({"1", "0", "0", "0"}),
          L({"s1", "s2"})},
         1);
  auto& t = s.tutor;
  t.InputDone();
  s.Enter(0);
  EXPECT_EQ(s.Column(RatioGrid), L({"10", "10"}));
  EXPECT_EQ(t.grids().CurrentRow(RatioGrid), 0);
  EXPECT_NE(t.Arrays().Tableau[1][3], 0.0);  // the tie leaves round-off behind
  const auto r = s.Leave(0);
  EXPECT_TRUE(r.messages.empty());
  EXPECT_TRUE(t.Ui().rowOkEnabled);
  EXPECT_EQ(s.Row(ConstraintsGrid, 1), L({"0", "-0.7", "1", "0"}));
}

TEST_F(PivotSteps, PivotColumnIsExactlyZeroAndAcceptFlashesThePivotCell) {
  Session s;
  s.Type(kLpA, 0);
  auto& t = s.tutor;
  t.InputDone();
  s.Enter(0);
  s.Leave(0);
  EXPECT_EQ(t.grids().HighlightMode(), 2);
  for (int i = 1; i < 3; ++i) EXPECT_EQ(t.Arrays().Tableau[i][0], 0.0);
  EXPECT_EQ(t.Arrays().Tableau[0][0], 1.0);
  t.BeginAccept();
  EXPECT_TRUE(t.grids().IsHighlighted(ConstraintsGrid, 0, 0));
  EXPECT_FALSE(t.grids().IsHighlighted(ConstraintsGrid, 0, 1));
  EXPECT_FALSE(t.grids().IsHighlighted(NamesGrid, 0, 0));
  const auto r = t.FinishAccept();
  EXPECT_EQ(t.grids().HighlightMode(), 0);
  EXPECT_TRUE(r.changes & ChangedReport);
  EXPECT_EQ(t.Arrays().AcceptedTableau, t.Arrays().Tableau);
  EXPECT_EQ(t.state().BasicNames, (std::vector<QString>{"x", "s2"}));
  EXPECT_EQ(t.Stage(), 20);
  EXPECT_EQ(t.grids().CurrentCol(ObjectiveGrid), 0);
}

TEST_F(PivotSteps, ReportNamesThePivotDoneWhereverTheCellsMovedAfterwards) {
  Session s;
  s.Type(kLpA, 1);
  auto& t = s.tutor;
  t.InputDone();
  t.DoEnteringVariable();
  t.grids().SetCurrentCol(ObjectiveGrid, 4);  // an arrow key onto the rhs column
  t.ColumnDone();
  EXPECT_EQ(t.state().EnteringColumn, 0);
  s.Leave(0);
  t.grids().SetCurrentRow(RatioGrid, 1);
  t.RowDone();
  EXPECT_EQ(t.state().PivotRow, 0);
  const QString report = s.doc.PlainText();
  EXPECT_TRUE(report.contains("Do Gaussian elimination with pivot = column 1, row 1.")) << report.toStdString();
  EXPECT_TRUE(report.contains("i.e. make the entering variable (column) = x and the leaving variable (row) = s1."));
}

TEST_F(PivotSteps, RestartRestoresTheExactInitialTableau) {
  Session s;
  Problem p = kLpA;
  p.rows[0][4] = "12345.678";
  s.Type(p, 0);
  auto& t = s.tutor;
  t.InputDone();
  EXPECT_EQ(t.grids().GridText(ConstraintsGrid, 0, 4), "12300");
  const auto initial = t.Arrays().InitialTableau;
  s.Enter(0);
  s.Leave(0);
  t.RowDone();
  const auto r = t.Restart();
  EXPECT_TRUE(r.changes & ChangedReport);
  EXPECT_EQ(t.Stage(), 10);
  EXPECT_EQ(t.Ui().panel, Panel::InputTableau);
  EXPECT_EQ(s.doc.PlainText(), "");
  EXPECT_EQ(t.grids().GridText(ConstraintsGrid, 0, 4), "12345.678");
  EXPECT_EQ(s.Column(BasicGrid), L({"s1", "s2"}));
  t.InputDone();
  EXPECT_EQ(t.Arrays().InitialTableau, initial);
  EXPECT_EQ(t.grids().GridText(ConstraintsGrid, 0, 4), "12300");
}

TEST_F(PivotSteps, RestartKeepsTheBigMTextSoTheProblemConfirmsAgain) {
  // A Big M typed in another form than the general text of its value.
  for (const char* bigM : {"-1e4", "-1000.0"}) {
    SCOPED_TRACE(bigM);
    Session s;
    auto& t = s.tutor;
    t.SettingsDialogOK(bigM, 3, 10, 1);
    t.NewWithWizard();
    WizardAnswers a;
    a.objective = 1;
    a.variables = 1;
    a.constraintKinds = {2};
    t.WizardAccepted(a);
    t.display.SetGridText("x", NamesGrid, 0, 1);
    for (auto [col, text] : {std::pair{1, "1"}, std::pair{2, "4"}}) t.display.SetGridText(text, ConstraintsGrid, 0, col);
    t.display.SetGridText("3", ObjectiveGrid, 0, 1);  // the objective's rhs left empty
    ASSERT_TRUE(t.InputDone().messages.empty());
    t.Restart();
    EXPECT_EQ(s.Row(ObjectiveGrid, 0), (QStringList{bigM, "3", "0"}));
    EXPECT_TRUE(t.InputDone().messages.empty());
    EXPECT_EQ(t.Stage(), 21);
  }
}

TEST_F(PivotSteps, PivotTooLargeToHoldIsTakenBack) {
  Session s;
  s.Type({L({"x", "y", "s1", "s2", "rhs"}),
          {L({"1E-300", "1", "1", "0", "4"}), L({"1E+300", "3", "0", "1", "6"})},
          L({"1E+300", "2", "0", "0", "0"}),
          L({"s1", "s2"})},
         0);
  auto& t = s.tutor;
  t.InputDone();
  s.Enter(0);
  const auto before = t.Arrays().Tableau;
  const auto r = s.Leave(0);
  ASSERT_EQ(r.messages.size(), 1u);
  EXPECT_EQ(r.messages[0].text, "Error: The pivot produces a number too large to handle.");
  EXPECT_EQ(t.Arrays().Tableau, before);
  EXPECT_EQ(t.Stage(), 30);
  EXPECT_EQ(s.Column(BasicGrid), L({"s1", "s2"}));
  EXPECT_EQ(s.Column(RatioGrid), L({"4.00E+300", "0"}));
}

// A ratio past the largest number says so, apart from the "infinity" of a
// zero coefficient, and a press on it still meets the pivot's overflow.
TEST_F(PivotSteps, OverflowingRatioIsNoInfinity) {
  Session s;
  s.Type({L({"x", "y", "s1", "s2", "s3", "rhs"}),
          {L({"1E-300", "1", "1", "0", "0", "1E+300"}), L({"-1E-300", "3", "0", "1", "0", "1E+300"}),
           L({"0", "1", "0", "0", "1", "5"})},
          L({"1", "2", "0", "0", "0", "0"}),
          L({"s1", "s2", "s3"})},
         1);
  auto& t = s.tutor;
  ASSERT_TRUE(t.InputDone().messages.empty());
  s.Enter(0);
  EXPECT_EQ(s.Column(RatioGrid), L({"too large", "-too large", "infinity"}));
  EXPECT_EQ(t.display.FindLeavingVariable(), "");
  for (int row : {0, 1}) {
    SCOPED_TRACE(row);
    const auto r = s.Leave(row);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].text, "Error: The pivot produces a number too large to handle.");
    EXPECT_EQ(t.Stage(), 30);
  }
  EXPECT_FALSE(s.Leave(2).changes);
}

TEST_F(PivotSteps, CountsAreBounded) {
  struct Case {
    const char* eqs;
    const char* vars;
    const char* message;
  };
  const Case cases[] = {
      {"0", "", "Error: There must be at least 1 constraint."},
      {"abc", "", "Error: There must be at least 1 constraint."},
      {"51", "", "Error: There can be at most 50 constraints."},
      {"1", "1", "Error: There must be at least 2 variables."},
      {"1", "151", "Error: There can be at most 150 variables."},
      {"50", "150", nullptr},
      {"1", "2.4", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.eqs) + "/" + c.vars);
    Session s;
    auto& t = s.tutor;
    t.NewWithoutWizard();
    auto r = t.EqsOK(c.eqs);
    if (*c.vars) {
      ASSERT_TRUE(r.messages.empty());
      r = t.VarsOK(c.vars);
    }
    if (c.message) {
      ASSERT_EQ(r.messages.size(), 1u);
      EXPECT_EQ(r.messages[0].text, c.message);
      EXPECT_EQ(t.Stage(), 0);
    } else {
      EXPECT_TRUE(r.messages.empty());
      EXPECT_EQ(t.Stage(), 10);
      EXPECT_TRUE(r.showInstructions);
      EXPECT_EQ(t.grids().Rows(ConstraintsGrid), t.state().NRows - 1);
      EXPECT_EQ(t.grids().Cols(ConstraintsGrid), t.state().NCols);
      EXPECT_EQ(t.Ui().statusText, " Status panel help can be turned on from the Settings menu ");
    }
  }
}

TEST_F(PivotSteps, StatusHelpOnlyWithHelpOnAndATableau) {
  Session s;
  s.Type(kLpA, 0);
  auto& t = s.tutor;
  EXPECT_EQ(t.ShowStatusHelp(ConstraintsGrid, 0, 0).changes, 0u);
  EXPECT_EQ(t.ShowStatusHelp(6, 0, 0).changes, 0u);
  EXPECT_EQ(t.Ui().statusText, " Status panel help can be turned on from the Settings menu ");
  t.SettingsDialogOK("-1000", 3, 10, 1);
  t.ShowStatusHelp(ConstraintsGrid, 0, 0);
  EXPECT_EQ(t.Ui().statusText, " OK. ");
  t.NewWithoutWizard();
  EXPECT_EQ(t.ShowStatusHelp(6, 0, 0).changes, 0u);
  EXPECT_EQ(t.Ui().statusText, " OK. ");
}

TEST_F(PivotSteps, WizardChecks) {
  WizardAnswers a;
  EXPECT_EQ(SimplexTutor::WizardCheck(a)->text, "Choose the objective type");
  EXPECT_EQ(SimplexTutor::WizardCheck(a)->icon, platform::MessageIcon::None);
  a.objective = 1;
  a.constraintKinds = {1, 0, 0};
  EXPECT_EQ(SimplexTutor::WizardCheck(a)->text, "Error: Choose the constraint type for constraint # 2");
  a.constraintKinds = {1, 1, 1};
  EXPECT_FALSE(SimplexTutor::WizardCheck(a));
  Session s;
  s.tutor.WizardAccepted(a);
  EXPECT_EQ(s.tutor.state().NCols, 2 + 3 + 1);
  EXPECT_EQ(s.Row(NamesGrid, 0), L({"s1", "s2", "s3", "", "", "rhs"}));
  EXPECT_EQ(s.Row(ObjectiveGrid, 0), L({"0", "0", "0", "", "", ""}));
}

TEST_F(PivotSteps, BadSettings) {
  EXPECT_FALSE(SimplexTutor::BadSettings("-5"));
  EXPECT_FALSE(SimplexTutor::BadSettings("-1e4"));
  for (const char* bad : {"0", "-0", "1000", "abc", "", "-1e39"}) {
    const auto m = SimplexTutor::BadSettings(bad);
    ASSERT_TRUE(m) << bad;
    EXPECT_EQ(m->text,
              "Invalid input.  This must be a negative number that is much bigger than any other number in the "
              "tableau.");
    EXPECT_EQ(m->icon, platform::MessageIcon::Critical);
  }
  Session s;
  s.tutor.SettingsDialogOK("-5", 5, 14, 2);
  EXPECT_EQ(s.tutor.state().BigM, "-5");
  EXPECT_EQ(s.tutor.state().SigFigs, 5);
  EXPECT_EQ(s.tutor.state().FontScale, 1.4f);
  EXPECT_EQ(s.tutor.state().RowKind.back(), 2);
  EXPECT_FALSE(s.tutor.SettingsDialogOK("abc", 7, 10, 0).messages.empty());
  EXPECT_EQ(s.tutor.state().SigFigs, 5);
}

}  // namespace
}  // namespace simplex_test

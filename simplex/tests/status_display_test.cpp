#include "fixture.h"

namespace simplex_test {
namespace {

class Checks : public PointLocale {
 protected:
  // A display with the given names typed into the names grid, help on.
  StatusDisplay& Names(int nRows, const QStringList& names, int helpMode = 1) {
    d.state.NRows = nRows;
    d.state.NCols = names.size();
    d.state.HelpMode = helpMode;
    d.SetTableauSize();
    for (int j = 0; j < names.size(); ++j) d.SetGridText(names[j], NamesGrid, 0, j);
    return d;
  }
  void Rows(const std::vector<QStringList>& rows) {
    for (size_t i = 0; i < rows.size(); ++i)
      for (int j = 0; j < rows[i].size(); ++j) d.SetGridText(rows[i][j], ConstraintsGrid, static_cast<int>(i), j);
  }
  void Objective(const QStringList& row) {
    for (int j = 0; j < row.size(); ++j) d.SetGridText(row[j], ObjectiveGrid, 0, j);
  }
  void Basics(const QStringList& names) {
    for (int i = 0; i < names.size(); ++i) d.SetGridText(names[i], BasicGrid, i, 0);
  }
  static QStringList texts(const Messages& m) {
    QStringList out;
    for (const auto& x : m) out << x.text;
    return out;
  }
  StatusDisplay d;
};

TEST_F(Checks, DigitValue) {
  const std::pair<const char*, int> cases[] = {{"1", 1}, {"0012", 12}, {"9999", 9999}, {"", 0},
                                               {"12345", 0}, {"1a", 0}, {"-1", 0}, {" 1", 0}};
  for (auto [text, value] : cases) EXPECT_EQ(StatusDisplay::DigitValue(text), value) << text;
}

TEST_F(Checks, NamingRulesWithThreeConstraints) {
  Names(4, L({"x", "rhs"}));
  struct Case {
    const char* name;
    int kind;
    int constraint;
  };
  const Case cases[] = {{"s01", KindSlackOrSurplus, 0}, {"s3", KindSlackOrSurplus, 2}, {"a3", KindArtificial, 2},
                        {"s0", KindProblem, 0},         {"s4", KindProblem, 0},         {"s", KindProblem, 0},
                        {"s12345", KindProblem, 0},     {"S1", KindProblem, 0},         {"s1x", KindProblem, 0},
                        {"a4", KindProblem, 0},         {"x", KindProblem, 0}};
  for (const auto& c : cases) {
    int constraint = -1, kind = -1;
    d.ParseVariableName(c.name, constraint, kind);
    EXPECT_EQ(kind, c.kind) << c.name;
    EXPECT_EQ(constraint, c.constraint) << c.name;
  }
}

TEST_F(Checks, GreaterThanRowNeedsSurplusAndArtificialEntries) {
  Names(2, L({"x", "s1", "a1", "rhs"}));
  EXPECT_TRUE(d.AnalyseVariableNames().empty());
  EXPECT_EQ(d.state.AdviceCode, 2);
  EXPECT_EQ(d.state.RowKind[0], 3);
  EXPECT_EQ(d.state.VarKind, (std::vector<int>{KindProblem, KindSurplus, KindArtificial}));
  QString e;
  EXPECT_TRUE(d.ExpectedEntry(ConstraintsGrid, 0, 1, e));
  EXPECT_EQ(e, "-1");
  EXPECT_TRUE(d.ExpectedEntry(ConstraintsGrid, 0, 2, e));
  EXPECT_EQ(e, "1");
  EXPECT_FALSE(d.ExpectedEntry(ConstraintsGrid, 0, 0, e));
  EXPECT_TRUE(d.ExpectedEntry(ObjectiveGrid, 0, 1, e));
  EXPECT_EQ(e, "0");
  EXPECT_TRUE(d.ExpectedEntry(ObjectiveGrid, 0, 2, e));
  EXPECT_EQ(e, "-1000");
  EXPECT_TRUE(d.ExpectedEntry(BasicGrid, 0, 0, e));
  EXPECT_EQ(e, "a1");
}

TEST_F(Checks, NameErrors) {
  Names(2, L({"x", "x", "x", "s1", "rhs"}));
  EXPECT_EQ(texts(d.CheckTableau(10)), L({"Error: a variable with name x already exists.",
                                          "Error: a variable with name x already exists.",
                                          "Error: a variable with name x already exists.",
                                          "There are variable name errors."}));
  EXPECT_EQ(d.state.VarKind, (std::vector<int>{KindProblem, KindDuplicate, KindDuplicate, KindSlack}));
  EXPECT_EQ(d.grids.CurrentCol(NamesGrid), 1);

  Names(3, L({"x", "s1", "rhs"}));
  EXPECT_EQ(texts(d.AnalyseVariableNames()), L({"Error: Constraint 2 has no slack, surplus or artificial variable."}));
  EXPECT_EQ(d.state.AdviceCode, 1);

  // With an empty name nothing is reported missing and s1 stays undecided.
  Names(3, L({"", "s1", "rhs"}));
  EXPECT_TRUE(d.AnalyseVariableNames().empty());
  EXPECT_EQ(d.state.VarKind[1], KindSlackOrSurplus);
  EXPECT_EQ(d.state.RowKind[0], 0);
}

TEST_F(Checks, EntryChecksCompareExactTexts) {
  struct Case {
    const char* label;
    QStringList row;
    QStringList objective;
    const char* basic;
    const char* message;
    int grid, row_, col;
  };
  const Case cases[] = {
      {"good", L({"2", "1", "5"}), L({"3", "0", "0"}), "s1", nullptr, 0, 0, 0},
      {"slack 1.0", L({"2", "1.0", "5"}), L({"3", "0", "0"}), "s1", "There are errors in the constraints.", 2, 0, 1},
      {"slack 1 blank", L({"2", "1 ", "5"}), L({"3", "0", "0"}), "s1", "There are errors in the constraints.", 2, 0, 1},
      {"negative rhs", L({"2", "1", "-5"}), L({"3", "0", "0"}), "s1", "There are errors in the constraints.", 2, 0, 2},
      {"empty rhs", L({"2", "1", ""}), L({"3", "0", "0"}), "s1", nullptr, 0, 0, 0},
      {"objective", L({"2", "1", "5"}), L({"3", "", "0"}), "s1", "There are errors in the objective function.", 3, 0, 1},
      {"basic", L({"2", "1", "5"}), L({"3", "0", "0"}), "x", "There are errors in the initial basic variables.", 4, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Names(2, L({"x", "s1", "rhs"}));
    Rows({c.row});
    Objective(c.objective);
    Basics(L({c.basic}));
    const auto m = d.CheckTableau(10);
    if (!c.message) {
      EXPECT_TRUE(m.empty());
      EXPECT_EQ(d.state.AdviceCode, 6);
      continue;
    }
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].text, c.message);
    EXPECT_EQ(m[0].icon, platform::MessageIcon::Exclamation);
    EXPECT_EQ(d.state.AdviceCode, c.grid);
    EXPECT_EQ(d.grids.CurrentRow(c.grid), c.row_);
    if (c.grid != BasicGrid) {
      EXPECT_EQ(d.grids.CurrentCol(c.grid), c.col);
    }
  }
}

TEST_F(Checks, ArtificialObjectiveMustBeTheBigMText) {
  Names(2, L({"x", "a1", "rhs"}));
  Rows({L({"1", "1", "4"})});
  Objective(L({"3", "-1000.0", "0"}));
  Basics(L({"a1"}));
  EXPECT_EQ(texts(d.CheckTableau(10)), L({"There are errors in the objective function."}));
}

TEST_F(Checks, HelpOffChecksNothing) {
  Names(2, L({"x", "x", "rhs"}), 0);
  d.state.AdviceCode = 6;
  EXPECT_TRUE(d.CheckTableau(10).empty());
  EXPECT_EQ(d.state.AdviceCode, 6);
}

TEST_F(Checks, Advice) {
  // Coefficients 3, 5, 5, -1 with nothing to eliminate: the second variable.
  Names(2, L({"x", "y", "z", "w", "s1", "rhs"}));
  Rows({L({"1", "1", "1", "1", "1", "4"})});
  Basics(L({"s1"}));
  Objective(L({"3", "5", "5", "-1", "0", "0"}));
  d.CheckTableau(20);
  EXPECT_EQ(d.state.AdviceCode, 6);
  EXPECT_EQ(d.state.AdvisedVariable, "y");
  Objective(L({"0", "-2", "0", "-1", "0", "0"}));
  d.CheckTableau(20);
  EXPECT_EQ(d.state.AdviceCode, 7);
  // A basic variable with a coefficient is eliminated first, unless its value is 0.
  Objective(L({"1", "0", "0", "0", "2", "0"}));
  d.CheckTableau(20);
  EXPECT_EQ(d.state.AdviceCode, 5);
  EXPECT_EQ(d.state.AdvisedVariable, "s1");
  EXPECT_EQ(d.grids.CurrentCol(ObjectiveGrid), 4);
  d.SetGridText("0", ConstraintsGrid, 0, 5);
  d.CheckTableau(20);
  EXPECT_EQ(d.state.AdviceCode, 6);
  EXPECT_EQ(d.state.AdvisedVariable, "s1");
}

TEST_F(Checks, LeavingVariable) {
  struct Case {
    const char* label;
    QStringList ratios;
    QStringList coefficients;
    const char* leaving;
  };
  const Case cases[] = {
      {"tie, topmost", L({"2", "infinity", "2"}), L({"1", "0", "3"}), "b1"},
      {"smallest", L({"5", "3", "4"}), L({"1", "1", "1"}), "b2"},
      {"none", L({"-1", "infinity", "infinity"}), L({"1", "0", "0"}), ""},
      {"zero over negative not advised", L({"0", "4", "infinity"}), L({"-2", "1", "0"}), "b2"},
      {"zero over positive", L({"0", "4", "infinity"}), L({"2", "1", "0"}), "b1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Names(4, L({"x", "rhs"}));
    Basics(L({"b1", "b2", "b3"}));
    d.state.EnteringColumn = 0;
    for (int i = 0; i < 3; ++i) {
      d.SetGridText(c.ratios[i], RatioGrid, i, 0);
      d.SetGridText(c.coefficients[i], ConstraintsGrid, i, 0);
    }
    EXPECT_EQ(d.FindLeavingVariable(), c.leaving);
  }
}

TEST_F(Checks, EquationTexts) {
  Names(2, L({"x", "y", "z", "s1", "rhs"}));
  Rows({L({"-1", "-1", "0", "1", "4"})});
  Basics(L({"s1"}));
  Objective(L({"2", "-1", "1", "0", "-3"}));
  d.AnalyseVariableNames();
  EXPECT_EQ(d.EquationText(0, 1), "-1x - 1y + 0z + 1s1 = 4");
  EXPECT_EQ(d.EquationText(0, 2), "-x - y + s1 = 4");
  EXPECT_EQ(d.EquationText(0, 3), "-x - y < 4");
  EXPECT_EQ(d.EquationText(0, 4), "s1 = 4");
  EXPECT_EQ(d.EquationText(1, 2), "2x - y + z = -3 + P");
  EXPECT_EQ(d.EquationText(1, 3), "maximize: 2x - y + z + 3 = P");
  EXPECT_EQ(d.EquationText(1, 4), "0 = -3 + P     ==>     P = 3");
  EXPECT_EQ(d.EquationText(2, 1), "");
  EXPECT_EQ(d.EquationText(0, 5), "");
  d.SetGridText("2", ObjectiveGrid, 0, 3);
  QString sum;
  float total = 0;
  d.ObjectiveSumText(sum, total);
  EXPECT_EQ(sum, "8");
  EXPECT_EQ(total, 8.0f);
  EXPECT_EQ(d.EquationText(1, 4), "8 = -3 + P     ==>     P = 11");
}

TEST_F(Checks, MinimisationStatement) {
  Names(2, L({"x", "y", "s1", "rhs"}), 2);
  Objective(L({"-2", "-3", "0", "0"}));
  d.AnalyseVariableNames();
  EXPECT_EQ(d.EquationText(1, 3), "minimize: 2x + 3y = C     ==>     maximize: -2x - 3y = -C");
  d.SetGridText("-1.23E+5", ObjectiveGrid, 0, 0);
  EXPECT_EQ(d.EquationText(1, 3), "minimize: 1.23E+5x + 3y = C     ==>     maximize: -1.23E+5x - 3y = -C");
}

TEST_F(Checks, SignedCoefficientTextNegatesTermByTerm) {
  const std::pair<const char*, const char*> cases[] = {
      {"3x - 2y", "-3x + 2y"},       {"-x + 4y", "x - 4y"},         {"0", "0"},
      {"1.23E+5x", "-1.23E+5x"},     {"-1.23E-5x + y", "1.23E-5x - y"}, {"2x-ray - y", "-2x-ray + y"},
      {"x - 5", "-x + 5"},
  };
  for (auto [in, out] : cases) EXPECT_EQ(StatusDisplay::SignedCoefficientText(in), out) << in;
}

TEST_F(Checks, EntryStatusHelp) {
  Names(2, L({"x", "s1", "rhs"}));
  Rows({L({"", "1.0", "-5"})});
  d.AnalyseVariableNames();
  auto h = d.ShowStatusHelp(ConstraintsGrid, 0, 1, 10);
  EXPECT_EQ(h.label, " constraints grid           ");
  EXPECT_EQ(h.text, " Error: This should be 1. ");
  EXPECT_TRUE(h.bold);
  EXPECT_EQ(d.ShowStatusHelp(ConstraintsGrid, 0, 2, 10).text, " Error: This should be a positive number. ");
  EXPECT_EQ(d.ShowStatusHelp(ConstraintsGrid, 0, 0, 10).text, " Enter the coefficient of x in constraint # 1. ");
  d.SetGridText("", ConstraintsGrid, 0, 1);
  h = d.ShowStatusHelp(ConstraintsGrid, 0, 1, 10);
  EXPECT_EQ(h.text, " Enter 1 here. ");
  EXPECT_FALSE(h.bold);
  d.SetGridText("", ConstraintsGrid, 0, 2);
  EXPECT_EQ(d.ShowStatusHelp(ConstraintsGrid, 0, 2, 10).text, " Enter the rhs of constraint # 1.  (Must be positive.) ");
  EXPECT_EQ(d.ShowStatusHelp(NamesGrid, 0, 1, 10).text,
            " s1 is the slack variable required for constraint # 1, a < type constraint. ");
  EXPECT_EQ(d.ShowStatusHelp(NamesGrid, 0, 2, 10).text,
            " rhs represents the right-hand-side of the equations, not a variable. ");
  EXPECT_EQ(d.ShowStatusHelp(BasicGrid, 0, 0, 10).text,
            " Enter s1 here.  It is the slack variable introduced for constraint # 1 and initially it is basic "
            "(non-zero). ");
  EXPECT_EQ(d.ShowStatusHelp(RatioGrid, 0, 0, 10).text, " Ignore this grid until the solution phase of the problem. ");
  d.SetGridText("", NamesGrid, 0, 0);
  d.AnalyseVariableNames();
  EXPECT_EQ(d.ShowStatusHelp(ObjectiveGrid, 0, 0, 10).text,
            " Ignore this grid until all the Variable Names have been correctly filled in. ");
  EXPECT_EQ(d.ShowStatusHelp(NamesGrid, 0, 0, 10).text, " Enter the name of a variable. ");
  EXPECT_EQ(d.ShowStatusHelp(7, 0, 0, 10).label, "");
  EXPECT_EQ(d.ShowStatusHelp(NamesGrid, 0, 0, 40).text, "  ");
}

TEST_F(Checks, EntryStatusHelpOfNamesByKind) {
  struct Case {
    QStringList names;
    int col;
    const char* text;
  };
  const Case cases[] = {
      {L({"x", "x", "s1", "rhs"}), 1, " Error: Variable x already appears. "},
      {L({"x", "s1", "", "rhs"}), 1, " s1 is either a slack or a surplus variable required for constraint # 1. "},
      {L({"x", "a1", "", "rhs"}), 1, " a1 is the artificial variable required for constraint # 1. "},
      {L({"x", "s1", "a1", "rhs"}), 1, " s1 is the surplus variable required for constraint # 1, a > type constraint. "},
      {L({"x", "s1", "a1", "rhs"}), 2, " a1 is the artificial variable required for constraint # 1, a > type constraint. "},
      {L({"x", "a1", "rhs"}), 1, " a1 is the artificial variable required for constraint # 1, a = type constraint. "},
      {L({"x", "a1", "rhs"}), 0, " x is a variable appearing in the constraints. "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Names(2, c.names);
    d.AnalyseVariableNames();
    const auto h = d.ShowStatusHelp(NamesGrid, 0, c.col, 10);
    EXPECT_EQ(h.label, " variable names grid     ");
    EXPECT_EQ(h.text, c.text);
    EXPECT_EQ(h.bold, QString(c.text).startsWith(" Error"));
  }
}

TEST_F(Checks, EntryStatusHelpOfObjectiveAndBasicCells) {
  Names(2, L({"x", "a1", "rhs"}));
  Rows({L({"1", "1", "4"})});
  Objective(L({"", "-1000", ""}));
  d.AnalyseVariableNames();
  const std::tuple<int, int, const char*, const char*> cases[] = {
      {ObjectiveGrid, 0, "", " Enter the coefficient of x in the objective function. "},
      {ObjectiveGrid, 2, "", " Enter the rhs of the objective function. "},
      {ObjectiveGrid, 1, "-1000", " OK. "},
      {ObjectiveGrid, 1, "-1000.0", " Error: This should be -1000. "},
      {ObjectiveGrid, 1, "", " Enter -1000 here. "},
      {BasicGrid, 0, "x", " Error: This should be a1. "},
      {BasicGrid, 0, "a1",
       " a1 is the artificial variable introduced for constraint # 1 and initially it is basic (non-zero). "},
      {BasicGrid, 0, "",
       " Enter a1 here.  It is the artificial variable introduced for constraint # 1 and initially it is basic "
       "(non-zero). "},
  };
  for (auto [grid, col, cell, text] : cases) {
    SCOPED_TRACE(text);
    d.SetGridText(cell, grid, 0, col);
    EXPECT_EQ(d.ShowStatusHelp(grid, 0, col, 10).text, text);
  }
  EXPECT_EQ(d.ShowStatusHelp(BasicGrid, 0, 0, 10).label, " basic variables grid     ");
  EXPECT_EQ(d.ShowStatusHelp(RatioGrid, 0, 0, 10).label, " rhs / coefficient grid    ");
  d.SetGridText("", NamesGrid, 0, 0);
  d.AnalyseVariableNames();
  EXPECT_EQ(d.ShowStatusHelp(BasicGrid, 0, 0, 10).text,
            " Ignore this grid until all the Variable Names have been correctly filled in. ");
}

TEST_F(Checks, WizardFillsTheBigMTableau) {
  d.state.NRows = 4;
  d.state.NCols = 7;
  d.state.HelpMode = 1;
  d.SetTableauSize();
  d.state.RowKind = {1, 3, 2, 1};
  d.FillWizardTableau();
  QStringList names;
  for (int j = 0; j < 7; ++j) names << d.GridText(NamesGrid, 0, j);
  EXPECT_EQ(names, L({"s1", "a2", "a3", "s2", "", "", "rhs"}));
  const QStringList rows[] = {L({"1", "0", "0", "0", "", "", ""}), L({"0", "1", "0", "-1", "", "", ""}),
                              L({"0", "0", "1", "0", "", "", ""}), L({"0", "-1000", "-1000", "0", "", "", ""})};
  for (int i = 0; i < 4; ++i) {
    QStringList row;
    for (int j = 0; j < 7; ++j) row << (i < 3 ? d.GridText(ConstraintsGrid, i, j) : d.GridText(ObjectiveGrid, 0, j));
    EXPECT_EQ(row, rows[i]) << i;
  }
  EXPECT_EQ(d.GridText(BasicGrid, 2, 0), "a3");
  EXPECT_TRUE(d.state.AnyNameEmpty);
}

}  // namespace
}  // namespace simplex_test

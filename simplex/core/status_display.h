#pragma once
// The problem state shared by every window of the tutor, and what is computed
// from the grid texts alone: the classification of the column variables, the
// entry checks, the advice, the ratio test, and the equation and help texts.
// Everything reads what the grids show, rounded as displayed.
#include <QString>

#include "grid_text.h"
#include "simplex_state.h"

namespace simplex {

struct StatusHelp {
  QString label;  // panel 1: the grid's name
  QString text;   // panel 2
  bool bold = false;
};

class StatusDisplay {
 public:
  SimplexState state;
  TableauGrids grids;

  // Lays the grids out for state.NRows x state.NCols and sizes the arrays.
  void SetTableauSize();
  void ResizeProblemArrays();

  QString GridText(int grid, int row, int col) const { return grids.GridText(grid, row, col); }
  void SetGridText(const QString& text, int grid, int row, int col) { grids.SetGridText(text, grid, row, col); }

  // Naming rules of the column variables.
  static int DigitValue(const QString& text);
  void ParseVariableName(const QString& name, int& constraint, int& kind) const;
  static QString VariableKindName(int kind);
  static QString ConstraintSign(int kind);
  Messages AnalyseVariableNames();

  bool ExpectedEntry(int grid, int row, int col, QString& expected) const;
  Messages CheckTableau(int stage);

  float BasicValue(const QString& name) const;
  QString FindLeavingVariable() const;
  void ZeroColumn(int col);
  void FillWizardTableau();

  QString FormatSigFigs(double value) const;
  static double TextToDouble(const QString& text);
  static float TextToSingle(const QString& text);

  // Equation forms of a tableau row: 1 as typed, 2 the tableau equation,
  // 3 the problem as stated, 4 the current value.
  QString EquationText(int row, int mode) const;
  void ObjectiveSumText(QString& text, float& total) const;
  static QString SignedCoefficientText(const QString& text);

  static QString GridLabel(int grid);
  StatusHelp ShowStatusHelp(int grid, int row, int col, int stage) const;

 private:
  int varKind(int j) const;
  int varConstraint(int j) const;
  int rowKind(int r) const;
  QString varName(int j) const;
  QString termsText(int row, int mode) const;
};

}  // namespace simplex

#pragma once
// The contents of the report window of the report step: the counting text, the
// system as built, its reduced form and the solutions, with the rule that
// decides which unknowns a reduced row determines. The window lays them out.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "truss/core/joint_equations.h"
#include "truss/core/truss_model.h"

namespace truss {

inline const QString kInconsistentText = QStringLiteral(
    "There is NO SOLUTION for this inconsistent system of equations."
    "  This system of equations was derived assuming that the forces are in balance at each joint."
    "  This assumption must be incorrect which implies that the truss is unstable and will move.");
inline const QString kRedundantText = QStringLiteral(
    "This is a redundant system of equations.  This implies that the truss"
    " is in equilibrium (static) for these applied forces but not for others.");
// Printed under the solutions when a row was redundant.
inline const QStringList kRedundantLines = {QStringLiteral("  The truss is in equilibrium (static) for these"),
                                            QStringLiteral("  particular applied forces but not for others."),
                                            QStringLiteral("  Thus the truss is unstable.")};

struct CountingTexts {
  QString caption;  // empty when there is no unknown (the caption stays)
  QString ForcesText;
  QString EquationsText;
  QString CountText;
  QString text;  // what the text box shows
};
CountingTexts ReportCounting(const TrussModel& model, const TrussEquations& eq);

// A cell's number: SigFigText with a leading minus shown as an en dash.
QString CellText(double value, int sigFigs);

struct ReportGrid {
  QString caption;  // the window caption
  QString heading;  // the text above the grid
  int rows = 0;
  int cols = 0;
  std::vector<QString> cells;  // row-major, row 0 and column 0 fixed
  QString& cell(int r, int c) { return cells[at(r, c)]; }
  const QString& cell(int r, int c) const { return cells[at(r, c)]; }
  size_t at(int r, int c) const { return static_cast<size_t>(r) * static_cast<size_t>(cols) + static_cast<size_t>(c); }
};

// Both are empty (rows 0) when there is no unknown: the window keeps what it showed.
ReportGrid LoadGridWithEquations(const TrussModel& model, const TrussEquations& eq);
ReportGrid LoadGridWithRREF(const TrussModel& model, const TrussEquations& eq);

enum class SolutionOutcome { NoUnknowns, Unique, Redundant, Inconsistent };
struct SolutionReport {
  SolutionOutcome outcome = SolutionOutcome::NoUnknowns;
  // 0 every row consistent and none redundant, 1 redundant rows, 2 inconsistent.
  int ReturnCode = 0;
  ReportGrid grid;  // shown unless inconsistent
  std::vector<bool> determined;  // 1..NU: the row of this unknown holds a value
  QString text;  // the inconsistent text, when inconsistent
};
SolutionReport LoadGridWithSolutions(const TrussModel& model, const TrussEquations& eq);

// Row height of every grid, in pixels.
double LineHeight(float fontSize);
// Column widths in pixels: at least 30, else the widest text plus 10.
std::vector<int> ColumnWidths(const ReportGrid& grid, const std::function<double(const QString&)>& textWidth);

struct GridSize {
  double width = 0;
  double height = 0;
  bool horizontalBar = false;
  bool verticalBar = false;
};
// Fits a grid of natural size width x height into the maxima, with 14-pixel
// scroll bars where it does not fit.
GridSize LimitGridSize(double width, double height, double maxWidth, double maxHeight);

}  // namespace truss

#include "truss/core/report_grids.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace truss {

namespace {
const QString nl = QStringLiteral("\n");

ReportGrid makeGrid(int rows, int cols) {
  ReportGrid g;
  g.rows = rows;
  g.cols = cols;
  g.cells.assign(static_cast<size_t>(rows) * static_cast<size_t>(cols), QString());
  return g;
}

template <typename M>
ReportGrid matrixGrid(const TrussModel& model, const TrussEquations& eq, const M& m, bool rref) {
  const int nu = eq.NU();
  if (nu == 0) return ReportGrid();
  const int rows = m.rows();
  ReportGrid g = makeGrid(rows + 1, nu + 2);
  g.caption = rref ? QStringLiteral("Report - the system of equations in RREF form")
                   : QStringLiteral("Report - The system of equations for the unknown forces");
  g.heading = rref ? QStringLiteral("The augmented matrix in RREF form:")
                   : QStringLiteral("The augmented matrix for the system of equations:");
  g.cell(0, 0) = QStringLiteral("Equation");
  for (int k = 1; k <= nu; ++k) {
    const int unknown = rref ? eq.Perm[static_cast<size_t>(k)] : k;
    g.cell(0, k) = eq.UnknownName[static_cast<size_t>(unknown)];
  }
  g.cell(0, nu + 1) = QStringLiteral("RHS");
  const int sig = model.Settings.SigFigs;
  // A system's entries take few values, most of them 0: each is written once.
  std::unordered_map<double, QString> written;
  auto text = [&](double v) -> const QString& {
    auto it = written.find(v);
    if (it == written.end()) it = written.emplace(v, CellText(v, sig)).first;
    return it->second;
  };
  for (int r = 1; r <= rows; ++r) {
    if (!rref) {
      const size_t j = static_cast<size_t>((r + 1) / 2);
      const int label = j < eq.JointLabel.size() ? eq.JointLabel[j] : 0;
      g.cell(r, 0) = model.caption(label) + (r % 2 == 1 ? QStringLiteral(" - x") : QStringLiteral(" - y"));
    }
    for (int c = 1; c <= nu + 1; ++c) g.cell(r, c) = text(static_cast<double>(m(r, c)));
  }
  return g;
}
}  // namespace

CountingTexts ReportCounting(const TrussModel& model, const TrussEquations& eq) {
  CountingTexts t;
  const int u = eq.NU();
  if (u == 0) return t;
  t.caption = QStringLiteral("Report - Counting the number of unknown forces and the number of determining equations");

  t.ForcesText = QStringLiteral("This truss contains ") + QString::number(u) + QStringLiteral(" unknown ") +
                 (u == 1 ? QStringLiteral("force") : QStringLiteral("forces")) + QStringLiteral(":") + nl + nl;
  if (eq.nMemberForces > 0) {
    t.ForcesText += QStringLiteral("- the ") + QString::number(eq.nMemberForces) +
                    QStringLiteral(" member force(s), labelled ");
    for (const TrussMember& m : model.Members)
      if (m.visible) t.ForcesText += model.caption(m.Label1) + QStringLiteral(", ");
    t.ForcesText += nl +
                    QStringLiteral("(A positive value for a member force means that the member is under compression "
                                   "so the member force is directed INTO the pins at its ends.)") +
                    nl + nl;
  }
  if (eq.nReactions > 0) {
    t.ForcesText += QStringLiteral("- the ") + QString::number(eq.nReactions) +
                    QStringLiteral(" reaction force(s), labelled ");
    for (const TrussSupport& s : model.Supports) {
      if (!s.visible) continue;
      t.ForcesText += model.caption(s.Label1) + QStringLiteral(", ");
      if (isClamp(s.Type)) t.ForcesText += model.caption(s.Label2) + QStringLiteral(", ");
    }
    t.ForcesText += nl +
                    QStringLiteral("(Reaction forces are due to clamp or roller supports.  "
                                   "Positive values mean that they act into a pin in the direction shown.)") +
                    nl + nl;
  }

  t.EquationsText =
      QStringLiteral("The values of these unknown forces can be found by solving a system of equations.") + nl +
      QStringLiteral("Assuming the truss is in equilibrium, each joint of the truss contributes 2 equations to the system.") +
      nl + QStringLiteral("One equation expresses the fact that the x components of the forces on that joint cancel.") +
      nl + QStringLiteral("The other equation expresses the fact that the y components cancel.") + nl + nl;
  const int nj = model.nJoints();
  if (nj == 1) {
    t.EquationsText += QStringLiteral("This truss contains 1 joint, labelled ") + model.caption(model.joint(1).Label) +
                       QStringLiteral(".");
  } else {
    t.EquationsText += QStringLiteral("This truss contains ") + QString::number(nj) + QStringLiteral(" joints, labelled ");
    for (int j = 1; j < nj; ++j) t.EquationsText += model.caption(model.joint(j).Label) + QStringLiteral(", ");
    if (nj > 0) t.EquationsText += model.caption(model.joint(nj).Label);
    t.EquationsText += QStringLiteral(".");
  }
  const int e = 2 * nj;
  t.EquationsText += QStringLiteral("  Thus there are ") + QString::number(e) + QStringLiteral(" equations.") + nl + nl;

  if (e == u) {
    t.CountText = QStringLiteral("There are the same number of equations as unknowns.") + nl + nl +
                  QStringLiteral("This means that there is a unique solution "
                                 "(implying a stable truss) as long as the equations are neither redundant nor inconsistent."
                                 "  If the truss consists only of triangles then this is guaranteed but in all other cases it must be checked."
                                 "  This can be done by using Gaussian elimination to put the system of equations into RREF form.");
  } else if (e > u) {
    t.CountText = QStringLiteral(
        "There are more equations than unknowns so the system is overdetermined.  "
        "Some applied forces will cause the system to be redundant but others will cause it to be inconsistent.  "
        "Inconsistency implies that the original assumption that the forces sum to zero at each joint is incorrect "
        "and this in turn implies that the truss is unstable.");
  } else {
    t.CountText = QStringLiteral(
        "There are less equations than unknowns so the system is undetermined and "
        "a unique solution cannot be found.  We need more equations "
        "(for example equations describing how the members behave under stress).");
  }
  t.text = QStringLiteral("The forces:  ") + t.ForcesText + QStringLiteral("The equations:  ") + t.EquationsText +
           QStringLiteral("The count:  ") + t.CountText;
  return t;
}

QString CellText(double value, int sigFigs) {
  QString s = SigFigText(value, sigFigs);
  if (s.startsWith(QLatin1Char('-'))) s[0] = QChar(0x2013);
  return s;
}

ReportGrid LoadGridWithEquations(const TrussModel& model, const TrussEquations& eq) {
  return matrixGrid(model, eq, eq.AsBuilt, false);
}

ReportGrid LoadGridWithRREF(const TrussModel& model, const TrussEquations& eq) {
  return matrixGrid(model, eq, eq.A, true);
}

SolutionReport LoadGridWithSolutions(const TrussModel& model, const TrussEquations& eq) {
  SolutionReport rep;
  const int u = eq.NU();
  if (u == 0) return rep;
  ReportGrid g = makeGrid(u + 1, 2);
  g.caption = QStringLiteral("Report - the forces");
  g.heading = QStringLiteral("The solutions:");
  g.cell(0, 0) = QStringLiteral("Force");
  g.cell(0, 1) = QStringLiteral("Value");
  for (int r = 1; r <= u; ++r) {
    g.cell(r, 0) = eq.UnknownName[static_cast<size_t>(r)];
    g.cell(r, 1) = QStringLiteral("undetermined");
  }
  rep.determined.assign(static_cast<size_t>(u + 1), false);
  rep.outcome = SolutionOutcome::Unique;
  const Matrix<double>& a = eq.A;
  for (int i = 1; i <= a.rows(); ++i) {
    int ones = 0, zeros = 0, lastOne = 0;
    for (int j = 1; j <= u; ++j) {
      if (a(i, j) == 1) {
        ++ones;
        lastOne = j;
      } else if (a(i, j) == 0) {
        ++zeros;
      }
    }
    const double rhs = a(i, u + 1);
    if (zeros == u && rhs != 0) {
      rep.ReturnCode = 2;
      rep.outcome = SolutionOutcome::Inconsistent;
      rep.text = kInconsistentText;
      rep.grid = ReportGrid();
      rep.determined.assign(static_cast<size_t>(u + 1), false);
      return rep;
    }
    if (zeros == u) {
      rep.ReturnCode = 1;
      rep.outcome = SolutionOutcome::Redundant;
    } else if (zeros == u - 1 && ones == 1) {
      const int unknown = eq.Perm[static_cast<size_t>(lastOne)];
      g.cell(unknown, 1) = CellText(rhs, model.Settings.SigFigs);
      rep.determined[static_cast<size_t>(unknown)] = true;
    }
  }
  rep.grid = g;
  return rep;
}

double LineHeight(float fontSize) { return 1.5 * static_cast<double>(fontSize) + 3; }

std::vector<int> ColumnWidths(const ReportGrid& grid, const std::function<double(const QString&)>& textWidth) {
  std::vector<int> widths(static_cast<size_t>(grid.cols), 30);
  for (int c = 0; c < grid.cols; ++c)
    for (int r = 0; r < grid.rows; ++r) {
      const double w = textWidth(grid.cell(r, c)) + 10;
      if (w > widths[static_cast<size_t>(c)]) widths[static_cast<size_t>(c)] = static_cast<int>(std::ceil(w));
    }
  return widths;
}

GridSize LimitGridSize(double width, double height, double maxWidth, double maxHeight) {
  constexpr double bar = 14;
  GridSize s;
  if (width <= maxWidth && height <= maxHeight) {
    s.width = width;
    s.height = height;
  } else if (width > maxWidth && height + bar <= maxHeight) {
    s.horizontalBar = true;
    s.width = maxWidth;
    s.height = height + bar;
  } else if (width + bar <= maxWidth && height > maxHeight) {
    s.verticalBar = true;
    s.width = width + bar;
    s.height = maxHeight;
  } else {
    s.horizontalBar = s.verticalBar = true;
    s.width = maxWidth;
    s.height = maxHeight;
  }
  return s;
}

}  // namespace truss

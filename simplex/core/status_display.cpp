#include "status_display.h"

#include <QSet>

#include "lessons/engine/number_utils.h"
#include "number_text.h"
#include "platform/numbers.h"

namespace simplex {
namespace {

const QString kSep = QStringLiteral("     ==>     ");

Message warning(const QString& text) { return Message{text, platform::MessageIcon::Exclamation}; }

// Joins terms the way the equations are written: a leading " + " dropped, a
// leading " - " written as "-".
QString tidyLeadingSign(QString s) {
  if (s.startsWith(QLatin1String(" + "))) return s.mid(3);
  if (s.startsWith(QLatin1String(" - "))) return QLatin1Char('-') + s.mid(3);
  return s;
}

}  // namespace

void StatusDisplay::SetTableauSize() {
  grids.SetTableauSize(state.NRows, state.NCols);
  ResizeProblemArrays();
}

void StatusDisplay::ResizeProblemArrays() {
  const size_t vars = static_cast<size_t>(std::max(0, state.NCols - 1));
  state.VarName.resize(vars);
  state.VarKind.resize(vars, 0);
  state.VarConstraint.resize(vars, 0);
  state.RowKind.resize(static_cast<size_t>(std::max(1, state.NRows)), 0);
  state.RowKind.back() = state.HelpMode == 2 ? 2 : 1;
}

int StatusDisplay::varKind(int j) const {
  return j >= 0 && j < static_cast<int>(state.VarKind.size()) ? state.VarKind[j] : KindEmpty;
}
int StatusDisplay::varConstraint(int j) const {
  return j >= 0 && j < static_cast<int>(state.VarConstraint.size()) ? state.VarConstraint[j] : 0;
}
int StatusDisplay::rowKind(int r) const {
  return r >= 0 && r < static_cast<int>(state.RowKind.size()) ? state.RowKind[r] : 0;
}
QString StatusDisplay::varName(int j) const {
  return j >= 0 && j < static_cast<int>(state.VarName.size()) ? state.VarName[j] : QString();
}

int StatusDisplay::DigitValue(const QString& text) {
  if (text.isEmpty() || text.size() > 4) return 0;
  int v = 0;
  for (QChar c : text) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return 0;
    v = v * 10 + (c.unicode() - '0');
  }
  return v;
}

void StatusDisplay::ParseVariableName(const QString& name, int& constraint, int& kind) const {
  constraint = 0;
  kind = KindProblem;
  if (name.size() < 2) return;
  const QChar first = name[0];
  if (first != QLatin1Char('s') && first != QLatin1Char('a')) return;
  const int k = DigitValue(name.mid(1));
  if (k < 1 || k > state.NRows - 1) return;
  constraint = k - 1;
  kind = first == QLatin1Char('s') ? KindSlackOrSurplus : KindArtificial;
}

QString StatusDisplay::VariableKindName(int kind) {
  switch (kind) {
    case KindSlack: return QStringLiteral("slack");
    case KindSurplus: return QStringLiteral("surplus");
    case KindArtificial: return QStringLiteral("artificial");
    default: return QString();
  }
}

QString StatusDisplay::ConstraintSign(int kind) {
  switch (kind) {
    case 1: return QStringLiteral("<");
    case 2: return QStringLiteral("=");
    case 3: return QStringLiteral(">");
    default: return QString();
  }
}

Messages StatusDisplay::AnalyseVariableNames() {
  Messages out;
  if (state.HelpMode == 0) return out;
  ResizeProblemArrays();
  state.AdviceCode = 2;
  state.AnyNameEmpty = false;
  const int nVars = state.NCols - 1;
  const int nCons = state.NRows - 1;
  for (int i = 0; i < nVars; ++i) {
    state.VarName[i] = GridText(NamesGrid, 0, i);
    if (state.VarName[i].isEmpty()) {
      state.VarKind[i] = KindEmpty;
      state.AnyNameEmpty = true;
      state.AdviceCode = 1;
    } else {
      ParseVariableName(state.VarName[i], state.VarConstraint[i], state.VarKind[i]);
    }
  }
  // Every pair is compared only when some name is there twice: a check after
  // every pivot of a wide tableau finds none.
  bool twice = false;
  {
    QSet<QString> seen;
    seen.reserve(nVars);
    for (int i = 0; i < nVars && !twice; ++i) {
      const QString& name = state.VarName[i];
      if (name.isEmpty()) continue;
      const auto before = seen.size();
      seen.insert(name);
      twice = seen.size() == before;
    }
  }
  for (int i = 0; twice && i < nVars - 1; ++i)
    for (int j = i + 1; j < nVars; ++j)
      if (!state.VarName[i].isEmpty() && state.VarName[i] == state.VarName[j]) {
        out.push_back(warning(QStringLiteral("Error: a variable with name ") + state.VarName[i] +
                              QStringLiteral(" already exists.")));
        state.VarKind[j] = KindDuplicate;
        state.AdviceCode = 1;
      }
  for (int r = 0; r < nCons; ++r) state.RowKind[r] = 0;
  for (int i = 0; i < nVars; ++i) {
    if (state.VarKind[i] == KindSlackOrSurplus) state.RowKind[state.VarConstraint[i]] += 1;
    else if (state.VarKind[i] == KindArtificial) state.RowKind[state.VarConstraint[i]] += 2;
  }
  if (state.AnyNameEmpty)
    for (int r = 0; r < nCons; ++r)
      if (state.RowKind[r] == 1 || state.RowKind[r] == 2) state.RowKind[r] = 0;
  for (int i = 0; i < nVars; ++i) {
    if (state.VarKind[i] != KindSlackOrSurplus) continue;
    const int kind = state.RowKind[state.VarConstraint[i]];
    if (kind == 3) state.VarKind[i] = KindSurplus;
    else if (kind == 1 && !state.AnyNameEmpty) state.VarKind[i] = KindSlack;
  }
  if (!state.AnyNameEmpty)
    for (int r = 0; r < nCons; ++r)
      if (state.RowKind[r] == 0) {
        out.push_back(warning(QStringLiteral("Error: Constraint ") + QString::number(r + 1) +
                              QStringLiteral(" has no slack, surplus or artificial variable.")));
        state.AdviceCode = 1;
      }
  return out;
}

bool StatusDisplay::ExpectedEntry(int grid, int row, int col, QString& expected) const {
  expected = QStringLiteral("***");
  const int rhs = state.NCols - 1;
  if (grid == ConstraintsGrid) {
    if (col == rhs) {
      if (TextToSingle(GridText(ConstraintsGrid, row, col)) < 0) {
        expected = QStringLiteral("a positive number");
        return true;
      }
      return false;
    }
    const int kind = varKind(col);
    if (col < 0 || col >= rhs || (kind != KindSlack && kind != KindSurplus && kind != KindArtificial)) return false;
    if (row == varConstraint(col)) expected = kind == KindSurplus ? QStringLiteral("-1") : QStringLiteral("1");
    else expected = QStringLiteral("0");
    return true;
  }
  if (grid == ObjectiveGrid) {
    if (col < 0 || col >= rhs) return false;
    const int kind = varKind(col);
    if (kind == KindArtificial) {
      expected = state.BigM;
      return true;
    }
    if (kind == KindSlack || kind == KindSurplus) {
      expected = QStringLiteral("0");
      return true;
    }
    return false;
  }
  if (grid == BasicGrid) {
    for (int j = 0; j < rhs; ++j) {
      const int kind = varKind(j);
      if ((kind == KindArtificial || kind == KindSlack) && varConstraint(j) == row) {
        expected = varName(j);
        break;
      }
    }
    return true;
  }
  return false;
}

Messages StatusDisplay::CheckTableau(int stage) {
  Messages out;
  if (state.HelpMode == 0) return out;
  out = AnalyseVariableNames();
  const int nVars = state.NCols - 1;
  if (state.AdviceCode == 1) {
    grids.SetCurrentCol(NamesGrid, 0);
    for (int j = 0; j < nVars; ++j)
      if (state.VarKind[j] == KindEmpty || state.VarKind[j] == KindDuplicate) {
        grids.SetCurrentCol(NamesGrid, j);
        break;
      }
    out.push_back(warning(QStringLiteral("There are variable name errors.")));
    return out;
  }
  if (stage == 10) {
    QString expected;
    for (int r = 0; r < state.NRows - 1; ++r)
      for (int c = 0; c < state.NCols; ++c) {
        if (!ExpectedEntry(ConstraintsGrid, r, c, expected)) continue;
        grids.SetCurrentCell(ConstraintsGrid, r, c);
        if (GridText(ConstraintsGrid, r, c) != expected) {
          state.AdviceCode = 2;
          out.push_back(warning(QStringLiteral("There are errors in the constraints.")));
          return out;
        }
      }
    for (int c = 0; c < state.NCols; ++c) {
      if (!ExpectedEntry(ObjectiveGrid, 0, c, expected)) continue;
      grids.SetCurrentCol(ObjectiveGrid, c);
      if (GridText(ObjectiveGrid, 0, c) != expected) {
        state.AdviceCode = 3;
        out.push_back(warning(QStringLiteral("There are errors in the objective function.")));
        return out;
      }
    }
    for (int r = 0; r < state.NRows - 1; ++r) {
      if (!ExpectedEntry(BasicGrid, r, 0, expected)) continue;
      grids.SetCurrentRow(BasicGrid, r);
      if (GridText(BasicGrid, r, 0) != expected) {
        state.AdviceCode = 4;
        out.push_back(warning(QStringLiteral("There are errors in the initial basic variables.")));
        return out;
      }
    }
  }
  for (int j = 0; j < nVars; ++j) {
    if (BasicValue(state.VarName[j]) * TextToSingle(GridText(ObjectiveGrid, 0, j)) != 0) {
      grids.SetCurrentCol(ObjectiveGrid, j);
      state.AdviceCode = 5;
      state.AdvisedVariable = state.VarName[j];
      return out;
    }
  }
  int best = -1;
  float bestValue = 0;
  for (int j = 0; j < nVars; ++j) {
    const float v = TextToSingle(GridText(ObjectiveGrid, 0, j));
    if (best < 0 || v > bestValue) {
      best = j;
      bestValue = v;
    }
  }
  if (best >= 0 && bestValue > 0) {
    state.AdviceCode = 6;
    state.AdvisedVariable = state.VarName[best];
  } else {
    state.AdviceCode = 7;
  }
  return out;
}

float StatusDisplay::BasicValue(const QString& name) const {
  for (int r = 0; r < state.NRows - 1; ++r)
    if (GridText(BasicGrid, r, 0) == name) return TextToSingle(GridText(ConstraintsGrid, r, state.NCols - 1));
  return 0;
}

QString StatusDisplay::FindLeavingVariable() const {
  float smallest = 1E+30f;
  QString result;
  for (int r = 0; r < state.NRows - 1; ++r) {
    const QString ratio = GridText(RatioGrid, r, 0);
    if (ratio == QLatin1String("infinity")) continue;
    // A ratio over a coefficient that is not positive lets the entering
    // variable grow without bound in that row: it limits nothing, and advising
    // it (a "0" over a negative coefficient) can send the student round a cycle.
    if (!(TextToSingle(GridText(ConstraintsGrid, r, state.EnteringColumn)) > 0)) continue;
    // An overflowed ratio is no bound either.
    if (!ratio.isEmpty() && !platform::isNumeric(ratio, true)) continue;
    const float v = TextToSingle(ratio);
    if (v >= 0 && v < smallest) {
      smallest = v;
      result = GridText(BasicGrid, r, 0);
    }
  }
  return result;
}

void StatusDisplay::ZeroColumn(int col) {
  for (int r = 0; r < state.NRows - 1; ++r) SetGridText(QStringLiteral("0"), ConstraintsGrid, r, col);
  SetGridText(QStringLiteral("0"), ObjectiveGrid, 0, col);
}

void StatusDisplay::FillWizardTableau() {
  ResizeProblemArrays();
  const int m = state.NRows - 1;
  for (int j = 0; j < state.NCols - 1; ++j) state.VarKind[j] = KindEmpty;
  int q = -1;
  int u = m - 1;
  for (int r = 0; r < m; ++r) {
    ++q;
    ZeroColumn(q);
    state.VarConstraint[q] = r;
    const QString k = QString::number(r + 1);
    if (rowKind(r) == 1) {
      const QString name = QStringLiteral("s") + k;
      state.VarName[q] = name;
      state.VarKind[q] = KindSlack;
      SetGridText(name, NamesGrid, 0, q);
      SetGridText(QStringLiteral("1"), ConstraintsGrid, r, q);
      SetGridText(name, BasicGrid, r, 0);
    } else {
      const QString name = QStringLiteral("a") + k;
      state.VarName[q] = name;
      state.VarKind[q] = KindArtificial;
      SetGridText(name, NamesGrid, 0, q);
      SetGridText(QStringLiteral("1"), ConstraintsGrid, r, q);
      SetGridText(state.BigM, ObjectiveGrid, 0, q);
      SetGridText(name, BasicGrid, r, 0);
    }
    if (rowKind(r) == 3) {
      ++u;
      ZeroColumn(u);
      const QString name = QStringLiteral("s") + k;
      state.VarName[u] = name;
      state.VarKind[u] = KindSurplus;
      state.VarConstraint[u] = r;
      SetGridText(name, NamesGrid, 0, u);
      SetGridText(QStringLiteral("-1"), ConstraintsGrid, r, u);
    }
  }
  SetGridText(QStringLiteral("rhs"), NamesGrid, 0, state.NCols - 1);
  state.AnyNameEmpty = true;
}

QString StatusDisplay::FormatSigFigs(double value) const { return simplex::FormatSigFigs(value, state.SigFigs); }
double StatusDisplay::TextToDouble(const QString& text) { return simplex::TextToDouble(text); }
float StatusDisplay::TextToSingle(const QString& text) { return lessons::TextToSingle(text); }

QString StatusDisplay::termsText(int row, int mode) const {
  const bool objective = row == state.NRows - 1;
  QString s;
  for (int j = 0; j < state.NCols - 1; ++j) {
    if (mode == 3 && varKind(j) != KindProblem) continue;
    const QString cell = objective ? GridText(ObjectiveGrid, 0, j) : GridText(ConstraintsGrid, row, j);
    QStringView t(cell);
    const bool negative = t.startsWith(QLatin1Char('-'));
    if (negative) t = t.mid(1);
    if (mode != 1) {
      if (t == QLatin1String("0")) continue;
      if (t == QLatin1String("1")) t = QStringView();
    }
    s += negative ? QLatin1String(" - ") : QLatin1String(" + ");
    s += t;
    if (j < static_cast<int>(state.VarName.size())) s += state.VarName[j];
  }
  return tidyLeadingSign(s);
}

QString StatusDisplay::EquationText(int row, int mode) const {
  if (row < 0 || row > state.NRows - 1 || mode < 1 || mode > 4) return QString();
  const int rhsCol = state.NCols - 1;
  if (row < state.NRows - 1) {
    const QString rhs = GridText(ConstraintsGrid, row, rhsCol);
    if (mode == 4) return GridText(BasicGrid, row, 0) + QStringLiteral(" = ") + rhs;
    const QString s = termsText(row, mode);
    if (mode == 3) return s + QLatin1Char(' ') + ConstraintSign(rowKind(row)) + QLatin1Char(' ') + rhs;
    return s + QStringLiteral(" = ") + rhs;
  }
  const QString rhs = GridText(ObjectiveGrid, 0, rhsCol);
  const int kind = rowKind(row);
  if (mode == 1 || mode == 2) {
    const QString s = termsText(row, mode);
    if (kind == 1) return s + QStringLiteral(" = ") + rhs + QStringLiteral(" + P");
    if (kind == 2) return s + QStringLiteral(" = ") + rhs + QStringLiteral(" - C");
    return QString();
  }
  if (mode == 3) {
    QString s = termsText(row, 3);
    if (s.isEmpty()) s = QStringLiteral("0");
    if (rhs != QLatin1String("0")) {
      if (rhs.startsWith(QLatin1Char('-'))) s += QStringLiteral(" + ") + rhs.mid(1);
      else s += QStringLiteral(" - ") + rhs;
    }
    if (kind == 1) return QStringLiteral("maximize: ") + s + QStringLiteral(" = P");
    if (kind == 2)
      return QStringLiteral("minimize: ") + SignedCoefficientText(s) + QStringLiteral(" = C") + kSep +
             QStringLiteral("maximize: ") + s + QStringLiteral(" = -C");
    return QString();
  }
  QString sum;
  float total = 0;
  ObjectiveSumText(sum, total);
  const float value = TextToSingle(rhs);
  if (kind == 1)
    return sum + QStringLiteral(" = ") + rhs + QStringLiteral(" + P") + kSep + QStringLiteral("P = ") +
           platform::generalSingle(total - value);
  return sum + QStringLiteral(" = ") + rhs + QStringLiteral(" - C") + kSep + QStringLiteral("C = ") +
         platform::generalSingle(value - total);
}

void StatusDisplay::ObjectiveSumText(QString& text, float& total) const {
  text.clear();
  total = 0;
  for (int j = 0; j < state.NCols - 1; ++j) {
    const float p = TextToSingle(GridText(ObjectiveGrid, 0, j)) * BasicValue(varName(j));
    total = total + p;
    if (p > 0) text += QStringLiteral(" + ") + platform::generalSingle(p);
    else if (p < 0) text += QStringLiteral(" - ") + platform::generalSingle(-p);
  }
  text = text.isEmpty() ? QStringLiteral("0") : tidyLeadingSign(text);
}

QString StatusDisplay::SignedCoefficientText(const QString& text) {
  if (text == QLatin1String("0")) return text;
  // Terms are joined by " + " and " - "; signs inside a term (an exponent, a
  // name with a hyphen) belong to the term and stay as they are.
  struct Term {
    bool negative;
    QString body;
  };
  std::vector<Term> terms;
  QString rest = text;
  bool negative = false;
  if (rest.startsWith(QLatin1Char('-'))) {
    negative = true;
    rest = rest.mid(1);
  }
  while (true) {
    const int plus = rest.indexOf(QLatin1String(" + "));
    const int minus = rest.indexOf(QLatin1String(" - "));
    int at = -1;
    if (plus >= 0 && (minus < 0 || plus < minus)) at = plus;
    else if (minus >= 0) at = minus;
    if (at < 0) {
      terms.push_back({negative, rest});
      break;
    }
    terms.push_back({negative, rest.left(at)});
    negative = rest[at + 1] == QLatin1Char('-');
    rest = rest.mid(at + 3);
  }
  QString out;
  for (size_t i = 0; i < terms.size(); ++i) {
    const bool flipped = !terms[i].negative;
    if (i == 0) out = (flipped ? QStringLiteral("-") : QString()) + terms[i].body;
    else out += (flipped ? QStringLiteral(" - ") : QStringLiteral(" + ")) + terms[i].body;
  }
  return out;
}

QString StatusDisplay::GridLabel(int grid) {
  switch (grid) {
    case NamesGrid: return QStringLiteral(" variable names grid     ");
    case ConstraintsGrid: return QStringLiteral(" constraints grid           ");
    case ObjectiveGrid: return QStringLiteral(" objective function grid ");
    case BasicGrid: return QStringLiteral(" basic variables grid     ");
    case RatioGrid: return QStringLiteral(" rhs / coefficient grid    ");
    default: return QString();
  }
}

StatusHelp StatusDisplay::ShowStatusHelp(int grid, int row, int col, int stage) const {
  StatusHelp help;
  help.label = GridLabel(grid);
  const QString cell = GridText(grid, row, col);
  const QString ignoreNames =
      QStringLiteral(" Ignore this grid until all the Variable Names have been correctly filled in. ");
  QString text;
  if (stage == 10) {
    if (grid == NamesGrid) {
      const int kind = varKind(col);
      const QString k = QString::number(varConstraint(col) + 1);
      if (col == state.NCols - 1) {
        text = QStringLiteral(" rhs represents the right-hand-side of the equations, not a variable. ");
      } else if (kind == KindEmpty) {
        text = QStringLiteral(" Enter the name of a variable. ");
      } else if (kind == KindDuplicate) {
        text = QStringLiteral(" Error: Variable ") + cell + QStringLiteral(" already appears. ");
      } else if (kind == KindProblem) {
        text = QLatin1Char(' ') + cell + QStringLiteral(" is a variable appearing in the constraints. ");
      } else if (kind == KindSlackOrSurplus) {
        text = QLatin1Char(' ') + cell +
               QStringLiteral(" is either a slack or a surplus variable required for constraint # ") + k +
               QStringLiteral(". ");
      } else if (kind == KindArtificial && rowKind(varConstraint(col)) == 0) {
        text = QLatin1Char(' ') + cell + QStringLiteral(" is the artificial variable required for constraint # ") + k +
               QStringLiteral(". ");
      } else {
        text = QLatin1Char(' ') + cell + QStringLiteral(" is the ") + VariableKindName(kind) +
               QStringLiteral(" variable required for constraint # ") + k + QStringLiteral(", a ") +
               ConstraintSign(rowKind(varConstraint(col))) + QStringLiteral(" type constraint. ");
      }
    } else if (grid == ConstraintsGrid || grid == ObjectiveGrid) {
      QString e;
      const bool prescribed = ExpectedEntry(grid, row, col, e);
      const QString name = GridText(NamesGrid, 0, col);
      const bool objective = grid == ObjectiveGrid;
      if (state.AdviceCode == 1) {
        text = ignoreNames;
      } else if (cell.isEmpty() && col == state.NCols - 1) {
        text = objective ? QStringLiteral(" Enter the rhs of the objective function. ")
                         : QStringLiteral(" Enter the rhs of constraint # ") + QString::number(row + 1) +
                               QStringLiteral(".  (Must be positive.) ");
      } else if (cell.isEmpty() && !prescribed) {
        text = QStringLiteral(" Enter the coefficient of ") + name +
               (objective ? QStringLiteral(" in the objective function. ")
                          : QStringLiteral(" in constraint # ") + QString::number(row + 1) + QStringLiteral(". "));
      } else if (cell.isEmpty()) {
        text = QStringLiteral(" Enter ") + e + QStringLiteral(" here. ");
      } else if (prescribed && cell != e) {
        text = QStringLiteral(" Error: This should be ") + e + QStringLiteral(". ");
      } else {
        text = QStringLiteral(" OK. ");
      }
    } else if (grid == BasicGrid) {
      QString e;
      ExpectedEntry(BasicGrid, row, col, e);
      int constraint = 0;
      int kind = 0;
      ParseVariableName(e, constraint, kind);
      if (kind == KindSlackOrSurplus) kind = KindSlack;
      const QString kindName = VariableKindName(kind);
      const QString k = QString::number(constraint + 1);
      if (state.AdviceCode == 1) {
        text = ignoreNames;
      } else if (cell.isEmpty()) {
        text = QStringLiteral(" Enter ") + e + QStringLiteral(" here.  It is the ") + kindName +
               QStringLiteral(" variable introduced for constraint # ") + k +
               QStringLiteral(" and initially it is basic (non-zero). ");
      } else if (cell != e) {
        text = QStringLiteral(" Error: This should be ") + e + QStringLiteral(". ");
      } else {
        text = QLatin1Char(' ') + cell + QStringLiteral(" is the ") + kindName +
               QStringLiteral(" variable introduced for constraint # ") + k +
               QStringLiteral(" and initially it is basic (non-zero). ");
      }
    } else if (grid == RatioGrid) {
      text = QStringLiteral(" Ignore this grid until the solution phase of the problem. ");
    }
  } else {
    const QString v = state.AdvisedVariable;
    const bool choosing = stage == 20 || stage == 21;
    const int obj = state.NRows - 1;
    switch (grid) {
      case NamesGrid:
        if (choosing && state.AdviceCode == 5)
          text = QStringLiteral("You must eliminate ") + v +
                 QStringLiteral(" from the objective function.  To do this choose ") + v +
                 QStringLiteral(" as the Entering Variable.");
        else if (choosing && state.AdviceCode == 6)
          text = QStringLiteral("To increase the objective function most rapidly choose ") + v +
                 QStringLiteral(" as the Entering Variable.");
        else if (state.AdviceCode == 7)
          text = QStringLiteral("The objective function cannot be increased.  The solution has been found.");
        break;
      case ConstraintsGrid:
      case ObjectiveGrid: {
        const int r = grid == ObjectiveGrid ? obj : row;
        text = EquationText(r, 2) + kSep + EquationText(r, 4);
        if (stage == 21) text = EquationText(r, 3) + kSep + text;
        break;
      }
      case BasicGrid:
        text = EquationText(row, 4);
        break;
      case RatioGrid:
        if (stage == 30 && state.AdviceCode == 5)
          text = QStringLiteral("Now choose ") + FindLeavingVariable() + QStringLiteral(" as the Leaving Variable.");
        else if (stage == 30 && state.AdviceCode == 6)
          text = QStringLiteral("To avoid any variable becoming negative choose ") + FindLeavingVariable() +
                 QStringLiteral(" as the Leaving Variable.");
        break;
      default:
        break;
    }
    text = QLatin1Char(' ') + text + QLatin1Char(' ');
  }
  help.text = text;
  help.bold = text.left(6) == QLatin1String(" Error");
  return help;
}

}  // namespace simplex

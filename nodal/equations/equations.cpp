// The node equations in both written forms, the matrix, its reading into
// solutions and voltages, the currents and the explanatory sentences.
#include "nodal/equations/analysis.h"

#include "nodal/equations/number_text.h"

#include <QHash>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace nodal {

namespace {
// Equations show the values as singles, as the elements hold them. A
// circuit's values recur in its equations: each is written once a form.
class SingleTexts {
 public:
  const QString& operator()(double v) {
    const float f = static_cast<float>(v);
    auto found = texts_.constFind(f);
    if (found == texts_.cend()) found = texts_.insert(f, GeneralNumberText(f));
    return *found;
  }

 private:
  QHash<float, QString> texts_;
};
}  // namespace

QVector<int> Analysis::EquationRecords(int r) const {
  QVector<int> list;
  const EquationRec& eq = Equations[r];
  auto take = [&](int position, int supernode) {
    const int node = NodeOrder[position];
    for (int b = 1; b <= BranchCount; ++b) {
      if (Branches[b].FromNode != node || IsIgnoredLoop(b)) continue;
      if (supernode != 0 && IsBranchOfSN(b, supernode)) continue;
      list << b;
    }
  };
  if (eq.SuperIndex == 0)
    take(eq.Node, 0);
  else
    for (int m : Supernodes[eq.SuperIndex].NodeList) take(m, eq.SuperIndex);
  return list;
}

QString Analysis::OwnText(int node, bool super) const {
  const NodeRec& n = c_.Nodes[node];
  if (super && !n.Alias.isEmpty()) return n.Alias;
  return n.Name;
}

QString Analysis::OtherText(int node) const { return NegAlias(node); }

AnalysisResult Analysis::EqnSet1() {
  SingleTexts G;
  FirstForm.clear();
  ClearMatrix(WorkMatrix);
  const int N = UnknownCount;
  bool zeroResistance = false;
  bool beyondSingle = false;
  for (int r = 1; r <= N; ++r) {
    const bool super = Equations[r].SuperIndex != 0;
    QStringList terms;
    for (int b : EquationRecords(r)) {
      const BranchRec& br = Branches[b];
      const NodeRec& own = c_.Nodes[br.FromNode];
      const NodeRec& other = c_.Nodes[br.ToNode];
      // Elements in series can add up beyond what a single can write.
      if (!(std::fabs(br.R) <= FLT_MAX && std::fabs(br.E) <= FLT_MAX)) beyondSingle = true;
      if (br.HasSource) {
        terms << G(br.Is);
        WorkMatrix[r][N + 1] -= br.Is;
        continue;
      }
      QString num = OwnText(br.FromNode, super) + OtherText(br.ToNode);
      if (br.E < 0) num += QLatin1Char('-') + G(-br.E);
      if (br.E > 0) num += QLatin1Char('+') + G(br.E);
      terms << QLatin1Char('(') + num + QStringLiteral(")/") + G(br.R);
      if (br.R == 0) {
        zeroResistance = true;
        continue;
      }
      const double R = br.R;
      WorkMatrix[r][r] += 1 / R;
      if (super && !own.Alias.isEmpty()) WorkMatrix[r][N + 1] -= own.Offset / R;
      const int k = EqnVarWithNode(NodeRank[br.ToNode]);
      if (k != 0) WorkMatrix[r][k] -= 1 / R;
      if (!other.Alias.isEmpty()) WorkMatrix[r][N + 1] += other.Offset / R;
      WorkMatrix[r][N + 1] -= br.E / R;
    }
    QString text;
    for (int i = 0; i < terms.size(); ++i) {
      if (i == 0)
        text = terms[i];
      else if (terms[i].startsWith(QLatin1Char('-')))
        text += QStringLiteral(" - ") + terms[i].mid(1);
      else
        text += QStringLiteral(" + ") + terms[i];
    }
    FirstForm << text + QStringLiteral(" = 0");
  }
  AugMatrix = WorkMatrix;
  if (zeroResistance || beyondSingle) return AnalysisResult::fail(AnalysisCode::CantSolve);
  return {};
}

void Analysis::EqnSet2() {
  SingleTexts G;
  SecondForm.clear();
  const int N = UnknownCount;
  for (int r = 1; r <= N; ++r) {
    const bool super = Equations[r].SuperIndex != 0;
    QStringList coef(N + 2);
    for (int b : EquationRecords(r)) {
      const BranchRec& br = Branches[b];
      const int k = EqnVarWithNode(NodeRank[br.ToNode]);
      // A branch with both ends in this equation's own unknown meets its twin
      // here too; the two cancel, as they do in the matrix row.
      if (k == r) continue;
      if (br.HasSource) {
        // An open source (0 A) adds nothing to the collected form.
        if (br.Is < 0) coef[N + 1] += QLatin1Char('+') + G(-br.Is);
        if (br.Is > 0) coef[N + 1] += QLatin1Char('-') + G(br.Is);
        continue;
      }
      const QString overR = QLatin1Char('/') + G(br.R);
      coef[r] += QStringLiteral("+1") + overR;
      const NodeRec& own = c_.Nodes[br.FromNode];
      const NodeRec& other = c_.Nodes[br.ToNode];
      if (super && !own.Alias.isEmpty() && own.Offset != 0)
        coef[N + 1] += (own.Offset < 0 ? QLatin1Char('+') + G(-own.Offset) : QLatin1Char('-') + G(own.Offset)) + overR;
      if (k != 0) coef[k] += QStringLiteral("+1") + overR;
      if (!other.Alias.isEmpty() && other.Offset != 0)
        coef[N + 1] +=
            (other.Offset < 0 ? QLatin1Char('-') + G(-other.Offset) : QLatin1Char('+') + G(other.Offset)) + overR;
      if (br.E != 0) coef[N + 1] += (br.E < 0 ? QLatin1Char('+') + G(-br.E) : QLatin1Char('-') + G(br.E)) + overR;
    }
    QString text;
    for (int k = 1; k <= N; ++k) {
      if (coef[k].isEmpty()) continue;
      const QString term = QLatin1Char('(') + coef[k].mid(1) + QStringLiteral(")*") + Equations[k].VariableName;
      text += (k == r ? QLatin1Char('+') : QLatin1Char('-')) + term;
    }
    if (text.startsWith(QLatin1Char('+'))) text = text.mid(1);
    QString rhs = coef[N + 1].isEmpty() ? QStringLiteral("0") : coef[N + 1];
    if (rhs.startsWith(QLatin1Char('+'))) rhs = rhs.mid(1);
    SecondForm << text + QLatin1Char('=') + rhs;
  }
}

AnalysisResult Analysis::CheckNodeSystem() const {
  const int N = UnknownCount;
  // A row of zeros keeps the round-off of the currents summed into it, which
  // grows with their size; only a value beyond that is a contradiction.
  double largest = 0;
  for (int i = 1; i <= N; ++i) largest = std::max(largest, std::fabs(WorkMatrix[i][N + 1]));
  double scale = 0;
  for (int i = 1; i <= N; ++i) {
    scale += std::fabs(AugMatrix[i][N + 1]);
    for (int j = 1; j <= N; ++j) scale += std::fabs(AugMatrix[i][j]) * largest;
  }
  QVector<bool> pivot(N + 1, false);
  for (int i = 1; i <= N; ++i) {
    const int p = PivotColumn(WorkMatrix, i, N);
    if (p != 0) {
      pivot[p] = true;
    } else if (std::fabs(WorkMatrix[i][N + 1]) > 1e-9 * scale) {
      return AnalysisResult::fail(AnalysisCode::CantSolve);  // 0 = a non-zero value
    }
  }
  // Without a reference the voltages are relative: the last one may stay free.
  for (int k = 1; k <= N; ++k)
    if (!pivot[k] && (HasReference || k != N)) return AnalysisResult::fail(AnalysisCode::CantSolve);
  return {};
}

GridTexts Analysis::LoadGridWithEquations(GridKind kind, const Matrix& m) const {
  GridTexts g;
  const int N = UnknownCount;
  if (N == 0) return g;
  QHash<double, QString> written;
  QStringList header{QStringLiteral("Eqn\\Var")};
  for (int j = 1; j <= N; ++j) header << Equations[j].VariableName;
  header << QStringLiteral("RHS");
  g << header;
  for (int i = 1; i <= N; ++i) {
    QStringList row;
    if (kind == GridKind::Equations)
      row << QStringLiteral("KCL @ ") +
                 (Equations[i].SuperIndex == 0 ? QStringLiteral("node ") : QStringLiteral("supernode ")) +
                 Equations[i].VariableName;
    else
      row << QStringLiteral("Eqn ") + QString::number(i);
    for (int j = 1; j <= N + 1; ++j) {
      // A matrix repeats its values (zeros, ones, the same conductances):
      // each is written once.
      auto found = written.constFind(m[i][j]);
      if (found == written.cend()) found = written.insert(m[i][j], WithEnDash(FormatSigFigs(m[i][j], SigFigs)));
      row << *found;
    }
    g << row;
  }
  return g;
}

QStringList Analysis::LoadGridWithSolutions(QStringList* warnings) {
  const int N = UnknownCount;
  QStringList ans;
  SolutionRows.clear();
  SolutionRows.push_back({});
  if (N > 0) {
    for (int i = 1; i <= N; ++i) {
      int P = 0, M = 0, zeros = 0;
      for (int j = 1; j <= N; ++j) {
        const double w = WorkMatrix[i][j];
        if (w == 1) P = j;
        if (std::fabs(w + 1) < 1e-9) M = j;
        if (w == 0) ++zeros;
      }
      SolutionRows.push_back({P, M, WorkMatrix[i][N + 1]});
      if (zeros + (P ? 1 : 0) + (M ? 1 : 0) != N && warnings)
        *warnings << QStringLiteral("Error in LoadGridWithSolutions");
    }
    for (int i = 1; i <= N; ++i) {
      const SolutionRow& s = SolutionRows[i];
      const double v = s.Value;
      if (s.NodeA == 0) {
        ans << QString();
        continue;
      }
      const QString A = Equations[s.NodeA].VariableName;
      if (s.NodeB == 0) {
        ans << A + QStringLiteral(" = ") + WithEnDash(FormatSigFigs(v, SigFigs));
        continue;
      }
      const QString B = Equations[s.NodeB].VariableName;
      if (v > 0)
        ans << A + QStringLiteral(" = ") + B + QStringLiteral(" + ") + FormatSigFigs(v, SigFigs);
      else if (v < 0)
        ans << A + QStringLiteral(" = ") + B +
                   (FontIndex == 1 ? QStringLiteral(" - ") : QStringLiteral(" \u2013 ")) + FormatSigFigs(-v, SigFigs);
      else
        ans << A + QStringLiteral(" = ") + B;
    }
  }
  for (int i = 1; i <= MaxNodes; ++i) c_.Nodes[i].Voltage = 99;
  for (int i = 1; i <= N; ++i) {
    const double v = SolutionRows[i].Value;
    c_.Nodes[NodeOrder[Equations[i].Node]].Voltage = v;
    const int s = Equations[i].SuperIndex;
    if (s != 0)
      for (int k = 1; k < Supernodes[s].NodeList.size(); ++k) {
        NodeRec& m = c_.Nodes[NodeOrder[Supernodes[s].NodeList[k]]];
        m.Voltage = m.Offset + v;
      }
  }
  if (HasReference && c_.NodeCount >= 1) {
    c_.Nodes[NodeOrder[1]].Voltage = 0;
    const auto [anchor, s] = IsAnchorNode(1);
    if (anchor)
      for (int k = 1; k < Supernodes[s].NodeList.size(); ++k) {
        NodeRec& m = c_.Nodes[NodeOrder[Supernodes[s].NodeList[k]]];
        m.Voltage = m.Offset;
      }
  }
  AnsGrid = ans;
  return ans;
}

void Analysis::ChooseEqnText() {
  for (auto& t : EqnText) t.clear();
  const int N = UnknownCount;
  auto kind = [&](int r) {
    return Equations[r].SuperIndex > 0 ? QStringLiteral("supernode ") : QStringLiteral("node ");
  };
  if (N == 0) {
    EqnText[1] = QStringLiteral("There are no unknown nodal voltages and no equations.");
  } else if (N == 1) {
    EqnText[1] = QStringLiteral("Applying Kirchhoff's current law at ") + kind(1) + Equations[1].VariableName +
                 QStringLiteral(" results in this equation:");
    EqnText[3] = QStringLiteral("Collecting terms in the above equation then results in this equation:");
    EqnText[4] = QStringLiteral("Solving this equation gives  ") + Equations[1].VariableName +
                 QStringLiteral(" = ") + FormatSigFigs(c_.Nodes[NodeOrder[Equations[1].Node]].Voltage, SigFigs);
  } else {
    QString t = QStringLiteral("Applying Kirchhoff's current law at ");
    for (int r = 1; r <= N; ++r) t += kind(r) + Equations[r].VariableName + QStringLiteral(", ");
    EqnText[1] = t + QStringLiteral("respectively, results in these equations:");
    EqnText[3] = QStringLiteral("Collecting terms in the above equations then results in these equations:");
    EqnText[4] = QStringLiteral(
        "Converting fractions to decimal form and setting up the augmented matrix which describes this system of "
        "equations gives:");
    EqnText[5] = QStringLiteral(
        "Carrying out Gauss-Jordan elimination reduces the augmented matrix to this reduced row echelon form "
        "(RREF):");
    EqnText[6] = QStringLiteral("Interpreting the RREF form gives the following solutions:");
    EqnText[7] = QStringLiteral("Notice that giving ") + c_.Nodes[NodeOrder[c_.NodeCount]].Name +
                 QStringLiteral(
                     " a value, (say 0, thus making it the reference) makes it possible to then give values to the "
                     "other variables.");
  }
}

AnalysisResult Analysis::ComputeBranchResults() {
  for (int i = 1; i <= BranchCount; ++i) Branches[i].Current = IsIgnoredLoop(i) ? 0 : NotComputed;
  for (int e = 1; e <= c_.ElementCount; ++e) {
    c_.Elements[e].Current = NotComputed;
    c_.Elements[e].Branch = 0;
  }
  for (int e = 1; e <= c_.ElementCount; ++e) {
    CctElementRec& el = c_.Elements[e];
    if (el.Kind == 0) continue;
    int found = 0;
    PathPoint p, q;
    for (int i = 1; i <= BranchCount && !found; ++i) {
      const QVector<PathPoint>& pts = Branches[i].Points;
      for (int k = 0; k + 1 < pts.size(); ++k) {
        if (SegmentHolds(pts[k], pts[k + 1], el.X, el.Y)) {
          found = i;
          p = pts[k];
          q = pts[k + 1];
          break;
        }
      }
    }
    if (found == 0) return AnalysisResult::fail(AnalysisCode::CantSolve);
    const BranchRec& br = Branches[found];
    double I = 0;
    if (br.HasSource) {
      I = br.Is;
    } else if (IsIgnoredLoop(found)) {
      I = 0;
    } else if (br.R == 0) {
      continue;  // a voltage-source branch: its current comes from GetSuperCurrents
    } else {
      I = (br.E + c_.Nodes[br.FromNode].Voltage - c_.Nodes[br.ToNode].Voltage) / br.R;
    }
    const bool towardsLarger = p.x == q.x ? p.y <= q.y : p.x <= q.x;
    el.Current = towardsLarger ? -I : I;
    el.Branch = towardsLarger ? -found : found;
    StoreBranchCurrent(found, I);
  }
  return {};
}

void Analysis::StoreBranchCurrent(int i, double current) {
  Branches[i].Current = current;
  const int twin = TwinOf(i);
  if (twin != 0) Branches[twin].Current = -current;
}

AnalysisResult Analysis::GetSuperCurrents() {
  ClearMatrix(WorkMatrix);
  const int C = ConstraintCount;
  int q = 0;
  auto nameNumber = [](const QString& name, bool& negative) {
    negative = name.startsWith(QLatin1Char('-'));
    return name.mid(negative ? 2 : 1).toInt();
  };
  for (int s = 1; s <= SupernodeCount; ++s) {
    for (int m : Supernodes[s].NodeList) {
      if (++q > MatrixRows) return AnalysisResult::fail(AnalysisCode::CantSolve);
      double sum = 0;
      for (int b = 1; b <= BranchCount; ++b) {
        const BranchRec& br = Branches[b];
        if (br.FromNode != NodeOrder[m]) continue;
        if (br.CurrentName.isEmpty()) {
          if (br.Current == NotComputed) return AnalysisResult::fail(AnalysisCode::CantSolve);
          sum += br.Current;
        } else {
          bool negative = false;
          const int k = nameNumber(br.CurrentName, negative);
          if (k >= 1 && k <= C) WorkMatrix[q][k] = negative ? -1 : 1;
        }
      }
      WorkMatrix[q][C + 1] = -sum;
    }
  }
  if (C == 0) return {};
  ReduceToRREF(WorkMatrix, q, C);
  // Every current needs its own pivot, else row k would not hold current k.
  for (int k = 1; k <= C; ++k)
    if (k > q || PivotColumn(WorkMatrix, k, C) != k) return AnalysisResult::fail(AnalysisCode::CantSolve);
  for (int b = 1; b <= BranchCount; ++b) {
    BranchRec& br = Branches[b];
    if (br.CurrentName.isEmpty()) continue;
    bool negative = false;
    const int k = nameNumber(br.CurrentName, negative);
    if (k < 1 || k > C) continue;
    br.Current = negative ? -WorkMatrix[k][C + 1] : WorkMatrix[k][C + 1];
  }
  for (int e = 1; e <= c_.ElementCount; ++e) {
    CctElementRec& el = c_.Elements[e];
    if (el.Kind == 0 || el.Branch != 0) continue;
    bool done = false;
    for (int i = 1; i <= BranchCount && !done; ++i) {
      const BranchRec& br = Branches[i];
      const QVector<PathPoint>& pts = br.Points;
      for (int k = 0; k + 1 < pts.size(); ++k) {
        if (!SegmentHolds(pts[k], pts[k + 1], el.X, el.Y)) continue;
        if (!br.CurrentName.startsWith(QLatin1Char('I'))) break;
        bool negative = false;
        const double I = WorkMatrix[nameNumber(br.CurrentName, negative)][C + 1];
        const bool towardsLarger = pts[k].x == pts[k + 1].x ? pts[k].y <= pts[k + 1].y : pts[k].x <= pts[k + 1].x;
        el.Current = towardsLarger ? -I : I;
        el.Branch = towardsLarger ? -i : i;
        done = true;
        break;
      }
    }
  }
  return {};
}

AnalysisResult Analysis::LeaveStepTwo() {
  AnalysisResult r = SortNodes(QStringLiteral("By Name"));
  if (!r.ok()) return r;
  QStringList warnings;
  auto failed = [&](AnalysisResult x) {
    x.warnings = warnings + x.warnings;
    return x;
  };
  r = EqnSet0();
  warnings += r.warnings;
  if (!r.ok()) return failed(r);
  r = GetSuperNodes();
  if (!r.ok()) return failed(r);
  LoadTextboxWithCounting();
  r = EqnSet1();
  EqnSet2();
  if (!r.ok()) return failed(r);
  const int N = UnknownCount;
  ReduceToRREF(WorkMatrix, N, N);
  r = CheckNodeSystem();
  if (!r.ok()) return failed(r);
  // What a row of zeros still holds is round-off: the free voltage stays 0.
  for (int i = 1; i <= N; ++i)
    if (PivotColumn(WorkMatrix, i, N) == 0) WorkMatrix[i][N + 1] = 0;
  EqnGrid = LoadGridWithEquations(GridKind::Equations, AugMatrix);
  RREFGrid = LoadGridWithEquations(GridKind::RREF, WorkMatrix);
  LoadGridWithSolutions(&warnings);
  ChooseEqnText();
  r = ComputeBranchResults();
  if (!r.ok()) return failed(r);
  r = GetSuperCurrents();
  if (!r.ok()) return failed(r);
  // Overflow shows as values that are not finite.
  for (int i = 1; i <= c_.NodeCount; ++i)
    if (!std::isfinite(c_.Nodes[i].Voltage)) return failed(AnalysisResult::fail(AnalysisCode::CantSolve));
  for (int e = 1; e <= c_.ElementCount; ++e)
    if (c_.Elements[e].Kind != 0 && !std::isfinite(c_.Elements[e].Current))
      return failed(AnalysisResult::fail(AnalysisCode::CantSolve));
  AnalysisResult ok;
  ok.warnings = warnings;
  return ok;
}

}  // namespace nodal

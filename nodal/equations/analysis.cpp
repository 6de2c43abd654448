// Node order, supernodes, the node equations and the counting explanation.
#include "nodal/equations/analysis.h"

#include "nodal/equations/number_text.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace nodal {

QString MessageFor(AnalysisCode code) {
  switch (code) {
    case AnalysisCode::Ok:
    case AnalysisCode::NothingToAnalyse: return {};
    case AnalysisCode::TwoCurrentSources:
      return QStringLiteral("You have two current sources in the same branch.  You must go back and delete one of them.");
    case AnalysisCode::SupernodeUnsolvable:
    case AnalysisCode::CantSolve:
      return QStringLiteral(
          "Error:  The program can't solve this circuit.  Go back and look for short circuits or other error "
          "conditions.");
    case AnalysisCode::IdenticalParallel:
      return QStringLiteral(
          "You have a supernode with identical branches in parallel, which the program can't handle.  You must go "
          "back and delete one of them.");
    case AnalysisCode::DifferentParallel:
      return QStringLiteral(
          "You have a supernode with different voltages in parallel, which is a contradiction.  You must go back and "
          "correct this situation.");
    case AnalysisCode::NoNodes: return QStringLiteral("You can't do nodal analysis since there are no nodes.");
    case AnalysisCode::DanglingBranches:
      return QStringLiteral(
          "You have branches that lead nowhere and current cannot flow in them.  You must go back and delete them.");
    case AnalysisCode::LooseLoops:
      return QStringLiteral(
          "You have simple current loops containing no nodes.  They should be analyzed with Ohm's law, not nodal "
          "analysis.  You must go back and delete them.");
    case AnalysisCode::TooManyWires:
      return QStringLiteral("The circuit has too many wires.  The program can handle at most 100 wires.");
    case AnalysisCode::TooManyNodes:
      return QStringLiteral("The circuit has too many nodes.  The program can handle at most 20 nodes.");
    case AnalysisCode::TooManyWireEnds:
      return QStringLiteral("Too many wires meet at one point.  At most 4 wire ends can meet at a node.");
    case AnalysisCode::TooManyBranches:
      return QStringLiteral("The circuit has too many branches.  The program can handle at most 20 branches.");
    case AnalysisCode::TooManyDanglingEnds:
      return QStringLiteral(
          "The circuit has too many wire ends that touch nothing.  The program can handle at most 20.");
    case AnalysisCode::TwoReferenceNodes:
      return QStringLiteral("You can only have one reference node named 0.  You must rename the other ones.");
    case AnalysisCode::DuplicateNames:
      return QStringLiteral("Names must be unique.  You must rename the duplicate ones.");
    case AnalysisCode::SignInName:
      return QStringLiteral("Warning: Invalid entry.  A name may not contain a bracket or any of the signs + - * / = @");
  }
  return {};
}

namespace {
const QString Reference = QStringLiteral("0");

// The equations are cut into terms at these signs, and "@" starts a style
// tag in the sentences: a name holding one would come out garbled.
bool HasEquationSign(const QString& name) {
  for (QChar c : name)
    if (QStringView(u"()+-\u2013*/=@").contains(c)) return true;
  return false;
}
}

// ---- Node names and order -------------------------------------------------

AnalysisResult Analysis::SortNodes(const QString& mode) {
  const int n = c_.NodeCount;
  int refs = 0;
  for (int i = 1; i <= n; ++i) refs += c_.Nodes[i].Name == Reference ? 1 : 0;
  if (refs >= 2) return AnalysisResult::fail(AnalysisCode::TwoReferenceNodes);
  HasReference = refs == 1;
  const bool byName = mode == QLatin1String("By Name");
  // Location keys compare rows top to bottom, then left to right, as numbers.
  auto less = [&](int a, int b) {
    const NodeRec& na = c_.Nodes[a];
    const NodeRec& nb = c_.Nodes[b];
    if (byName) return na.Name < nb.Name;
    if (na.Y != nb.Y) return na.Y < nb.Y;
    return na.X < nb.X;
  };
  auto equal = [&](int a, int b) { return !less(a, b) && !less(b, a); };
  QVector<int> order;
  for (int i = 1; i <= n; ++i) order.push_back(i);
  std::stable_sort(order.begin(), order.end(), less);
  if (byName && HasReference) {
    const auto it = std::find_if(order.begin(), order.end(), [&](int i) { return c_.Nodes[i].Name == Reference; });
    std::rotate(order.begin(), it, it + 1);
  }
  for (int p = 0; p + 1 < order.size(); ++p)
    if (equal(order[p], order[p + 1])) return AnalysisResult::fail(AnalysisCode::DuplicateNames);
  for (int p = 1; p <= n; ++p) {
    NodeOrder[p] = order[p - 1];
    NodeRank[order[p - 1]] = p;
  }
  return {};
}

AnalysisResult Analysis::AutoName(int pattern) {
  AnalysisResult r = SortNodes(QStringLiteral("By Location"));
  if (!r.ok()) return r;
  int k = 0;
  for (int i = 1; i <= c_.NodeCount; ++i) {
    NodeRec& node = c_.Nodes[NodeOrder[i]];
    if (node.Name == Reference) continue;
    ++k;
    if (pattern == 2)
      node.Name = QChar(64 + k);
    else if (pattern == 3)
      node.Name = QChar(96 + k);
    else
      node.Name = QStringLiteral("V") + QString::number(k);
  }
  if (!HasReference && c_.NodeCount > 0) c_.Nodes[NodeOrder[c_.NodeCount]].Name = Reference;
  return r;
}

void Analysis::ClearNames() {
  for (int i = 1; i <= c_.NodeCount; ++i) c_.Nodes[i].Name = UnnamedNode;
}

QString Analysis::RenameNode(int node, const QString& text) {
  if (node < 1 || node > c_.NodeCount || text.isEmpty()) return {};
  // The file keeps names in double quotes without an escape.
  if (text.contains(QLatin1Char('"')))
    return QStringLiteral("Warning: Invalid entry.  A name may not contain a double quote.");
  if (HasEquationSign(text)) return MessageFor(AnalysisCode::SignInName);
  c_.Nodes[node].Name = text;
  return {};
}

AnalysisResult Analysis::CheckNames() const {
  for (int i = 1; i <= c_.NodeCount; ++i)
    if (HasEquationSign(c_.Nodes[i].Name)) return AnalysisResult::fail(AnalysisCode::SignInName);
  return {};
}

QString Analysis::NodeName(int position) const {
  if (position < 1 || position > c_.NodeCount) return {};
  return c_.Nodes[NodeOrder[position]].Name;
}

// ---- Supernodes -------------------------------------------------------------

AnalysisResult Analysis::EqnSet0() {
  AnalysisResult result;
  // A battery in a loop from a node back to itself would have to be 0 V.
  for (int b = 1; b <= BranchCount; ++b)
    if (IsIgnoredLoop(b) && Branches[b].HasBattery) return AnalysisResult::fail(AnalysisCode::DifferentParallel);
  QVector<ConstraintRec> found;
  const int first = HasReference ? 2 : 1;
  for (int p = first; p <= c_.NodeCount; ++p) {
    for (int b = 1; b <= BranchCount; ++b) {
      const BranchRec& br = Branches[b];
      if (br.FromNode != NodeOrder[p] || br.R != 0 || br.HasSource || br.FromNode == br.ToNode) continue;
      ConstraintRec k;
      k.NodeA = NodeRank[br.FromNode];
      k.NodeB = NodeRank[br.ToNode];
      k.Value = -br.E;
      found.push_back(k);
    }
  }
  QVector<bool> dropped(found.size(), false);
  for (int i = 0; i < found.size(); ++i) {
    if (dropped[i]) continue;
    for (int j = i + 1; j < found.size(); ++j) {
      if (dropped[j]) continue;
      if (found[i].NodeA == found[j].NodeB && found[i].NodeB == found[j].NodeA && found[i].Value == -found[j].Value)
        dropped[j] = true;
    }
  }
  ConstraintEqns.clear();
  ConstraintEqns.push_back({});
  for (int i = 0; i < found.size(); ++i)
    if (!dropped[i]) ConstraintEqns.push_back(found[i]);
  const int left = static_cast<int>(ConstraintEqns.size()) - 1;
  if (left != ConstraintCount)
    result.warnings << QStringLiteral(
        "Error in procedure EqnSet0.  Number of supernode equations and number of i-variables don't match.");
  ConstraintCount = left;
  return result;
}

QString Analysis::AliasText(int anchorPosition, double v) const {
  const QString nameB = NodeName(anchorPosition);
  const QString f = FormatSigFigs(v, SigFigs);
  if (nameB == Reference) return f;
  if (v > 0) return nameB + QLatin1Char('+') + f;
  if (v == 0) return nameB;
  return nameB + f;
}

QString Analysis::NegAlias(int node) const {
  const NodeRec& n = c_.Nodes[node];
  if (n.Alias.isEmpty()) return QLatin1Char('-') + n.Name;
  const int anchor = aliasAnchor_[node];
  const double v = n.Offset;
  const QString nameB = NodeName(anchor);
  if (nameB == Reference) {
    const QString t = FormatSigFigs(v, SigFigs);
    return t.startsWith(QLatin1Char('-')) ? QLatin1Char('+') + t.mid(1) : QLatin1Char('-') + t;
  }
  const QString t = FormatSigFigs(std::fabs(v), SigFigs);
  if (v > 0) return QLatin1Char('-') + nameB + QLatin1Char('-') + t;
  if (v == 0) return QLatin1Char('-') + nameB;
  return QLatin1Char('-') + nameB + QLatin1Char('+') + t;
}

AnalysisResult Analysis::GetSuperNodes() {
  for (int i = 1; i <= MaxNodes; ++i) {
    c_.Nodes[i].Alias.clear();
    c_.Nodes[i].Offset = 0;
  }
  aliasAnchor_.fill(0);
  SupernodeCount = 0;
  for (auto& s : Supernodes) s = SupernodeRec{};
  const int cc = ConstraintCount;
  auto isConstraintRecord = [&](int b) {
    const BranchRec& br = Branches[b];
    return br.R == 0 && !br.HasSource && br.FromNode != br.ToNode;
  };
  if (cc == 1) {
    ConstraintRec& k = ConstraintEqns[1];
    if (k.NodeA < k.NodeB) {
      std::swap(k.NodeA, k.NodeB);
      k.Value = -k.Value;
    }
  } else if (cc > 1) {
    QVector<int> involved;
    for (int k = 1; k <= cc; ++k) involved << ConstraintEqns[k].NodeA << ConstraintEqns[k].NodeB;
    std::sort(involved.begin(), involved.end(), std::greater<int>());
    involved.erase(std::unique(involved.begin(), involved.end()), involved.end());
    const int m = static_cast<int>(involved.size());
    if (cc > MatrixRows || m > MatrixRows) return AnalysisResult::fail(AnalysisCode::SupernodeUnsolvable);
    auto column = [&](int pos) { return static_cast<int>(involved.indexOf(pos)) + 1; };
    ClearMatrix(WorkMatrix);
    // Batteries are single-precision numbers: a loop of them that should add
    // up to zero leaves round-off of their size, not an independent voltage.
    double scale = 0;
    for (int k = 1; k <= cc; ++k) {
      WorkMatrix[k][column(ConstraintEqns[k].NodeA)] = 1;
      WorkMatrix[k][column(ConstraintEqns[k].NodeB)] = -1;
      WorkMatrix[k][m + 1] = ConstraintEqns[k].Value;
      scale += std::fabs(ConstraintEqns[k].Value);
    }
    const double roundOff = 4 * FLT_EPSILON * scale;
    ReduceToRREF(WorkMatrix, cc, m);
    for (int k = 1; k <= cc; ++k) {
      int p = 0, n = 0, z = 0;
      for (int j = 1; j <= m; ++j) {
        if (WorkMatrix[k][j] == 1) p = j;
        if (WorkMatrix[k][j] == -1) n = j;
        if (WorkMatrix[k][j] == 0) ++z;
      }
      ConstraintRec& rec = ConstraintEqns[k];
      rec.NodeA = p ? involved[p - 1] : 0;
      rec.NodeB = n ? involved[n - 1] : 0;
      rec.Value = WorkMatrix[k][m + 1];
      if (z + (p ? 1 : 0) + (n ? 1 : 0) != m) return AnalysisResult::fail(AnalysisCode::SupernodeUnsolvable);
      if (rec.NodeA == 0 && rec.NodeB == 0)
        return AnalysisResult::fail(std::fabs(rec.Value) <= roundOff ? AnalysisCode::IdenticalParallel
                                                                       : AnalysisCode::DifferentParallel);
    }
  }
  for (int k = 1; k <= cc; ++k) {
    ConstraintRec& rec = ConstraintEqns[k];
    // Equations write offsets as singles: a chain of huge batteries can add up beyond them.
    if (!(std::fabs(rec.Value) <= FLT_MAX)) return AnalysisResult::fail(AnalysisCode::CantSolve);
    const QString alias = AliasText(rec.NodeB, rec.Value);
    rec.Text = NodeName(rec.NodeA) + QLatin1Char('=') + alias;
    rec.AltText.clear();
    const int node = NodeOrder[rec.NodeA];
    c_.Nodes[node].Alias = alias;
    c_.Nodes[node].Offset = rec.Value;
    aliasAnchor_[node] = rec.NodeB;
  }
  if (cc == 1) {
    SupernodeCount = 1;
    Supernodes[1].NodeList = {ConstraintEqns[1].NodeB, ConstraintEqns[1].NodeA};
    for (int b = 1; b <= BranchCount; ++b)
      if (isConstraintRecord(b)) Supernodes[1].BranchList << b;
  } else if (cc > 1) {
    QVector<int> anchors;
    for (int k = 1; k <= cc; ++k) anchors << ConstraintEqns[k].NodeB;
    std::sort(anchors.begin(), anchors.end());
    anchors.erase(std::unique(anchors.begin(), anchors.end()), anchors.end());
    if (anchors.size() > MaxSupernodes) return AnalysisResult::fail(AnalysisCode::SupernodeUnsolvable);
    SupernodeCount = static_cast<int>(anchors.size());
    for (int s = 1; s <= SupernodeCount; ++s) {
      QVector<int> members{anchors[s - 1]};
      for (int k = 1; k <= cc; ++k)
        if (ConstraintEqns[k].NodeB == anchors[s - 1]) members << ConstraintEqns[k].NodeA;
      std::sort(members.begin(), members.end());
      members.erase(std::unique(members.begin(), members.end()), members.end());
      Supernodes[s].NodeList = members;
      for (int b = 1; b <= BranchCount; ++b) {
        if (!isConstraintRecord(b)) continue;
        if (members.contains(NodeRank[Branches[b].FromNode]) || members.contains(NodeRank[Branches[b].ToNode]))
          Supernodes[s].BranchList << b;
      }
    }
  }
  Equations.clear();
  Equations.push_back({});
  const int first = HasReference ? 2 : 1;
  for (int p = first; p <= c_.NodeCount; ++p) {
    if (IsNormalNode(p)) {
      Equations.push_back({0, p, NodeName(p)});
      continue;
    }
    const auto [anchor, s] = IsAnchorNode(p);
    if (anchor) Equations.push_back({s, p, NodeName(p)});
  }
  UnknownCount = static_cast<int>(Equations.size()) - 1;
  return {};
}

bool Analysis::IsBranchOfSN(int record, int supernode) const {
  if (supernode < 1 || supernode > SupernodeCount) return false;
  return Supernodes[supernode].BranchList.contains(record);
}

bool Analysis::IsNormalNode(int position) const {
  if (position > c_.NodeCount) return false;
  for (int s = 1; s <= SupernodeCount; ++s)
    if (Supernodes[s].NodeList.contains(position)) return false;
  return true;
}

std::pair<bool, int> Analysis::IsAnchorNode(int position) const {
  for (int s = 1; s <= SupernodeCount; ++s)
    if (!Supernodes[s].NodeList.isEmpty() && Supernodes[s].NodeList[0] == position) return {true, s};
  return {false, 0};
}

int Analysis::EqnVarWithNode(int position) const {
  for (int r = 1; r <= UnknownCount; ++r) {
    const EquationRec& e = Equations[r];
    if (e.SuperIndex != 0 && Supernodes[e.SuperIndex].NodeList.contains(position)) return r;
    if (e.SuperIndex == 0 && e.Node == position) return r;
  }
  return 0;
}

// ---- Counting text ------------------------------------------------------------

QString Analysis::LoadTextboxWithCounting() {
  const QString end = QStringLiteral("\r\n\r\n");
  QString t;
  t += QStringLiteral(
           "In nodal analysis the quantities of interest (the unknowns to be solved for) are the voltages at the "
           "nodes (the red dots in the circuit diagram).  Once these voltages have been found anything else in the "
           "circuit (currents, powers, etc.) can be easily calculated.") +
       end;
  const QString nc = QString::number(c_.NodeCount);
  t += QStringLiteral("This circuit contains ") + nc + QStringLiteral(" nodes; hence there are ") + nc +
       QStringLiteral(" unknowns.") + end;
  if (HasReference)
    t += QStringLiteral(
             "We can eliminate one unknown by assigning one node a voltage of 0.  This node is called the reference "
             "node.  We are allowed to do this because voltage is a relative, not an absolute, quantity.") +
         end;
  const int cc = ConstraintCount;
  if (cc >= 1) {
    t += QStringLiteral("We can eliminate ") + QString::number(cc) + QLatin1Char(' ') +
         (HasReference ? QStringLiteral("more ") : QString()) +
         (cc == 1 ? QStringLiteral("unknown, ") : QStringLiteral("unknowns, "));
    for (int k = cc; k >= 1; --k) t += NodeName(ConstraintEqns[k].NodeA) + QStringLiteral(", ");
    t += QStringLiteral("by using the fact that ");
    QStringList texts;
    for (int k = cc; k >= 1; --k) texts << ConstraintEqns[k].Text;
    t += texts.join(QStringLiteral(", "));
    if (SupernodeCount == 1)
      t += QStringLiteral(".  Doing this creates an extended node or 'supernode'.  ");
    else
      t += QStringLiteral(".  Doing this creates ") + QString::number(SupernodeCount) +
           QStringLiteral(" extended nodes or 'supernodes'.  ");
    t += QStringLiteral("(Supernodes are indicated in the circuit diagram by red lines connecting red dots).") + end;
  }
  const int n = UnknownCount;
  if (HasReference || cc >= 1) {
    if (n == 0) {
      t += QStringLiteral("The result is a circuit with no unknowns.");
    } else if (n == 1) {
      t += QStringLiteral("The result is a circuit with one unknown, ") + Equations[1].VariableName +
           QLatin1Char('.');
    } else {
      QStringList names;
      for (int r = 1; r <= n; ++r) names << Equations[r].VariableName;
      t += QStringLiteral("The result is a circuit with ") + QString::number(n) + QStringLiteral(" unknowns, ") +
           names.join(QStringLiteral(", ")) + QLatin1Char('.');
    }
    t += end;
  }
  if (n == 1)
    t += QStringLiteral(
             "To solve for this unknown we need an equation, which we can get by applying Kirchhoff's Current Law "
             "at ") +
         (Equations[1].SuperIndex >= 1 ? QStringLiteral("supernode ") : QStringLiteral("node ")) +
         Equations[1].VariableName + QLatin1Char('.') + end;
  if (n >= 2 && HasReference)
    t += QStringLiteral("To solve for these unknowns we need ") + QString::number(n) +
         QStringLiteral(" equations, which we can get by applying Kirchhoff's Current Law at every ") +
         (cc < 1 ? QStringLiteral("node ") : QStringLiteral("node or supernode ")) +
         QStringLiteral("except the reference ") +
         (IsAnchorNode(1).first ? QStringLiteral("supernode") : QStringLiteral("node")) + QLatin1Char('.') + end;
  if (n >= 2 && !HasReference) {
    t += QStringLiteral("To solve for these unknowns we need ") + QString::number(n) +
         QStringLiteral(" equations, which we can get by applying Kirchhoff's Current Law at every ") +
         (cc < 1 ? QStringLiteral("node") : QStringLiteral("node or supernode")) +
         QStringLiteral(
             ".  Note that these equations are redundant.    (This is always the case in nodal analysis because "
             "knowing how much current flows out the first ");
    if (n >= 3)
      t += QString::number(n - 1) + QLatin1Char(' ') +
           (cc < 1 ? QStringLiteral("nodes") : QStringLiteral("nodes or supernodes")) +
           QStringLiteral(" means that one automatically knows how much current flows into the last one.  ");
    else
      t += (cc < 1 ? QStringLiteral("node") : QStringLiteral("node or supernode")) +
           QStringLiteral(" means that one automatically knows how much current flows into the other one.  ");
    t += QStringLiteral(
             "The only consequence of the redundancy is that all the other voltages will have values that are "
             "relative to one voltage, and we can always set that one voltage to zero.)") +
         end;
  }
  bool anySuper = false;
  for (int r = 1; r <= n; ++r) anySuper = anySuper || Equations[r].SuperIndex > 0;
  if (anySuper)
    t += QStringLiteral(
             "One final note: When writing down KCL for a supernode, we ignore currents flowing from node to node "
             "within the supernode; we only look at currents flowing out of the supernode as a whole.") +
         end;
  CountingText = t;
  return t;
}

}  // namespace nodal

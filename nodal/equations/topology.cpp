// Wires to nodes and branches: normalisation, node finding, branch tracing
// and the branch totals.
#include "nodal/equations/analysis.h"

#include "platform/numbers.h"

#include <algorithm>

namespace nodal {

namespace {

struct Span {
  bool horizontal = false;
  float fixed = 0, low = 0, high = 0;
};

Span GetWireSpan(const WireRec& w) {
  if (w.X1 != w.X2) return {true, w.Y1, std::min(w.X1, w.X2), std::max(w.X1, w.X2)};
  return {false, w.X1, std::min(w.Y1, w.Y2), std::max(w.Y1, w.Y2)};
}

// A working copy of the wire table, so that a normalisation that runs out of
// slots leaves the drawing as it was.
struct WireTable {
  std::array<WireRec, MaxWires + 1> w{};
  int count = 0;

  int FindFreeWireSlot() const {
    for (int i = 1; i <= MaxWires; ++i)
      if (!w[i].InUse) return i;
    return 0;
  }

  bool RemoveDuplicateWires() {
    bool removed = false;
    for (int i = 1; i < count; ++i) {
      if (!w[i].InUse) continue;
      const Span a = GetWireSpan(w[i]);
      for (int j = i + 1; j <= count; ++j) {
        if (!w[j].InUse) continue;
        const Span b = GetWireSpan(w[j]);
        if (a.horizontal == b.horizontal && a.fixed == b.fixed && a.low == b.low && a.high == b.high) {
          w[j].InUse = false;
          removed = true;
        }
      }
    }
    return removed;
  }

  bool CompactWires() {
    QVector<WireRec> kept;
    for (int i = 1; i <= count; ++i) {
      if (!w[i].InUse) continue;
      kept.push_back(w[i]);
      w[i].InUse = false;
    }
    const int old = count;
    count = static_cast<int>(kept.size());
    for (int i = 1; i <= count; ++i) {
      w[i] = kept[i - 1];
      w[i].InUse = true;
    }
    return count != old;
  }

  // False when no slot is free for the second piece.
  bool SplitWire(int j, const Span& s, float at) {
    const int k = FindFreeWireSlot();
    if (k == 0) return false;
    if (k == count + 1) ++count;
    if (s.horizontal) {
      w[j] = WireRec{s.low, s.fixed, at, s.fixed, true};
      w[k] = WireRec{at, s.fixed, s.high, s.fixed, true};
    } else {
      w[j] = WireRec{s.fixed, s.low, s.fixed, at, true};
      w[k] = WireRec{s.fixed, at, s.fixed, s.high, true};
    }
    return true;
  }

  // 1 split made, 0 none, -1 no free slot.
  int SplitWireAtJunction(int i, int j) {
    const Span a = GetWireSpan(w[i]);
    const Span b = GetWireSpan(w[j]);
    float at = 0;
    bool want = false;
    if (a.horizontal == b.horizontal) {
      if (a.fixed != b.fixed) return 0;
      if (b.low < a.low && a.low < b.high) {
        at = a.low;
        want = true;
      } else if (b.low < a.high && a.high < b.high) {
        at = a.high;
        want = true;
      }
    } else if ((a.low == b.fixed || a.high == b.fixed) && b.low < a.fixed && a.fixed < b.high) {
      at = a.fixed;
      want = true;
    }
    if (!want) return 0;
    return SplitWire(j, b, at) ? 1 : -1;
  }
};

QString PathText(const QVector<PathPoint>& pts) {
  QStringList parts;
  for (const PathPoint& p : pts) parts << platform::fileText(p.x) + QLatin1Char(',') + platform::fileText(p.y);
  return parts.join(QLatin1Char(';'));
}

bool IsReverse(const QVector<PathPoint>& a, const QVector<PathPoint>& b) {
  if (a.size() != b.size()) return false;
  for (int i = 0; i < a.size(); ++i)
    if (!(a[i] == b[b.size() - 1 - i])) return false;
  return true;
}

}  // namespace

QString ReversePath(const QString& path) {
  QStringList points = path.split(QLatin1Char(';'));
  std::reverse(points.begin(), points.end());
  return points.join(QLatin1Char(';'));
}

AnalysisResult Analysis::NormalizeWires() {
  WireTable t;
  t.w = c_.Wires;
  t.count = c_.WireCount;
  t.RemoveDuplicateWires();
  t.CompactWires();
  // Each pass makes at most one split; the table bounds the number of splits.
  for (int pass = 0; pass < 100000; ++pass) {
    bool split = false;
    const int n = t.count;
    for (int i = 1; i <= n && !split; ++i) {
      for (int j = 1; j <= n && !split; ++j) {
        if (i == j || !t.w[i].InUse || !t.w[j].InUse) continue;
        const int r = t.SplitWireAtJunction(i, j);
        if (r < 0) return AnalysisResult::fail(AnalysisCode::TooManyWires);
        split = r > 0;
      }
    }
    if (t.RemoveDuplicateWires()) t.CompactWires();
    if (!split) {
      c_.Wires = t.w;
      c_.WireCount = t.count;
      return {};
    }
  }
  return AnalysisResult::fail(AnalysisCode::TooManyWires);
}

int Analysis::FindNodeAt(float x, float y) const {
  for (int i = 1; i <= c_.NodeCount; ++i)
    if (c_.Nodes[i].X == x && c_.Nodes[i].Y == y) return i;
  return 0;
}

AnalysisResult Analysis::FindNodes() {
  const int wc = c_.WireCount;
  struct End {
    PathPoint p;
    int wire;
    bool consumed;
  };
  QVector<End> ends;
  for (int i = 1; i <= wc; ++i) ends.push_back({{c_.Wires[i].X1, c_.Wires[i].Y1}, i, false});
  for (int i = 1; i <= wc; ++i) ends.push_back({{c_.Wires[i].X2, c_.Wires[i].Y2}, i, false});
  std::array<NodeRec, MaxNodes + 1> nodes{};
  int nodeCount = 0;
  std::array<PathPoint, MaxDanglingEnds + 1> dangling{};
  int danglingCount = 0;
  for (int i = 0; i < ends.size(); ++i) {
    if (ends[i].consumed) continue;
    ends[i].consumed = true;
    QVector<int> gathered{ends[i].wire};
    for (int j = i + 1; j < ends.size(); ++j) {
      if (ends[j].consumed || !(ends[j].p == ends[i].p)) continue;
      ends[j].consumed = true;
      gathered.push_back(ends[j].wire);
    }
    const int n = static_cast<int>(gathered.size());
    if (n == 1) {
      if (danglingCount == MaxDanglingEnds) return AnalysisResult::fail(AnalysisCode::TooManyDanglingEnds);
      dangling[++danglingCount] = ends[i].p;
    } else if (n >= 3) {
      if (n > 4) return AnalysisResult::fail(AnalysisCode::TooManyWireEnds);
      if (nodeCount == MaxNodes) return AnalysisResult::fail(AnalysisCode::TooManyNodes);
      NodeRec& node = nodes[++nodeCount];
      node.X = ends[i].p.x;
      node.Y = ends[i].p.y;
      node.Name = UnnamedNode;
      for (int k = 0; k < n; ++k) node.WireIds[k + 1] = gathered[k];
    }
  }
  // Names stay with nodes found again at the same point; the other fields
  // keep what the last analysis left until it runs again.
  std::array<NodeRec, MaxNodes + 1> old = c_.Nodes;
  const int oldCount = c_.NodeCount;
  for (int i = 1; i <= nodeCount; ++i) {
    NodeRec& n = nodes[i];
    const NodeRec& prev = old[i];
    n.Alias = prev.Alias;
    n.Offset = prev.Offset;
    n.Voltage = prev.Voltage;
    for (int k = 1; k <= oldCount; ++k)
      if (old[k].X == n.X && old[k].Y == n.Y) n.Name = old[k].Name;
  }
  c_.Nodes = nodes;
  c_.NodeCount = nodeCount;
  DanglingEnds = dangling;
  DanglingEndCount = danglingCount;
  return {};
}

AnalysisResult Analysis::FindBranches() {
  const int wc = c_.WireCount;
  // Visit marks of our own: the wires' in-use flags stay untouched.
  QVector<bool> visited(wc + 1, false);
  auto OtherEnd = [&](int w, const PathPoint& p) {
    const WireRec& r = c_.Wires[w];
    if (p.x == r.X1 && p.y == r.Y1) return PathPoint{r.X2, r.Y2};
    if (p.x == r.X2 && p.y == r.Y2) return PathPoint{r.X1, r.Y1};
    return PathPoint{0, 0};
  };
  auto FindWireWithEndAt = [&](int w, const PathPoint& p) {
    for (int i = 1; i <= wc; ++i) {
      if (i == w) continue;
      const WireRec& r = c_.Wires[i];
      if ((r.X1 == p.x && r.Y1 == p.y) || (r.X2 == p.x && r.Y2 == p.y)) return i;
    }
    return 0;
  };
  std::array<BranchRec, MaxBranchRecords + 1> records{};
  int total = 0;
  int branchCount = 0, deadEnds = 0, chains = 0, loops = 0;
  // A trace passes every wire at most once per record; this bounds odd files.
  const int maxSteps = 2 * wc + 2;
  // The points from `start` along wire `w` and on, until `stop` holds at
  // one or no other wire goes on.
  auto trace = [&](int w, const PathPoint& start, auto stop) {
    QVector<PathPoint> pts{start};
    visited[w] = true;
    PathPoint p = OtherEnd(w, start);
    pts.push_back(p);
    for (int step = 0; step < maxSteps && !stop(p); ++step) {
      w = FindWireWithEndAt(w, p);
      if (w == 0) break;
      visited[w] = true;
      p = OtherEnd(w, p);
      pts.push_back(p);
    }
    return pts;
  };
  // False when the records are full.
  auto append = [&](int from, int to, const QVector<PathPoint>& pts) {
    if (total == MaxBranchRecords) return false;
    BranchRec& b = records[++total];
    b.FromNode = from;
    b.ToNode = to;
    b.Points = pts;
    return true;
  };

  for (int n = 1; n <= c_.NodeCount; ++n) {
    const NodeRec& node = c_.Nodes[n];
    for (int k = 1; k <= 4; ++k) {
      const int w = node.WireIds[k];
      if (w == 0) continue;
      int to = 0;
      const auto pts = trace(w, PathPoint{node.X, node.Y}, [&](const PathPoint& p) {
        to = FindNodeAt(p.x, p.y);
        return to != 0;
      });
      if (!append(n, to, pts)) return AnalysisResult::fail(AnalysisCode::TooManyBranches);
      if (to != 0) ++branchCount; else ++deadEnds;
    }
  }
  auto unvisitedWireAt = [&](const PathPoint& p) {
    for (int i = 1; i <= wc; ++i) {
      if (visited[i]) continue;
      const WireRec& r = c_.Wires[i];
      const Span s = GetWireSpan(r);
      const float along = s.horizontal ? p.x : p.y;
      const float across = s.horizontal ? p.y : p.x;
      if (across == s.fixed && along >= s.low && along <= s.high) return i;
    }
    return 0;
  };
  for (int d = 1; d <= DanglingEndCount; ++d) {
    const int w = unvisitedWireAt(DanglingEnds[d]);
    if (w == 0) continue;
    const auto pts = trace(w, DanglingEnds[d], [](const PathPoint&) { return false; });
    ++chains;
    if (!append(-chains, 0, pts)) return AnalysisResult::fail(AnalysisCode::TooManyBranches);
  }
  for (;;) {
    int w = 0;
    for (int i = 1; i <= wc && w == 0; ++i)
      if (!visited[i] && c_.Wires[i].InUse) w = i;
    if (w == 0) break;
    const PathPoint start{c_.Wires[w].X1, c_.Wires[w].Y1};
    const auto pts = trace(w, start, [&](const PathPoint& p) { return p == start; });
    ++loops;
    if (!append(-loops, -loops, pts)) return AnalysisResult::fail(AnalysisCode::TooManyBranches);
  }
  for (int i = 1; i <= total; ++i) records[i].Path = PathText(records[i].Points);
  Branches = records;
  BranchCount = branchCount;
  DeadEndBranchCount = deadEnds;
  OpenChainCount = chains;
  LooseLoopCount = loops;
  return {};
}

int Analysis::TwinOf(int i) const {
  for (int j = 1; j <= BranchCount; ++j) {
    if (j == i) continue;
    if (IsReverse(Branches[j].Points, Branches[i].Points)) return j;
  }
  return 0;
}

bool Analysis::IsIgnoredLoop(int i) const {
  const BranchRec& b = Branches[i];
  return b.FromNode == b.ToNode && b.R == 0 && !b.HasSource;
}

bool Analysis::SegmentHolds(const PathPoint& p, const PathPoint& q, float x, float y) const {
  const float minx = std::min(p.x, q.x), maxx = std::max(p.x, q.x);
  const float miny = std::min(p.y, q.y), maxy = std::max(p.y, q.y);
  return ((x == minx || x == maxx) && miny < y && y < maxy) || ((y == miny || y == maxy) && minx < x && x < maxx);
}

void Analysis::AddSegmentTotals(const PathPoint& p, const PathPoint& q, BranchRec& b, bool& twoSources) const {
  for (int i = 1; i <= c_.ElementCount; ++i) {
    const CctElementRec& e = c_.Elements[i];
    if (e.Kind == 0 || !SegmentHolds(p, q, e.X, e.Y)) continue;
    bool along = false;
    switch (e.Kind) {
      case 1: case 7: along = p.y > q.y; break;
      case 2: case 8: along = p.y < q.y; break;
      case 3: case 9: along = p.x > q.x; break;
      case 4: case 10: along = p.x < q.x; break;
      default: break;
    }
    if (isResistor(e.Kind)) {
      b.R += e.Value;
    } else if (isCurrentSource(e.Kind)) {
      if (b.HasSource) {
        twoSources = true;
        return;
      }
      b.HasSource = true;
      b.Is = along ? e.Value : -e.Value;
    } else if (isBattery(e.Kind)) {
      b.HasBattery = true;
      b.E = along ? b.E + e.Value : b.E - e.Value;
    }
  }
}

AnalysisResult Analysis::ComputeBranchTotals() {
  ConstraintCount = 0;
  for (int i = 1; i <= BranchCount; ++i) {
    BranchRec& b = Branches[i];
    b.R = b.E = b.Is = 0;
    b.HasSource = b.HasBattery = false;
    b.CurrentName.clear();
    int twin = 0;
    for (int j = 1; j < i && twin == 0; ++j)
      if (IsReverse(Branches[j].Points, b.Points)) twin = j;
    if (twin != 0) {
      // Exactly the negated totals, so twins never disagree by round-off.
      const BranchRec& t = Branches[twin];
      b.R = t.R;
      b.E = -t.E;
      b.Is = -t.Is;
      b.HasSource = t.HasSource;
      b.HasBattery = t.HasBattery;
    } else {
      bool twoSources = false;
      for (int k = 0; k + 1 < b.Points.size() && !twoSources; ++k)
        AddSegmentTotals(b.Points[k], b.Points[k + 1], b, twoSources);
      if (twoSources) return AnalysisResult::fail(AnalysisCode::TwoCurrentSources);
    }
    // A loop from a node back to itself fixes no voltage difference.
    if (b.R == 0 && !b.HasSource && b.FromNode != b.ToNode) {
      if (twin != 0) {
        b.CurrentName = QLatin1Char('-') + Branches[twin].CurrentName;
      } else {
        ++ConstraintCount;
        b.CurrentName = QStringLiteral("I") + QString::number(ConstraintCount);
      }
    }
  }
  return {};
}

AnalysisResult Analysis::LeaveStepOne() {
  AnalysisResult r = NormalizeWires();
  if (!r.ok()) return r;
  // The wire slots are renumbered now: an earlier erase can no longer be undone.
  c_.UndoEraseReady = false;
  if (c_.WireCount == 0) return AnalysisResult{AnalysisCode::NothingToAnalyse, {}, {}};
  r = FindNodes();
  if (!r.ok()) return r;
  r = FindBranches();
  if (!r.ok()) return r;
  if (c_.NodeCount == 0) return AnalysisResult::fail(AnalysisCode::NoNodes);
  if (DanglingEndCount != 0) return AnalysisResult::fail(AnalysisCode::DanglingBranches);
  if (LooseLoopCount != 0) return AnalysisResult::fail(AnalysisCode::LooseLoops);
  return ComputeBranchTotals();
}

}  // namespace nodal

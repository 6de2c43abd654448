#include "netlist_export.h"

#include <QMap>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <set>
#include <vector>

namespace mesh::testing {

QString acAnalysis() {
  const QString f = QString::number(1.0 / (2.0 * M_PI), 'g', 17);
  return QStringLiteral("ac lin 1 %1 %1").arg(f);
}

QString acOptions() { return QStringLiteral(".options noopac\n"); }

namespace {

QString num(double v) { return QString::number(v, 'g', 17); }

struct Piece {
  bool horizontal;
  float line;   // y of a horizontal piece, x of a vertical one
  float a, b;   // a < b along the line
  std::vector<int> loops;  // slots whose edge covers it
};

class Exporter {
 public:
  Exporter(const CircuitState& c, bool ac, const QString& prefix) : c_(c), ac_(ac), prefix_(prefix.toLower()) {}

  Netlist run() {
    Netlist out;
    collectPieces();
    // One ammeter per loop on a stretch that no other loop uses.
    std::map<int, int> ammeterPiece;  // loop slot -> piece
    for (int s = 1; s <= c_.LoopSlotCount; ++s) {
      if (!c_.Loops[s].inUse()) continue;
      for (size_t p = 0; p < pieces_.size(); ++p)
        if (pieces_[p].loops.size() == 1 && pieces_[p].loops[0] == s) {
          ammeterPiece[s] = static_cast<int>(p);
          break;
        }
      if (!ammeterPiece.count(s)) {
        out.error = QStringLiteral("loop in slot %1 has no unshared stretch").arg(s);
        return out;
      }
    }
    // Elements on their pieces, in order along the line.
    std::vector<std::vector<int>> onPiece(pieces_.size());
    for (int j = 1; j <= c_.ElementSlotCount; ++j) {
      const CircuitElement& e = c_.Elements[j];
      if (e.kind == kFree) continue;
      for (size_t p = 0; p < pieces_.size(); ++p) {
        const Piece& pc = pieces_[p];
        const bool on = pc.horizontal ? (e.y == pc.line && pc.a < e.x && e.x < pc.b)
                                      : (e.x == pc.line && pc.a < e.y && e.y < pc.b);
        if (on) {
          onPiece[p].push_back(j);
          break;
        }
      }
    }
    QStringList lines;
    QStringList current(c_.LoopCount);
    for (size_t p = 0; p < pieces_.size(); ++p) {
      const Piece& pc = pieces_[p];
      auto& list = onPiece[p];
      std::sort(list.begin(), list.end(), [&](int u, int v) {
        return pc.horizontal ? c_.Elements[u].x < c_.Elements[v].x : c_.Elements[u].y < c_.Elements[v].y;
      });
      int ammeterLoop = 0;
      for (const auto& [slot, piece] : ammeterPiece)
        if (piece == static_cast<int>(p)) ammeterLoop = slot;
      const int start = nodeAt(pc.horizontal ? pc.a : pc.line, pc.horizontal ? pc.line : pc.a);
      const int end = nodeAt(pc.horizontal ? pc.b : pc.line, pc.horizontal ? pc.line : pc.b);
      if (list.empty() && ammeterLoop == 0) {
        unite(start, end);
        continue;
      }
      // Chain from the start (left or top) to the end (right or bottom).
      int prev = start;
      auto nextNode = [&](bool last) { return last ? end : newNode(); };
      const int count = static_cast<int>(list.size()) + (ammeterLoop ? 1 : 0);
      int placed = 0;
      if (ammeterLoop) {
        const int nxt = nextNode(++placed == count);
        const LoopRecord& l = c_.Loops[ammeterLoop];
        // Does the loop current run towards growing coordinates here?
        bool forward;
        if (pc.horizontal) forward = (pc.line == l.y1) == (l.direction == 1);
        else forward = (pc.line == l.x2) == (l.direction == 1);
        const QString name = QStringLiteral("v%1amm%2").arg(prefix_).arg(ammeterLoop);
        deferred_.push_back({name, forward ? prev : nxt, forward ? nxt : prev, QStringLiteral("0")});
        current[l.number - 1] = QStringLiteral("i(%1)").arg(name);
        prev = nxt;
      }
      for (int j : list) {
        const int nxt = nextNode(++placed == count);
        addElement(j, prev, nxt);
        prev = nxt;
      }
    }
    const int ground = find(nodeAt(c_.Loops[firstLoop()].x1, c_.Loops[firstLoop()].y1));
    for (const Line& l : deferred_)
      lines << QStringLiteral("%1 %2 %3 %4").arg(l.name, nodeName(l.n1, ground), nodeName(l.n2, ground), l.rest);
    out.body = lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    out.currentVectors = current;
    out.ok = true;
    return out;
  }

 private:
  struct Line {
    QString name;
    int n1, n2;
    QString rest;
  };

  int firstLoop() const {
    for (int s = 1; s <= c_.LoopSlotCount; ++s)
      if (c_.Loops[s].inUse()) return s;
    return 1;
  }

  void collectPieces() {
    // Per line, every edge end on it is a break point.
    std::map<float, std::vector<std::pair<float, float>>> hEdges, vEdges;
    std::map<float, std::vector<int>> hOwners, vOwners;
    for (int s = 1; s <= c_.LoopSlotCount; ++s) {
      const LoopRecord& l = c_.Loops[s];
      if (!l.inUse()) continue;
      for (float y : {l.y1, l.y2}) {
        hEdges[y].push_back({l.x1, l.x2});
        hOwners[y].push_back(s);
      }
      for (float x : {l.x1, l.x2}) {
        vEdges[x].push_back({l.y1, l.y2});
        vOwners[x].push_back(s);
      }
    }
    auto split = [&](bool horizontal, auto& edges, auto& owners) {
      for (auto& [line, spans] : edges) {
        std::set<float> breaks;
        for (auto& sp : spans) {
          breaks.insert(sp.first);
          breaks.insert(sp.second);
        }
        std::vector<float> pts(breaks.begin(), breaks.end());
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
          Piece p{horizontal, line, pts[i], pts[i + 1], {}};
          const float mid = (p.a + p.b) / 2;
          for (size_t k = 0; k < spans.size(); ++k)
            if (spans[k].first < mid && mid < spans[k].second) p.loops.push_back(owners[line][k]);
          if (!p.loops.empty()) pieces_.push_back(p);
        }
      }
    };
    split(true, hEdges, hOwners);
    split(false, vEdges, vOwners);
  }

  void addElement(int slot, int first, int second) {
    const CircuitElement& e = c_.Elements[slot];
    const QString base = QStringLiteral("%1e%2").arg(prefix_).arg(slot);
    if (isSource(e.kind)) {
      // The arrow points to the + terminal.
      const bool plusFirst = e.kind == kSourceUp || e.kind == kSourceLeft;
      const int plus = plusFirst ? first : second, minus = plusFirst ? second : first;
      QString rest;
      if (ac_) {
        // Values as the student typed them, as the program takes them.
        rest = QStringLiteral("DC 0 AC %1 %2").arg(num(DecimalValueOf(e.value)), num(DecimalValueOf(e.value2)));
      } else {
        rest = QStringLiteral("DC %1").arg(num(DecimalValueOf(e.value)));
      }
      deferred_.push_back({QLatin1Char('v') + base, plus, minus, rest});
      return;
    }
    const double r = DecimalValueOf(e.value);
    const double x = ac_ ? DecimalValueOf(e.value2) : 0.0;
    std::vector<std::pair<QChar, double>> parts;
    if (r != 0) parts.push_back({QLatin1Char('r'), r});
    if (x > 0) parts.push_back({QLatin1Char('l'), x});
    if (x < 0) parts.push_back({QLatin1Char('c'), 1.0 / -x});
    if (parts.empty()) {
      deferred_.push_back({QStringLiteral("v") + base + QStringLiteral("short"), first, second, QStringLiteral("0")});
      return;
    }
    int prev = first;
    for (size_t k = 0; k < parts.size(); ++k) {
      const int nxt = k + 1 == parts.size() ? second : newNode();
      deferred_.push_back({QString(parts[k].first) + base, prev, nxt, num(parts[k].second)});
      prev = nxt;
    }
  }

  int nodeAt(float x, float y) {
    const auto key = std::make_pair(x, y);
    auto it = points_.find(key);
    if (it != points_.end()) return it->second;
    const int id = newNode();
    points_[key] = id;
    return id;
  }
  int newNode() {
    parent_.push_back(static_cast<int>(parent_.size()));
    return static_cast<int>(parent_.size()) - 1;
  }
  int find(int a) {
    while (parent_[a] != a) a = parent_[a] = parent_[parent_[a]];
    return a;
  }
  void unite(int a, int b) { parent_[find(a)] = find(b); }
  QString nodeName(int n, int ground) {
    const int r = find(n);
    return r == ground ? QStringLiteral("0") : QStringLiteral("%1n%2").arg(prefix_).arg(r);
  }

  const CircuitState& c_;
  bool ac_;
  QString prefix_;
  std::vector<Piece> pieces_;
  std::map<std::pair<float, float>, int> points_;
  std::vector<int> parent_;
  std::vector<Line> deferred_;
};

}  // namespace

Netlist ExportNetlist(const CircuitState& c, bool ac, const QString& prefix) {
  if (c.LoopCount == 0) {
    Netlist n;
    n.error = QStringLiteral("no loops");
    return n;
  }
  return Exporter(c, ac, prefix).run();
}

bool OnRoundingBoundary(double v, int sigFigs) {
  v = std::fabs(v);
  if (v == 0 || !std::isfinite(v)) return false;
  const double lastDigit = std::pow(10.0, std::floor(std::log10(v)) - sigFigs + 1);
  const double m = v / lastDigit;
  return std::fabs(m - std::floor(m) - 0.5) < 1e-6;
}

}  // namespace mesh::testing

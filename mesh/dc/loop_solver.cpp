#include "mesh/dc/loop_solver.h"

#include "platform/numbers.h"

#include <cmath>
#include <utility>

namespace mesh {

int SourceSign(const LoopRecord& l, const CircuitElement& e) {
  const int k = e.kind;
  const bool clockwise = (k == kSourceUp && e.x == l.x1) || (k == kSourceDown && e.x == l.x2) ||
                         (k == kSourceLeft && e.y == l.y2) || (k == kSourceRight && e.y == l.y1);
  const bool counter = (k == kSourceDown && e.x == l.x1) || (k == kSourceUp && e.x == l.x2) ||
                       (k == kSourceRight && e.y == l.y2) || (k == kSourceLeft && e.y == l.y1);
  return ((clockwise && l.direction == 1) || (counter && l.direction == -1)) ? 1 : -1;
}

bool PassesLeftOrUp(const LoopRecord& l, const CircuitElement& e) {
  if (l.direction == 1) return e.y == l.y2 || e.x == l.x1;
  return e.y == l.y1 || e.x == l.x2;
}

LoopIncidence FindLoopIncidence(CircuitState& c) {
  LoopIncidence inc;
  const int n = c.LoopCount;
  inc.n = n;
  std::array<std::array<int, kElementSlots + 1>, kMaxLoops + 1> flags{};
  for (int i = 1; i <= n; ++i) {
    inc.slot[i] = c.LoopSlotOfNumber(i);
    c.MarkElementsOnLoop(inc.slot[i]);
    flags[i] = c.ElementOnLoop;
    for (int j = 1; j <= c.ElementSlotCount; ++j)
      if (flags[i][j] != 0) inc.onLoop[i].push_back(j);
  }
  for (int i = 1; i <= n; ++i)
    for (int k = i + 1; k <= n; ++k) {
      for (int j : inc.onLoop[i])
        if (flags[k][j] != 0) inc.shared[i][k].push_back(j);
      int sign = 1;
      if (!inc.shared[i][k].empty()) {
        const CircuitElement& first = c.Elements[inc.shared[i][k].front()];
        if (PassesLeftOrUp(c.Loops[inc.slot[i]], first) != PassesLeftOrUp(c.Loops[inc.slot[k]], first)) sign = -1;
      }
      inc.mutualSign[i][k] = inc.mutualSign[k][i] = sign;
    }
  return inc;
}

bool LoopsThroughElement(CircuitState& c, int slot, std::vector<std::pair<int, int>>& terms) {
  terms.clear();
  const CircuitElement& e = c.Elements[slot];
  c.FindLoopsAtPoint(e.x, e.y);
  for (int j = 1; j <= c.LoopSlotCount; ++j) {
    if (c.LoopAtPoint[j] == 0) continue;
    const LoopRecord& l = c.Loops[j];
    if (c.SolutionStatus[l.number] != kSolved) return false;
    terms.push_back({l.number, PassesLeftOrUp(l, e) ? 1 : -1});
  }
  return true;
}

void BuildLoopEquations(CircuitState& c) {
  const LoopIncidence inc = FindLoopIncidence(c);
  const int n = inc.n;
  auto isResistor = [&](int j) { return c.Elements[j].kind == kResistorV || c.Elements[j].kind == kResistorH; };
  for (int i = 1; i <= n; ++i) {
    const LoopRecord& loop = c.Loops[inc.slot[i]];
    double r = 0, e = 0;
    for (int j : inc.onLoop[i]) {
      const CircuitElement& el = c.Elements[j];
      if (isResistor(j)) r += el.value;
      else if (isSource(el.kind)) e += SourceSign(loop, el) * static_cast<double>(el.value);
    }
    c.LoopMatrix[i][i] = r;
    c.LoopMatrix[i][n + 1] = e;
    for (int k = i + 1; k <= n; ++k) {
      double rm = 0;
      for (int j : inc.shared[i][k])
        if (isResistor(j)) rm += c.Elements[j].value;
      if (rm != 0) rm *= inc.mutualSign[i][k];
      c.LoopMatrix[i][k] = rm;
      c.LoopMatrix[k][i] = rm;
    }
  }
}

void SolveLoopSystem(CircuitState& c, int n) {
  auto& m = c.LoopMatrix;
  int order[kMaxLoops + 1];
  for (int j = 1; j <= n; ++j) order[j] = j;
  for (int p = 1; p <= n; ++p) {
    // Magnitudes compared in single precision, so near-equal entries tie
    // and the first in row-by-row order wins.
    float biggest = 0;
    int pr = p, pc = p;
    for (int r = p; r <= n; ++r)
      for (int col = p; col <= n; ++col) {
        const float mag = SingleOf(std::fabs(m[r][col]));
        if (mag > biggest) {
          biggest = mag;
          pr = r;
          pc = col;
        }
      }
    if (biggest < static_cast<float>(kPivotThreshold)) {
      for (int r = 1; r <= n; ++r)
        for (int col = 1; col <= n + 1; ++col)
          if (std::fabs(m[r][col]) < kPivotThreshold) m[r][col] = 0;
      break;
    }
    if (pr != p)
      for (int col = 1; col <= n + 1; ++col) std::swap(m[pr][col], m[p][col]);
    if (pc != p) {
      for (int r = 1; r <= n; ++r) std::swap(m[r][pc], m[r][p]);
      std::swap(order[pc], order[p]);
    }
    const double pivot = m[p][p];
    for (int col = 1; col <= n + 1; ++col)
      if (col != p) m[p][col] /= pivot;
    m[p][p] = 1;
    for (int r = 1; r <= n; ++r) {
      if (r == p) continue;
      const double f = m[r][p];
      for (int col = 1; col <= n + 1; ++col)
        if (col != p) m[r][col] -= f * m[p][col];
      m[r][p] = 0;
    }
  }
  // Rows and columns back in loop-number order.
  LoopMatrixTable t{};
  for (int r = 1; r <= n; ++r) {
    for (int j = 1; j <= n; ++j) t[r][order[j]] = m[r][j];
    t[r][n + 1] = m[r][n + 1];
  }
  for (int r = 1; r <= n; ++r)
    for (int j = 1; j <= n + 1; ++j) m[order[r]][j] = t[r][j];
}

void RateLoopSolutions(CircuitState& c, int n) {
  for (int k = 1; k <= n; ++k) {
    int ones = 0, zeros = 0;
    for (int j = 1; j <= n; ++j) {
      if (c.LoopMatrix[k][j] == 1.0) ++ones;
      else if (c.LoopMatrix[k][j] == 0.0) ++zeros;
    }
    int status = kIndeterminate;
    if (ones == 1 && zeros == n - 1) status = kSolved;
    else if (c.LoopMatrix[k][n + 1] == 0.0) status = kIndeterminate;
    else if (zeros == n) status = kInfinite;
    c.SolutionStatus[k] = status;
  }
}

QString FormatSigFigs(double x, int sigFigs) {
  if (std::fabs(x) < 1e-8) return QStringLiteral("0");
  const QString pattern = QStringLiteral("0.") + QString(sigFigs - 1, QLatin1Char('0')) + QStringLiteral("E+0");
  const QString text = platform::formatPattern(x, pattern);
  if (std::fabs(x) > 1e-4 && std::fabs(x) < 1e4) return platform::generalDouble(platform::toDouble(text));
  return text;
}

QString withEnDash(const QString& text) {
  if (text.startsWith(QLatin1Char('-'))) return enDash() + text.mid(1);
  return text;
}

}  // namespace mesh

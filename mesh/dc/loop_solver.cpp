#include "mesh/dc/loop_solver.h"

#include "platform/numbers.h"

#include <charconv>
#include <cmath>
#include <string>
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
    // Values as typed, summed in double: the answers are then right to all
    // eight figures that can be shown.
    double r = 0, e = 0;
    for (int j : inc.onLoop[i]) {
      const CircuitElement& el = c.Elements[j];
      if (isResistor(j)) r += DecimalValueOf(el.value);
      else if (isSource(el.kind)) e += SourceSign(loop, el) * DecimalValueOf(el.value);
    }
    c.LoopMatrix[i][i] = r;
    c.LoopMatrix[i][n + 1] = e;
    for (int k = i + 1; k <= n; ++k) {
      double rm = 0;
      for (int j : inc.shared[i][k])
        if (isResistor(j)) rm += DecimalValueOf(c.Elements[j].value);
      if (rm != 0) rm *= inc.mutualSign[i][k];
      c.LoopMatrix[i][k] = rm;
      c.LoopMatrix[k][i] = rm;
    }
  }
}

void SolveLoopSystem(CircuitState& c, int n) {
  auto& m = c.LoopMatrix;
  int UnknownOrder[kMaxLoops + 1];  // the loop number whose current column c holds
  for (int j = 1; j <= n; ++j) UnknownOrder[j] = j;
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
      std::swap(UnknownOrder[pc], UnknownOrder[p]);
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
    for (int j = 1; j <= n; ++j) t[r][UnknownOrder[j]] = m[r][j];
    t[r][n + 1] = m[r][n + 1];
  }
  for (int r = 1; r <= n; ++r)
    for (int j = 1; j <= n + 1; ++j) m[UnknownOrder[r]][j] = t[r][j];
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

namespace {
// x rounded half away from zero to `figures` significant figures of its
// decimal digits (at most 12), as the nearest double.
double roundDecimal(double x, int figures) {
  if (x == 0 || !std::isfinite(x) || figures < 1 || figures > 12) return x;
  char buf[48];
  const auto end = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 11).ptr;
  const std::string s(buf, end);  // "d.ddddddddddde-XX"
  const std::size_t ePos = s.find('e');
  const std::string digits = s.substr(0, 1) + s.substr(2, ePos - 2);
  int exponent = std::stoi(s.substr(ePos + 1));
  std::string kept = digits.substr(0, static_cast<std::size_t>(figures));
  if (figures < static_cast<int>(digits.size()) && digits[static_cast<std::size_t>(figures)] >= '5') {
    int i = figures - 1;
    while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') kept[static_cast<std::size_t>(i--)] = '0';
    if (i < 0) {
      kept.insert(0, "1");
      kept.pop_back();
      ++exponent;
    } else {
      ++kept[static_cast<std::size_t>(i)];
    }
  }
  const std::string t = kept + "e" + std::to_string(exponent - figures + 1);
  double v = 0;
  std::from_chars(t.data(), t.data() + t.size(), v);
  return x < 0 ? -v : v;
}
}  // namespace

QString FormatSigFigs(double x, int sigFigs) {
  // Read at 12 figures first, so a result that is a decimal half but for the
  // binary rounding of the solve (24.549999999999997) rounds away from zero.
  x = roundDecimal(x, 12);
  if (std::fabs(x) < 1e-8) return QStringLiteral("0");
  const QString pattern = QStringLiteral("0.") + QString(sigFigs - 1, QLatin1Char('0')) + QStringLiteral("E+0");
  const QString text = platform::formatPattern(roundDecimal(x, sigFigs), pattern);
  if (std::fabs(x) > 1e-4 && std::fabs(x) < 1e4) return platform::generalDouble(platform::toDouble(text));
  return text;
}

QString withEnDash(const QString& text) {
  if (text.startsWith(QLatin1Char('-'))) return enDash() + text.mid(1);
  return text;
}

}  // namespace mesh

#include "mesh/ac/complex_solver.h"

#include "mesh/dc/loop_solver.h"
#include "platform/fonts.h"

#include <cmath>
#include <complex>
#include <utility>

namespace mesh {

const CircuitVariant& acVariant() {
  static const CircuitVariant v{QStringLiteral("Quentor"), kCapacitorH, 5};
  return v;
}

double Pi() { return 4.0 * std::atan(1.0); }

QChar angleSign() { return platform::symbolToUnicode(QChar(208)); }
QChar degreeSign() { return platform::symbolToUnicode(QChar(176)); }

void GeneratorPhasor(const CircuitElement& e, double& re, double& im) {
  // Parts rounded to single precision would change the eighth figure of the
  // currents.
  const double magnitude = DecimalValueOf(e.value);
  const double angle = DecimalValueOf(e.value2) * Pi() / 180.0;
  re = magnitude * std::cos(angle);
  im = magnitude * std::sin(angle);
}

void BuildComplexLoopEquations(CircuitState& c) {
  const LoopIncidence inc = FindLoopIncidence(c);
  const int n = inc.n;
  auto& m = c.LoopMatrix;
  // Sums in double of the decimal values: single-precision sums, or sums of
  // the singles' binary values, leave residues where impedances cancel, and
  // a residue reads as a huge current where there is no solution.
  for (int i = 1; i <= n; ++i) {
    const LoopRecord& loop = c.Loops[inc.slot[i]];
    double r = 0, x = 0, er = 0, ei = 0;
    for (int j : inc.onLoop[i]) {
      const CircuitElement& el = c.Elements[j];
      if (isPassive(el.kind)) {
        r += DecimalValueOf(el.value);
        x += DecimalValueOf(el.value2);
      } else if (isSource(el.kind)) {
        double pr = 0, pi = 0;
        GeneratorPhasor(el, pr, pi);
        const int sign = SourceSign(loop, el);
        er += sign * pr;
        ei += sign * pi;
      }
    }
    m[i][i] = r;
    m[i][i + 8] = x;
    m[i][n + 1] = er;
    m[i][n + 9] = ei;
    for (int k = i + 1; k <= n; ++k) {
      double rm = 0, xm = 0;
      for (int j : inc.shared[i][k]) {
        const CircuitElement& el = c.Elements[j];
        if (!isPassive(el.kind)) continue;
        rm += DecimalValueOf(el.value);
        xm += DecimalValueOf(el.value2);
      }
      if (rm != 0 || xm != 0) {
        rm *= inc.mutualSign[i][k];
        xm *= inc.mutualSign[i][k];
      }
      m[i][k] = m[k][i] = rm;
      m[i][k + 8] = m[k][i + 8] = xm;
    }
  }
}

void SolveComplexSystem(CircuitState& c, int n) {
  auto& m = c.LoopMatrix;
  using C = std::complex<double>;
  auto get = [&](int r, int col) { return C(m[r][col], m[r][col + 8]); };
  auto put = [&](int r, int col, C v) {
    m[r][col] = v.real();
    m[r][col + 8] = v.imag();
  };
  bool skipped = false;
  for (int p = 1; p <= n; ++p) {
    // The largest modulus in the column is the pivot; ties keep the first row.
    int pr = 0;
    double biggest = 0;
    for (int r = p; r <= n; ++r) {
      const double mod = std::abs(get(r, p));
      if (mod > biggest) {
        biggest = mod;
        pr = r;
      }
    }
    if (pr == 0 || biggest < kPivotThreshold) {
      // No pivot in this column: the system is singular there.
      skipped = true;
      continue;
    }
    if (pr != p)
      for (int col = 1; col <= n + 1; ++col) {
        std::swap(m[pr][col], m[p][col]);
        std::swap(m[pr][col + 8], m[p][col + 8]);
      }
    const C inverse = 1.0 / get(p, p);
    for (int col = 1; col <= n + 1; ++col)
      if (col != p) put(p, col, get(p, col) * inverse);
    put(p, p, C(1, 0));
    for (int r = 1; r <= n; ++r) {
      if (r == p) continue;
      const C f = get(r, p);
      for (int col = 1; col <= n + 1; ++col)
        if (col != p) put(r, col, get(r, col) - f * get(p, col));
      put(r, p, C(0, 0));
    }
  }
  if (skipped)
    for (int r = 1; r <= n; ++r)
      for (int col = 1; col <= n + 1; ++col) {
        if (std::fabs(m[r][col]) < kPivotThreshold) m[r][col] = 0;
        if (std::fabs(m[r][col + 8]) < kPivotThreshold) m[r][col + 8] = 0;
      }
}

void RateComplexSolutions(CircuitState& c, int n) {
  const auto& m = c.LoopMatrix;
  for (int k = 1; k <= n; ++k) {
    int ones = 0, zeros = 0;
    for (int j = 1; j <= n; ++j) {
      if (m[k][j] == 1.0 && m[k][j + 8] == 0.0) ++ones;
      else if (m[k][j] == 0.0 && m[k][j + 8] == 0.0) ++zeros;
    }
    int status = kIndeterminate;
    if (ones == 1 && zeros == n - 1) status = kSolved;
    else if (m[k][n + 1] == 0.0 && m[k][n + 9] == 0.0) status = kIndeterminate;
    else if (zeros == n) status = kInfinite;
    c.SolutionStatus[k] = status;
  }
}

void RectToPolar(int unit, double x, double y, double& magnitude, double& angle) {
  const double pi = Pi();
  if (x == 0 && y == 0) {
    magnitude = 0;
    angle = 0;
    return;
  }
  if (x == 0 || std::fabs(y) > std::fabs(x) * 1e6) {
    angle = y > 0 ? pi / 2 : -pi / 2;
  } else {
    angle = std::atan(y / x);
    if (x < 0) angle += y < 0 ? -pi : pi;
  }
  magnitude = std::sqrt(x * x + y * y);
  if (unit == 2) angle = angle * 180.0 / pi;
}

ComplexText FormatComplex(int mode, double& re, double& im, int sigFigs) {
  ComplexText t;
  if (std::fabs(re) < 1e-8) re = 0;
  if (std::fabs(im) < 1e-8) im = 0;
  t.sign = QStringLiteral("+");
  if (re == 0 && im == 0) {
    t.text = QStringLiteral("0");
    return t;
  }
  if (mode == 1) {
    if (re < 0 || (re == 0 && im < 0)) t.sign = QStringLiteral("-");
    const QString r = FormatSigFigs(std::fabs(re), sigFigs), i = FormatSigFigs(std::fabs(im), sigFigs);
    if (im == 0) t.text = r;
    else if (re == 0) t.text = i + QStringLiteral(" j");
    else if ((re > 0) == (im > 0)) t.text = QStringLiteral("( ") + r + QStringLiteral(" + ") + i + QStringLiteral(" j )");
    else t.text = QStringLiteral("( ") + r + QStringLiteral(" - ") + i + QStringLiteral(" j )");
    return t;
  }
  double magnitude = 0, angle = 0;
  RectToPolar(2, re, im, magnitude, angle);
  t.magnitude = FormatSigFigs(magnitude, sigFigs);
  t.angle = FormatSigFigs(angle, sigFigs);
  t.text = t.magnitude + (mode == 2 ? QChar(QLatin1Char('<')) : angleSign()) + t.angle + degreeSign();
  return t;
}

}  // namespace mesh

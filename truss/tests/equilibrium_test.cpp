// Cross-check of the solver: every value the solutions report shows is put
// back into the equilibrium of every joint, and which unknowns get a value at
// all is compared with an independent elimination of a system built here from
// the geometry alone.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLocale>
#include <cmath>
#include <map>
#include <random>

#include "platform/numbers.h"
#include "truss/core/report_grids.h"
#include "truss/core/truss_session.h"
#include "truss_fixtures.h"

namespace truss {
namespace {

using testing::panelStrip;
using testing::squareTruss;
using testing::triangleTruss;

// The equilibrium system in long double, one column per unknown label.
struct Reference {
  std::vector<std::vector<long double>> a;  // rows: [coefficients..., rhs]
  int nu = 0;
  bool consistent = true;
  std::vector<bool> determined;       // by unknown index 1..nu
  std::vector<long double> value;     // where determined
};

Reference referenceSolve(const TrussModel& m, const TrussEquations& eq) {
  Reference ref;
  ref.nu = eq.NU();
  std::map<int, int> columnOfLabel;
  for (int k = 1; k <= ref.nu; ++k) columnOfLabel[eq.UnknownLabel[static_cast<size_t>(k)]] = k - 1;
  std::map<std::pair<float, float>, int> rowOf;
  auto rows = [&](float x, float y) {
    auto it = rowOf.find({x, y});
    if (it != rowOf.end()) return it->second;
    const int r = static_cast<int>(ref.a.size());
    ref.a.emplace_back(static_cast<size_t>(ref.nu + 1), 0.0L);
    ref.a.emplace_back(static_cast<size_t>(ref.nu + 1), 0.0L);
    rowOf[{x, y}] = r;
    return r;
  };
  for (const TrussMember& mb : m.Members) {
    if (!mb.visible) continue;
    const long double dx = static_cast<long double>(mb.X2) - mb.X1, dy = static_cast<long double>(mb.Y2) - mb.Y1;
    const long double l = std::sqrt(dx * dx + dy * dy);
    const int c = columnOfLabel.at(mb.Label1);
    const int r1 = rows(mb.X1, mb.Y1), r2 = rows(mb.X2, mb.Y2);
    // Compression pushes each end away from the other end.
    ref.a[static_cast<size_t>(r1)][static_cast<size_t>(c)] += -dx / l;
    ref.a[static_cast<size_t>(r1 + 1)][static_cast<size_t>(c)] += -dy / l;
    ref.a[static_cast<size_t>(r2)][static_cast<size_t>(c)] += dx / l;
    ref.a[static_cast<size_t>(r2 + 1)][static_cast<size_t>(c)] += dy / l;
  }
  for (const TrussSupport& s : m.Supports) {
    if (!s.visible) continue;
    const int r = rows(s.X, s.Y);
    const size_t c1 = static_cast<size_t>(columnOfLabel.at(s.Label1));
    if (isClamp(s.Type)) {
      ref.a[static_cast<size_t>(r)][c1] += 1;
      ref.a[static_cast<size_t>(r + 1)][static_cast<size_t>(columnOfLabel.at(s.Label2))] += 1;
    } else {
      const int dir[9][2] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 1}, {0, -1}, {-1, 0}, {1, 0}};
      ref.a[static_cast<size_t>(r)][c1] += dir[s.Type][0];
      ref.a[static_cast<size_t>(r + 1)][c1] += dir[s.Type][1];
    }
  }
  for (const TrussForce& f : m.Forces) {
    if (!f.InUse) continue;
    const int r = rows(f.X, f.Y);
    ref.a[static_cast<size_t>(r)][static_cast<size_t>(ref.nu)] -= f.Fx;
    ref.a[static_cast<size_t>(r + 1)][static_cast<size_t>(ref.nu)] -= f.Fy;
  }

  // Gauss-Jordan with partial pivoting, relative tolerance.
  auto& a = ref.a;
  const int nr = static_cast<int>(a.size());
  const int nu = ref.nu;
  std::vector<int> pivotRowOfColumn(static_cast<size_t>(nu), -1);
  int row = 0;
  for (int c = 0; c < nu && row < nr; ++c) {
    int best = row;
    for (int r = row + 1; r < nr; ++r)
      if (std::fabs(a[static_cast<size_t>(r)][static_cast<size_t>(c)]) > std::fabs(a[static_cast<size_t>(best)][static_cast<size_t>(c)])) best = r;
    if (std::fabs(a[static_cast<size_t>(best)][static_cast<size_t>(c)]) < 1e-9L) continue;
    std::swap(a[static_cast<size_t>(row)], a[static_cast<size_t>(best)]);
    const long double p = a[static_cast<size_t>(row)][static_cast<size_t>(c)];
    for (auto& v : a[static_cast<size_t>(row)]) v /= p;
    for (int r = 0; r < nr; ++r) {
      if (r == row) continue;
      const long double f = a[static_cast<size_t>(r)][static_cast<size_t>(c)];
      if (f == 0) continue;
      for (int k = 0; k <= nu; ++k) a[static_cast<size_t>(r)][static_cast<size_t>(k)] -= f * a[static_cast<size_t>(row)][static_cast<size_t>(k)];
    }
    pivotRowOfColumn[static_cast<size_t>(c)] = row++;
  }
  for (int r = row; r < nr; ++r)
    if (std::fabs(a[static_cast<size_t>(r)][static_cast<size_t>(nu)]) > 1e-6L) ref.consistent = false;
  ref.determined.assign(static_cast<size_t>(nu + 1), false);
  ref.value.assign(static_cast<size_t>(nu + 1), 0);
  for (int c = 0; c < nu; ++c) {
    const int r = pivotRowOfColumn[static_cast<size_t>(c)];
    if (r < 0) continue;
    bool alone = true;
    for (int k = 0; k < nu; ++k)
      if (k != c && std::fabs(a[static_cast<size_t>(r)][static_cast<size_t>(k)]) > 1e-9L) alone = false;
    ref.determined[static_cast<size_t>(c + 1)] = alone;
    ref.value[static_cast<size_t>(c + 1)] = a[static_cast<size_t>(r)][static_cast<size_t>(nu)];
  }
  return ref;
}

double shownValue(const QString& cell) {
  QString t = cell;
  t.replace(QChar(0x2013), QLatin1Char('-'));
  bool ok = false;
  const double v = platform::toDouble(t, &ok);
  EXPECT_TRUE(ok) << cell.toStdString();
  return v;
}

// Half a unit in the last shown figure.
double halfLastFigure(double v, int sigFigs) {
  if (v == 0) return 0.5e-8;
  return 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(v))) - sigFigs + 1);
}

// Sum of the forces at every joint with the shown values, zero to the shown figures.
void expectEquilibrium(const TrussModel& m, const TrussEquations& eq, const SolutionReport& rep, const std::string& what) {
  const int sig = m.Settings.SigFigs;
  std::map<int, double> valueOfLabel, slackOfLabel;
  for (int k = 1; k <= eq.NU(); ++k) {
    const double v = shownValue(rep.grid.cell(k, 1));
    valueOfLabel[eq.UnknownLabel[static_cast<size_t>(k)]] = v;
    slackOfLabel[eq.UnknownLabel[static_cast<size_t>(k)]] = halfLastFigure(v, sig);
  }
  for (const TrussJoint& j : m.Joints) {
    double sx = 0, sy = 0, tol = 1e-6;
    auto add = [&](double cx, double cy, int label) {
      sx += cx * valueOfLabel.at(label);
      sy += cy * valueOfLabel.at(label);
      tol += (std::fabs(cx) + std::fabs(cy)) * slackOfLabel.at(label);
    };
    for (const TrussMember& mb : m.Members) {
      if (!mb.visible) continue;
      const double dx = static_cast<double>(mb.X2) - mb.X1, dy = static_cast<double>(mb.Y2) - mb.Y1;
      const double l = std::hypot(dx, dy);
      if (mb.X1 == j.X && mb.Y1 == j.Y) add(-dx / l, -dy / l, mb.Label1);
      if (mb.X2 == j.X && mb.Y2 == j.Y) add(dx / l, dy / l, mb.Label1);
    }
    for (const TrussSupport& s : m.Supports) {
      if (!s.visible || s.X != j.X || s.Y != j.Y) continue;
      if (isClamp(s.Type)) {
        add(1, 0, s.Label1);
        add(0, 1, s.Label2);
      } else {
        const int dir[9][2] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 1}, {0, -1}, {-1, 0}, {1, 0}};
        add(dir[s.Type][0], dir[s.Type][1], s.Label1);
      }
    }
    for (const TrussForce& f : m.Forces)
      if (f.InUse && f.X == j.X && f.Y == j.Y) {
        sx += f.Fx;
        sy += f.Fy;
      }
    EXPECT_LE(std::fabs(sx), tol) << what << " joint at " << j.X << "," << j.Y;
    EXPECT_LE(std::fabs(sy), tol) << what << " joint at " << j.X << "," << j.Y;
  }
}

// The report against the reference: same outcome, values only where the
// system fixes them, and those values right to the shown figures.
struct Seen {
  bool unique = false, redundant = false, inconsistent = false, undetermined = false;
};

void crossCheck(TrussModel& m, const std::string& what, Seen* seen = nullptr) {
  TrussEquations eq;
  SolveTruss(m, eq);
  const SolutionReport rep = LoadGridWithSolutions(m, eq);
  const Reference ref = referenceSolve(m, eq);
  if (!ref.consistent) {
    EXPECT_EQ(rep.ReturnCode, 2) << what;
    EXPECT_EQ(rep.text, kInconsistentText) << what;
    if (seen) seen->inconsistent = true;
    return;
  }
  ASSERT_NE(rep.ReturnCode, 2) << what;
  bool all = true;
  for (int k = 1; k <= eq.NU(); ++k) {
    const bool det = ref.determined[static_cast<size_t>(k)];
    all = all && det;
    ASSERT_EQ(rep.determined[static_cast<size_t>(k)], det) << what << " unknown " << eq.UnknownName[static_cast<size_t>(k)].toStdString();
    if (!det) {
      EXPECT_EQ(rep.grid.cell(k, 1), QStringLiteral("undetermined"));
      continue;
    }
    const double shown = shownValue(rep.grid.cell(k, 1));
    const double exact = static_cast<double>(ref.value[static_cast<size_t>(k)]);
    EXPECT_NEAR(shown, exact, halfLastFigure(exact, m.Settings.SigFigs) * 1.0001 + 1e-8) << what;
  }
  if (all) expectEquilibrium(m, eq, rep, what);
  if (seen) {
    seen->unique |= all && rep.ReturnCode == 0;
    seen->redundant |= rep.ReturnCode == 1;
    seen->undetermined |= !all;
  }
}

TEST(TrussEquilibrium, HandCheckedTrusses) {
  TrussModel t1 = triangleTruss();
  crossCheck(t1, "triangle");
  TrussModel redundant = squareTruss(0, -1000);
  crossCheck(redundant, "square, vertical load");
  TrussModel inconsistent = squareTruss(1000, 0);
  crossCheck(inconsistent, "square, horizontal load");
  TrussModel braced = squareTruss(1000, 0, 2);
  crossCheck(braced, "square, both diagonals");
  TrussModel oneDiagonal = squareTruss(1000, 0, 1);
  crossCheck(oneDiagonal, "square, one diagonal");
}

// Panels of a Pratt-like strip: bottom and top chords, verticals, one diagonal
// per panel; supports, loads and defects at random.
TrussModel generatedTruss(std::mt19937& rng, std::string& what) {
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const int panels = pick(1, 6);
  const float w = 0.5f * static_cast<float>(pick(2, 6));
  const float h = 0.5f * static_cast<float>(pick(2, 6));
  const float x0 = 0.5f * static_cast<float>(pick(0, 8)), y0 = 0.5f * static_cast<float>(pick(0, 8));
  auto bx = [&](int i) { return x0 + static_cast<float>(i) * w; };
  TrussModel m;
  m.Settings.SigFigs = pick(3, 7);
  const int supportCase = pick(0, 9);
  auto roller = [&]() { return pick(5, 8); };
  switch (supportCase) {
    case 0: case 1: case 2: case 3: case 4:  // clamp and roller at the two ends
      m.addSupport(pick(1, 4), bx(0), y0);
      m.addSupport(roller(), bx(panels), y0);
      break;
    case 5:  // two rollers
      m.addSupport(roller(), bx(0), y0);
      m.addSupport(roller(), bx(panels), y0);
      break;
    case 6:  // two clamps
      m.addSupport(pick(1, 4), bx(0), y0);
      m.addSupport(pick(1, 4), bx(panels), y0);
      break;
    case 7:  // roller on the top chord
      m.addSupport(pick(1, 4), bx(0), y0);
      m.addSupport(roller(), bx(panels), y0 + h);
      break;
    case 8:  // clamp and roller on one pin
      m.addSupport(pick(1, 4), bx(0), y0);
      m.addSupport(roller(), bx(0), y0);
      break;
    default:  // three rollers
      m.addSupport(roller(), bx(0), y0);
      m.addSupport(roller(), bx(panels), y0);
      m.addSupport(roller(), bx(0), y0 + h);
      break;
  }
  for (int i = 0; i < panels; ++i) {
    m.addMember(bx(i), y0, bx(i + 1), y0);
    m.addMember(bx(i + 1), y0 + h, bx(i), y0 + h);
    if (pick(0, 1)) m.addMember(bx(i), y0, bx(i + 1), y0 + h);
    else m.addMember(bx(i), y0 + h, bx(i + 1), y0);
  }
  for (int i = 0; i <= panels; ++i) m.addMember(bx(i), y0, bx(i), y0 + h);
  const int defect = pick(0, 9);
  if (defect == 0) m.eraseMember(pick(1, m.nMembers()));                       // a mechanism
  if (defect == 1) m.addMember(bx(0), y0 + h, bx(1), y0);                    // a second diagonal
  if (defect == 2) m.addMember(bx(0), y0, bx(1), y0 + h);
  const int loads = pick(1, 3);
  for (int i = 0; i < loads; ++i) {
    float fx = 250.0f * static_cast<float>(pick(-8, 8));
    const float fy = 250.0f * static_cast<float>(pick(-8, 8));
    if (fx == 0 && fy == 0) fx = 500;
    if (pick(0, 2) == 0) fx = 0;
    m.addForce(bx(pick(0, panels)), y0 + (pick(0, 1) ? h : 0), fx, fy == 0 && fx == 0 ? -1000 : fy);
  }
  m.CheckJoints();
  AutoName(m);
  what = "panels " + std::to_string(panels) + " supports case " + std::to_string(supportCase) + " defect " +
         std::to_string(defect);
  return m;
}

// Entering the report step takes under a second in an optimised build;
// sanitizers and unoptimised builds get room.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TRUSS_TEST_SANITIZED 1
#endif
#endif
#if defined(__OPTIMIZE__) && !defined(__SANITIZE_ADDRESS__) && !defined(TRUSS_TEST_SANITIZED)
constexpr qint64 kSolveBoundMs = 1000;
#else
constexpr qint64 kSolveBoundMs = 20000;
#endif

TEST(TrussEquilibrium, TheLargestSolvedTrussIsSolvedAtOnceAndBalancesAtEveryJoint) {
  // 249 panels: 500 joints, 997 members and 3 reactions, every unknown fixed
  // by the joints; loads along the top chord, some of them sideways.
  constexpr int kPanels = 249;
  TrussSession s;
  s.ResetAll();
  s.model = panelStrip(kPanels);
  TrussModel& m = s.model;
  m.Settings.SigFigs = 7;  // the most figures the report shows, so the sums are checked closely
  for (int i = 3; i < kPanels; i += 10) m.addForce(static_cast<float>(i), 1, 250, -1000);
  m.addForce(kPanels, 1, -500, 0);
  s.EnterStep2();
  ASSERT_EQ(m.nJoints(), kMaxSolvedJoints);

  QElapsedTimer clock;
  clock.start();
  ASSERT_TRUE(s.EnterStep3());
  const qint64 ms = clock.elapsed();
  ASSERT_EQ(s.equations.NU(), kMaxSolvedUnknowns);
  EXPECT_LT(ms, kSolveBoundMs);

  const SolutionReport rep = LoadGridWithSolutions(m, s.equations);
  EXPECT_EQ(rep.ReturnCode, 0);
  for (int k = 1; k <= s.equations.NU(); ++k)
    ASSERT_TRUE(rep.determined[static_cast<size_t>(k)]) << s.equations.UnknownName[static_cast<size_t>(k)].toStdString();
  expectEquilibrium(m, s.equations, rep, "strip of 249 panels");
}

TEST(TrussEquilibrium, GeneratedTrusses) {
  std::mt19937 rng(20261227u);
  Seen seen;
  for (int n = 0; n < 400; ++n) {
    std::string what;
    TrussModel m = generatedTruss(rng, what);
    crossCheck(m, "truss " + std::to_string(n) + ": " + what, &seen);
    if (::testing::Test::HasFatalFailure()) return;
  }
  // The generator must reach every outcome, or the cross-check proves little.
  EXPECT_TRUE(seen.unique);
  EXPECT_TRUE(seen.redundant);
  EXPECT_TRUE(seen.inconsistent);
  EXPECT_TRUE(seen.undetermined);
}

}  // namespace
}  // namespace truss

namespace truss {
namespace {

// The reduction as a full search of the remaining block at every step, the
// plain form of complete pivoting that the faster reduction must match.
void referenceReduction(Matrix<double>& a, std::vector<int>& perm, int nRows, int nu) {
  const int rhs = nu + 1;
  perm.assign(static_cast<size_t>(nu + 1), 0);
  for (int k = 1; k <= nu; ++k) perm[static_cast<size_t>(k)] = k;
  for (int p = 1; p <= nu; ++p) {
    double best = 0;
    int pr = 0, pc = 0;
    for (int r = p; r <= nRows; ++r)
      for (int c = p; c <= nu; ++c)
        if (std::fabs(a(r, c)) > best) {
          best = std::fabs(a(r, c));
          pr = r;
          pc = c;
        }
    if (pr == 0 || best < kPivotThreshold) break;
    if (pr != p)
      for (int c = 1; c <= rhs; ++c) std::swap(a(p, c), a(pr, c));
    if (pc != p) {
      for (int r = 1; r <= nRows; ++r) std::swap(a(r, p), a(r, pc));
      std::swap(perm[static_cast<size_t>(p)], perm[static_cast<size_t>(pc)]);
    }
    const double pivot = a(p, p);
    for (int c = 1; c <= rhs; ++c)
      if (c != p) a(p, c) /= pivot;
    a(p, p) = 1;
    for (int r = 1; r <= nRows; ++r) {
      if (r == p) continue;
      const double f = a(r, p);
      for (int c = 1; c <= rhs; ++c)
        if (c != p) a(r, c) -= f * a(p, c);
      a(r, p) = 0;
    }
  }
  for (int r = 1; r <= nRows; ++r)
    for (int c = 1; c <= rhs; ++c)
      if (std::fabs(a(r, c)) < kPivotThreshold) a(r, c) = 0;
  if (nRows < nu) return;
  Matrix<double> t(nRows, rhs);
  for (int r = 1; r <= nRows; ++r) {
    for (int k = 1; k <= nu; ++k) t(r, perm[static_cast<size_t>(k)]) = a(r, k);
    t(r, rhs) = a(r, rhs);
  }
  for (int p = 1; p <= nu; ++p)
    for (int c = 1; c <= rhs; ++c) a(perm[static_cast<size_t>(p)], c) = t(p, c);
  for (int r = nu + 1; r <= nRows; ++r)
    for (int c = 1; c <= rhs; ++c) a(r, c) = t(r, c);
}

TEST(TrussReduction, SkippingZerosGivesTheSameMatrixAsTheFullSearch) {
  std::mt19937 rng(7u);
  for (int n = 0; n < 400; ++n) {
    std::string what;
    TrussModel m = generatedTruss(rng, what);
    SCOPED_TRACE(what);
    TrussEquations eq;
    CountUnknowns(m, eq);
    m.SortJoints();
    if (eq.NU() == 0) continue;
    LoadArrays(m, eq);
    Matrix<double> reference = eq.A;
    std::vector<int> perm;
    const int rows = 2 * m.nJoints();
    referenceReduction(reference, perm, rows, eq.NU());
    ReduceTrussMatrix(eq, rows, eq.NU());
    for (int r = 1; r <= rows; ++r)
      for (int c = 1; c <= eq.NU() + 1; ++c) ASSERT_EQ(eq.A(r, c), reference(r, c)) << r << "," << c;
  }
}

}  // namespace
}  // namespace truss

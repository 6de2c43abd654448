// Cross-check of the AC loop equations against ngspice at 1 rad/s: the
// example circuits and a few hundred random ones with generators of random
// phase. A circuit rated indeterminate or infinite must be one ngspice
// cannot solve either.
#include "ac_fixture.h"
#include "mesh/ac/ac_texts.h"
#include "mesh/ac/complex_solver.h"
#include "platform/testing/spice.h"
#include "spice_cases.h"

#include <gtest/gtest.h>

#include <complex>
#include <memory>
#include <vector>

using namespace mesh;
using platform::testing::runSpice;

namespace {

using Case = mesh::testing::SpiceCase;
const mesh::testing::SpiceSetup kAc{true, acVariant(), ShowComplexLoopEquations};

Case prepare(std::unique_ptr<CircuitState> c, const QString& prefix) {
  return mesh::testing::PrepareSpiceCase(kAc, std::move(c), prefix);
}

std::string describe(const Case& k) { return mesh::testing::DescribeSpiceCase(k); }

// The answer grid's polar text of a current.
QString polarText(std::complex<double> v) {
  double re = v.real(), im = v.imag();
  return FormatComplex(2, re, im, 3).text;
}

void compareSolved(const std::vector<Case*>& cases) {
  const auto result = mesh::testing::RunSpiceBatch(cases, mesh::testing::acOptions(), mesh::testing::acAnalysis());
  ASSERT_TRUE(result.ok) << result.log.left(3000).toStdString();
  ASSERT_FALSE(result.log.contains(QLatin1String("singular matrix"), Qt::CaseInsensitive));
  for (const Case* k : cases) {
    const CircuitState& c = *k->circuit;
    const int n = c.LoopCount;
    double scale = 1;
    for (int i = 1; i <= n; ++i) scale = std::max(scale, std::abs(std::complex<double>(c.LoopMatrix[i][n + 1], c.LoopMatrix[i][n + 9])));
    for (int i = 1; i <= n; ++i) {
      const std::complex<double> mine(c.LoopMatrix[i][n + 1], c.LoopMatrix[i][n + 9]);
      const std::complex<double> spice = result.values.value(k->netlist.currentVectors[i - 1].toLower());
      EXPECT_LT(std::abs(mine - spice), 1e-9 * scale) << describe(*k);
      // Angles of currents next to nothing are noise in both.
      const bool boundary = mesh::testing::OnRoundingBoundary(std::abs(spice), 3) ||
                            mesh::testing::OnRoundingBoundary(std::arg(spice) * 180 / Pi(), 3);
      if (std::abs(mine) > 1e-6 * scale && !boundary) {
        EXPECT_EQ(polarText(mine), polarText(spice)) << describe(*k);
      }
    }
  }
}

// Without the operating point, ngspice factors a singular AC matrix anyway
// and prints currents of the order of 1/epsilon (or no number at all).
void expectSpiceFails(const Case& k) {
  const auto result = runSpice(mesh::testing::acOptions() + k.netlist.body, mesh::testing::acAnalysis(),
                               k.netlist.currentVectors);
  bool absurd = false;
  for (const auto& v : result.values) absurd = absurd || !(std::abs(v) < 1e9);
  EXPECT_TRUE(!result.ok || absurd || result.log.contains(QLatin1String("singular matrix"), Qt::CaseInsensitive))
      << "ngspice solved a circuit rated unsolvable:\n" << describe(k) << result.log.toStdString();
}

}  // namespace

TEST(AcSpiceCrossCheck, ExampleCircuits) {
  auto one = std::make_unique<CircuitState>(acVariant());
  mesh::testing::buildOneLoopAC(*one);
  auto two = std::make_unique<CircuitState>(acVariant());
  mesh::testing::buildTwoLoopsAC(*two);
  std::vector<Case> cases;
  cases.push_back(prepare(std::move(one), "a"));
  cases.push_back(prepare(std::move(two), "b"));
  std::vector<Case*> all;
  for (Case& k : cases) {
    ASSERT_TRUE(k.netlist.ok) << k.netlist.error.toStdString();
    ASSERT_TRUE(k.solved);
    all.push_back(&k);
  }
  compareSolved(all);
  EXPECT_NEAR(cases[0].circuit->LoopMatrix[1][2], 1.2, 1e-6);
  EXPECT_NEAR(cases[0].circuit->LoopMatrix[1][10], -1.6, 1e-6);
}

TEST(AcSpiceCrossCheck, ZeroImpedancePathsAreSingularForSpiceToo) {
  auto shared = std::make_unique<CircuitState>(acVariant());
  mesh::testing::addLoop(*shared, 40, 40, 200, 200);
  mesh::testing::addLoop(*shared, 200, 40, 360, 200);
  mesh::testing::addElement(*shared, 200, 80, kResistorV, 0.7f);
  mesh::testing::addElement(*shared, 200, 160, kInductorV, 0, 0.3f);
  mesh::testing::addElement(*shared, 40, 120, kSourceUp, 10, 30);
  mesh::testing::addElement(*shared, 360, 120, kSourceDown, 5, -60);
  const Case k = prepare(std::move(shared), "z");
  ASSERT_TRUE(k.netlist.ok);
  EXPECT_FALSE(k.solved);
  expectSpiceFails(k);
}

TEST(AcSpiceCrossCheck, RandomCircuits) {
  std::mt19937 rng(1227);
  std::vector<Case> cases = mesh::testing::RandomSpiceCases(kAc, rng, 300);
  const auto counts = mesh::testing::CrossCheckCases(cases, compareSolved, expectSpiceFails);
  EXPECT_GT(counts.unsolved, 0);
  EXPECT_GT(counts.solved, 200);
}

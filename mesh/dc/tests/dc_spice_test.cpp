// Cross-check of the DC loop equations against ngspice: the Parts' example
// circuits and a few hundred random ones. A circuit rated indeterminate or
// infinite must be one ngspice cannot solve either.
#include "circuit_fixture.h"
#include "mesh/dc/equation_texts.h"
#include "mesh/dc/loop_solver.h"
#include "platform/testing/spice.h"
#include "spice_cases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace mesh;
using platform::testing::runSpice;

namespace {

using Case = mesh::testing::SpiceCase;
const mesh::testing::SpiceSetup kDc{false, dcVariant(), ShowLoopEquations};

Case prepare(std::unique_ptr<CircuitState> c, const QString& prefix) {
  return mesh::testing::PrepareSpiceCase(kDc, std::move(c), prefix);
}

// Runs the solved circuits in one ngspice batch and compares every loop current.
void compareSolved(const std::vector<Case*>& cases) {
  const auto result = mesh::testing::RunSpiceBatch(cases, QString(), QStringLiteral("op"));
  ASSERT_TRUE(result.ok) << result.log.left(3000).toStdString();
  ASSERT_FALSE(result.log.contains(QLatin1String("singular matrix"), Qt::CaseInsensitive))
      << result.log.left(3000).toStdString();
  for (const Case* k : cases) {
    const CircuitState& c = *k->circuit;
    const int n = c.LoopCount;
    double scale = 1;
    for (int i = 1; i <= n; ++i) scale = std::max(scale, std::fabs(c.LoopMatrix[i][n + 1]));
    for (int i = 1; i <= n; ++i) {
      const double mine = c.LoopMatrix[i][n + 1];
      const double spice = result.values.value(k->netlist.currentVectors[i - 1].toLower()).real();
      EXPECT_NEAR(mine, spice, 1e-9 * scale) << k->netlist.body.toStdString();
      if (!mesh::testing::OnRoundingBoundary(spice, 3)) {
        EXPECT_EQ(FormatSigFigs(mine, 3), FormatSigFigs(spice, 3)) << k->netlist.body.toStdString();
      }
    }
  }
}

// ngspice reports a singular matrix; it may then still print numbers found
// by ramping the sources, which are no solution.
void expectSpiceFails(const Case& k) {
  const auto result = runSpice(k.netlist.body, QStringLiteral("op"), k.netlist.currentVectors);
  EXPECT_TRUE(!result.ok || result.log.contains(QLatin1String("singular matrix"), Qt::CaseInsensitive))
      << "ngspice solved a circuit rated unsolvable:\n" << mesh::testing::DescribeSpiceCase(k) << result.log.toStdString();
}

}  // namespace

TEST(DcSpiceCrossCheck, ExampleCircuits) {
  auto one = std::make_unique<CircuitState>();
  mesh::testing::addLoop(*one, 40, 80, 200, 160);
  mesh::testing::addElement(*one, 40, 120, kSourceUp, 10);
  mesh::testing::addElement(*one, 120, 80, kResistorH, 5);
  auto two = std::make_unique<CircuitState>();
  mesh::testing::buildTwoLoops(*two);
  auto three = std::make_unique<CircuitState>();
  mesh::testing::buildThreeLoops(*three);
  std::vector<Case> cases;
  cases.push_back(prepare(std::move(one), "a"));
  cases.push_back(prepare(std::move(two), "b"));
  cases.push_back(prepare(std::move(three), "c"));
  std::vector<Case*> all;
  for (Case& k : cases) {
    ASSERT_TRUE(k.netlist.ok) << k.netlist.error.toStdString();
    ASSERT_TRUE(k.solved);
    all.push_back(&k);
  }
  compareSolved(all);
  EXPECT_NEAR(cases[1].circuit->LoopMatrix[1][3], 3.461538, 1e-6);
  EXPECT_NEAR(cases[1].circuit->LoopMatrix[2][3], 2.692308, 1e-6);
}

TEST(DcSpiceCrossCheck, UnsolvableExamplesAreSingularForSpiceToo) {
  auto empty = std::make_unique<CircuitState>();
  mesh::testing::addLoop(*empty, 40, 40, 200, 200);
  mesh::testing::addElement(*empty, 120, 40, kSourceRight, 0);
  auto battery = std::make_unique<CircuitState>();
  mesh::testing::addLoop(*battery, 40, 40, 200, 200);
  mesh::testing::addElement(*battery, 40, 120, kSourceUp, 10);
  auto shared = std::make_unique<CircuitState>();
  mesh::testing::addLoop(*shared, 40, 40, 200, 200);
  mesh::testing::addLoop(*shared, 200, 40, 360, 200);
  mesh::testing::addElement(*shared, 200, 120, kResistorV, 5);
  mesh::testing::addElement(*shared, 40, 120, kSourceUp, 10);
  mesh::testing::addElement(*shared, 360, 120, kSourceDown, 4);
  for (auto* c : {&empty, &battery, &shared}) {
    const Case k = prepare(std::move(*c), "s");
    ASSERT_TRUE(k.netlist.ok);
    EXPECT_FALSE(k.solved);
    expectSpiceFails(k);
  }
}

TEST(DcSpiceCrossCheck, RandomCircuits) {
  std::mt19937 rng(20261227);
  std::vector<Case> cases = mesh::testing::RandomSpiceCases(kDc, rng, 300);
  const auto counts = mesh::testing::CrossCheckCases(cases, compareSolved, expectSpiceFails);
  EXPECT_GT(counts.unsolved, 0);
  EXPECT_GT(counts.solved, 200);
}

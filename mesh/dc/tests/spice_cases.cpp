#include "spice_cases.h"

#include "mesh/dc/circuit_file.h"
#include "random_circuits.h"

namespace mesh::testing {

SpiceCase PrepareSpiceCase(const SpiceSetup& s, std::unique_ptr<CircuitState> c, const QString& prefix) {
  SpiceCase k;
  k.circuit = std::move(c);
  k.netlist = ExportNetlist(*k.circuit, s.ac, prefix);
  s.solve(*k.circuit);
  for (int i = 1; i <= k.circuit->LoopCount; ++i) k.solved = k.solved && k.circuit->SolutionStatus[i] == kSolved;
  return k;
}

std::string DescribeSpiceCase(const SpiceCase& k) {
  return (QString::fromLatin1(CircuitFileText(*k.circuit)) + k.netlist.body).toStdString();
}

std::vector<SpiceCase> RandomSpiceCases(const SpiceSetup& s, std::mt19937& rng, std::size_t count) {
  std::vector<SpiceCase> cases;
  while (cases.size() < count) {
    RandomCircuitOptions o;
    o.ac = s.ac;
    o.loops = 1 + static_cast<int>(cases.size() % 7);
    const bool sparse = cases.size() % 25 == 24;
    o.sourceShare = sparse ? 1.0 : 0.3;
    o.maxPerEdge = sparse ? 1 : 2;
    auto c = std::make_unique<CircuitState>(s.variant);
    BuildRandomCircuit(*c, rng, o);
    SpiceCase k = PrepareSpiceCase(s, std::move(c), QStringLiteral("r%1x").arg(cases.size()));
    if (!k.netlist.ok) continue;  // a loop without a stretch of its own
    cases.push_back(std::move(k));
  }
  return cases;
}

platform::testing::SpiceResult RunSpiceBatch(const std::vector<SpiceCase*>& cases, const QString& preamble,
                                             const QString& analysis) {
  QString body = preamble;
  QStringList vectors;
  for (const SpiceCase* k : cases) {
    body += k->netlist.body;
    vectors += k->netlist.currentVectors;
  }
  return platform::testing::runSpice(body, analysis, vectors);
}

CrossCheckCounts CrossCheckCases(std::vector<SpiceCase>& cases,
                                 const std::function<void(const std::vector<SpiceCase*>&)>& compare,
                                 const std::function<void(const SpiceCase&)>& expectFails) {
  CrossCheckCounts counts;
  for (const SpiceCase& k : cases) {
    if (k.solved) continue;
    ++counts.unsolved;
    expectFails(k);
  }
  std::vector<SpiceCase*> batch;
  for (SpiceCase& k : cases) {
    if (!k.solved) continue;
    ++counts.solved;
    batch.push_back(&k);
    if (batch.size() == 60) {
      compare(batch);
      batch.clear();
    }
  }
  if (!batch.empty()) compare(batch);
  return counts;
}

}  // namespace mesh::testing

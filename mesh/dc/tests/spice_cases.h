#pragma once
// Test-only: the circuits of a simulator cross-check, each with its netlist
// and the program's own solution, and the batching of the ngspice runs.
#include "mesh/dc/circuit.h"
#include "mesh/dc/equation_texts.h"
#include "netlist_export.h"
#include "platform/testing/spice.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace mesh::testing {

// How one program's circuits are made, exported and solved.
struct SpiceSetup {
  bool ac = false;
  const CircuitVariant& variant;
  EquationGrids (*solve)(CircuitState&);  // the equation texts, which solve as they go
};

struct SpiceCase {
  std::unique_ptr<CircuitState> circuit;
  Netlist netlist;
  bool solved = true;  // every loop current found
};

// Names in the netlist carry `prefix`, so several cases can share one run.
SpiceCase PrepareSpiceCase(const SpiceSetup& s, std::unique_ptr<CircuitState> c, const QString& prefix);

// The circuit file text and the netlist, to reproduce a failure.
std::string DescribeSpiceCase(const SpiceCase& k);

// `count` random circuits of one to seven loops that export; one in 25 has
// sources only, most of those without a solution.
std::vector<SpiceCase> RandomSpiceCases(const SpiceSetup& s, std::mt19937& rng, std::size_t count);

// One ngspice run of all the cases' netlists after `preamble`, reading
// every loop current.
platform::testing::SpiceResult RunSpiceBatch(const std::vector<SpiceCase*>& cases, const QString& preamble,
                                             const QString& analysis);

struct CrossCheckCounts {
  int solved = 0;
  int unsolved = 0;
};

// Hands each unsolved case to `expectFails`, then the solved ones to
// `compare` sixty at a time, which keeps one ngspice run small enough.
CrossCheckCounts CrossCheckCases(std::vector<SpiceCase>& cases,
                                 const std::function<void(const std::vector<SpiceCase*>&)>& compare,
                                 const std::function<void(const SpiceCase&)>& expectFails);

}  // namespace mesh::testing

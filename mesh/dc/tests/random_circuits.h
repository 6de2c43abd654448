#pragma once
// Test-only: random loop circuits for the simulator cross-checks. Loops lie
// side by side in one to three stacked rows whose stretches overlap (so
// corners of one row meet the edges of the next as T-junctions); elements
// are placed through the editor's own placement rules.
#include "mesh/dc/circuit.h"

#include <array>
#include <random>

namespace mesh::testing {

struct RandomCircuitOptions {
  bool ac = false;
  int loops = 1;            // 1..7
  double sourceShare = 0.4; // chance that an element is a source
  int maxPerEdge = 2;
};

// Fills an empty circuit; every loop keeps a stretch that no other loop uses.
void BuildRandomCircuit(CircuitState& c, std::mt19937& rng, const RandomCircuitOptions& o);

}  // namespace mesh::testing

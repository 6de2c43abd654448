#pragma once
// The AC example circuits.
#include "circuit_fixture.h"
#include "mesh/ac/complex_solver.h"

namespace mesh::testing {

// AC1: one clockwise loop, 10 V at 0° on the left edge, 3 ohm on top, an
// inductive reactance of 4 ohm on the right edge.
inline void buildOneLoopAC(CircuitState& c) {
  addLoop(c, 40, 80, 200, 160);
  addElement(c, 40, 120, kSourceUp, 10, 0);
  addElement(c, 120, 80, kResistorH, 3);
  addElement(c, 200, 120, kInductorV, 0, 4);
}

// AC2: two clockwise loops sharing a capacitive reactance of 2 ohm.
inline void buildTwoLoopsAC(CircuitState& c) {
  addLoop(c, 40, 40, 200, 200);
  addLoop(c, 200, 40, 360, 200);
  addElement(c, 40, 120, kSourceUp, 10, 0);
  addElement(c, 120, 40, kResistorH, 4);
  addElement(c, 200, 120, kCapacitorV, 0, -2);
  addElement(c, 280, 40, kInductorH, 0, 3);
  addElement(c, 360, 120, kResistorV, 2);
  addElement(c, 280, 200, kSourceLeft, 5, 30);
}

}  // namespace mesh::testing

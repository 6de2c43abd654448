#pragma once
// Test helpers: circuits written straight into their slots, as a file read
// would put them, so the examples do not depend on the editor's rules.
#include "mesh/dc/circuit.h"

namespace mesh::testing {

inline int addLoop(CircuitState& c, float x1, float y1, float x2, float y2, int direction = 1) {
  const int s = c.AddLoop(x1, y1, x2, y2).slot;
  if (s != 0) c.Loops[s].direction = direction;
  return s;
}

inline int addElement(CircuitState& c, float x, float y, int kind, float value, float value2 = 0) {
  const int i = c.FindFreeElementSlot();
  if (i == 0) return 0;
  if (i == c.ElementSlotCount + 1) c.ElementSlotCount = i;
  CircuitElement& e = c.Elements[i];
  e.kind = kind;
  e.value = value;
  e.value2 = value2;
  e.x = x;
  e.y = y;
  return i;
}

// DC2: two clockwise loops sharing a 4 ohm resistor, 10 V and 5 V sources.
inline void buildTwoLoops(CircuitState& c) {
  addLoop(c, 40, 40, 200, 200);
  addLoop(c, 200, 40, 360, 200);
  addElement(c, 40, 120, kSourceUp, 10);
  addElement(c, 120, 40, kResistorH, 2);
  addElement(c, 200, 120, kResistorV, 4);
  addElement(c, 280, 40, kResistorH, 3);
  addElement(c, 360, 120, kSourceDown, 5);
}

// DC3: three loops, the third counter-clockwise, a battery on a shared edge.
inline void buildThreeLoops(CircuitState& c) {
  addLoop(c, 40, 40, 200, 200);
  addLoop(c, 200, 40, 360, 200);
  addLoop(c, 360, 40, 520, 200, -1);
  addElement(c, 40, 120, kSourceUp, 12);
  addElement(c, 120, 40, kResistorH, 4);
  addElement(c, 200, 120, kResistorV, 6);
  addElement(c, 280, 40, kResistorH, 2);
  addElement(c, 360, 80, kSourceUp, 6);
  addElement(c, 360, 160, kResistorV, 3);
  addElement(c, 520, 120, kResistorV, 5);
  addElement(c, 440, 200, kSourceRight, 9);
}

}  // namespace mesh::testing

#pragma once
// Random circuits for the cross-check and the robustness tests.
#include "nodal/editor/circuit.h"

#include <QVector>
#include <algorithm>
#include <random>

namespace nodal::testing {

// A random circuit on a lattice of points 128 apart: wires between neighbours,
// up to two elements on each wire, loose ends pruned.
inline Circuit RandomCircuit(std::mt19937& rng) {
  std::uniform_int_distribution<int> rowsD(2, 4), colsD(2, 4), pct(0, 99), res(1, 100), volt(1, 24), amp(0, 10);
  const int rows = rowsD(rng), cols = colsD(rng);
  struct Edge {
    int r1, c1, r2, c2;
    bool on;
  };
  QVector<Edge> edges;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      if (c + 1 < cols) edges.push_back({r, c, r, c + 1, pct(rng) < 85});
      if (r + 1 < rows) edges.push_back({r, c, r + 1, c, pct(rng) < 85});
    }
  for (bool pruned = true; pruned;) {
    pruned = false;
    QVector<int> degree(rows * cols, 0);
    for (const Edge& e : edges)
      if (e.on) ++degree[e.r1 * cols + e.c1], ++degree[e.r2 * cols + e.c2];
    for (Edge& e : edges)
      if (e.on && (degree[e.r1 * cols + e.c1] == 1 || degree[e.r2 * cols + e.c2] == 1)) e.on = false, pruned = true;
  }
  Circuit c;
  for (const Edge& e : edges) {
    if (!e.on) continue;
    const float x1 = 128.0f * e.c1, y1 = 128.0f * e.r1, x2 = 128.0f * e.c2, y2 = 128.0f * e.r2;
    // Draw some wires backwards: the analysis must not care.
    if (pct(rng) < 30) c.AddWire(x2, y2, x1, y1); else c.AddWire(x1, y1, x2, y2);
    const bool horizontal = y1 == y2;
    // Elements at 40 and 88 along the wire: clear of its ends and of each other.
    const int count = pct(rng) < 30 ? 2 : 1;
    for (int n = 0; n < count; ++n) {
      const float along = n == 0 ? 40.0f : 88.0f;
      const float mx = horizontal ? std::min(x1, x2) + along : x1;
      const float my = horizontal ? y1 : std::min(y1, y2) + along;
      const int roll = pct(rng);
      // Half the values carry a decimal, as typed values do: sums of singles lose figures.
      const float scale = pct(rng) < 50 ? 1.0f : 0.1f;
      if (roll < 55) {
        c.AddElement(horizontal ? ResistorHorizontal : ResistorVertical, scale * static_cast<float>(res(rng)), mx, my);
      } else if (roll < 70) {
        const int kind =
            horizontal ? (pct(rng) < 50 ? BatteryLeft : BatteryRight) : (pct(rng) < 50 ? BatteryUp : BatteryDown);
        c.AddElement(kind, scale * static_cast<float>(volt(rng)), mx, my);
      } else if (roll < 82) {
        const int kind =
            horizontal ? (pct(rng) < 50 ? SourceLeft : SourceRight) : (pct(rng) < 50 ? SourceUp : SourceDown);
        c.AddElement(kind, scale * 0.5f * static_cast<float>(amp(rng)), mx, my);
      }
    }
  }
  return c;
}

}  // namespace nodal::testing

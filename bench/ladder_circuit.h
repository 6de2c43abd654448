#pragma once
// The node-voltage analysis's largest circuit: a ladder of 8 rungs on rails
// 256 apart, 12 nodes and 18 branches (the limit is 20), and 60 elements four
// to an edge. Each edge is cut into wires at the distances `cuts` gives it.
#include <functional>
#include <vector>

#include "nodal/editor/circuit.h"

namespace bench {

inline nodal::Circuit LadderCircuit(float left, float top, const std::function<std::vector<float>(int edge)>& cuts) {
  using namespace nodal;
  constexpr int kRungs = 8;
  constexpr float kStep = 256;
  struct Edge {
    float x1, y1, x2, y2;
  };
  std::vector<Edge> edges;
  for (int i = 0; i < kRungs; ++i) {
    const float x = left + kStep * static_cast<float>(i);
    edges.push_back({x, top, x, top + kStep});
    if (i + 1 < kRungs) {
      edges.push_back({x, top, x + kStep, top});
      edges.push_back({x, top + kStep, x + kStep, top + kStep});
    }
  }
  Circuit c;
  for (size_t k = 0; k < edges.size(); ++k) {
    const Edge& e = edges[k];
    std::vector<float> at = cuts(static_cast<int>(k));
    at.insert(at.begin(), 0.0f);
    at.push_back(kStep);
    const float dx = e.x2 == e.x1 ? 0 : 1, dy = e.y2 == e.y1 ? 0 : 1;
    for (size_t s = 0; s + 1 < at.size(); ++s)
      c.AddWire(e.x1 + dx * at[s], e.y1 + dy * at[s], e.x1 + dx * at[s + 1], e.y1 + dy * at[s + 1]);
  }
  // The elements dealt round the edges, so none is a bare wire.
  int n = 0;
  for (float along : {40.0f, 168.0f, 88.0f, 216.0f})
    for (const Edge& e : edges) {
      if (n >= MaxElements) break;
      const bool horizontal = e.y1 == e.y2;
      const float x = horizontal ? e.x1 + along : e.x1, y = horizontal ? e.y1 : e.y1 + along;
      if (n % 13 == 5) c.AddElement(horizontal ? BatteryRight : BatteryUp, 5 + n % 7, x, y);
      else if (n == 57) c.AddElement(horizontal ? SourceLeft : SourceDown, 0.5f, x, y);
      else c.AddElement(horizontal ? ResistorHorizontal : ResistorVertical, 1 + n % 23, x, y);
      ++n;
    }
  return c;
}

}  // namespace bench

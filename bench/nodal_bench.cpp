// The node-voltage analysis at the largest circuit the tables admit: leaving
// the naming step builds, reduces and lays out the equations.
#include <benchmark/benchmark.h>

#include <vector>

#include "nodal/editor/circuit.h"
#include "nodal/equations/analysis.h"
#include "nodal/equations/equation_layout.h"

namespace {

using namespace nodal;

// Widths of a proportional font, near enough for the layout's work.
class ApproximateMetrics : public TextMetrics {
 public:
  double TextWidth(const QString& text, double size) const override { return 0.55 * size * text.size(); }
  double TextHeight(const QString&, double size) const override { return 1.2 * size; }
};

// A ladder of 8 rungs on rails 256 apart: 12 nodes and 18 branches (the
// limit is 20), 44 wires of 128, and 60 elements four to an edge.
Circuit largestCircuit() {
  constexpr int kRungs = 8;
  constexpr float kStep = 256;
  Circuit c;
  struct Edge {
    float x1, y1, x2, y2;
  };
  std::vector<Edge> edges;
  for (int i = 0; i < kRungs; ++i) {
    const float x = kStep * static_cast<float>(i);
    edges.push_back({x, 0, x, kStep});
    if (i + 1 < kRungs) {
      edges.push_back({x, 0, x + kStep, 0});
      edges.push_back({x, kStep, x + kStep, kStep});
    }
  }
  // Each edge two wires; the elements dealt round the edges, so none is a bare wire.
  for (const Edge& e : edges) {
    const float mx = (e.x1 + e.x2) / 2, my = (e.y1 + e.y2) / 2;
    c.AddWire(e.x1, e.y1, mx, my);
    c.AddWire(mx, my, e.x2, e.y2);
  }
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

void NodalLeaveNamingStepAtLimits(benchmark::State& state) {
  const ApproximateMetrics metrics;
  int nodes = 0, unknowns = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Circuit c = largestCircuit();
    Analysis a(c);
    const AnalysisResult one = a.LeaveStepOne();
    const bool drawn = one.ok();
    a.AutoName(2);
    state.ResumeTiming();
    const AnalysisResult r = a.LeaveStepTwo();
    const EquationPicture first = LayoutEquations(a.FirstForm, 12, BigParenSize(a.FontIndex), metrics);
    const EquationPicture second = LayoutEquations(a.SecondForm, 12, BigParenSize(a.FontIndex), metrics);
    benchmark::DoNotOptimize(first.ops.size() + second.ops.size());
    if (!drawn || !r.ok()) {
      state.SkipWithError(("the circuit was refused: " + (drawn ? r.message : one.message)).toStdString().c_str());
      return;
    }
    nodes = c.NodeCount;
    unknowns = a.UnknownCount;
  }
  state.counters["nodes"] = nodes;
  state.counters["unknowns"] = unknowns;
  state.counters["elements"] = MaxElements;
}
BENCHMARK(NodalLeaveNamingStepAtLimits)->Unit(benchmark::kMillisecond);

}  // namespace

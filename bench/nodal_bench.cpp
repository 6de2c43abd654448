// The node-voltage analysis at the largest circuit the tables admit: leaving
// the naming step builds, reduces and lays out the equations.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/ladder_circuit.h"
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

// The ladder with each edge two wires of 128: 44 wires.
Circuit largestCircuit() {
  return bench::LadderCircuit(0, 0, [](int) { return std::vector<float>{128}; });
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

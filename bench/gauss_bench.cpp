// The row-reduction trainer at its largest system, 4 equations: the
// automatic reduction and one assistant step, with the boxes' texts.
#include <benchmark/benchmark.h>

#include "gauss/core/assistant.h"
#include "gauss/core/matrix.h"
#include "gauss/core/number_text.h"

namespace {

using namespace gauss;

AugmentedMatrix fourEquations() {
  AugmentedMatrix m;
  const double v[4][5] = {{2, 1, -1, 3, 7}, {-3, -1, 2, 1, -11}, {-2, 1, 2, -4, -3}, {1, 5, -2, 2, 9}};
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 5; ++c) m(r, c) = v[r - 1][c - 1];
  return m;
}

void GaussAutomaticReduction4(benchmark::State& state) {
  for (auto _ : state) {
    AugmentedMatrix m = fourEquations();
    ReduceRowEchelon(m, 4);
    QString shown;
    for (int k = 0; k < BoxCount(4); ++k) shown += FormatCoefficient(m(BoxRow(k, 4), BoxColumn(k, 4)));
    benchmark::DoNotOptimize(shown);
  }
  state.counters["equations"] = 4;
}
BENCHMARK(GaussAutomaticReduction4)->Unit(benchmark::kMillisecond);

void GaussAssistantStep4(benchmark::State& state) {
  for (auto _ : state) {
    AugmentedMatrix m = fourEquations();
    const AssistStep step = AssistNextStep(m, 4);
    benchmark::DoNotOptimize(step.label);
  }
  state.counters["equations"] = 4;
}
BENCHMARK(GaussAssistantStep4)->Unit(benchmark::kMillisecond);

}  // namespace

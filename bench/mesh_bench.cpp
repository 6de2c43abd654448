// The loop analysers at their largest circuit: 7 loops and 40 elements, read
// from the files beside this one. One edit's refresh: the loop equations
// built, solved and written as grid texts, and the element labels.
#include <benchmark/benchmark.h>

#include "mesh/ac/ac_texts.h"
#include "mesh/dc/circuit_file.h"
#include "mesh/dc/mesh_program.h"

namespace {

using namespace mesh;

void refreshAfterAnEdit(benchmark::State& state, const MeshProgram& program, const char* file) {
  CircuitState c(*program.variant);
  if (!OpenCircuitFile(c, QStringLiteral(TM_BENCH_MODELS "/") + QString::fromLatin1(file))) {
    state.SkipWithError("the circuit file does not open");
    return;
  }
  for (auto _ : state) {
    const EquationGrids grids = program.ShowEquations(c);
    const QVector<ElementLabel> labels = program.ShowLabels(c);
    benchmark::DoNotOptimize(grids);
    benchmark::DoNotOptimize(labels.size());
  }
  state.counters["loops"] = c.LoopCount;
  state.counters["elements"] = c.elementsInUse();
}

void HalvickRefresh7Loops40Elements(benchmark::State& state) { refreshAfterAnEdit(state, halvickProgram(), "largest.dc"); }
BENCHMARK(HalvickRefresh7Loops40Elements)->Unit(benchmark::kMillisecond);

void QuentorRefresh7Loops40Elements(benchmark::State& state) { refreshAfterAnEdit(state, quentorProgram(), "largest.ac"); }
BENCHMARK(QuentorRefresh7Loops40Elements)->Unit(benchmark::kMillisecond);

}  // namespace

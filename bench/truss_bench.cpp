// The truss solver at the report tables' limits: 99 joints, 198 unknowns.
#include <benchmark/benchmark.h>

#include "truss/core/joint_equations.h"
#include "truss/core/naming.h"
#include "truss/core/report_grids.h"
#include "truss/core/truss_model.h"

namespace {

using namespace truss;

// A strip of 48 square panels with one diagonal each, on a clamp and a
// roller: 98 joints and 197 unknowns, with a 99th joint carried by a
// short member off the last top corner and held by a second roller.
TrussModel largestTruss() {
  TrussModel m;
  constexpr int kPanels = 48;
  m.addSupport(1, 0, 0);
  m.addSupport(5, kPanels, 0);
  for (int i = 0; i < kPanels; ++i) {
    const float x = static_cast<float>(i);
    m.addMember(x, 0, x + 1, 0);
    m.addMember(x + 1, 1, x, 1);
    m.addMember(x, 0, x + 1, 1);
    m.addMember(x, 0, x, 1);
  }
  m.addMember(kPanels, 0, kPanels, 1);
  m.addMember(kPanels, 1, kPanels + 1, 1);
  m.addSupport(6, kPanels + 1, 1);
  for (int i = 1; i < kPanels; i += 6) m.addForce(static_cast<float>(i), 1, 250, -1000);
  m.CheckJoints();
  return m;
}

// Entering the report step: unknowns, joint order, the system built and reduced.
void TrussSolveAtTableLimits(benchmark::State& state) {
  TrussModel m = largestTruss();
  TrussEquations eq;
  for (auto _ : state) {
    SolveTruss(m, eq);
    benchmark::DoNotOptimize(eq.A(1, 1));
  }
  state.counters["joints"] = m.nJoints();
  state.counters["unknowns"] = eq.NU();
}
BENCHMARK(TrussSolveAtTableLimits)->Unit(benchmark::kMillisecond);

// The texts of the report window's four modes for the solved system.
void TrussReportTextsAtTableLimits(benchmark::State& state) {
  TrussModel m = largestTruss();
  TrussEquations eq;
  SolveTruss(m, eq);
  for (auto _ : state) {
    const CountingTexts counting = ReportCounting(m, eq);
    const ReportGrid built = LoadGridWithEquations(m, eq);
    const ReportGrid reduced = LoadGridWithRREF(m, eq);
    const SolutionReport solutions = LoadGridWithSolutions(m, eq);
    benchmark::DoNotOptimize(counting.text.size() + built.cells.size() + reduced.cells.size() +
                             solutions.grid.cells.size());
  }  state.counters["joints"] = m.nJoints();
  state.counters["unknowns"] = eq.NU();
}
BENCHMARK(TrussReportTextsAtTableLimits)->Unit(benchmark::kMillisecond);

}  // namespace

// The simplex tutor at its largest tableau, 51 x 151 cells: 50 ">"
// constraints (a surplus and an artificial variable each) and 50 variables
// from the wizard, typed in as a student would.
#include <benchmark/benchmark.h>

#include "simplex/core/report.h"
#include "simplex/core/tutor.h"

namespace {

using namespace simplex;

struct LargestProblem {
  RecordedReport doc;
  SimplexTutor tutor{doc};

  LargestProblem() {
    tutor.NewWithWizard();
    WizardAnswers answers;
    answers.objective = 2;
    answers.variables = 50;
    answers.constraintKinds.assign(50, 3);
    tutor.WizardAccepted(answers);
    const int rows = 50, first = 100, rhs = tutor.state().NCols - 1;
    for (int j = 0; j < 50; ++j) {
      const int col = first + j;
      tutor.display.SetGridText(QStringLiteral("x%1").arg(j + 1), NamesGrid, 0, col);
      // The objective grid holds the maximised form, -C.
      tutor.display.SetGridText(QString::number(-1 - (j * 7) % 13), ObjectiveGrid, 0, col);
      for (int i = 0; i < rows; ++i)
        tutor.display.SetGridText(QString::number(1 + (i * 5 + j * 3) % 11), ConstraintsGrid, i, col);
    }
    for (int i = 0; i < rows; ++i) tutor.display.SetGridText(QString::number(100 + i), ConstraintsGrid, i, rhs);
    tutor.display.SetGridText(QStringLiteral("0"), ObjectiveGrid, 0, rhs);
    tutor.display.AnalyseVariableNames();
  }
};

void SimplexConfirm51x151(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    LargestProblem p;
    state.ResumeTiming();
    const StepResult r = p.tutor.InputDone();
    benchmark::DoNotOptimize(r);
    if (!r.messages.empty() || p.tutor.Stage() < 20) state.SkipWithError("the tableau was not accepted");
  }
  state.counters["rows"] = 51;
  state.counters["cols"] = 151;
}
BENCHMARK(SimplexConfirm51x151)->Unit(benchmark::kMillisecond);

// One iteration: the entering column with its ratios, the leaving row, the pivot.
void SimplexPivot51x151(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    LargestProblem p;
    p.tutor.InputDone();
    state.ResumeTiming();
    p.tutor.DoEnteringVariable();
    p.tutor.ColumnDone();
    p.tutor.DoLeavingVariable();
    const StepResult r = p.tutor.RowDone();
    benchmark::DoNotOptimize(r);
    // On to choosing the next entering variable.
    if (p.tutor.Stage() != 20) state.SkipWithError("the pivot did not complete");
  }
  state.counters["rows"] = 51;
  state.counters["cols"] = 151;
}
BENCHMARK(SimplexPivot51x151)->Unit(benchmark::kMillisecond);

}  // namespace

// The largest tableau grid (51 x 151 cells): refilling every text with
// redraw held, then painting what a full-screen window shows of it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "platform/grid.h"

namespace {

constexpr int kRows = 51;
constexpr int kCols = 151;

void fill(platform::Grid& grid, int round) {
  grid.setRedraw(false);
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) grid.setTextMatrix(r, c, QString::number((r * 31 + c * 17 + round) % 2001 - 1000));
  grid.setRedraw(true);
}

void makeGrid(platform::Grid& grid, QSize size) {
  grid.setRows(kRows);
  grid.setCols(kCols);
  grid.setFontName("Arial");
  grid.setFontSize(10);
  grid.setColWidth(-1, 1020);
  grid.setRowHeight(-1, 360);
  grid.setColAlignment(-1, platform::AlignCenterCenter);
  grid.resize(size);
  fill(grid, 0);
}

void RefillAndRepaint(benchmark::State& state) {
  platform::Grid grid;
  const QSize size(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  makeGrid(grid, size);
  QImage image(grid.viewport()->size(), QImage::Format_RGB32);
  int round = 0;
  for (auto _ : state) {
    fill(grid, ++round);
    // What a refill repaints: the cells (the frame and scroll bars stay).
    grid.viewport()->render(&image);
    benchmark::DoNotOptimize(image.bits());
  }
  state.counters["cells"] = kRows * kCols;
}
// The grid filling a full-HD screen.
BENCHMARK(RefillAndRepaint)->Args({1900, 1000})->Unit(benchmark::kMillisecond);

void RefillOnly(benchmark::State& state) {
  platform::Grid grid;
  makeGrid(grid, QSize(1900, 1000));
  int round = 0;
  for (auto _ : state) fill(grid, ++round);
  state.counters["cells"] = kRows * kCols;
}
BENCHMARK(RefillOnly)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

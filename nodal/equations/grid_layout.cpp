#include "nodal/equations/grid_layout.h"

#include <algorithm>

namespace nodal {

double GridRowHeight(int fontIndex) {
  switch (fontIndex) {
    case 3: return 21;
    case 4: return 27;
    default: return 18;
  }
}

GridSize EquationGridSize(const GridTexts& cells, int fontIndex, double fontSize, const TextMetrics& metrics) {
  GridSize g;
  g.rowHeight = GridRowHeight(fontIndex);
  int columns = 0;
  for (const QStringList& row : cells) columns = std::max(columns, static_cast<int>(row.size()));
  g.columnWidths.fill(30, columns);
  for (const QStringList& row : cells)
    for (int j = 0; j < row.size(); ++j)
      g.columnWidths[j] = std::max(g.columnWidths[j], metrics.TextWidth(row[j], fontSize) + 10);
  for (double w : g.columnWidths) g.width += w;
  g.height = g.rowHeight * static_cast<double>(cells.size());
  return g;
}

GridSize SolutionGridSize(const QStringList& rows, int fontIndex, double fontSize, const TextMetrics& metrics) {
  GridSize g;
  g.rowHeight = GridRowHeight(fontIndex);
  double w = 0;
  for (const QString& r : rows) w = std::max(w, metrics.TextWidth(r, fontSize) + 10);
  g.columnWidths = {w};
  g.width = w;
  g.height = g.rowHeight * static_cast<double>(rows.size());
  return g;
}

GridFit FitGrid(double W, double H, double MaxW, double MaxH) {
  constexpr double bar = 19;
  GridFit f;
  if (MaxW < 100) return f;
  f.resized = true;
  if (W <= MaxW && H <= MaxH) {
    f.width = W;
    f.height = H;
  } else if (W > MaxW && H + bar <= MaxH) {
    f.horizontalBar = true;
    f.width = MaxW;
    f.height = H + bar;
  } else if (W + bar <= MaxW && H > MaxH) {
    f.verticalBar = true;
    f.width = W + bar;
    f.height = MaxH;
  } else {
    f.horizontalBar = f.verticalBar = true;
    f.width = MaxW;
    f.height = MaxH;
  }
  return f;
}

}  // namespace nodal

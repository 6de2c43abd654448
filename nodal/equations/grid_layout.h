#pragma once
// Sizes of the equation, RREF and solution grids: column widths from their
// texts, the natural size, and the fit into the window with scroll bars.
#include "nodal/equations/analysis.h"
#include "nodal/equations/equation_layout.h"

namespace nodal {

// Row height in pixels of the grids for a font set 1..4.
double GridRowHeight(int fontIndex);

struct GridSize {
  QVector<double> columnWidths;
  double rowHeight = 0;
  double width = 0;   // natural size, all columns and rows shown
  double height = 0;
};

// The equation and RREF grids: each column at least 30, else its widest text + 10.
GridSize EquationGridSize(const GridTexts& cells, int fontIndex, double fontSize, const TextMetrics& metrics);
// The one-column solution grid: its widest text + 10.
GridSize SolutionGridSize(const QStringList& rows, int fontIndex, double fontSize, const TextMetrics& metrics);

struct GridFit {
  bool resized = false;  // false: the window is too narrow, the grid keeps its size
  bool horizontalBar = false;
  bool verticalBar = false;
  double width = 0;
  double height = 0;
};

// Natural size W x H into at most MaxW x MaxH; a scroll bar takes 19.
GridFit FitGrid(double W, double H, double MaxW, double MaxH);

}  // namespace nodal

#pragma once
// The geometry of the tableau area in twips, computed from the window's inner
// size, the tableau size and the font scale; the scroll positions kept in
// step across the five grids; the cell under the pointer and the rectangle of
// the cell editor.
#include <QRectF>
#include <QSizeF>
#include <array>

namespace simplex {

// x / 15 rounded to the nearest whole number (a half to the even one), times 15.
double Snap15(double x);

struct LayoutInput {
  double scaleWidth = 0;    // the window's inner size
  double scaleHeight = 0;
  double entryPanelInnerHeight = 0;  // picInputTableau's inner height
  int nRows = 2;
  int nCols = 3;
  float fontScale = 1.0f;
  // The column width the widest number needs, when the usual one would cut it.
  double wideColW = 0;
  // Measured captions: headings 0..3 and arrows 0..3.
  std::array<QSizeF, 4> headSize{};
  std::array<QSizeF, 4> arrowSize{};
};

struct TableauLayout {
  double colW = 0, rowH = 0, headRowH = 0;
  // The column width the cell editor and the pointer go by: the unrounded
  // product of the font scale unless the columns were widened.
  double cellW = 0;
  double statusBarHeight = 0;
  int nRowsShown = 2;
  int nColsShown = 2;
  bool vBarNeeded = false;
  bool hBarNeeded = false;
  int vBarMax = 0;
  int hBarMax = 0;
  double leftX = 0, topY = 0, blockW = 0, blockH = 0;
  std::array<QRectF, 5> rect{};  // Rect(0..4)
  std::array<QRectF, 6> grid{};  // Grid(1..5); [0] unused
  std::array<QRectF, 4> head{};
  std::array<QRectF, 4> arrow{};
  QRectF hBar;  // placed when needed
  QRectF vBar;
  // Top of an instruction panel of the given outer height.
  double panelTop(double outerHeight) const { return topY - outerHeight - 600; }
};

TableauLayout ComputeLayout(const LayoutInput& in);

// The first visible column and row of the grids.
struct ScrollPosition {
  int leftCol = 0;
  int topRow = 0;
};

// SynchronizeGrids' clamp: a hidden bar forces 0.
ScrollPosition ClampScroll(int left, int top, const TableauLayout& layout, int nRows, int nCols, bool hBarVisible,
                           bool vBarVisible);
// The first row and column that bring cell (r, c) into view for the grid being
// worked on; the current position when it already is.
ScrollPosition FrameCell(int activeGrid, int r, int c, const ScrollPosition& now, const TableauLayout& layout);

// The cell of a grid under a point measured from the grid's own edges.
struct GridCell {
  int row = 0;
  int col = 0;
};
// cellW: the layout's, or 0 for the usual column width of the font scale.
GridCell CellAtPoint(int grid, double x, double y, float fontScale, int hValue, int vValue, int nRows, int nCols,
                     double cellW = 0);

// The cell editor over cell (r, c) of a grid at (gridLeft, gridTop),
// scrolled h columns and v rows: the nominal cell inset by 30 on every side.
QRectF EditorRect(int grid, int r, int c, double gridLeft, double gridTop, int h, int v, float fontScale,
                  double cellW = 0);

}  // namespace simplex

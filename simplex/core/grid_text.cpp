#include "grid_text.h"

#include <algorithm>

namespace simplex {

TableauGrids::TableauGrids() {
  for (auto& g : grids_) resize(g, 1, 1);
}

void TableauGrids::resize(Cells& cells, int rows, int cols) {
  rows = std::max(1, rows);
  cols = std::max(1, cols);
  std::vector<QString> text(static_cast<size_t>(rows) * cols);
  for (int r = 0; r < std::min(rows, cells.rows); ++r)
    for (int c = 0; c < std::min(cols, cells.cols); ++c)
      if (!cells.text.empty()) text[static_cast<size_t>(r) * cols + c] = cells.text[static_cast<size_t>(r) * cells.cols + c];
  cells.rows = rows;
  cells.cols = cols;
  cells.text = std::move(text);
  ++cells.textRevision;
  cells.currentRow = std::min(cells.currentRow, rows - 1);
  cells.currentCol = std::min(cells.currentCol, cols - 1);
}

void TableauGrids::SetTableauSize(int nRows, int nCols) {
  resize(grids_[NamesGrid], 1, nCols);
  resize(grids_[ConstraintsGrid], nRows - 1, nCols);
  resize(grids_[ObjectiveGrid], 1, nCols);
  resize(grids_[BasicGrid], nRows - 1, 1);
  resize(grids_[RatioGrid], nRows - 1, 1);
  ++revision_;
}

int TableauGrids::Rows(int grid) const { return valid(grid) ? grids_[grid].rows : 0; }
int TableauGrids::Cols(int grid) const { return valid(grid) ? grids_[grid].cols : 0; }

QString TableauGrids::GridText(int grid, int row, int col) const {
  if (!valid(grid)) return QString();
  const Cells& g = grids_[grid];
  if (row < 0 || col < 0 || row >= g.rows || col >= g.cols) return QString();
  return g.text[static_cast<size_t>(row) * g.cols + col];
}

void TableauGrids::SetGridText(const QString& text, int grid, int row, int col) {
  if (!valid(grid)) return;
  Cells& g = grids_[grid];
  if (row < 0 || col < 0 || row >= g.rows || col >= g.cols) return;
  QString& cell = g.text[static_cast<size_t>(row) * g.cols + col];
  if (cell != text) {
    cell = text;
    ++g.textRevision;
  }
  ++revision_;
}

void TableauGrids::ClearGrid(int grid) {
  if (!valid(grid)) return;
  for (auto& t : grids_[grid].text) t.clear();
  ++grids_[grid].textRevision;
  ++revision_;
}

int TableauGrids::CurrentRow(int grid) const { return valid(grid) ? grids_[grid].currentRow : 0; }
int TableauGrids::CurrentCol(int grid) const { return valid(grid) ? grids_[grid].currentCol : 0; }

void TableauGrids::SetCurrentRow(int grid, int row) {
  if (!valid(grid)) return;
  grids_[grid].currentRow = std::clamp(row, 0, grids_[grid].rows - 1);
  ++revision_;
}

void TableauGrids::SetCurrentCol(int grid, int col) {
  if (!valid(grid)) return;
  grids_[grid].currentCol = std::clamp(col, 0, grids_[grid].cols - 1);
  ++revision_;
}

void TableauGrids::SetCurrentCell(int grid, int row, int col) {
  SetCurrentRow(grid, row);
  SetCurrentCol(grid, col);
}

void TableauGrids::SetHighlight(int mode, int col, int row) {
  highlightMode_ = (mode >= 1 && mode <= 3) ? mode : 0;
  highlightCol_ = col;
  highlightRow_ = row;
  ++highlightRevision_;
  ++revision_;
}

bool TableauGrids::IsHighlighted(int grid, int row, int col) const {
  switch (highlightMode_) {
    case 1:
    case 2:
      if ((grid == NamesGrid || grid == ObjectiveGrid || grid == ConstraintsGrid) && col == highlightCol_) return true;
      if (highlightMode_ == 2 && (grid == ConstraintsGrid || grid == BasicGrid || grid == RatioGrid) &&
          row == highlightRow_)
        return true;
      return false;
    case 3:
      return grid == ConstraintsGrid && row == highlightRow_ && col == highlightCol_;
    default:
      return false;
  }
}

}  // namespace simplex

#pragma once
// The texts of the five tableau grids, independent of any widget: the checks,
// the advice, the status help and the report read what the grids show, and the
// grid widgets display this model.
#include <QString>
#include <vector>

namespace simplex {

enum Grid : int {
  NamesGrid = 1,        // variable names, one row; the last column is the rhs heading
  ConstraintsGrid = 2,  // one row per constraint, the rhs last
  ObjectiveGrid = 3,    // the objective row
  BasicGrid = 4,        // the basic variable of each constraint row
  RatioGrid = 5,        // rhs / coefficient of the current iteration
};

class TableauGrids {
 public:
  TableauGrids();

  // Lays the grids out for a tableau of nRows x nCols (the objective row and
  // the rhs column included), keeping the texts that stay inside the new bounds.
  void SetTableauSize(int nRows, int nCols);

  int Rows(int grid) const;
  int Cols(int grid) const;

  // Out-of-range cells read as "" and take no text.
  QString GridText(int grid, int row, int col) const;
  void SetGridText(const QString& text, int grid, int row, int col);
  void ClearGrid(int grid);

  // The current cell of a grid; setting it clamps into the grid.
  int CurrentRow(int grid) const;
  int CurrentCol(int grid) const;
  void SetCurrentRow(int grid, int row);
  void SetCurrentCol(int grid, int col);
  void SetCurrentCell(int grid, int row, int col);

  // Highlighting by mode: 0 none, 1 column c in grids 1-3, 2 also row r in
  // grids 2, 4 and 5, 3 the single cell (r, c) of the constraints grid.
  void SetHighlight(int mode, int col, int row);
  int HighlightMode() const { return highlightMode_; }
  // Every lit cell lies in this column or this row.
  int HighlightCol() const { return highlightCol_; }
  int HighlightRow() const { return highlightRow_; }
  bool IsHighlighted(int grid, int row, int col) const;

  // Grows by one on every change of a text, a current cell or the highlight,
  // so a view knows when to repaint.
  unsigned long Revision() const { return revision_; }
  // Grow when a text of the grid changes, and when the highlight changes: a
  // view compares only what may have changed.
  unsigned long TextRevision(int grid) const { return valid(grid) ? grids_[grid].textRevision : 0; }
  unsigned long HighlightRevision() const { return highlightRevision_; }

 private:
  struct Cells {
    int rows = 1;
    int cols = 1;
    std::vector<QString> text;
    int currentRow = 0;
    int currentCol = 0;
    unsigned long textRevision = 0;
  };
  bool valid(int grid) const { return grid >= 1 && grid <= 5; }
  static void resize(Cells& cells, int rows, int cols);

  Cells grids_[6];
  int highlightMode_ = 0;
  int highlightCol_ = 0;
  int highlightRow_ = 0;
  unsigned long revision_ = 0;
  unsigned long highlightRevision_ = 0;
};

}  // namespace simplex

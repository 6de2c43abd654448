#pragma once
// One of the five tableau grids: the platform's grid showing the tutor's grid
// texts, current cell and highlight, with no fixed rows or columns and no
// scroll bars of its own. The texts stay the tutor's; sync() brings the view
// up to date, and a cell the student moves to becomes the model's current cell
// before the grid's mouse-down is passed on.
#include <QFont>
#include <array>
#include <vector>

#include "platform/grid.h"
#include "simplex/core/grid_text.h"

namespace simplex {

class TableauGrid : public platform::Grid {
  Q_OBJECT

 public:
  TableauGrid(TableauGrids& model, int index, QWidget* parent = nullptr);

  int index() const { return index_; }
  // Column width and row height in twips.
  void setCellSize(int colWidthTwips, int rowHeightTwips);
  int colWidth() const { return ColWidth(0); }
  // Shows the model's texts, colours and current cell when they changed.
  void sync();
  // The width in pixels of the widest text that a cell fitPx wide inside
  // would cut, 0 when none would. Each text is measured once after a change.
  int widestCutText(int fitPx);

 signals:
  void GotFocus(int index);
  void MouseDown(int index, Qt::MouseButton button);
  void MouseMove(int index, Qt::MouseButtons buttons, double xTwips, double yTwips);
  void MouseUp(int index, Qt::MouseButton button);
  void DblClick(int index);
  // A character typed, Enter as "\r".
  void KeyPress(int index, QString text);
  void EnterCell(int index);

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  TableauGrids& model_;
  int index_;
  unsigned long shown_ = ~0ul;
  unsigned long shownTexts_ = ~0ul, shownHighlight_ = ~0ul;  // the model's text and highlight revisions shown
  // What the last sync put in each cell: the grid alone writes them, so the
  // next sync compares with these rather than reading every cell back.
  std::vector<QString> shownText_;
  std::vector<char> shownLit_;
  std::vector<size_t> litCells_;  // where shownLit_ is set, in order
  // Per cell the width of a text that would be cut, 0 for one that fits,
  // -1 when not measured since it changed.
  std::vector<int> cutWidth_;
  int cutFitPx_ = -1;
  QFont cutFont_;
  std::array<qreal, 127> advance_{};  // of the printable ASCII characters
  int shortestCut_ = 0;  // texts shorter than this fit
  bool advancesKnown_ = false;  // advance_ and shortestCut_ are for cutFont_
  bool cutStale_ = true;
  int widestCut_ = 0;
  bool syncing_ = false;
};

}  // namespace simplex

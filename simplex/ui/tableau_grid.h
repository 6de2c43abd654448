#pragma once
// One of the five tableau grids: a view of the tutor's grid texts with no
// editing and no scroll bars of its own. The first visible row and column are
// set from outside; a press makes the pressed cell current before it is
// reported; the navigation keys move the current cell.
#include <QWidget>
#include <vector>

#include "simplex/core/grid_text.h"

namespace simplex {

class TableauGrid : public QWidget {
  Q_OBJECT

 public:
  TableauGrid(TableauGrids& model, int index, QWidget* parent = nullptr);

  int index() const { return index_; }
  int TopRow() const { return topRow_; }
  int LeftCol() const { return leftCol_; }
  void setTopRow(int row);
  void setLeftCol(int col);
  // Cell sizes in pixels.
  void setCellSize(int colWidth, int rowHeight);
  int colWidth() const { return colW_; }
  int rowHeight() const { return rowH_; }
  bool RowIsVisible(int row) const;
  bool ColIsVisible(int col) const;
  // The cell's rectangle in the widget, in pixels.
  QRect cellRect(int row, int col) const;

 signals:
  void GotFocus(int index);
  void MouseDown(int index, Qt::MouseButton button);
  void MouseMove(int index, Qt::MouseButtons buttons, double xTwips, double yTwips);
  void MouseUp(int index, Qt::MouseButton button);
  void DblClick(int index);
  // A character typed (Enter as "\r"), or Tab.
  void KeyPress(int index, QString text);
  void EnterCell(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool cellAt(const QPoint& p, int& row, int& col) const;
  void moveCurrent(int row, int col);
  int visibleRows() const;
  int visibleCols() const;

  TableauGrids& model_;
  int index_;
  int topRow_ = 0;
  int leftCol_ = 0;
  int colW_ = 68;
  int rowH_ = 24;
};

}  // namespace simplex

#include "simplex/ui/tableau_grid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "platform/palette.h"

namespace simplex {

namespace {
const QColor kHighlight(0, 127, 255);
const QColor kLines(192, 192, 192);
}  // namespace

TableauGrid::TableauGrid(TableauGrids& model, int index, QWidget* parent)
    : QWidget(parent), model_(model), index_(index) {
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TableauGrid::setTopRow(int row) {
  row = std::clamp(row, 0, std::max(0, model_.Rows(index_) - 1));
  if (row == topRow_) return;
  topRow_ = row;
  update();
}

void TableauGrid::setLeftCol(int col) {
  col = std::clamp(col, 0, std::max(0, model_.Cols(index_) - 1));
  if (col == leftCol_) return;
  leftCol_ = col;
  update();
}

void TableauGrid::setCellSize(int colWidth, int rowHeight) {
  colW_ = std::max(colWidth, 1);
  rowH_ = std::max(rowHeight, 1);
  update();
}

int TableauGrid::visibleRows() const { return std::max(1, (height() - 1) / rowH_); }
int TableauGrid::visibleCols() const { return std::max(1, (width() - 1) / colW_); }

bool TableauGrid::RowIsVisible(int row) const { return row >= topRow_ && row < topRow_ + visibleRows(); }
bool TableauGrid::ColIsVisible(int col) const { return col >= leftCol_ && col < leftCol_ + visibleCols(); }

QRect TableauGrid::cellRect(int row, int col) const {
  return QRect((col - leftCol_) * colW_, (row - topRow_) * rowH_, colW_, rowH_);
}

void TableauGrid::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  p.setFont(font());
  const int rows = model_.Rows(index_);
  const int cols = model_.Cols(index_);
  const int lastRow = std::min(rows, topRow_ + height() / rowH_ + 1);
  const int lastCol = std::min(cols, leftCol_ + width() / colW_ + 1);
  for (int r = topRow_; r < lastRow; ++r)
    for (int c = leftCol_; c < lastCol; ++c) {
      const QRect cell = cellRect(r, c);
      const bool lit = model_.IsHighlighted(index_, r, c);
      if (lit) p.fillRect(cell, kHighlight);
      p.setPen(lit ? Qt::white : Qt::black);
      p.drawText(cell.adjusted(2, 0, -2, 0), Qt::AlignCenter, model_.GridText(index_, r, c));
      p.setPen(kLines);
      p.drawLine(cell.right(), cell.top(), cell.right(), cell.bottom());
      p.drawLine(cell.left(), cell.bottom(), cell.right(), cell.bottom());
    }
  if (hasFocus()) {
    const QRect cur = cellRect(model_.CurrentRow(index_), model_.CurrentCol(index_)).adjusted(1, 1, -2, -2);
    QPen pen(Qt::black);
    pen.setStyle(Qt::DotLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(cur);
  }
  p.setPen(Qt::darkGray);
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

bool TableauGrid::cellAt(const QPoint& pos, int& row, int& col) const {
  row = topRow_ + pos.y() / rowH_;
  col = leftCol_ + pos.x() / colW_;
  return row >= 0 && col >= 0 && row < model_.Rows(index_) && col < model_.Cols(index_);
}

void TableauGrid::moveCurrent(int row, int col) {
  row = std::clamp(row, 0, model_.Rows(index_) - 1);
  col = std::clamp(col, 0, model_.Cols(index_) - 1);
  if (row == model_.CurrentRow(index_) && col == model_.CurrentCol(index_)) return;
  model_.SetCurrentCell(index_, row, col);
  update();
  emit EnterCell(index_);
}

void TableauGrid::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  int row = 0, col = 0;
  if (cellAt(event->position().toPoint(), row, col)) moveCurrent(row, col);
  emit MouseDown(index_, event->button());
}

void TableauGrid::mouseMoveEvent(QMouseEvent* event) {
  const QPointF p = event->position();
  emit MouseMove(index_, event->buttons(), platform::pixelsToTwips(p.x()), platform::pixelsToTwips(p.y()));
}

void TableauGrid::mouseReleaseEvent(QMouseEvent* event) { emit MouseUp(index_, event->button()); }

void TableauGrid::mouseDoubleClickEvent(QMouseEvent*) { emit DblClick(index_); }

void TableauGrid::keyPressEvent(QKeyEvent* event) {
  const int r = model_.CurrentRow(index_);
  const int c = model_.CurrentCol(index_);
  switch (event->key()) {
    case Qt::Key_Left: moveCurrent(r, c - 1); return;
    case Qt::Key_Right: moveCurrent(r, c + 1); return;
    case Qt::Key_Up: moveCurrent(r - 1, c); return;
    case Qt::Key_Down: moveCurrent(r + 1, c); return;
    case Qt::Key_Home: moveCurrent(r, 0); return;
    case Qt::Key_End: moveCurrent(r, model_.Cols(index_) - 1); return;
    case Qt::Key_PageUp: moveCurrent(r - visibleRows(), c); return;
    case Qt::Key_PageDown: moveCurrent(r + visibleRows(), c); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: emit KeyPress(index_, QStringLiteral("\r")); return;
    default: break;
  }
  if (!event->text().isEmpty()) {
    emit KeyPress(index_, event->text());
    return;
  }
  QWidget::keyPressEvent(event);
}

void TableauGrid::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
  emit GotFocus(index_);
}

void TableauGrid::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

}  // namespace simplex

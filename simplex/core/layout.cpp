#include "layout.h"

#include <algorithm>
#include <cmath>

namespace simplex {

double Snap15(double x) { return std::nearbyint(x / 15.0) * 15.0; }  // the default rounding mode: half to even

TableauLayout ComputeLayout(const LayoutInput& in) {
  TableauLayout o;
  const double fs = in.fontScale;
  o.statusBarHeight = Snap15(fs * 375);
  o.colW = Snap15(fs * 1020);
  o.cellW = in.fontScale * 1020.0f;
  if (in.wideColW > o.colW) o.cellW = o.colW = in.wideColW;
  o.rowH = Snap15(fs * 360);
  o.headRowH = Snap15(fs * 495);

  const double fixedH = fs * 975 + 360;
  o.nRowsShown = static_cast<int>(std::floor(
      (in.scaleHeight - o.statusBarHeight - in.entryPanelInnerHeight - 600 - fixedH - 240) / o.rowH));
  o.nColsShown = static_cast<int>(std::floor((in.scaleWidth - 735 - 400) / o.colW - 2));
  o.nRowsShown = std::max(o.nRowsShown, 2);
  o.nColsShown = std::max(o.nColsShown, 2);

  if (in.nRows > o.nRowsShown) {
    o.vBarNeeded = true;
    o.vBarMax = in.nRows - o.nRowsShown;
  } else {
    o.nRowsShown = in.nRows;
  }
  if (in.nCols > o.nColsShown) {
    o.hBarNeeded = true;
    o.hBarMax = in.nCols - o.nColsShown;
  } else {
    o.nColsShown = in.nCols;
  }

  o.blockW = (o.nColsShown + 2) * o.colW + 735;
  o.blockH = o.nRowsShown * o.rowH + fixedH;
  o.leftX = Snap15((in.scaleWidth - o.blockW) / 2);
  if (o.vBarNeeded) o.leftX -= 150;
  o.topY = Snap15((in.scaleHeight - o.statusBarHeight - o.blockH + in.entryPanelInnerHeight + 600) / 2);

  const double upperH = Snap15((o.nRowsShown - 1) * o.rowH + fs * 975 + 120);
  const double lowerH = o.rowH + 255;
  QRectF* r = o.rect.data();
  r[0] = QRectF(o.leftX, o.topY, o.colW + 255, upperH);
  r[1] = QRectF(r[0].left() + r[0].width() - 15, o.topY, o.nColsShown * o.colW + 255, upperH);
  r[2] = QRectF(r[1].left() + r[1].width() - 15, o.topY, o.colW + 255, upperH);
  const double lowerTop = r[0].top() + r[0].height() - 15;
  r[3] = QRectF(o.leftX, lowerTop, o.nColsShown * o.colW + 375, lowerH);
  r[4] = QRectF(r[3].left() + r[3].width() - 15, lowerTop, 2 * o.colW + 375, lowerH);

  const double colsW = o.nColsShown * o.colW + 15;
  const double rowsH = (o.nRowsShown - 1) * o.rowH + 15;
  const double colsLeft = o.leftX + o.colW + 360;
  const double gridTop2 = o.topY + fs * 960;
  o.grid[1] = QRectF(colsLeft, o.topY + fs * 360, colsW, fs * 495);
  o.grid[2] = QRectF(colsLeft, gridTop2, colsW, rowsH);
  o.grid[3] = QRectF(colsLeft, gridTop2 + (o.nRowsShown - 1) * o.rowH + 240, colsW, o.rowH + 15);
  o.grid[4] = QRectF(o.leftX + 120, gridTop2, o.colW + 15, rowsH);
  o.grid[5] = QRectF(o.leftX + (o.nColsShown + 1) * o.colW + 600, gridTop2, o.colW + 15, rowsH);

  // Headings 0 and 3 with their arrows stand on grids 4 and 5; headings 1 and
  // 2 flank the objective row.
  const auto& hs = in.headSize;
  const auto& as = in.arrowSize;
  auto centredOn = [](const QRectF& box, double w) { return box.left() + (box.width() - w) / 2; };
  o.arrow[0] = QRectF(centredOn(r[0], as[0].width()), o.grid[4].top() - as[0].height(), as[0].width(), as[0].height());
  o.arrow[3] = QRectF(centredOn(r[2], as[3].width()), o.arrow[0].top(), as[3].width(), as[3].height());
  o.head[0] = QRectF(centredOn(r[0], hs[0].width()), o.arrow[0].top() - hs[0].height(), hs[0].width(), hs[0].height());
  o.head[3] = QRectF(centredOn(r[2], hs[3].width()), o.arrow[3].top() - hs[3].height(), hs[3].width(), hs[3].height());
  const double headTop = r[3].top() + (r[3].height() - hs[1].height()) / 2;
  const double arrowTop = r[3].top() + (r[3].height() - as[1].height()) / 2;
  o.arrow[1] = QRectF(o.grid[3].left() - as[1].width(), arrowTop, as[1].width(), as[1].height());
  o.head[1] = QRectF(o.arrow[1].left() - hs[1].width(), headTop, hs[1].width(), hs[1].height());
  o.arrow[2] = QRectF(o.grid[3].right(), arrowTop, as[2].width(), as[2].height());
  o.head[2] = QRectF(o.arrow[2].right(), headTop, hs[2].width(), hs[2].height());

  if (o.hBarNeeded) o.hBar = QRectF(o.grid[1].left(), o.topY - 300, o.grid[1].width(), 195);
  if (o.vBarNeeded) o.vBar = QRectF(o.leftX + o.blockW + 105, o.grid[5].top(), 195, o.grid[5].height());
  return o;
}

ScrollPosition ClampScroll(int left, int top, const TableauLayout& l, int nRows, int nCols, bool hBarVisible,
                           bool vBarVisible) {
  if (left > nCols - l.nColsShown) left = nCols - l.nColsShown;
  if (!hBarVisible || left < 0) left = 0;
  if (top > nRows - l.nRowsShown) top = nRows - l.nRowsShown;
  if (!vBarVisible || top < 0) top = 0;
  return {left, top};
}

ScrollPosition FrameCell(int activeGrid, int r, int c, const ScrollPosition& now, const TableauLayout& l) {
  r = std::max(r, 0);
  c = std::max(c, 0);
  ScrollPosition next = now;
  const bool rowsGrid = activeGrid == 2 || activeGrid == 4 || activeGrid == 5;
  const bool colsGrid = activeGrid == 1 || activeGrid == 2 || activeGrid == 3;
  if (rowsGrid) {
    if (r < now.topRow) next.topRow = r;
    else if (r > now.topRow + l.nRowsShown - 2) next.topRow = r - l.nRowsShown + 2;
  }
  if (colsGrid) {
    if (c < now.leftCol) next.leftCol = c;
    else if (c > now.leftCol + l.nColsShown - 1) next.leftCol = c - l.nColsShown + 1;
  }
  return next;
}

GridCell CellAtPoint(int grid, double x, double y, float fontScale, int hValue, int vValue, int nRows, int nCols,
                     double cellW) {
  GridCell cell;
  const float colW = cellW > 0 ? static_cast<float>(cellW) : fontScale * 1020.0f;
  const float rowH = fontScale * 360.0f;
  cell.col = grid == 4 || grid == 5 ? 0 : static_cast<int>(std::floor(x / colW)) + hValue;
  cell.row = grid == 1 || grid == 3 ? 0 : static_cast<int>(std::floor(y / rowH)) + vValue;
  cell.row = std::min(cell.row, nRows - 2);
  cell.col = std::min(cell.col, nCols - 1);
  return cell;
}

QRectF EditorRect(int grid, int r, int c, double gridLeft, double gridTop, int h, int v, float fontScale,
                  double cellW) {
  const float w = cellW > 0 ? static_cast<float>(cellW) : 1020.0f * fontScale;
  const float rowH = 360.0f * fontScale;
  float left = static_cast<float>(gridLeft);
  float top = static_cast<float>(gridTop);
  float height = rowH;
  switch (grid) {
    case 1:
      left += (c - h) * w;
      top += r * rowH;
      height = 495.0f * fontScale;
      break;
    case 2:
      left += (c - h) * w;
      top += (r - v) * rowH;
      break;
    case 3:
      left += (c - h) * w;
      top += r * rowH;
      break;
    case 4:
      left += c * w;
      top += (r - v) * rowH;
      break;
    default:
      return QRectF();
  }
  return QRectF(left + 30, top + 30, w - 60, height - 60);
}

}  // namespace simplex

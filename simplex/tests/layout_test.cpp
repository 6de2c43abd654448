// The tableau area's geometry, scroll clamps, hover cell and editor rectangle.
#include <gtest/gtest.h>

#include "simplex/core/layout.h"

using namespace simplex;

namespace {

LayoutInput input(double w, double h, int nRows, int nCols, int fontSize = 10) {
  LayoutInput in;
  in.scaleWidth = w;
  in.scaleHeight = h;
  in.entryPanelInnerHeight = 900;
  in.nRows = nRows;
  in.nCols = nCols;
  in.fontScale = static_cast<float>(fontSize) / 10.0f;
  for (auto& s : in.headSize) s = QSizeF(900, 600);
  for (auto& s : in.arrowSize) s = QSizeF(300, 240);
  return in;
}

}  // namespace

TEST(Layout, CellSizesFollowTheFontSize) {
  struct Case {
    int fontSize;
    double colW, rowH, headRowH, statusBar;
  };
  const Case cases[] = {{10, 1020, 360, 495, 375}, {12, 1230, 435, 600, 450}, {14, 1425, 510, 690, 525},
                        {16, 1635, 570, 795, 600}, {18, 1830, 645, 885, 675}};
  for (const Case& c : cases) {
    const TableauLayout l = ComputeLayout(input(40000, 30000, 3, 5, c.fontSize));
    EXPECT_EQ(l.colW, c.colW) << c.fontSize;
    EXPECT_EQ(l.rowH, c.rowH) << c.fontSize;
    EXPECT_EQ(l.headRowH, c.headRowH) << c.fontSize;
    EXPECT_EQ(l.statusBarHeight, c.statusBar) << c.fontSize;
  }
}

TEST(Layout, ATableauThatFitsShowsWholeAndCentred) {
  const TableauLayout l = ComputeLayout(input(12000, 8400, 3, 5));
  EXPECT_EQ(l.nRowsShown, 3);
  EXPECT_EQ(l.nColsShown, 5);
  EXPECT_FALSE(l.vBarNeeded);
  EXPECT_FALSE(l.hBarNeeded);
  EXPECT_EQ(l.grid[2].height(), 2 * 360 + 15);
  EXPECT_EQ(l.grid[2].width(), 5 * 1020 + 15);
  EXPECT_EQ(l.blockW, 7 * 1020 + 735);
  EXPECT_EQ(l.leftX, Snap15((12000 - l.blockW) / 2));
  // Both bands end at the block's right edge; neighbouring boxes overlap by 15.
  EXPECT_EQ(l.rect[2].right(), l.leftX + l.blockW);
  EXPECT_EQ(l.rect[4].right(), l.leftX + l.blockW);
  EXPECT_EQ(l.rect[1].left(), l.rect[0].right() - 15);
  EXPECT_EQ(l.rect[3].top(), l.rect[0].bottom() - 15);
  // The grids sit 120 inside their boxes.
  EXPECT_EQ(l.grid[4].left(), l.rect[0].left() + 120);
  EXPECT_EQ(l.grid[1].left(), l.rect[1].left() + 120);
  EXPECT_EQ(l.grid[5].left(), l.rect[2].left() + 120);
  // Headings stand on their arrows, the arrows on the grids.
  EXPECT_EQ(l.arrow[0].bottom(), l.grid[4].top());
  EXPECT_EQ(l.head[0].bottom(), l.arrow[0].top());
  EXPECT_EQ(l.arrow[1].right(), l.grid[3].left());
  EXPECT_EQ(l.head[2].left(), l.arrow[2].right());
  EXPECT_EQ(l.panelTop(1000), l.topY - 1600);
}

TEST(Layout, ScrollBarsWhenTheTableauDoesNotFit) {
  // Five columns fit in (5 + 2) x 1020 + 735 + 400.
  const TableauLayout l = ComputeLayout(input(7 * 1020 + 1135, 8400, 3, 10));
  EXPECT_EQ(l.nColsShown, 5);
  EXPECT_TRUE(l.hBarNeeded);
  EXPECT_EQ(l.hBarMax, 5);
  EXPECT_EQ(l.hBar.top(), l.topY - 300);
  EXPECT_EQ(l.hBar.left(), l.grid[1].left());

  const TableauLayout v = ComputeLayout(input(12000, 8400, 40, 5));
  EXPECT_TRUE(v.vBarNeeded);
  EXPECT_EQ(v.vBarMax, 40 - v.nRowsShown);
  EXPECT_EQ(v.leftX, Snap15((12000 - v.blockW) / 2) - 150);
  EXPECT_EQ(v.vBar.left(), v.leftX + v.blockW + 105);
  EXPECT_EQ(v.vBar.top(), v.grid[5].top());
}

TEST(Layout, ATinyWindowStillShowsTwoRowsAndColumns) {
  const TableauLayout l = ComputeLayout(input(3000, 3000, 10, 10));
  EXPECT_EQ(l.nRowsShown, 2);
  EXPECT_EQ(l.nColsShown, 2);
  EXPECT_LT(l.leftX, 0);
}

TEST(Layout, FrameAndClamp) {
  TableauLayout l;
  l.nRowsShown = 5;  // four constraint rows in view
  l.nColsShown = 4;
  const ScrollPosition at0{0, 0};
  struct Case {
    int grid, r, c;
    ScrollPosition from;
    int left, top;
  };
  const Case cases[] = {
      {2, 6, 0, at0, 0, 3},         // a row below becomes the last in view
      {2, 1, 0, {0, 3}, 0, 1},      // a row above becomes the first
      {2, 0, 6, at0, 3, 0},         // a column beyond the right edge becomes the last
      {1, 9, 0, at0, 0, 0},         // names grid: rows never scroll
      {4, 0, 9, at0, 0, 0},         // basic grid: columns never scroll
      {3, -4, -2, {2, 2}, 0, 2},    // negatives count as 0
  };
  for (const Case& c : cases) {
    const ScrollPosition p = FrameCell(c.grid, c.r, c.c, c.from, l);
    EXPECT_EQ(p.leftCol, c.left) << c.grid << " " << c.r << " " << c.c;
    EXPECT_EQ(p.topRow, c.top) << c.grid << " " << c.r << " " << c.c;
  }
  EXPECT_EQ(ClampScroll(99, 99, l, 10, 12, true, true).leftCol, 8);
  EXPECT_EQ(ClampScroll(99, 99, l, 10, 12, true, true).topRow, 5);
  EXPECT_EQ(ClampScroll(3, 3, l, 10, 12, false, false).leftCol, 0);
  EXPECT_EQ(ClampScroll(3, 3, l, 10, 12, false, false).topRow, 0);
}

TEST(Layout, HoverCellAndEditorRectangle) {
  // Font size 14, 1500 twips into the constraints grid, scrolled two columns.
  EXPECT_EQ(CellAtPoint(2, 1500, 10, 1.4f, 2, 0, 5, 8).col, 3);
  // Below the last constraint row: the last row; the single-row grids stay on row 0.
  EXPECT_EQ(CellAtPoint(2, 10, 5000, 1.0f, 0, 0, 4, 8).row, 2);
  EXPECT_EQ(CellAtPoint(3, 10, 5000, 1.0f, 0, 3, 4, 8).row, 0);
  EXPECT_EQ(CellAtPoint(5, 9000, 10, 1.0f, 2, 0, 4, 8).col, 0);

  EXPECT_EQ(EditorRect(2, 1, 2, 1000, 2000, 1, 0, 1.0f), QRectF(1000 + 1050, 2000 + 390, 960, 300));
  EXPECT_EQ(EditorRect(1, 0, 2, 1000, 2000, 1, 0, 1.0f), QRectF(1000 + 1050, 2000 + 30, 960, 435));
  EXPECT_EQ(EditorRect(4, 3, 0, 1000, 2000, 5, 2, 1.0f), QRectF(1030, 2000 + 390, 960, 300));
  EXPECT_TRUE(EditorRect(5, 0, 0, 1000, 2000, 0, 0, 1.0f).isNull());
}

TEST(Layout, AWiderNumberWidensEveryColumnAndWhatGoesByThem) {
  LayoutInput in = input(12600, 8000, 3, 5);
  in.wideColW = 1005;  // narrower than the usual width: no change
  const TableauLayout usual = ComputeLayout(in);
  EXPECT_EQ(usual.colW, 1020);
  EXPECT_EQ(usual.nColsShown, 5);
  in.wideColW = 1500;
  const TableauLayout l = ComputeLayout(in);
  EXPECT_EQ(l.colW, 1500);
  EXPECT_EQ(l.grid[2].width(), 5 * 1500 + 15);
  EXPECT_EQ(l.grid[5].width(), 1500 + 15);
  EXPECT_EQ(l.nColsShown, 5);
  EXPECT_EQ(CellAtPoint(2, 3100, 10, 1.0f, 0, 0, 3, 5, l.cellW).col, 2);
  EXPECT_EQ(EditorRect(2, 0, 2, 0, 0, 1, 0, 1.0f, l.cellW), QRectF(1530, 30, 1440, 300));
  // Fewer columns fit a narrow window.
  in.scaleWidth = 8000;
  EXPECT_EQ(ComputeLayout(in).nColsShown, 2);
}

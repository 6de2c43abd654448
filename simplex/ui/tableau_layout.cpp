// The tableau area laid out for the window's size, the tableau and the font:
// the grids, boxes, headings, arrows and scroll bars, the instruction panels
// above them, the window's minimum size, and the grids scrolled in step.
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "platform/box_frame.h"
#include "platform/fonts.h"
#include "platform/status_bar.h"
#include "simplex/ui/form1.h"
#include "simplex/ui/screen.h"
#include "simplex/ui/tableau_grid.h"

namespace simplex {

namespace {

// A panel wider than the window narrows to it, its texts wrapping and the
// panel growing to hold them, so that its buttons stay in reach.
void fitPanel(QFrame* p, int W) {
  const QSize design = p->property(kDesignSize).toSize();
  const int w = std::min(design.width(), W);
  int h = design.height();
  if (w < design.width() && p->hasHeightForWidth()) h = std::max(h, p->heightForWidth(w));
  p->resize(w, h);
}

}  // namespace

void Form1::LocateDialogs() {
  const int W = client->width();
  const int H = client->height();
  const int bar = px(375);
  // The later stages' panels are placed once built.
  for (QFrame* p : {picHelp, picVars, picEqs, picInputTableau, picColumn, picRow})
    if (p) fitPanel(p, W);
  for (QFrame* p : {picHelp, picVars, picEqs})
    if (p) p->move((W - p->width()) / 2, (H - bar - p->height()) / 2);
  for (QFrame* p : {picInputTableau, picColumn, picRow})
    if (p) p->move((W - p->width()) / 2, p->y());
}

void Form1::SetSize() {
  const SimplexState& s = state();
  const int fontSize = s.FontSize;
  const QFont gridFont = arial(fontSize);
  const QFont headFont = arial(fontSize - 2);
  const QFont arrowFont = platform::makeFont(QStringLiteral("Symbol"), fontSize);
  LayoutInput in;
  in.scaleWidth = twips(client->width());
  in.scaleHeight = twips(client->height());
  in.entryPanelInnerHeight = twips((picInputTableau ? picInputTableau->height() : px(kEntryPanelHeight)) - 2);
  in.nRows = s.NRows;
  in.nCols = s.NCols;
  in.fontScale = s.FontScale;
  in.wideColW = wideColW_;
  for (int i = 0; i < 4; ++i) {
    lblHead[i]->setFont(headFont);
    lblArrow[i]->setFont(arrowFont);
  }
  // The headings' texts are fixed: measured for each font size once they show.
  if (tutor_->Ui().tableauVisible && headsMeasuredAt_ != fontSize) {
    const QFontMetricsF hm(headFont), am(arrowFont);
    for (int i = 0; i < 4; ++i) {
      const QRectF hb = hm.boundingRect(QRectF(0, 0, 10000, 10000), Qt::AlignLeft, lblHead[i]->text());
      headSize_[i] = QSizeF(twips(std::ceil(hb.width()) + 4), twips(std::ceil(hb.height()) + 2));
      const QRectF ab = am.boundingRect(QRectF(0, 0, 10000, 10000), Qt::AlignLeft, lblArrow[i]->text());
      arrowSize_[i] = QSizeF(twips(std::ceil(ab.width()) + 4), twips(std::ceil(ab.height())));
    }
    headsMeasuredAt_ = fontSize;
  }
  in.headSize = headSize_;
  in.arrowSize = arrowSize_;
  layout_ = ComputeLayout(in);
  const TableauLayout& l = layout_;

  StatusBar1->setGeometry(0, client->height() - px(l.statusBarHeight), client->width(), px(l.statusBarHeight));
  StatusBar1->setHeightTwips(static_cast<int>(l.statusBarHeight));
  StatusBar1->setFont(arial(fontSize - 2, tutor_->Ui().statusBold));
  txtInput->setFont(gridFont);

  VScroll1->blockSignals(true);
  HScroll1->blockSignals(true);
  VScroll1->setMaximum(l.vBarNeeded ? l.vBarMax : 0);
  VScroll1->setValue(0);
  HScroll1->setMaximum(l.hBarNeeded ? l.hBarMax : 0);
  HScroll1->setValue(0);
  VScroll1->blockSignals(false);
  HScroll1->blockSignals(false);
  if (l.vBarNeeded) VScroll1_Change();
  if (l.hBarNeeded) HScroll1_Change();

  for (QFrame* p : {picInputTableau, picColumn, picRow})
    if (p) p->move(p->x(), px(l.panelTop(twips(p->height()))));
  for (int i = 0; i < 5; ++i) Rect[i]->setGeometry(pxRect(l.rect[i]));
  tutor_->display.SetTableauSize();
  for (int g = 1; g <= 5; ++g) {
    Grid[g]->setFontSize(fontSize);
    // The grid's frame takes a pixel more on each side than the classic one.
    Grid[g]->setGeometry(pxRect(l.grid[g]).adjusted(0, 0, 1, 1));
    Grid[g]->setCellSize(static_cast<int>(l.colW), static_cast<int>(g == 1 ? l.headRowH - 15 : l.rowH));
    Grid[g]->sync();
  }
  for (int i = 0; i < 4; ++i) {
    lblHead[i]->setGeometry(pxRect(l.head[i]));
    lblArrow[i]->setGeometry(pxRect(l.arrow[i]));
  }
  const bool shown = tutor_->Ui().tableauVisible;
  HScroll1->hide();
  if (shown) {
    lblHead[2]->show();
    lblArrow[2]->show();
  }
  if (l.hBarNeeded) {
    HScroll1->setGeometry(pxRect(l.hBar));
    if (shown) {
      HScroll1->show();
      lblHead[2]->hide();
      lblArrow[2]->hide();
    }
  }
  VScroll1->hide();
  if (l.vBarNeeded) {
    VScroll1->setGeometry(pxRect(l.vBar));
    if (shown) VScroll1->show();
  }
  for (QWidget* w : {static_cast<QWidget*>(Rect[0]), static_cast<QWidget*>(Rect[1])}) w->lower();
  StatusBar1->raise();
  updateMinimumSize();
}

void Form1::updateMinimumSize() {
  const TableauLayout& l = layout_;
  // Two columns of the tableau with the vertical bar beside them; the panels
  // narrow to what is left.
  const int w = std::max(px(6000), px(4 * l.colW + 735 + 300));
  // Before the start is finished the panels count at their design height, as
  // the window opens larger: building and measuring their wrapped texts waits.
  auto heightAt = [w, this](const QFrame* p, double designHeight) {
    if (!started_) return px(designHeight);
    const QSize design = p->property(kDesignSize).toSize();
    if (w >= design.width() || !p->hasHeightForWidth()) return design.height();
    return std::max(design.height(), p->heightForWidth(w));
  };
  int h = px(5200);
  h = std::max(h, heightAt(picHelp, kHelpPanelHeight) + px(375));
  h = std::max(h, heightAt(picEqs, kEqsPanelHeight) + px(375));
  h = std::max(h, heightAt(picVars, kVarsPanelHeight) + px(375));
  // Two rows of the tableau below the entry panel, each instruction panel in
  // view above it.
  const double block = 2 * l.rowH + state().FontScale * 975 + 360;
  const int bar = px(l.statusBarHeight);
  const int inner = heightAt(picInputTableau, kEntryPanelHeight) - 2;
  h = std::max(h, bar + inner + px(600 + block + 240));
  h = std::max(h, bar + px(block + 600) + 2 * heightAt(picInputTableau, kEntryPanelHeight) - inner);
  h = std::max(h, bar + px(block + 600) + 2 * heightAt(picColumn, kColumnPanelHeight) - inner);
  h = std::max(h, bar + px(block + 600) + 2 * heightAt(picRow, kRowPanelHeight) - inner);
  client->setMinimumSize(w, h);
}

void Form1::SynchronizeGrids(int L, int T) {
  const ScrollPosition p =
      ClampScroll(L, T, layout_, state().NRows, state().NCols, !HScroll1->isHidden(), !VScroll1->isHidden());
  for (int g : {1, 2, 3}) Grid[g]->setLeftCol(p.leftCol);
  if (!HScroll1->isHidden()) HScroll1->setValue(p.leftCol);
  for (int g : {2, 4, 5}) Grid[g]->setTopRow(p.topRow);
  if (!VScroll1->isHidden()) VScroll1->setValue(p.topRow);
  LeftColShown = p.leftCol;
  TopRowShown = p.topRow;
}

void Form1::SetFrame(int R, int C) {
  const ScrollPosition next = FrameCell(ActiveGrid, R, C, {LeftColShown, TopRowShown}, layout_);
  if (next.leftCol != LeftColShown || next.topRow != TopRowShown) SynchronizeGrids(next.leftCol, next.topRow);
}

void Form1::HScroll1_Change() {
  const int v = HScroll1->value();
  for (int g : {1, 2, 3}) Grid[g]->setLeftCol(v);
  LeftColShown = v;
  txtInput->hide();
  const bool last = v == HScroll1->maximum();
  if (tutor_->Ui().tableauVisible) {
    lblHead[2]->setVisible(last);
    lblArrow[2]->setVisible(last);
  }
}

void Form1::VScroll1_Change() {
  const int v = VScroll1->value();
  for (int g : {2, 4, 5}) Grid[g]->setTopRow(v);
  TopRowShown = v;
  txtInput->hide();
}

}  // namespace simplex

// The equation and answer grids under their heading strip: their layout and
// texts, the coefficient explanations and the loop flash they start, which
// the legend's rows start too.
#include <cmath>

#include "mesh/dc/ui/mesh_window.h"
#include "mesh/dc/ui/window_layout.h"
#include "platform/controls.h"
#include "platform/grid.h"
#include "platform/status_bar.h"

namespace mesh {

void Form1::placeGridsVertically(int h) {
  const int SH = client->height();
  // The legend's rows stay level with the grids' rows above a scroll bar.
  MeshData->move(kLegendLeft, SH - 28 - gridBar_ - MeshData->height());
  // Tops level; only a grid that scrolls is a scroll bar taller.
  const bool eqnBar = EqnGrid->ScrollBars() != platform::ScrollNone;
  const bool answerBar = AnswerGrid->ScrollBars() != platform::ScrollNone;
  EqnGrid->setGeometry(EqnGrid->x(), SH - 28 - h, EqnGrid->width(), h - (eqnBar ? 0 : gridBar_));
  AnswerGrid->setGeometry(AnswerGrid->x(), SH - 28 - h, AnswerGrid->width(), h - (answerBar ? 0 : gridBar_));
  StatusBar2->setGeometry(0, SH - 53 - h, client->width(), kStatusBar2Height);
  Line1->setGeometry(0, StatusBar2->y() + StatusBar2->height(), StatusBar2->width(), 1);
}

void Form1::LayoutEquationGrids() {
  const int n = c.LoopCount;
  if (n == 0) {
    EqnGrid->hide();
    AnswerGrid->hide();
    StatusBar2->hide();
    Line1->hide();
    gridBar_ = 0;
    return;
  }
  for (platform::Grid* g : {EqnGrid, AnswerGrid}) g->setFontSize(fontSize_);
  EqnGrid->setCols(3 * n + 2);
  EqnGrid->setRows(n);
  AnswerGrid->setCols(v_.program->answerColumns);
  AnswerGrid->setRows(n);
  // One pixel more than the rows and the legend: the grid's frame takes
  // one on each side, and a row cut short would scroll the grid.
  placeGridsVertically(static_cast<int>(n * c.LegendRowHeight + 2) + gridBar_);
  EqnGrid->setColAlignment(-1, platform::AlignCenterCenter);
  AnswerGrid->setColAlignment(-1, platform::AlignCenterCenter);
  const int rowTwips = static_cast<int>(std::lround(15 * c.LegendRowHeight));
  for (int r = 0; r < n; ++r) {
    EqnGrid->setRowHeight(r, rowTwips);
    AnswerGrid->setRowHeight(r, rowTwips);
  }
  EqnGrid->show();
  AnswerGrid->show();
  StatusBar2->show();
  Line1->show();
}

void Form1::ShowLoopEquations() {
  const EquationGrids g = v_.program->ShowEquations(c);
  const int n = g.n;
  columnWidth_.fill(0);
  if (n == 0) return;
  const QFontMetricsF fm(font_);
  for (int i = 0; i < n; ++i) {
    for (int col = 0; col < g.eqn[i].size(); ++col) {
      EqnGrid->setTextMatrix(i, col, g.eqn[i][col]);
      const double w = fm.horizontalAdvance(g.eqn[i][col]);
      const int group = col == 3 * n + 1 ? n + 1 : (col % 3 == 1 && col < 3 * n ? col / 3 + 1 : -1);
      if (group > 0 && w > columnWidth_[group]) columnWidth_[group] = static_cast<int>(std::ceil(w));
    }
    for (int col = 0; col < g.answer[i].size(); ++col) AnswerGrid->setTextMatrix(i, col, g.answer[i][col]);
    const double w = fm.horizontalAdvance(g.answer[i].value(1));
    if (w > columnWidth_[0]) columnWidth_[0] = static_cast<int>(std::ceil(w));
  }
}

void Form1::SizeGridColumns() {
  const int n = c.LoopCount;
  if (n == 0) return;
  const QFontMetricsF fm(font_);
  auto width = [&](const QString& s) { return fm.horizontalAdvance(s); };
  const double wSign = width(QStringLiteral("+")) + 10;
  const double wName = width(QStringLiteral("i3")) + 10;
  const double wAnswerName = width(QStringLiteral("i3 =")) + 10;
  std::array<double, 10> cw{};
  for (int k = 1; k <= n + 1; ++k) cw[k] = columnWidth_[k] + 6;
  cw[0] = columnWidth_[0] + 6;
  auto px = [](double w) { return static_cast<int>(std::lround(15 * w)); };
  for (int j = 1; j <= n; ++j) {
    EqnGrid->setColWidth(3 * j - 3, px(wSign));
    EqnGrid->setColWidth(3 * j - 2, px(cw[j]));
    EqnGrid->setColWidth(3 * j - 1, px(wName));
  }
  EqnGrid->setColWidth(3 * n, px(wSign));
  EqnGrid->setColWidth(3 * n + 1, px(cw[n + 1]));
  // (n + 1) wSign + the value widths + n wName + 2, as the grid rounds each
  // column: a pixel short would scroll it.
  const int eqnWidth = EqnGrid->contentsSizePixels().width();
  int gap = 18;
  if (v_.program->answerColumns == 4) {
    double c1 = 0, c3 = 0;
    for (int r = 0; r < n; ++r) {
      c1 = std::max(c1, width(AnswerGrid->TextMatrix(r, 1)));
      c3 = std::max(c3, width(AnswerGrid->TextMatrix(r, 3)));
    }
    const double cols[] = {wAnswerName, c1 + 6, fontSize_ + 6, c3 + 6};
    for (int col = 0; col < 4; ++col) AnswerGrid->setColWidth(col, px(cols[col]));
    gap = 15;
  } else {
    AnswerGrid->setColWidth(0, px(wAnswerName));
    AnswerGrid->setColWidth(1, px(cw[0]));
  }
  const int answerWidth = AnswerGrid->contentsSizePixels().width();

  // Grids wider than the window scroll sideways; the answers keep their
  // whole width while the equations can give way.
  const int room = client->width() - EqnGrid->x();
  int eqnShown = eqnWidth;
  if (eqnWidth + gap + answerWidth > room) eqnShown = std::max(room / 2, room - gap - answerWidth);
  eqnShown = std::min(eqnShown, eqnWidth);
  // A heading wider than its grid widens its panel and moves the answers
  // along, so that each heading stays whole over its own grid.
  const int panel2 = std::max(eqnShown + 14, StatusBar2->panelTextWidth(2));
  const int answerLeft = EqnGrid->x() + panel2 - 14 + gap;
  const int answerShown = std::min(answerWidth, std::max(room / 4, client->width() - answerLeft));
  const int panel3 = std::max(answerShown + 14, StatusBar2->panelTextWidth(3));
  const bool eqnCut = eqnShown < eqnWidth, answerCut = answerShown < answerWidth;
  gridBar_ = eqnCut || answerCut ? EqnGrid->scrollBarThickness() : 0;
  const int eqnLeftCol = EqnGrid->LeftCol(), answerLeftCol = AnswerGrid->LeftCol();
  EqnGrid->setScrollBars(eqnCut ? platform::ScrollHorizontal : platform::ScrollNone);
  AnswerGrid->setScrollBars(answerCut ? platform::ScrollHorizontal : platform::ScrollNone);
  EqnGrid->resize(eqnShown, EqnGrid->height());
  AnswerGrid->setGeometry(answerLeft, AnswerGrid->y(), answerShown, AnswerGrid->height());
  placeGridsVertically(static_cast<int>(n * c.LegendRowHeight + 2) + gridBar_);
  EqnGrid->setLeftCol(eqnCut ? eqnLeftCol : 0);
  AnswerGrid->setLeftCol(answerCut ? answerLeftCol : 0);
  StatusBar2->setPanelWidth(1, px(EqnGrid->x() - 10));
  StatusBar2->setPanelWidth(2, px(panel2));
  StatusBar2->setPanelWidth(3, px(panel3));
}

// ---------------------------------------------------------------------------
// Explanations and the flash.

void Form1::EqnGrid_Click(int row, int column) {
  const CoefficientExplanation e = ExplainCoefficient(row, column, c.LoopCount, FlashOrderToggle);
  hint(e.text);
  const int slot1 = c.LoopSlotOfNumber(e.loop1);
  if (slot1 == 0) return;
  if (e.loop2 == 0) {
    blinkHide(flash.StartCoefficientBlink(slot1));
  } else {
    const int slot2 = c.LoopSlotOfNumber(e.loop2);
    if (slot2 == 0) return;
    blinkHide(flash.StartTwoLoopBlink(slot1, slot2));
  }
}

void Form1::EqnGrid_MouseMove() {
  if (StatusHintShown != 0) return;
  hint(EquationGridHint());
  StatusHintShown = 1;
}

void Form1::MeshData_MouseDown(double y) {
  const int number = LegendLoopAt(y, c.LegendRowHeight, c.LoopCount);
  if (number == 0) return;  // below the last row
  const int slot = c.LoopSlotOfNumber(number);
  if (slot == 0) return;
  blinkHide(flash.StartLegendBlink(slot));
}

void Form1::blinkHide(int slot) {
  hiddenLoops.insert(slot);
  drawing->update();
  Timer->setEnabled(true);
}

void Form1::Timer_Timer() {
  const FlashStep s = flash.Tick();
  if (s.hideSlot) hiddenLoops.insert(s.hideSlot);
  if (s.showSlot) hiddenLoops.remove(s.showSlot);
  if (s.stop) Timer->setEnabled(false);
  drawing->update();
}

}  // namespace mesh

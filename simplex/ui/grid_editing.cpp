// The grids as the student works on them: the cell editor laid over the
// current cell during entry, the keys and presses on the grids, which the
// stage routes to an edit or a pivot step, and the help under the pointer.
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "simplex/ui/form1.h"
#include "simplex/ui/screen.h"
#include "simplex/ui/tableau_grid.h"

namespace simplex {

void Form1::PickCell(int InputGrid, int R1, int C1) {
  if (InputGrid < 1 || InputGrid > 5) return;
  TableauGrids& g = tutor_->grids();
  if (R1 < 0 || R1 >= g.Rows(InputGrid)) return;
  g.SetCurrentRow(InputGrid, R1);
  if (C1 < 0 || C1 >= g.Cols(InputGrid)) return;
  g.SetCurrentCol(InputGrid, C1);
  Grid[InputGrid]->sync();
}

void Form1::loadEditorText() {
  const TableauGrids& g = tutor_->grids();
  txtInput->setText(g.GridText(ActiveGrid, g.CurrentRow(ActiveGrid), g.CurrentCol(ActiveGrid)));
}

void Form1::ShowTextBoxOverCell() {
  const int h = HScroll1->isHidden() ? 0 : HScroll1->value();
  const int v = VScroll1->isHidden() ? 0 : VScroll1->value();
  const TableauGrids& g = tutor_->grids();
  const QRect grid = Grid[ActiveGrid]->geometry();
  const QRectF r = EditorRect(ActiveGrid, g.CurrentRow(ActiveGrid), g.CurrentCol(ActiveGrid), twips(grid.left()),
                              twips(grid.top()), h, v, state().FontScale, layout_.cellW);
  if (r.isNull()) return;
  txtInput->setGeometry(pxRect(r));
  txtInput->show();
  txtInput->raise();
}

void Form1::SelectNextCell() {
  const TableauGrids& g = tutor_->grids();
  int r = g.CurrentRow(ActiveGrid);
  int c = g.CurrentCol(ActiveGrid) + 1;
  if (c == g.Cols(ActiveGrid)) {
    c = 0;
    ++r;
  }
  if (r == g.Rows(ActiveGrid)) {
    r = 0;
    ++ActiveGrid;
  }
  if (ActiveGrid == 5) ActiveGrid = 1;
  PickCell(ActiveGrid, r, c);
  Grid[ActiveGrid]->setFocus(Qt::OtherFocusReason);
  SetFrame(r, c);
}

void Form1::Grid_GotFocus(int Index) {
  ActiveGrid = Index;
  loadEditorText();
  SetFrame(tutor_->grids().CurrentRow(Index), tutor_->grids().CurrentCol(Index));
}

void Form1::Grid_EnterCell(int Index) {
  SetFrame(tutor_->grids().CurrentRow(Index), tutor_->grids().CurrentCol(Index));
  if (Index == ActiveGrid) loadEditorText();
}

void Form1::Grid_MouseDown(int Index) {
  // The grids scroll together, never one on its own.
  SynchronizeGrids(LeftColShown, TopRowShown);
  const int stage = Stage();
  if (Index >= 1 && Index <= 4 && stage == 10) {
    ActiveGrid = Index;
    loadEditorText();
  } else if (Index == 3 && (stage == 20 || stage == 21)) {
    apply(tutor_->DoEnteringVariable());
  } else if (Index == 5 && stage == 30) {
    apply(tutor_->DoLeavingVariable());
  }
}

void Form1::Grid_MouseMove(int Index, Qt::MouseButtons buttons, double X, double Y) {
  if (buttons == Qt::NoButton) MouseOverWhichCell(Index, X, Y);
  if (buttons & Qt::LeftButton) SynchronizeGrids(LeftColShown, TopRowShown);
}

void Form1::Grid_MouseUp(int) {}

void Form1::Grid_DblClick(int Index) {
  if (Stage() != 10 || Index == 5) return;
  ActiveGrid = Index;
  loadEditorText();
  ShowTextBoxOverCell();
  txtInput->setCursorPosition(txtInput->text().size());
  txtInput->setFocus(Qt::OtherFocusReason);
}

void Form1::Grid_KeyPress(int Index, const QString& text) {
  if (text.isEmpty()) return;
  const int stage = Stage();
  if (stage != 10) {
    // From the keyboard, Enter or the space bar chooses the current cell as a
    // press does; every other key is swallowed.
    if (text != QLatin1String("\r") && text != QLatin1String(" ")) return;
    if (Index == 3 && (stage == 20 || stage == 21)) apply(tutor_->DoEnteringVariable());
    else if (Index == 5 && stage == 30) apply(tutor_->DoLeavingVariable());
    return;
  }
  if (Index == 5) return;
  const TableauGrids& g = tutor_->grids();
  if (!Grid[Index]->RowIsVisible(g.CurrentRow(Index)) || !Grid[Index]->ColIsVisible(g.CurrentCol(Index))) return;
  ActiveGrid = Index;
  const ushort code = text.at(0).unicode();
  if (code == 13) {
    SelectNextCell();
    loadEditorText();
  } else if (code >= 32 && code <= 126) {
    if (const auto refused = SimplexTutor::RefusedEntry(Index, text.left(1))) {
      showMessages({*refused});
      return;
    }
    ShowTextBoxOverCell();
    txtInput->setText(text.left(1));
    tutor_->display.SetGridText(text.left(1), ActiveGrid, g.CurrentRow(ActiveGrid), g.CurrentCol(ActiveGrid));
    Grid[ActiveGrid]->sync();
    txtInput->setCursorPosition(1);
    txtInput->setFocus(Qt::OtherFocusReason);
  }
}

void Form1::txtInput_Change(const QString& t) {
  const TableauGrids& g = tutor_->grids();
  const int r = g.CurrentRow(ActiveGrid), c = g.CurrentCol(ActiveGrid);
  if (const auto refused = SimplexTutor::RefusedEntry(ActiveGrid, t)) {
    // The editor goes back to what the cell holds.
    const QString kept = g.GridText(ActiveGrid, r, c);
    const int at = txtInput->cursorPosition() - (t.size() - kept.size());
    txtInput->setText(kept);
    txtInput->setCursorPosition(std::clamp(at, 0, static_cast<int>(kept.size())));
    showMessages({*refused});
    return;
  }
  tutor_->display.SetGridText(t, ActiveGrid, r, c);
  Grid[ActiveGrid]->sync();
}

void Form1::endEditByEnter() {
  endingEdit_ = true;
  txtInput->hide();
  endingEdit_ = false;
  if (state().HelpMode != 0) {
    showMessages(tutor_->display.AnalyseVariableNames());
    const TableauGrids& g = tutor_->grids();
    apply(tutor_->ShowStatusHelp(ActiveGrid, g.CurrentRow(ActiveGrid), g.CurrentCol(ActiveGrid)));
  }
  fitColumns();
  SelectNextCell();
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    // Enter presses the panel button that has the focus.
    auto* k = static_cast<QKeyEvent*>(event);
    auto* b = qobject_cast<QPushButton*>(watched);
    if (b && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
      if (b->isEnabled()) b->click();
      return true;
    }
  }
  if (watched == txtInput) {
    if (event->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(event);
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        endEditByEnter();
        return true;
      }
    } else if (event->type() == QEvent::FocusOut && !endingEdit_ &&
               static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason &&
               static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
      // Leaving the window for another program or a menu is no end of the edit.
      txtInput->hide();
      showMessages(tutor_->display.AnalyseVariableNames());
      fitColumns();
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void Form1::MouseOverWhichCell(int Index, double X, double Y) {
  const SimplexState& s = state();
  if (s.HelpMode == 0 || Stage() == 0) return;
  int g = Index;
  if (Index == 0) {
    g = 6;
    for (int k = 1; k <= 5; ++k) {
      const QRectF& r = layout_.grid[k];
      const double l = r.left(), t = r.top(), w = r.width(), h = r.height();
      if (Grid[k]->isVisible() && l < X && X < l + w && t < Y && Y < t + h) {
        g = k;
        X -= l;
        Y -= t;
        break;
      }
    }
    if (g == 6) {
      LastHelpCell[0] = 6;
      apply(tutor_->ShowStatusHelp(6, 0, 0));
      return;
    }
  }
  const GridCell cell =
      CellAtPoint(g, X, Y, s.FontScale, HScroll1->value(), VScroll1->value(), s.NRows, s.NCols, layout_.cellW);
  const std::array<int, 4> now{g, cell.row, cell.col, Stage()};
  if (now == LastHelpCell) return;
  apply(tutor_->ShowStatusHelp(g, cell.row, cell.col));
  LastHelpCell = now;
}

}  // namespace simplex

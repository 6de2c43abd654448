// What the tutor holds, shown on the window after each step: the panels,
// menus, status bar, focus and messages, the instructions window when a new
// problem asks for it, and the column width that the numbers shown need.
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "platform/box_frame.h"
#include "platform/services.h"
#include "platform/status_bar.h"
#include "shared/forms/modal_runner.h"
#include "shared/forms/recent_file_menu.h"
#include "simplex/ui/dialogs.h"
#include "simplex/ui/form1.h"
#include "simplex/ui/screen.h"
#include "simplex/ui/tableau_grid.h"

namespace simplex {

void Form1::showMessages(const Messages& messages) {
  platform::MessageBoxService* box = platform::services().messageBox;
  if (!box) return;
  for (const Message& m : messages) box->show(m.text, kTitle, m.icon, platform::MessageButtons::Ok);
}

void Form1::apply(const StepResult& r) {
  refresh(r.changes);
  showMessages(r.messages);
  if (r.changes & ChangedFocus) refreshFocus();
  if (r.addToRecentFiles) {
    recentFiles->AddRecentFile(state().CurrentFile);
    dialogFileName_ = state().CurrentFile;
  }
  if (r.showInstructions) ShowInstructions();
}

void Form1::refresh(unsigned changes) {
  const UiState& ui = tutor_->Ui();
  if (ui.panel != Panel::Help || ui.tableauVisible) finishStart();
  if (changes & ChangedLayout) {
    SetSize();
    const bool viz = ui.tableauVisible;
    for (int g = 1; g <= 5; ++g) Grid[g]->setVisible(viz);
    for (int i = 0; i < 4; ++i) {
      lblArrow[i]->setVisible(viz);
      lblHead[i]->setVisible(viz);
    }
    for (QFrame* r : Rect) r->setVisible(viz);
    HScroll1->setVisible(viz && layout_.hBarNeeded);
    VScroll1->setVisible(viz && layout_.vBarNeeded);
    if (viz) {
      SynchronizeGrids(0, 0);
      // The profit or cost column is out of view at the start of entry.
      const bool lastColumnShown = HScroll1->isHidden() || HScroll1->value() == HScroll1->maximum();
      lblHead[2]->setVisible(lastColumnShown);
      lblArrow[2]->setVisible(lastColumnShown);
    } else {
      txtInput->hide();
    }
  }
  for (int g = 1; g <= 5; ++g) {
    Grid[g]->setFocusPolicy(ui.tabStop[g] ? Qt::StrongFocus : Qt::ClickFocus);
    Grid[g]->sync();
  }
  refreshPanels();
  mnuRestart->setEnabled(ui.restartEnabled);
  mnuFileSave->setEnabled(ui.saveEnabled);
  mnuFileSaveAs->setEnabled(ui.saveAsEnabled);
  mnuFileSaveAs->setText(ui.saveAsCaption);
  mnuSettings->setEnabled(ui.settingsEnabled);
  StatusBar1->setPanelText(1, ui.statusLabel);
  StatusBar1->setPanelText(2, ui.statusText);
  QFont f = StatusBar1->font();
  f.setBold(ui.statusBold);
  StatusBar1->setFont(f);
  setWindowTitle(ui.caption);
  fitColumns();
}

void Form1::fitColumns() {
  // An open editor keeps its cell where it is; the edit's end fits the columns.
  if (fittingColumns_ || txtInput->isVisible()) return;
  // The grid's line and a cell's margins take 5 pixels of a column.
  constexpr int kCellFrame = 5;
  const int fitPx = px(Snap15(state().FontScale * 1020)) - kCellFrame;
  int widest = 0;
  for (int g : {ConstraintsGrid, ObjectiveGrid, RatioGrid}) widest = std::max(widest, Grid[g]->widestCutText(fitPx));
  const double wide = widest > 0 ? twips(widest + kCellFrame) : 0;
  if (wide == wideColW_) return;
  wideColW_ = wide;
  fittingColumns_ = true;
  const ScrollPosition at{LeftColShown, TopRowShown};
  refresh(ChangedLayout);
  SynchronizeGrids(at.leftCol, at.topRow);
  fittingColumns_ = false;
}

void Form1::refreshPanels() {
  const UiState& ui = tutor_->Ui();
  picHelp->setVisible(ui.panel == Panel::Help);
  if (!started_) return;
  picEqs->setVisible(ui.panel == Panel::Eqs);
  picVars->setVisible(ui.panel == Panel::Vars);
  picInputTableau->setVisible(ui.panel == Panel::InputTableau);
  picColumn->setVisible(ui.panel == Panel::Column);
  picRow->setVisible(ui.panel == Panel::Row);
  cmdColumnDone->setEnabled(ui.columnOkEnabled);
  cmdRowDone->setEnabled(ui.rowOkEnabled);
  cmdRowUndo->setEnabled(ui.rowUndoEnabled);
  if (txtEqs->text() != ui.eqsText) txtEqs->setText(ui.eqsText);
  if (txtVars->text() != ui.varsText) txtVars->setText(ui.varsText);
}

void Form1::refreshFocus() {
  const int f = tutor_->Ui().focus;
  QWidget* target = nullptr;
  if (f >= 1 && f <= 5) target = Grid[f];
  else if (f == FocusEqs) target = txtEqs;
  else if (f == FocusVars) target = txtVars;
  else if (f == FocusColumnOK) target = cmdColumnDone;
  else if (f == FocusRowOK) target = cmdRowDone;
  else if (f == FocusRowUndo) target = cmdRowUndo;
  if (target && target->isVisible()) {
    target->setFocus(Qt::OtherFocusReason);
    // A grid that already had the focus still shows its cell in view.
    if (f >= 1 && f <= 5) {
      ActiveGrid = f;
      SetFrame(tutor_->grids().CurrentRow(f), tutor_->grids().CurrentCol(f));
    }
  }
  if (target && (f == FocusEqs || f == FocusVars)) static_cast<QLineEdit*>(target)->selectAll();
}

void Form1::ShowInstructions() {
  finishStart();
  if (!instructions_) instructions_ = new frmInstructions(Picture1, this);
  if (instructions_->isVisible()) return;
  shared::runModal(*instructions_);
}

void Form1::Form_Resize() {
  // Resized once painted, before the start is finished: the window needs its
  // whole minimum size now. Before the paint only the screen fits the window.
  if (startQueued_ && !started_) {
    finishStart();
    if (client->width() < client->minimumWidth() || client->height() < client->minimumHeight()) {
      // The window grows to it, and that resize lays it out.
      QMainWindow::layout()->activate();
      if (client->width() >= client->minimumWidth() && client->height() >= client->minimumHeight()) return;
    }
  }
  if (twips(client->width()) >= 6000 && twips(client->height()) >= 5200) {
    LocateDialogs();
    refresh(ChangedLayout);
  }
}

}  // namespace simplex

#pragma once
// The main window of the tableau tutor: the five grids with their boxes,
// headings and scroll bars, the instruction panels, the menus and the status
// bar. The tableau, the stages and the texts live in SimplexTutor; the window
// shows what it holds, routes the student's actions to it, and keeps only the
// layout, the scroll position and the cell editor. Its parts are in the files
// named below; each calls only those listed after it: form1.cpp, document.cpp,
// grid_editing.cpp, refresh.cpp, tableau_layout.cpp.
#include <QMainWindow>
#include <array>
#include <memory>

#include "simplex/core/layout.h"
#include "simplex/core/tutor.h"

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollBar;
namespace platform {
class BoxFrame;
class StatusBar;
class UpDown;
}  // namespace platform

namespace shared {
class RecentFileMenu;
}

namespace simplex {

class DeferredReport;
class ReportWindow;
class TableauGrid;
class frmInstructions;

class Form1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit Form1(QWidget* parent = nullptr);
  ~Form1() override;

  SimplexTutor& tutor() { return *tutor_; }
  const SimplexState& state() const { return tutor_->state(); }
  int Stage() const { return tutor_->Stage(); }
  // The report window, made when first asked for.
  ReportWindow* report() const;

  // Menus.
  QMenu* mnuFile;
  QAction* mnuFileNewPrefilled;
  QAction* mnuFileNewEmpty;
  QAction* mnuFileOpen;
  QAction* mnuFileSave;
  QAction* mnuFileSaveAs;
  QAction* mnuFileReport;
  QAction* mnuFileExit;
  shared::RecentFileMenu* recentFiles;
  QAction* mnuRestart;
  QAction* mnuSettings;
  QMenu* mnuHelp;
  QAction* mnuHelpHelp;
  QAction* mnuHelpQuickStart;
  QAction* mnuHelpAbout;

  // Controls.
  QWidget* client;
  std::array<TableauGrid*, 6> Grid{};  // 1..5
  QLineEdit* txtInput;
  QFrame* picHelp;
  // The panels of the later stages, built when the start is finished.
  QFrame* picEqs = nullptr;
  QLineEdit* txtEqs = nullptr;
  platform::UpDown* UpDown2 = nullptr;
  QPushButton* cmdEqsOK = nullptr;
  QLabel* Picture1 = nullptr;
  QFrame* picVars = nullptr;
  QLineEdit* txtVars = nullptr;
  platform::UpDown* UpDown1 = nullptr;
  QPushButton* cmdVarsOK = nullptr;
  QLabel* Picture2 = nullptr;
  QFrame* picInputTableau = nullptr;
  QPushButton* cmdInputDone = nullptr;
  QFrame* picColumn = nullptr;
  QPushButton* cmdColumnDone = nullptr;
  QFrame* picRow = nullptr;
  QPushButton* cmdRowDone = nullptr;
  QPushButton* cmdRowUndo = nullptr;
  std::array<QLabel*, 5> lblHead{};
  std::array<QLabel*, 4> lblArrow{};
  std::array<platform::BoxFrame*, 5> Rect{};
  QScrollBar* HScroll1;
  QScrollBar* VScroll1;
  platform::StatusBar* StatusBar1;  // panel 1 the grid's name, panel 2 the help

  // Layout and scrolling.
  const TableauLayout& layout() const { return layout_; }
  int TopRowShown = 0;
  int LeftColShown = 0;
  int ActiveGrid = 1;
  std::array<int, 4> LastHelpCell{};

  // The tableau's layout and scrolling (tableau_layout.cpp).
  void LocateDialogs();
  void SetSize();
  void SynchronizeGrids(int L, int T);
  void SetFrame(int R, int C);
  void HScroll1_Change();
  void VScroll1_Change();

  // The cell editor, the keys and presses on the grids, the help under the
  // pointer (grid_editing.cpp).
  void ShowTextBoxOverCell();
  void SelectNextCell();
  void PickCell(int InputGrid, int R1, int C1);
  void MouseOverWhichCell(int Index, double X, double Y);
  void Grid_GotFocus(int Index);
  void Grid_MouseDown(int Index);
  void Grid_MouseMove(int Index, Qt::MouseButtons buttons, double X, double Y);
  void Grid_MouseUp(int Index);
  void Grid_DblClick(int Index);
  void Grid_KeyPress(int Index, const QString& text);
  void Grid_EnterCell(int Index);
  void txtInput_Change(const QString& text);

  // New problems, the pivot steps, report, help and exit (form1.cpp).
  void mnuFileNewEmpty_Click();
  void mnuFileNewPrefilled_Click();
  void cmdEqsOK_Click();
  void cmdVarsOK_Click();
  void cmdInputDone_Click();
  void cmdColumnDone_Click();
  void cmdRowDone_Click();
  void cmdRowUndo_Click();
  void mnuRestart_Click();
  void mnuFileReport_Click();
  void mnuHelpHelp_Click();
  void mnuHelpQuickStart_Click();
  void mnuHelpAbout_Click();
  void mnuFileExit_Click();

  // The document: files, the save question, settings (document.cpp).
  void mnuFileOpen_Click();
  void mnuRecentFile_Click(int Index);
  void mnuFileSave_Click();
  // False when no file was written (cancelled or failed).
  bool mnuFileSaveAs_Click();
  void mnuSettings_Click();
  // The save question; false when a save the student asked for did not
  // happen, so the action that asked must not go on.
  bool AskSaveChanges();

  // What the tutor holds, shown (refresh.cpp).
  void Form_Resize();
  void ShowInstructions();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildMenus();
  void buildPanels();
  void buildStagePanels();
  void buildTableau();
  // The smallest client area at which the panels and two rows and columns of
  // the tableau stay in view, for the font and column width in use.
  void updateMinimumSize();
  // What the start page does not show, done once the window has been painted
  // or as soon as something needs it: the later stages' panels with the
  // example picture and the icon drawn from it, and their share of the
  // minimum size.
  void finishStart();
  void endEditByEnter();
  void loadEditorText();
  // The file dialog for Open or Save As; empty when cancelled.
  QString askFileName(bool save);
  void apply(const StepResult& r);
  void refresh(unsigned changes);
  void refreshPanels();
  void refreshFocus();
  void showMessages(const Messages& messages);
  // Widens the columns when the usual width would cut a number, and back.
  void fitColumns();

  std::unique_ptr<DeferredReport> report_;
  std::unique_ptr<SimplexTutor> tutor_;
  frmInstructions* instructions_ = nullptr;
  TableauLayout layout_;
  // The headings' and arrows' sizes in twips, measured at this font size.
  int headsMeasuredAt_ = 0;
  std::array<QSizeF, 4> headSize_{}, arrowSize_{};
  QString dialogFolder_;
  QString dialogFileName_;
  bool endingEdit_ = false;
  double wideColW_ = 0;  // twips; 0 while every number fits the usual width
  bool fittingColumns_ = false;
  bool closing_ = false;
  bool started_ = false, startQueued_ = false;
};

}  // namespace simplex

#pragma once
// The main window of the loop analysers: the circuit drawn on the client
// area with the toolbar's tools, the loop legend, the equation and answer
// grids, the element labels in four views, the menus and the circuit file.
// The program's variant (mesh/dc/ui/window_variant.h) gives what differs.
// Its members are defined by concern: mesh_window.cpp (controls, menus,
// layout), circuit_document.cpp (file and save question), circuit_editor.cpp
// (tools and mouse), circuit_drawing.cpp (the drawing and the refresh after a
// change) and equation_grids.cpp (the grids and their explanations).
#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <array>
#include <functional>

#include "mesh/dc/circuit.h"
#include "mesh/dc/equation_texts.h"
#include "mesh/dc/ui/circuit_drawing.h"
#include "mesh/dc/ui/window_variant.h"
#include "platform/services.h"
#include "platform/status_bar.h"

class QAction;
class QActionGroup;
class QMenu;
class QFrame;

namespace platform {
class Grid;
class ImageList;
class ScrollBar;
class StatusBar;
class Timer;
class Toolbar;
}  // namespace platform
namespace shared {
class RecentFileMenu;
class frmReport;
}  // namespace shared

namespace mesh {

class Form1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit Form1(const MeshWindowVariant& variant = halvickWindow(), QWidget* parent = nullptr);
  ~Form1() override;

  const MeshWindowVariant& variant() const { return v_; }
  QString title() const { return c.variant->title; }
  // The AC program: inductors and capacitors, generators for batteries.
  bool isAc() const { return c.variant->maxKind > kResistorH; }

  // The circuit and the editor.
  CircuitState c;
  int CurrentTool = 0;
  float StartX = 0, StartY = 0, PrevX = 0, PrevY = 0, EndX = 0, EndY = 0;
  float DragOffsetX = 0, DragOffsetY = 0;
  bool CornerDragActive = false;
  CornerPick cornerPick;
  bool banding = false;
  int StatusHintShown = 0;
  int FlashOrderToggle = 0;
  LoopFlash flash;
  QSet<int> hiddenLoops;  // loops blinked off

  // Controls.
  ClientArea* client;
  QWidget* drawingView;  // the part of the client area the drawing shows in
  DrawingArea* drawing;
  platform::ScrollBar* DrawingHScroll;
  platform::ScrollBar* DrawingVScroll;
  platform::Toolbar* Toolbar;
  platform::ImageList* ImageList;
  LegendBox* MeshData;
  platform::Grid* EqnGrid;
  platform::Grid* AnswerGrid;
  platform::StatusBar* StatusBar1;
  platform::StatusBar* StatusBar2;
  QFrame* Line1;
  platform::Timer* Timer;
  std::array<ElementBox*, kElementSlots + 1> CctElement{};
  std::array<ElementLabelBox*, kElementSlots + 1> lblBatRes{};
  QPointer<shared::frmReport> report;

  QMenu* mnuFile;
  QAction *mnuFileNew, *mnuFileOpen, *mnuFileSave, *mnuFileSaveAs, *mnuFilePrint, *mnuFileExit;
  shared::RecentFileMenu* recentFiles;
  QMenu* mnuView;
  std::array<QAction*, 4> mnuViewItem{};  // values, currents, voltages, powers
  QMenu* mnuOptions;
  QMenu* mnuMoving;
  QAction *mnuOptionsStretch, *mnuOptionsMove;
  QMenu* mnuSigFigs;
  std::array<QAction*, 9> mnuSF{};  // 3..8
  QMenu* mnuFontSize;
  std::array<QAction*, 15> mnuFS{};  // 8, 10, 12, 14
  QAction* mnuCenter;
  QMenu* mnuHelp;
  QVector<QAction*> mnuHelpItems;
  QAction* mnuHelpAbout;

  // The tool a button stands for.
  ToolRole roleOf(int tool) const;
  int toolOf(ToolRole role) const;  // 0 when the toolbar has none
  int undoButton() const { return static_cast<int>(v_.tools.size()); }

  // Handlers, in drawing-area pixels.
  void Toolbar_ButtonClick(int index);
  void Toolbar_MouseMove(double xTwips);
  void Form_MouseDown(int button, double x, double y);
  void Form_MouseMove(Qt::MouseButtons buttons, double x, double y);
  void Form_MouseUp(double x, double y);
  void CctElement_MouseDown(int index, int button, double x, double y);
  void CctElement_MouseUp(int index);
  void lblBatRes_Click(int index);
  void Form_DragDrop(QWidget* source, double x, double y);
  void EqnGrid_Click(int row, int column);
  void EqnGrid_MouseMove();
  void MeshData_MouseDown(double y);
  void Timer_Timer();

  void mnuFileNew_Click();
  void mnuFileOpen_Click();
  void mnuRecentFile_Click(int Index);
  bool mnuFileSave_Click();
  bool mnuFileSaveAs_Click();
  void mnuFilePrint_Click();
  void mnuFileExit_Click();
  void mnuView_Click(int view);
  void mnuSF_Click(int Index);
  void mnuFS_Click(int Index);
  void mnuCenter_Click();
  void mnuOptionsMove_Click();
  void mnuOptionsStretch_Click();
  // True when the circuit has changed since it was saved.
  bool CircuitChanged() const;
  // The save question; false when a save that was asked for did not happen.
  bool AskSaveChanges();

  // Drawing, for the paint events and the report.
  void paintLoops(QPainter& p) const;
  void paintLegend(QPainter& p) const;
  void Form_Resize();
  // The client-area rectangle between the toolbar and the heading strip
  // (the bottom status bar while no loop exists).
  QRect drawingViewRect() const;
  QFont windowFont() const { return font_; }
  double fontSize() const { return fontSize_; }
  // The file dialog's folder and last name.
  QString dialogFolder;
  QString dialogFileName;
  // Set when Exit ended the program (the test harness looks).
  bool exited = false;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // The window (mesh_window.cpp).
  void buildMenus();
  void buildControls();
  void Form_Load();
  void setFonts(double points);
  void showHelp(int item);
  void hint(const QString& text) { StatusBar1->setPanelText(2, text); }
  // A message with the exclamation icon under the program's title.
  void warn(const QString& text) {
    platform::services().messageBox->show(text, title(), platform::MessageIcon::Exclamation,
                                          platform::MessageButtons::Ok);
  }

  // The document (circuit_document.cpp).
  void readCircuit(const QString& path);
  void updateCaption();
  platform::FileDialogRequest fileRequest() const;

  // The editor (circuit_editor.cpp).
  void setUndoAvailable(bool on);
  void enterValue(int slot, bool newElement);
  void reverseLabel(int slot);

  // The drawing (circuit_drawing.cpp). The chain after a change: legend and
  // grid layout when asked, equations, column widths, labels and the picture.
  void refresh(bool layout);
  void apply(const CircuitChange& ch);
  void DrawMeshData();
  // Sizes the drawing's view and its scroll bars to the circuit.
  void layoutDrawing();
  void scrollDrawing();
  QRect circuitExtent() const;
  void ShowElementLabels();
  void syncElementControls();
  void ensureElementControls(int slot);
  void placeElementControls(int slot);

  // The grids (equation_grids.cpp).
  void LayoutEquationGrids();
  void ShowLoopEquations();
  void SizeGridColumns();
  // Puts the grids of height h, the legend, the heading strip and its rule
  // at the foot of the client area.
  void placeGridsVertically(int h);
  void blinkHide(int slot);

  const MeshWindowVariant& v_;
  QFont font_;
  double fontSize_ = 9.75;
  int labelsRedrawFlag_ = 1;
  std::array<int, 10> columnWidth_{};
  int gridBar_ = 0;  // the grids' scroll bar while they do not fit the width
};

}  // namespace mesh

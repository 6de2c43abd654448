#pragma once
// The main window of the node-voltage analyser: the drawing area with the
// toolbar of drawing tools, the three step panels of the wizard, the status
// bar, the element pictures and labels, the node labels, the menus, the
// instruction panel, and the circuit kept in nodal_editor_core and analysed
// by nodal_equations_core. The equation window and the report are reached
// through ResultWindows (result_windows.h).
//
// One class, its parts in one file each: main_window.cpp the window, its
// menus, steps and views; document.cpp files, the save question and
// settings; editing_tools.cpp the tools and the mouse; circuit_drawing.cpp
// what the drawing area shows; value_labels.cpp the element pictures and
// value labels. The controls on the drawing report through callbacks that
// the window sets, so the drawing and the labels never call up into it.
#include <QMainWindow>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "nodal/editor/circuit.h"
#include "nodal/editor/ui/element_controls.h"
#include "nodal/editor/ui/result_windows.h"
#include "nodal/equations/analysis.h"
#include "platform/status_bar.h"

class QAction;
class QCheckBox;
class QFrame;
class QMenu;
class QPushButton;
class QWidget;

namespace platform {
struct FileDialogRequest;
class ImageList;
class PictureBox;
class Toolbar;
}
namespace shared {
class RecentFileMenu;
}

namespace nodal {

class FrmMain : public QMainWindow, public EditorHost {
  Q_OBJECT

 public:
  // results: the equation and report windows; none shows nothing.
  explicit FrmMain(ResultWindows* results = nullptr, QWidget* parent = nullptr);
  ~FrmMain() override;

  // The circuit and its analysis.
  Circuit Cct;
  Analysis Anl{Cct};

  // Module state.
  int Step = 1;
  int ViewMode = 0;
  int SigFigs = 3;
  int FontIndex = 3;
  int AutoNameIndex = 1;
  bool ShowInstructions = true;
  QString CircuitFileName;
  double PowerDelivered = 0;
  double PowerDissipated = 0;

  // Tool state.
  int Tool = 0;
  float StartX = 0, StartY = 0, LastX = 0, LastY = 0, DragX = 0, DragY = 0;
  int HandleMode = 0;
  int HandleWire = 0;
  float GrabX = 0, GrabY = 0;
  bool SkipSaveCheck = false;
  // "", "blue" or "red" per element picture (supernode batteries).
  std::array<QString, MaxElements + 1> PictureTag;

  // Menus.
  QMenu* mnuFile;
  QAction* mnuFileNew;
  QAction* mnuFileOpen;
  QAction* mnuFileSave;
  QAction* mnuFileSaveAs;
  QAction* mnuFilePrint;
  QAction* mnuFileExit;
  shared::RecentFileMenu* recentFiles;
  QMenu* mnuOptions;
  QAction* mnuDrawGrid;
  QMenu* mnuAutoName;
  std::array<QAction*, 4> mnuAName{};   // 1..3
  QMenu* mnuSigFigs;
  std::array<QAction*, 9> mnuSF{};      // 3..8
  QMenu* mnuFont;
  std::array<QAction*, 5> mnuF{};       // 1..4
  QAction* mnuCenter;
  QMenu* mnuHelp;
  QAction* mnuHelpProgram;
  QAction* mnuHelpTheory;
  QAction* mnuHelpAbout;

  // Controls.
  platform::PictureBox* drawArea;  // the drawing area, in pixels
  platform::Toolbar* Toolbar;  // buttons 1..8, one group
  platform::ImageList* ImageList;
  QWidget* picToolBox;
  QLabel* Label9;
  QPushButton* cmdNext1;
  QWidget* picStep2;
  QLabel* Label10;
  QPushButton* cmdPrev2;
  std::array<QPushButton*, 3> cmdAutoName{};  // 1 AutoName, 2 Clear Names
  QPushButton* cmdNext2;
  QWidget* picStep3;
  QLabel* Label11;
  QPushButton* cmdViewCircuit;
  QPushButton* cmdViewCurrent;
  QPushButton* cmdViewVoltage;
  QPushButton* cmdViewPower;
  QPushButton* cmdPrev3;
  platform::StatusBar* StatusBar1;  // panels 1, 2
  QFrame* frInstruct1;
  QPushButton* cmdOKInstruct1;
  QCheckBox* chkInstructions;
  std::array<QFrame*, 3> MoveHandle{};   // 1, 2
  // Slot i's picture and value label, created when the slot is first used.
  std::array<ElementPictureBox*, MaxElements + 1> CctElement{};
  std::array<ClickLabel*, MaxElements + 1> lblBatRes{};
  // Node labels 1..NodeCount while the nodes are shown.
  std::vector<ClickLabel*> lblNode;  // index 0 unused

  // Start-up and layout (main_window.cpp, as are the views, steps, Options and Help).
  void Form_Load();
  void Form_Resize();
  void LoadToolTips();
  // The pointer over the toolbar, in twips of the toolbar.
  void Toolbar_MouseMove(double x, double y);

  // Drawing (circuit_drawing.cpp).
  void Form_Paint();
  void DrawGrid();
  void DrawWires();
  void DrawNodes(bool show);
  void MarkSupernodeBatteries();
  void ColourSupernodeBatteries();

  // Value labels for the current view (value_labels.cpp).
  void ShowValues();

  // Tools (editing_tools.cpp).
  void mnuCenter_Click();
  void Toolbar_ButtonClick(int button);
  void Form_MouseDown(int button, int shift, float x, float y);
  void Form_MouseMove(int button, int shift, float x, float y);
  void Form_MouseUp(int button, int shift, float x, float y);
  void CctElement_MouseDown(int index, int button, int shift, float x, float y);
  void lblBatRes_Click(int index);
  // A picture dragged with the Move / Stretch tool was dropped on the bare
  // drawing area at (x, y).
  void Form_DragDrop(int index, float x, float y);

  // Views.
  void cmdViewCircuit_Click();
  void cmdViewCurrent_Click();
  void cmdViewVoltage_Click();
  void cmdViewPower_Click();

  // Wizard.
  void cmdNext1_Click();
  void cmdPrev2_Click();
  void cmdNext2_Click();
  void cmdAutoName_Click(int index);
  void lblNode_Click(int index);
  void cmdOKInstruct1_Click();
  void chkInstructions_Click();

  // File menu (the document's commands, then the window's steps and menus
  // for what they did). The save commands return true when the file was
  // written.
  void mnuFile_Click();
  void mnuFileNew_Click();
  void mnuFileOpen_Click();
  void mnuRecentFile_Click(int index);
  bool mnuFileSave_Click();
  bool mnuFileSaveAs_Click();
  void mnuFilePrint_Click();
  void mnuFileExit_Click();
  // The save question; false when a save the user asked for did not happen.
  bool AskSaveChanges();

  // Options and Help.
  void mnuOptions_Click();
  void mnuDrawGrid_Click();
  void mnuAName_Click(int index);
  void mnuSF_Click(int index);
  void mnuF_Click(int index);
  void mnuHelpProgram_Click();
  void mnuHelpTheory_Click();
  void mnuHelpAbout_Click();

  // Settings: the Options menu's choices kept between runs (the defaults
  // when none are kept), then the windows' places and the instructions.
  struct KeptOptions {
    int sigFigs, fontIndex, autoNameIndex;
  };
  KeptOptions storedOptions() const;
  void LoadRegSettings();
  void SaveRegSettings();
  void SetDefaultFormSizes();
  void SaveDefaultFormSize();
  bool FormSizeOKRegistry();
  bool FormSizeOKRunning();

  // The current status-bar panel texts (1, 2).
  QString panelText(int panel) const { return StatusBar1->PanelText(panel); }
  // The tool of a toolbar button that is down, 0 when none (editing_tools.cpp).
  int toolDown() const;

  // EditorHost.
  const Circuit& circuit() const override { return Cct; }
  const Analysis& analysis() const override { return Anl; }
  QString circuitFileName() const override { return CircuitFileName; }
  int sigFigs() const override { return SigFigs; }
  int fontIndex() const override { return FontIndex; }
  int viewMode() const override { return ViewMode; }
  void ViewCircuit(int view) override;
  double powerDelivered() const override { return PowerDelivered; }
  double powerDissipated() const override { return PowerDissipated; }
  QImage circuitPicture() override;
  // The part of the drawing circuitPicture() shows.
  QRectF circuitExtents() const;
  void cmdPrev3_Click() override;

  ResultWindows& results() { return *results_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // main_window.cpp: the window, its menus and steps.
  void buildMenus();
  void buildToolbar();
  void buildPanels();
  void buildStatusBar();
  void buildInstructions();
  void placeStepControls(int width);
  void setPanel(int panel, const QString& text) { StatusBar1->setPanelText(panel, text); }
  // Leaves steps 2 and 3 for a drawing tool, then Toolbar_ButtonClick.
  void toolbarButtonClicked(int button);
  void showView(int mode, const QString& panel1);
  void showStepPanel(int step);
  void refreshMenus();

  // main_window.cpp: step 1 with the values view, as a circuit starts.
  void showCircuitFromStart();

  // document.cpp: the file and its caption. New and opening a file return
  // true when the circuit was replaced; the saves when the file was written.
  bool newCircuit();
  bool openChosenFile();
  bool openRecentFile(int index);
  bool saveCircuit();
  bool saveCircuitAs();
  void setCaption();
  bool openFile(const QString& path);
  bool writeTo(const QString& path);
  // The Open and Save As dialogs' request: *.nod files, the last folder and name.
  platform::FileDialogRequest fileRequest(const QString& title) const;

  // editing_tools.cpp: the tools and the mouse.
  // The status line of a toolbar button; empty for none.
  static QString toolHelp(int button);
  void setUndoButton(bool enabled);
  void releaseToolButtons();
  void hideHandles();
  void markHandle(int handle, float x, float y);
  void placeElement();
  void editElementValue(int index);
  void wireToolMove(float x, float y, bool release);
  void stretchPress();
  void stretchMove(float x, float y);
  void stretchRelease(float x, float y);
  void straighten(float fixedX, float fixedY, float x, float y);
  void rubberBand(float x1, float y1, float x2, float y2, int colour);

  // circuit_drawing.cpp: what the drawing area shows.
  void strokeSegment(float x1, float y1, float x2, float y2, int colour);
  // The node dots in a colour (white erases them).
  void drawNodeDots(int colour);
  // Node labels 1..NodeCount written, placed and shown under the other
  // controls, the element pictures under them; or all hidden.
  void showNodeLabels(bool show);
  // Everything Form_Paint draws the layers from, in the order it draws.
  std::vector<float> drawingInputs() const;
  // The element pictures, value labels and node labels on the drawing, in that order.
  void forEachCircuitControl(const std::function<void(QWidget*)>& f) const;
  QString nodeCaption(int node) const;

  // value_labels.cpp: the element pictures and value labels.
  // Creates slot i's picture and label when they do not exist yet.
  void ensureElementControls(int i);
  void lowerElementPictures();
  // The panels that lie over the drawing.
  std::vector<QWidget*> topControls() const;
  // Shows slot i as the tables say: picture of its kind, place, visibility.
  void syncElement(int i);
  void syncAllElements();
  void positionElementControls(int i);

  // The pictures of each kind, in blue and in red, drawn once when first shown.
  const QPixmap& elementPixmap(int kind, bool red);
  std::array<QPixmap, 2 * 11> elementPixmaps_;

  // Where presses on element pictures and clicks on labels go (set by the window).
  std::function<void(int slot, int button, float x, float y)> onElementPress_;
  std::function<void(int slot)> onValueLabelClick_;
  std::function<void(int node)> onNodeLabelClick_;

  std::unique_ptr<NoResultWindows> ownResults_;
  ResultWindows* results_;
  QString dialogFolder_;
  QString dialogFileName_;
  bool loaded_ = false;
  // Until the window is first shown its drawing waits: the size it has then
  // is the first one drawn.
  bool shownOnce_ = false;
  bool paintPending_ = false;
  // The layers' picture keys as Form_Paint left them and what it drew them
  // from: while both stay, drawing them again sets the same pixels.
  struct DrawnLayers {
    qint64 shown = 0, persistent = 0;
    std::vector<float> from;
  };
  DrawnLayers drawn_;
};

}  // namespace nodal

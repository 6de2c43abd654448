// The window itself: its controls and menus, the layout, the toolbar's
// status lines, the three steps of the wizard with node naming, the views of
// step 3, and the Options and Help menus.
#include "nodal/editor/ui/main_window.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

#include "nodal/editor/ui/element_pictures.h"
#include "nodal/editor/ui/help_topics.h"
#include "nodal/editor/ui/messages.h"
#include "nodal/editor/ui/view_labels.h"
#include "platform/fonts.h"
#include "platform/image_list.h"
#include "platform/kept_picture_label.h"
#include "platform/manual_drag.h"
#include "platform/picture_box.h"
#include "platform/toolbar.h"
#include "shared/forms/about_form.h"
#include "shared/forms/recent_file_menu.h"

namespace nodal {

namespace {

const char* const kToolTips[] = {nullptr,       "Wire Tool",         "Battery Tool", "Resistor Tool",
                                 "Current Source Tool", "Number Tool", "Move / Stretch Tool", "Erase Tool",
                                 "Undo Erase Tool"};

// Design sizes of the panels, in pixels.
constexpr int kToolButtonWidth = 39;
constexpr int kToolbarHeight = 38;
constexpr int kPanelHeight = 40;
constexpr int kStepButtonWidth = 65;
constexpr int kStepButtonHeight = 25;
constexpr int kStatusHeight = 21;
constexpr int kStatusPanel1Width = 230;
constexpr int kInstructWidth = 420;
constexpr int kInstructHeight = 236;
constexpr int kMinimumWidth = 600;

QFont panelFont() { return platform::makeFont(QStringLiteral("MS Sans Serif"), 8.25); }

}  // namespace

FrmMain::FrmMain(ResultWindows* results, QWidget* parent) : QMainWindow(parent) {
  if (!results) {
    ownResults_ = std::make_unique<NoResultWindows>();
    results = ownResults_.get();
  }
  results_ = results;
  // The controls on the drawing report to the tools and to node naming.
  onElementPress_ = [this](int i, int button, float x, float y) { CctElement_MouseDown(i, button, 0, x, y); };
  onValueLabelClick_ = [this](int i) { lblBatRes_Click(i); };
  onNodeLabelClick_ = [this](int i) { lblNode_Click(i); };
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(ProgramTitle() + QStringLiteral(" - [untitled]"));

  drawArea = new platform::PictureBox(this);
  drawArea->setObjectName(QStringLiteral("drawArea"));
  drawArea->setScalePixels();
  drawArea->setAutoRedraw(true);
  drawArea->BackColor = 15;
  drawArea->ForeColor = 0;
  setCentralWidget(drawArea);
  // Narrower, the step panels' captions run into their buttons; lower, the
  // instructions' OK button leaves the drawing.
  drawArea->setMinimumSize(kMinimumWidth, kToolbarHeight + kPanelHeight + kInstructHeight + kStatusHeight);
  connect(drawArea, &platform::PictureBox::MouseDown, this,
          [this](int b, int s, double x, double y) { Form_MouseDown(b, s, float(x), float(y)); });
  connect(drawArea, &platform::PictureBox::MouseMove, this,
          [this](int b, int s, double x, double y) { Form_MouseMove(b, s, float(x), float(y)); });
  connect(drawArea, &platform::PictureBox::MouseUp, this,
          [this](int b, int s, double x, double y) { Form_MouseUp(b, s, float(x), float(y)); });
  platform::ManualDrag::setDropHandler(drawArea, [this](QWidget* source, QPoint pos) {
    // Only the bare drawing area takes a drop; over any control nothing moves.
    if (drawArea->childAt(pos)) return;
    for (int i = 1; i <= Cct.ElementCount; ++i)
      if (CctElement[i] == source) Form_DragDrop(i, float(pos.x()), float(pos.y()));
  });

  buildMenus();
  buildToolbar();
  buildPanels();
  buildStatusBar();
  buildInstructions();
  // Mouse events over the panels are theirs, not the drawing's.
  for (QWidget* panel : topControls())
    panel->setAttribute(Qt::WA_NoMousePropagation);
  for (int h = 1; h <= 2; ++h) {
    auto* handle = new QFrame(drawArea);
    handle->setObjectName(QStringLiteral("MoveHandle%1").arg(h));
    handle->setFixedSize(7, 7);
    handle->setAutoFillBackground(true);
    QPalette pal = handle->palette();
    pal.setColor(QPalette::Window, Qt::black);
    handle->setPalette(pal);
    handle->setAttribute(Qt::WA_TransparentForMouseEvents);
    handle->hide();
    MoveHandle[h] = handle;
  }
  lblNode.push_back(nullptr);
  resize(667, 467);
  Form_Load();
}

FrmMain::~FrmMain() {
  if (platform::ManualDrag::active()) platform::ManualDrag::cancel();
}

// ---- Building --------------------------------------------------------------

void FrmMain::buildMenus() {
  mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
  mnuFileNew = mnuFile->addAction(QStringLiteral("Start a &new circuit"), this, [this] { mnuFileNew_Click(); });
  mnuFileOpen = mnuFile->addAction(QStringLiteral("&Open a circuit file ..."), this, [this] { mnuFileOpen_Click(); });
  mnuFileSave = mnuFile->addAction(QStringLiteral("&Save the circuit"), this, [this] { mnuFileSave_Click(); });
  mnuFileSaveAs =
      mnuFile->addAction(QStringLiteral("Save the circuit &as ..."), this, [this] { mnuFileSaveAs_Click(); });
  mnuFilePrint = mnuFile->addAction(QStringLiteral("&Print report"), this, [this] { mnuFilePrint_Click(); });
  mnuFileExit = mnuFile->addAction(QStringLiteral("E&xit the program"), this, [this] { mnuFileExit_Click(); });
  connect(mnuFile, &QMenu::aboutToShow, this, [this] { mnuFile_Click(); });
  recentFiles = new shared::RecentFileMenu(ProgramTitle(), ProgramTitle(), mnuFile, this);
  connect(recentFiles, &shared::RecentFileMenu::recentFileClicked, this, [this](int i) { mnuRecentFile_Click(i); });

  mnuOptions = menuBar()->addMenu(QStringLiteral("&Options"));
  connect(mnuOptions, &QMenu::aboutToShow, this, [this] { mnuOptions_Click(); });
  mnuDrawGrid = mnuOptions->addAction(QStringLiteral("Show &grid in step 1"), this, [this] { mnuDrawGrid_Click(); });
  mnuDrawGrid->setCheckable(true);
  mnuDrawGrid->setChecked(true);
  auto submenu = [this](const QString& caption, const char* help) {
    QMenu* m = mnuOptions->addMenu(caption);
    const QString line = QString::fromLatin1(help);
    connect(m, &QMenu::aboutToShow, this, [this, line] { setPanel(2, line); });
    return m;
  };
  mnuAutoName = submenu(QStringLiteral("&AutoName pattern"),
                        " Style used to AutoName nodes in the circuit diagram and node voltages in the equations ");
  const char* const patterns[] = {nullptr, "V1, V2, V3, ...", "A, B, C, ...", "a, b, c, ..."};
  for (int i = 1; i <= 3; ++i) {
    mnuAName[i] = mnuAutoName->addAction(QString::fromLatin1(patterns[i]), this, [this, i] { mnuAName_Click(i); });
    mnuAName[i]->setCheckable(true);
  }
  mnuSigFigs = submenu(QStringLiteral("&Sig figs"), " Number of significant figures used to display answers ");
  for (int i = 3; i <= 8; ++i) {
    mnuSF[i] = mnuSigFigs->addAction(QStringLiteral("&%1").arg(i), this, [this, i] { mnuSF_Click(i); });
    mnuSF[i]->setCheckable(true);
  }
  mnuFont = submenu(QStringLiteral("&Font"), " Font name and size used in the report ");
  const char* const fonts[] = {nullptr, "Arial 10 pt", "Times Roman 10 pt", "Times Roman 12 pt",
                               "Times Roman 16 pt"};
  for (int i = 1; i <= 4; ++i) {
    mnuF[i] = mnuFont->addAction(QString::fromLatin1(fonts[i]), this, [this, i] { mnuF_Click(i); });
    mnuF[i]->setCheckable(true);
  }
  mnuAName[1]->setChecked(true);
  mnuSF[3]->setChecked(true);
  mnuF[1]->setChecked(true);
  mnuCenter = mnuOptions->addAction(QStringLiteral("&Center the circuit"), this, [this] { mnuCenter_Click(); });

  mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
  connect(mnuHelp, &QMenu::aboutToShow, this, [this] { setPanel(2, QString()); });
  mnuHelpProgram =
      mnuHelp->addAction(QStringLiteral("Help with the &program"), this, [this] { mnuHelpProgram_Click(); });
  mnuHelpTheory =
      mnuHelp->addAction(QStringLiteral("Help with &electricity and math"), this, [this] { mnuHelpTheory_Click(); });
  mnuHelpAbout = mnuHelp->addAction(QStringLiteral("&About Korvane"), this, [this] { mnuHelpAbout_Click(); });
}

void FrmMain::buildToolbar() {
  ImageList = new platform::ImageList(this, QSize(24, 24));
  for (const QImage& tool : platform::drawn(OpeningPictures)) ImageList->add(QPixmap::fromImage(tool));
  Toolbar = new platform::Toolbar(drawArea);
  Toolbar->setObjectName(QStringLiteral("Toolbar"));
  Toolbar->setImageList(ImageList);
  Toolbar->setButtonSize(QSize(kToolButtonWidth, kToolbarHeight - 4));
  Toolbar->setAutoFillBackground(true);
  for (int i = 1; i <= 8; ++i) Toolbar->addButton(QString(), i, platform::ButtonGroup);
  connect(Toolbar, &platform::Toolbar::ButtonClick, this, [this](int i) { toolbarButtonClicked(i); });
  connect(Toolbar, &platform::Toolbar::MouseMove, this,
          [this](int, int, double x, double y) { Toolbar_MouseMove(x, y); });
  Toolbar->setGeometry(0, 0, width(), kToolbarHeight);
}

void FrmMain::buildPanels() {
  auto panel = [this](const char* name) {
    auto* p = new QWidget(drawArea);
    p->setObjectName(QString::fromLatin1(name));
    p->setAutoFillBackground(true);
    p->setFont(panelFont());
    p->setGeometry(0, kToolbarHeight, width() + 1, kPanelHeight);
    return p;
  };
  auto label = [](QWidget* parent, const char* text) {
    // Filled with its panel's colour, it keeps the picture of its wrapped text.
    auto* l = new platform::KeptPictureLabel(QString::fromLatin1(text), parent);
    l->setAutoFillBackground(true);
    l->setWordWrap(true);
    l->setFont(platform::makeFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    return l;
  };
  auto button = [](QWidget* parent, const char* text, const char* tip, std::function<void()> onClick) {
    auto* b = new QPushButton(QString::fromLatin1(text), parent);
    b->setToolTip(QString::fromLatin1(tip));
    b->resize(kStepButtonWidth, kStepButtonHeight);
    b->move(0, (kPanelHeight - kStepButtonHeight) / 2);
    QObject::connect(b, &QPushButton::clicked, parent, std::move(onClick));
    return b;
  };
  picToolBox = panel("picToolBox");
  Label9 = label(picToolBox, "Step 1 - design or edit the circuit");
  cmdNext1 = button(picToolBox, "Next >", "Proceed to node naming step", [this] { cmdNext1_Click(); });

  picStep2 = panel("picStep2");
  Label10 = label(picStep2, "Step 2 - name the nodes, name the reference node \"0\", choose options");
  cmdPrev2 = button(picStep2, "< Prev", "Back to circuit design step", [this] { cmdPrev2_Click(); });
  cmdAutoName[1] = button(picStep2, "AutoName", "Let program name the node voltages", [this] { cmdAutoName_Click(1); });
  cmdAutoName[2] = button(picStep2, "Clear Names", "Clear node voltage names", [this] { cmdAutoName_Click(2); });
  cmdAutoName[1]->move(8, cmdAutoName[1]->y());
  cmdAutoName[2]->move(8 + kStepButtonWidth + 8, cmdAutoName[2]->y());
  cmdNext2 = button(picStep2, "Next >", "Proceed to view results step", [this] { cmdNext2_Click(); });

  picStep3 = panel("picStep3");
  Label11 = label(picStep3, "Step 3- view the results");
  cmdViewCircuit = button(picStep3, "Circuit", "Show component values", [this] { cmdViewCircuit_Click(); });
  cmdViewCurrent = button(picStep3, "Current", "Show currents in circuit diagram", [this] { cmdViewCurrent_Click(); });
  cmdViewVoltage = button(picStep3, "Voltage", "Show voltages in circuit diagram", [this] { cmdViewVoltage_Click(); });
  cmdViewPower = button(picStep3, "Power", "Show power in circuit diagram", [this] { cmdViewPower_Click(); });
  QPushButton* views[] = {cmdViewCircuit, cmdViewCurrent, cmdViewVoltage, cmdViewPower};
  for (int k = 0; k < 4; ++k) views[k]->move(8 + k * (kStepButtonWidth + 8), views[k]->y());
  cmdPrev3 = button(picStep3, "< Prev", "Back to node naming step", [this] { cmdPrev3_Click(); });
  showStepPanel(1);
}

void FrmMain::buildStatusBar() {
  StatusBar1 = new platform::StatusBar(drawArea);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setFont(panelFont());
  StatusBar1->addPanel(QStringLiteral(" Viewing: circuit element values "), kStatusPanel1Width * 15);
  StatusBar1->addPanel(QString(), 1440, platform::PanelSpring);
}

void FrmMain::buildInstructions() {
  frInstruct1 = new QFrame(drawArea);
  frInstruct1->setObjectName(QStringLiteral("frInstruct1"));
  frInstruct1->setFrameStyle(QFrame::Box | QFrame::Plain);
  frInstruct1->setAutoFillBackground(true);
  QPalette pal = frInstruct1->palette();
  pal.setColor(QPalette::Window, QColor(255, 255, 192));
  pal.setColor(QPalette::WindowText, Qt::black);
  frInstruct1->setPalette(pal);
  frInstruct1->resize(kInstructWidth, kInstructHeight);
  const QFont normal = platform::makeFont(QStringLiteral("Arial"), 9.75);
  auto line = [&](const char* text, int top, int height, bool heading = false) {
    auto* l = new platform::KeptPictureLabel(QString::fromLatin1(text), frInstruct1);
    l->setAutoFillBackground(true);
    l->setWordWrap(true);
    l->setFont(heading ? platform::makeFont(QStringLiteral("Arial"), 9.75, true) : normal);
    if (heading) {
      QPalette lp = l->palette();
      lp.setColor(QPalette::WindowText, QColor(255, 0, 0));
      l->setPalette(lp);
    }
    l->setGeometry(12, top, kInstructWidth - 24, height);
    return l;
  };
  line("Instructions: ", 8, 18, true);
  line("Follow these three steps:", 28, 18);
  line("Step 1 - design a new circuit or edit the present circuit using the toolbar tools, or read in a circuit "
       "file using the file menu",
       50, 50);
  line("Step 2 - number the nodes and choose the reference node", 102, 18);
  line("Step 3 - review the equations and results", 122, 18);
  line("Click on OK to begin step 1 now:", 150, 18);
  auto* rule = new QFrame(frInstruct1);
  rule->setFrameStyle(QFrame::HLine | QFrame::Plain);
  rule->setGeometry(12, 174, kInstructWidth - 24, 2);
  cmdOKInstruct1 = new QPushButton(QStringLiteral("OK"), frInstruct1);
  cmdOKInstruct1->setGeometry(kInstructWidth - 12 - 70, 146, 70, 24);
  connect(cmdOKInstruct1, &QPushButton::clicked, this, [this] { cmdOKInstruct1_Click(); });
  chkInstructions = new QCheckBox(frInstruct1);
  chkInstructions->setGeometry(12, 190, 20, 20);
  connect(chkInstructions, &QCheckBox::clicked, this, [this] { chkInstructions_Click(); });
  auto* dont = new platform::KeptPictureLabel(QStringLiteral("Don't show these instructions again"), frInstruct1);
  dont->setAutoFillBackground(true);
  dont->setFont(normal);
  dont->setGeometry(36, 190, kInstructWidth - 48, 20);
  dont->setBuddy(chkInstructions);
  frInstruct1->hide();
}

// ---- Start-up and layout ---------------------------------------------------

void FrmMain::Form_Load() {
  Step = 1;
  Tool = 0;
  drawArea->DrawWidth = 4;
  ViewMode = 0;
  Cct.ClearErasedLists();
  LoadToolTips();
  SigFigs = 3;
  FontIndex = 3;
  AutoNameIndex = 1;
  ShowInstructions = true;
  const KeptOptions kept = storedOptions();
  mnuSF_Click(kept.sigFigs);
  mnuF_Click(kept.fontIndex);
  mnuAName_Click(kept.autoNameIndex);
  LoadRegSettings();
  recentFiles->Form_Load();
  dialogFolder_ = recentFiles->GetRecentFolder();
  setPanel(2, QStringLiteral(" To begin, select the first tool (the Wire Tool), then click and drag to create a "
                             "horizontal or vertical segment of wire "));
  setUndoButton(false);
  refreshMenus();
  loaded_ = true;
  Form_Resize();
  Form_Paint();
  frInstruct1->setVisible(ShowInstructions);
  if (ShowInstructions) {
    frInstruct1->raise();
    cmdOKInstruct1->setFocus(Qt::OtherFocusReason);
  }
}

void FrmMain::LoadToolTips() {
  for (int i = 1; i <= 8; ++i) Toolbar->setToolTipText(i, QString::fromLatin1(kToolTips[i]));
}

void FrmMain::toolbarButtonClicked(int button) {
  // Names, equations and results belong to the circuit as step 1 left it:
  // a tool taken up later goes back to the editing step, where the next
  // Next works them out again for the changed circuit.
  if (button >= 1 && button <= 7) {
    if (Step == 3) cmdPrev3_Click();
    if (Step == 2) cmdPrev2_Click();
  }
  Toolbar_ButtonClick(button);
}

void FrmMain::Toolbar_MouseMove(double x, double y) {
  // The button under the pointer from the toolbar's own geometry; the
  // margins and the room beyond the last button empty the line.
  const int k = Toolbar->buttonAt(QPoint(static_cast<int>(x / 15), static_cast<int>(y / 15)));
  setPanel(2, toolHelp(k));
}

void FrmMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (loaded_) Form_Resize();
}

void FrmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shownOnce_) return;
  shownOnce_ = true;
  if (paintPending_) Form_Paint();
}

void FrmMain::placeStepControls(int W) {
  for (QWidget* p : {picToolBox, picStep2, picStep3}) p->setGeometry(0, kToolbarHeight, W + 1, kPanelHeight);
  const int b = cmdNext1->width();
  cmdNext1->move(W - b - 10, cmdNext1->y());
  cmdNext2->move(W - b - 10, cmdNext2->y());
  cmdPrev2->move(W - 2 * b - 18, cmdPrev2->y());
  cmdPrev3->move(W - 2 * b - 18, cmdPrev3->y());
  // The labels start where the design puts them and wrap before the buttons.
  auto placeLabel = [&](QLabel* l, int left, int right) {
    l->setGeometry(left, 2, std::max(40, right - left - 6), kPanelHeight - 4);
  };
  placeLabel(Label9, W / 2 + 27, W - b - 10);
  placeLabel(Label10, W / 2 - 85, W - 2 * b - 18);
  placeLabel(Label11, W / 2 - 6, W - 2 * b - 18);
}

void FrmMain::Form_Resize() {
  const int W = drawArea->pixelWidth(), H = drawArea->pixelHeight();
  if (W < 200 || H < 200 || isMinimized()) return;
  frInstruct1->move((W - frInstruct1->width()) / 2, (H - frInstruct1->height()) / 2);
  Toolbar->setGeometry(0, 0, W, kToolbarHeight);
  placeStepControls(W);
  StatusBar1->setGeometry(0, H - kStatusHeight, W, kStatusHeight);
  // The drawing layer follows the new size; the circuit is drawn afresh.
  Form_Paint();
}

// ---- Views -----------------------------------------------------------------

void FrmMain::ViewCircuit(int view) {
  switch (view) {
    case 0: cmdViewCircuit_Click(); break;
    case 1: cmdViewCurrent_Click(); break;
    case 2: cmdViewVoltage_Click(); break;
    case 3: cmdViewPower_Click(); break;
    default: break;
  }
}

void FrmMain::showView(int mode, const QString& panel1) {
  setPanel(1, panel1);
  ViewMode = mode;
  ShowValues();
  Form_Paint();
}

const QString kViewingValues = QStringLiteral(" Viewing: circuit element values ");

void FrmMain::cmdViewCircuit_Click() { showView(ViewValues, kViewingValues); }
void FrmMain::cmdViewCurrent_Click() { showView(ViewCurrents, QStringLiteral(" Viewing: currents in amperes ")); }
void FrmMain::cmdViewVoltage_Click() { showView(ViewVoltages, QStringLiteral(" Viewing: voltages in volts ")); }
void FrmMain::cmdViewPower_Click() { showView(ViewPowers, QStringLiteral(" Viewing: output power in watts ")); }

// ---- File menu -------------------------------------------------------------

void FrmMain::showCircuitFromStart() {
  showStepPanel(1);
  setPanel(1, kViewingValues);
  refreshMenus();
}

void FrmMain::mnuFileNew_Click() {
  if (newCircuit()) showCircuitFromStart();
}

// A save the question asked for names the file even when no circuit is read.
void FrmMain::mnuFileOpen_Click() {
  if (openChosenFile()) showCircuitFromStart();
  refreshMenus();
}

void FrmMain::mnuRecentFile_Click(int index) {
  if (openRecentFile(index)) showCircuitFromStart();
  refreshMenus();
}

bool FrmMain::mnuFileSave_Click() {
  const bool saved = saveCircuit();
  refreshMenus();
  return saved;
}

bool FrmMain::mnuFileSaveAs_Click() {
  const bool saved = saveCircuitAs();
  refreshMenus();
  return saved;
}

// ---- Wizard ----------------------------------------------------------------

void FrmMain::showStepPanel(int step) {
  picToolBox->setVisible(step == 1);
  picStep2->setVisible(step == 2);
  picStep3->setVisible(step == 3);
  (step == 1 ? picToolBox : step == 2 ? picStep2 : picStep3)->raise();
}

void FrmMain::cmdNext1_Click() {
  const AnalysisResult r = Anl.LeaveStepOne();
  // The wire slots were renumbered: the last erase can no longer be undone.
  setUndoButton(Cct.UndoEraseReady);
  if (!r.ok()) {
    ShowRefusal(r.message);
    return;
  }
  hideHandles();
  Tool = 0;
  releaseToolButtons();
  Step = 2;
  showStepPanel(2);
  setPanel(2, QStringLiteral(" Step 2: Click a node's label to name it.  Unnamed nodes are marked [ ]  "));
  MarkSupernodeBatteries();
  ColourSupernodeBatteries();
  drawArea->Cls();
  DrawWires();
  DrawNodes(true);
  refreshMenus();
}

void FrmMain::cmdPrev2_Click() {
  Step = 1;
  showStepPanel(1);
  setPanel(2, QStringLiteral(" Step 1: Edit the circuit. "));
  drawArea->Cls();
  DrawGrid();
  ColourSupernodeBatteries();
  DrawNodes(false);
  DrawWires();
  refreshMenus();
}

void FrmMain::cmdNext2_Click() {
  Anl.SigFigs = SigFigs;
  Anl.FontIndex = FontIndex;
  // Names read from a file have not met the naming step's test.
  if (const AnalysisResult names = Anl.CheckNames(); !names.ok()) {
    ShowRefusal(names.message);
    return;
  }
  const AnalysisResult r = Anl.LeaveStepTwo();
  for (const QString& w : r.warnings) ShowRefusal(w);
  if (!r.ok()) {
    ShowRefusal(r.message);
    return;
  }
  Step = 3;
  showStepPanel(3);
  Form_Paint();
  setPanel(2, QStringLiteral(" Step 3: Click a button above or click a tab on the report.  "));
  refreshMenus();
  results_->showEquations(*this);
}

void FrmMain::cmdPrev3_Click() {
  if (Step != 3) return;
  Step = 2;
  showStepPanel(2);
  results_->hideEquations();
  results_->closeReport();
  cmdViewCircuit_Click();
  setPanel(2, QStringLiteral(" Step 2: Click the label of a node to give it a name.  Unamed ones are marked [ ]  "));
  refreshMenus();
}

void FrmMain::cmdAutoName_Click(int index) {
  if (index == 1) {
    const AnalysisResult r = Anl.AutoName(AutoNameIndex);
    if (!r.ok()) {
      ShowRefusal(r.message);
      return;
    }
  } else {
    Anl.ClearNames();
  }
  for (int i = 1; i <= Cct.NodeCount && i < static_cast<int>(lblNode.size()); ++i) {
    lblNode[i]->setText(nodeCaption(i));
    lblNode[i]->adjustSize();
  }
}

void FrmMain::lblNode_Click(int index) {
  if (Step != 2 || index < 1 || index > Cct.NodeCount) return;
  ClickLabel* l = lblNode[index];
  const QString answer = AskBeside(this, QStringLiteral("Enter new name:"), l->text(), l);
  const QString problem = Anl.RenameNode(index, answer);
  if (!problem.isEmpty()) ShowWarning(problem);
  l->setText(Cct.Nodes[index].Name);
  l->adjustSize();
}

void FrmMain::cmdOKInstruct1_Click() { frInstruct1->hide(); }

void FrmMain::chkInstructions_Click() { ShowInstructions = !chkInstructions->isChecked(); }

// ---- Menus -------------------------------------------------------------------

void FrmMain::refreshMenus() {
  mnuFileSave->setEnabled(!CircuitFileName.isEmpty());
  mnuFilePrint->setEnabled(Step == 3);
  for (QMenu* m : {mnuAutoName, mnuSigFigs, mnuFont}) m->setEnabled(Step != 3);
  mnuCenter->setEnabled(Step == 1);
}

void FrmMain::mnuFile_Click() {
  refreshMenus();
  setPanel(2, QStringLiteral(" Start a new circuit, open or save an existing circuit, or exit the program "));
}


void FrmMain::mnuOptions_Click() {
  refreshMenus();
  setPanel(2, QString());
}

void FrmMain::mnuDrawGrid_Click() { Form_Paint(); }

void FrmMain::mnuAName_Click(int index) {
  if (index < 1 || index > 3) return;
  for (int i = 1; i <= 3; ++i) mnuAName[i]->setChecked(i == index);
  AutoNameIndex = index;
  setPanel(2, QString());
}

void FrmMain::mnuSF_Click(int index) {
  if (index < 3 || index > 8) return;
  for (int i = 3; i <= 8; ++i) mnuSF[i]->setChecked(i == index);
  SigFigs = index;
  setPanel(2, QString());
}

void FrmMain::mnuF_Click(int index) {
  if (index < 1 || index > 4) return;
  for (int i = 1; i <= 4; ++i) mnuF[i]->setChecked(i == index);
  FontIndex = index;
  setPanel(2, QString());
}

void FrmMain::mnuHelpProgram_Click() { showHelpTopic(HelpProgramTopic()); }
void FrmMain::mnuHelpTheory_Click() { showHelpTopic(HelpTheoryTopic()); }

void FrmMain::mnuHelpAbout_Click() {
  shared::AboutForm::Show(this, ProgramTitle(), QPixmap::fromImage(ProgramPicture()), QStringLiteral("Version 5.4"),
                          QStringLiteral("About Korvane"));
}

}  // namespace nodal

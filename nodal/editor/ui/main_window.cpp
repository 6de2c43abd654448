#include "nodal/editor/ui/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <cmath>

#include "nodal/editor/circuit_file.h"
#include "nodal/editor/ui/element_pictures.h"
#include "nodal/editor/ui/help_topics.h"
#include "nodal/editor/ui/view_labels.h"
#include "nodal/equations/number_text.h"
#include "platform/fonts.h"
#include "platform/image_list.h"
#include "platform/manual_drag.h"
#include "platform/numbers.h"
#include "platform/palette.h"
#include "platform/picture_box.h"
#include "platform/services.h"
#include "platform/status_bar.h"
#include "platform/toolbar.h"
#include "shared/forms/about_form.h"
#include "shared/forms/custom_input_box.h"
#include "shared/forms/recent_file_menu.h"

namespace nodal {

const char* const kProgramTitle = "Korvane";

namespace {

QString title() { return QString::fromLatin1(kProgramTitle); }
const QString kSection = QStringLiteral("Parameters");

const char* const kToolTips[] = {nullptr,       "Wire Tool",         "Battery Tool", "Resistor Tool",
                                 "Current Source Tool", "Number Tool", "Move / Stretch Tool", "Erase Tool",
                                 "Undo Erase Tool"};
const char* const kToolHelp[] = {
    nullptr,
    " Wire Tool.  When selected, click and drag to create a horizontal or vertical segment of wire. ",
    " Battery Tool.  When selected, click on a wire segment to create a battery. ",
    " Resistor Tool.  When selected, click on a wire segment to create a resistor. ",
    " Current Source Tool.  When selected, click on a wire segment to create a current source. ",
    " Number Tool.  When selected, click on a device to enter a new value. Negative reverses the direction. ",
    " Move/Stretch Tool. Drag a component to move it or the end of a wire to stretch it. ",
    " Erase Tool.  When selected, click a wire segment, battery, current source or resistor to erase it. ",
    " UndoErase Tool.  Select it immediately after erasing an object to recover it. "};

const QString kBatteryPrompt =
    QStringLiteral("Enter the battery voltage in volts.\r\nA negative value reverses the battery direction.");
const QString kSourcePrompt = QStringLiteral(
    "Enter the current source current in amperes.\r\nA negative value reverses the current source direction.");
const QString kResistorPrompt = QStringLiteral("Enter the resistance in ohms:");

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

int reversedKind(int kind) {
  switch (kind) {
    case 1: return 2;
    case 2: return 1;
    case 3: return 4;
    case 4: return 3;
    case 7: return 8;
    case 8: return 7;
    case 9: return 10;
    case 10: return 9;
    default: return kind;
  }
}

QFont labelFont(bool symbol) {
  return platform::makeFont(symbol ? QStringLiteral("Symbol") : QStringLiteral("Arial"), 9.75);
}

QFont panelFont() { return platform::makeFont(QStringLiteral("MS Sans Serif"), 8.25); }

double screenTwipsWidth() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? platform::pixelsToTwips(s->geometry().width()) : 15360;
}
double screenTwipsHeight() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? platform::pixelsToTwips(s->geometry().height()) : 11520;
}

// One window on the screen enough to be found again (twips, single values).
bool plausible(float left, float top, float width, float height) {
  const float sw = static_cast<float>(screenTwipsWidth()), sh = static_cast<float>(screenTwipsHeight());
  if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(width) || !std::isfinite(height)) return false;
  return width >= 3000 && height >= 3000 && left + width >= 1000 && left <= sw - 1000 && top + height >= 1000 &&
         top <= sh - 1000;
}

QRect twipsToRect(float left, float top, float width, float height) {
  auto px = [](float t) { return static_cast<int>(std::lround(platform::twipsToPixels(t))); };
  return QRect(px(left), px(top), px(width), px(height));
}

}  // namespace

ElementPictureBox::ElementPictureBox(int index, FrmMain* owner, QWidget* parent)
    : QLabel(parent), index_(index), owner_(owner) {
  setFixedSize(ElementPictureSize, ElementPictureSize);
}

void ElementPictureBox::mousePressEvent(QMouseEvent* e) {
  const QPointF p = e->position();
  owner_->CctElement_MouseDown(index_, e->button() == Qt::LeftButton ? 1 : 2, 0, static_cast<float>(p.x()),
                               static_cast<float>(p.y()));
}

void ElementPictureBox::mouseReleaseEvent(QMouseEvent*) {
  // The drag of the Move / Stretch tool ends at the release, dropping the
  // picture where the pointer is.
  if (platform::ManualDrag::active() && platform::ManualDrag::source() == this) platform::ManualDrag::end();
}

ClickLabel::ClickLabel(QWidget* parent, std::function<void()> onClick)
    : platform::KeptPictureLabel(parent), onClick_(std::move(onClick)) {
  // Opaque on the white drawing, so no grid dot shows between the letters.
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  pal.setColor(QPalette::WindowText, Qt::black);
  setPalette(pal);
}

void ClickLabel::mousePressEvent(QMouseEvent* e) { pressed_ = e->button() == Qt::LeftButton; }

void ClickLabel::mouseReleaseEvent(QMouseEvent* e) {
  if (pressed_ && rect().contains(e->position().toPoint()) && onClick_) onClick_();
  pressed_ = false;
}

FrmMain::FrmMain(ResultWindows* results, QWidget* parent) : QMainWindow(parent) {
  if (!results) {
    ownResults_ = std::make_unique<NoResultWindows>();
    results = ownResults_.get();
  }
  results_ = results;
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(title() + QStringLiteral(" - [untitled]"));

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
  recentFiles = new shared::RecentFileMenu(title(), title(), mnuFile, this);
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
  for (int i = 1; i <= 8; ++i) ImageList->add(ToolPicture(i));
  Toolbar = new platform::Toolbar(drawArea);
  Toolbar->setObjectName(QStringLiteral("Toolbar"));
  Toolbar->setImageList(ImageList);
  Toolbar->setButtonSize(QSize(kToolButtonWidth, kToolbarHeight - 4));
  Toolbar->setAutoFillBackground(true);
  for (int i = 1; i <= 8; ++i) Toolbar->addButton(QString(), i, platform::ButtonGroup);
  connect(Toolbar, &platform::Toolbar::ButtonClick, this, [this](int i) { Toolbar_ButtonClick(i); });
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
  DrawGrid();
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

void FrmMain::Toolbar_MouseMove(double x, double y) {
  // The button under the pointer from the toolbar's own geometry; the
  // margins and the room beyond the last button empty the line.
  const int k = Toolbar->buttonAt(QPoint(static_cast<int>(x / 15), static_cast<int>(y / 15)));
  setPanel(2, k >= 1 && k <= 8 ? QString::fromLatin1(kToolHelp[k]) : QString());
}

void FrmMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (loaded_) Form_Resize();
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

// ---- Drawing ---------------------------------------------------------------

void FrmMain::Form_Paint() {
  drawArea->Cls();
  if (Step == 1) DrawGrid();
  DrawWires();
  if (Step == 2 || Step == 3) DrawNodes(true);
}

void FrmMain::DrawGrid() {
  if (!mnuDrawGrid->isChecked()) return;
  const int saved = drawArea->DrawWidth;
  drawArea->DrawWidth = 1;
  const int columns = static_cast<int>(std::nearbyint(drawArea->pixelWidth() / 16.0 + 5));
  const int rows = static_cast<int>(std::nearbyint(drawArea->pixelHeight() / 16.0 + 5));
  for (int i = 1; i <= columns; ++i)
    for (int j = 1; j <= rows; ++j) drawArea->PSet(16 * i, 16 * j);
  drawArea->DrawWidth = saved;
}

void FrmMain::strokeSegment(float x1, float y1, float x2, float y2, int colour) {
  if (y1 == y2 && x1 != x2)
    drawArea->Line(std::min(x1, x2) - 2, y1, std::max(x1, x2) + 2, y1, colour);
  else if (x1 == x2 && y1 != y2)
    drawArea->Line(x1, std::min(y1, y2) - 2, x1, std::max(y1, y2) + 2, colour);
}

void FrmMain::DrawWires() {
  for (int i = 1; i <= Cct.WireCount; ++i) {
    const WireRec& w = Cct.Wires[i];
    if (w.InUse) strokeSegment(w.X1, w.Y1, w.X2, w.Y2, 9);
  }
  if (Step != 2 && Step != 3) return;
  for (int k = 1; k <= Anl.BranchCount; ++k) {
    const BranchRec& b = Anl.Branches[k];
    if (!b.CurrentName.startsWith(QLatin1Char('I'))) continue;
    for (int j = 0; j + 1 < b.Points.size(); ++j)
      strokeSegment(b.Points[j].x, b.Points[j].y, b.Points[j + 1].x, b.Points[j + 1].y, 12);
  }
}

QString FrmMain::nodeCaption(int node) const {
  const NodeRec& n = Cct.Nodes[node];
  if (ViewMode == ViewValues) {
    if (Step == 2) return n.Name;
    if (Step == 3) return n.Alias.isEmpty() ? n.Name : n.Alias;
  }
  if (ViewMode == ViewVoltages && (Step == 2 || Step == 3)) return FormatSigFigs(n.Voltage, SigFigs);
  return QString();
}

void FrmMain::DrawNodes(bool show) {
  const int savedFill = drawArea->FillStyle;
  const int savedFillColour = drawArea->FillColor;
  drawArea->FillStyle = platform::kFillSolid;
  for (size_t i = 1; i < lblNode.size(); ++i) lblNode[i]->hide();
  const int colour = show ? 12 : 15;
  drawArea->FillColor = colour;
  for (int i = 1; i <= Cct.NodeCount; ++i) drawArea->Circle(Cct.Nodes[i].X, Cct.Nodes[i].Y, 2, colour);
  if (show) {
    for (int i = 1; i <= Cct.NodeCount; ++i) {
      if (static_cast<int>(lblNode.size()) <= i) {
        auto* l = new ClickLabel(drawArea, [this, i] { lblNode_Click(i); });
        l->setObjectName(QStringLiteral("lblNode%1").arg(i));
        l->setFont(platform::makeFont(QStringLiteral("Arial"), 9.75, true));
        l->setTextFormat(Qt::PlainText);
        lblNode.push_back(l);
      }
      ClickLabel* l = lblNode[i];
      l->setText(nodeCaption(i));
      l->adjustSize();
      l->move(static_cast<int>(Cct.Nodes[i].X + 6), static_cast<int>(Cct.Nodes[i].Y + 3));
      l->show();
      l->lower();
    }
    lowerElementPictures();
  }
  drawArea->FillStyle = savedFill;
  drawArea->FillColor = savedFillColour;
}

void FrmMain::MarkSupernodeBatteries() {
  for (int i = 1; i <= Cct.ElementCount; ++i) PictureTag[i].clear();
  for (int i = 1; i <= Cct.ElementCount; ++i) {
    if (!isBattery(Cct.Elements[i].Kind)) continue;
    // A battery on no path segment (at a node point) stays as it is.
    const int b = BranchOfElement(Cct, Anl, i);
    if (b == 0) continue;
    const BranchRec& br = Anl.Branches[b];
    if (br.R == 0 && br.Is == 0 && !br.HasSource) PictureTag[i] = QStringLiteral("blue");
  }
}

void FrmMain::ColourSupernodeBatteries() {
  for (int i = 1; i <= Cct.ElementCount; ++i) {
    if (PictureTag[i] == QLatin1String("blue") && (Step == 2 || Step == 3))
      PictureTag[i] = QStringLiteral("red");
    else if (PictureTag[i] == QLatin1String("red") && Step == 1)
      PictureTag[i] = QStringLiteral("blue");
    else
      continue;
    syncElement(i);
  }
}

void FrmMain::ShowValues() {
  const ValueLabels labels = ShowValuesTexts(Cct, Anl, ViewMode, SigFigs);
  for (int i = 1; i <= Cct.ElementCount; ++i) {
    ensureElementControls(i);
    ClickLabel* l = lblBatRes[i];
    if (ViewMode != ViewValues && Cct.Elements[i].Kind == 0) continue;
    l->setFont(labelFont(labels.symbolFont[i]));
    l->setText(labels.text[i]);
    l->adjustSize();
  }
  PowerDelivered = labels.powerDelivered;
  PowerDissipated = labels.powerDissipated;
  if (ViewMode == ViewPowers)
    setPanel(2, PowerTotalsText(PowerDelivered, PowerDissipated, SigFigs));
  else if (Step == 3)
    setPanel(2, QStringLiteral(" Step 3: Click a button above or click a tab on the report.  "));
}

void FrmMain::mnuCenter_Click() {
  float xmin = 10000, ymin = 10000, xmax = 0, ymax = 0;
  bool any = false;
  for (int i = 1; i <= Cct.WireCount; ++i) {
    const WireRec& w = Cct.Wires[i];
    if (!w.InUse) continue;
    any = true;
    xmin = std::min({xmin, w.X1, w.X2});
    xmax = std::max({xmax, w.X1, w.X2});
    ymin = std::min({ymin, w.Y1, w.Y2});
    ymax = std::max({ymax, w.Y1, w.Y2});
  }
  // Without a wire there is no extent: nothing moves.
  if (any) {
    const float W = static_cast<float>(drawArea->pixelWidth());
    const float toolbarH = static_cast<float>(Toolbar->height());
    const float room = static_cast<float>(StatusBar1->y()) - toolbarH;
    const float dx = SnapToLattice((W - (xmax - xmin)) / 2 - xmin);
    const float dy = SnapToLattice(toolbarH + (room - (ymax - ymin)) / 2 - ymin);
    for (int i = 1; i <= Cct.ElementCount; ++i) {
      if (Cct.Elements[i].Kind == 0) continue;
      Cct.Elements[i].X += dx;
      Cct.Elements[i].Y += dy;
      syncElement(i);
    }
    for (int i = 1; i <= Cct.WireCount; ++i) {
      WireRec& w = Cct.Wires[i];
      if (!w.InUse) continue;
      w.X1 += dx;
      w.X2 += dx;
      w.Y1 += dy;
      w.Y2 += dy;
    }
    for (int i = 1; i <= Cct.NodeCount; ++i) {
      Cct.Nodes[i].X += dx;
      Cct.Nodes[i].Y += dy;
    }
  }
  Form_Paint();
  Cct.UndoEraseReady = false;
  setUndoButton(false);
}

// ---- Element controls ------------------------------------------------------

std::vector<QWidget*> FrmMain::topControls() const {
  return {Toolbar, picToolBox, picStep2, picStep3, StatusBar1, frInstruct1};
}

void FrmMain::ensureElementControls(int i) {
  if (i < 1 || i > MaxElements || CctElement[i]) return;
  auto* pic = new ElementPictureBox(i, this, drawArea);
  pic->setObjectName(QStringLiteral("CctElement%1").arg(i));
  pic->hide();
  pic->lower();
  CctElement[i] = pic;
  auto* label = new ClickLabel(drawArea, [this, i] { lblBatRes_Click(i); });
  label->setObjectName(QStringLiteral("lblBatRes%1").arg(i));
  label->setTextFormat(Qt::PlainText);
  label->setFont(labelFont(false));
  label->hide();
  lblBatRes[i] = label;
  // Status bar, panels and instructions stay above the drawing's controls.
  for (QWidget* top : topControls()) top->raise();
  for (int h = 1; h <= 2; ++h) MoveHandle[h]->raise();
}

void FrmMain::lowerElementPictures() {
  // Under every label, so a value or name reaching into a picture shows whole.
  for (int i = 1; i <= MaxElements; ++i)
    if (CctElement[i]) CctElement[i]->lower();
}

void FrmMain::positionElementControls(int i) {
  if (Cct.Elements[i].Kind == 0) return;
  const QPointF p = Cct.LabelPosition(i);
  lblBatRes[i]->move(static_cast<int>(p.x()), static_cast<int>(p.y()));
}

void FrmMain::syncElement(int i) {
  ensureElementControls(i);
  const CctElementRec& e = Cct.Elements[i];
  if (e.Kind == 0) {
    CctElement[i]->hide();
    lblBatRes[i]->hide();
    return;
  }
  const bool red = PictureTag[i] == QLatin1String("red");
  CctElement[i]->setPixmap(QPixmap::fromImage(ElementPicture(e.Kind, red)));
  CctElement[i]->move(static_cast<int>(e.X - 16), static_cast<int>(e.Y - 16));
  positionElementControls(i);
  CctElement[i]->show();
  lblBatRes[i]->show();
}

void FrmMain::syncAllElements() {
  for (int i = 1; i <= Cct.ElementCount; ++i) syncElement(i);
  for (int i = Cct.ElementCount + 1; i <= MaxElements && CctElement[i]; ++i) {
    CctElement[i]->hide();
    lblBatRes[i]->hide();
  }
}

void FrmMain::inputBoxPosition(QWidget* label, float& x, float& y) const {
  const QPoint g = label->mapToGlobal(QPoint(0, 0));
  x = static_cast<float>(platform::pixelsToTwips(g.x()) + 800);
  y = static_cast<float>(platform::pixelsToTwips(g.y()));
}

QString FrmMain::askValue(const QString& prompt, const QString& defaultText, QWidget* beside) {
  float x = 0, y = 0;
  inputBoxPosition(beside, x, y);
  return shared::CustomInputBox::InputBox2(title(), prompt, defaultText, x, y, this);
}

void FrmMain::warn(const QString& text) {
  if (auto* box = platform::services().messageBox)
    box->show(text, title(), platform::MessageIcon::Exclamation, platform::MessageButtons::Ok);
}

void FrmMain::refusal(const QString& text) {
  if (text.isEmpty()) return;
  if (auto* box = platform::services().messageBox)
    box->show(text, title(), platform::MessageIcon::None, platform::MessageButtons::Ok);
}

// ---- Tools -----------------------------------------------------------------

void FrmMain::setUndoButton(bool enabled) {
  Toolbar->setButtonEnabled(8, enabled);
  if (!enabled) Toolbar->setButtonValue(8, false);
}

void FrmMain::releaseToolButtons() {
  for (int i = 1; i <= 8; ++i) Toolbar->setButtonValue(i, false);
}

int FrmMain::toolDown() const {
  for (int i = 1; i <= 8; ++i)
    if (Toolbar->ButtonValue(i)) return i;
  return 0;
}

void FrmMain::hideHandles() {
  for (int h = 1; h <= 2; ++h) MoveHandle[h]->hide();
  HandleMode = 0;
}

void FrmMain::markHandle(int handle, float x, float y) {
  MoveHandle[handle]->move(static_cast<int>(x - 3), static_cast<int>(y - 3));
}

void FrmMain::Toolbar_ButtonClick(int button) {
  hideHandles();
  if (button >= 1 && button <= 7) {
    Tool = button;
    Toolbar->setButtonValue(button, true);
    Cct.UndoEraseReady = false;
    setUndoButton(false);
    return;
  }
  if (button != 8) return;
  if (!Cct.UndoEraseReady) {
    Toolbar->setButtonValue(8, false);
    return;
  }
  const EraseChange ch = Cct.UndoErase();
  for (int j : ch.elements) syncElement(j);
  Tool = 0;
  setUndoButton(false);
  releaseToolButtons();
  ShowValues();
  Form_Paint();
}

void FrmMain::Form_MouseDown(int, int, float x, float y) {
  StartX = SnapToLattice(x);
  StartY = SnapToLattice(y);
  LastX = StartX;
  LastY = StartY;
  switch (Tool) {
    case 1: drawArea->DrawWidth = 1; break;
    case 2: case 3: case 4: placeElement(); break;
    case 6: stretchPress(); break;
    case 7: {
      const WireHit hit = Cct.FindWireAtPoint(StartX, StartY);
      HandleWire = hit.wire;
      if (hit.wire == 0) break;
      const WireRec w = Cct.Wires[hit.wire];
      drawArea->DrawWidth = 4;
      strokeSegment(w.X1, w.Y1, w.X2, w.Y2, 15);
      const EraseChange ch = Cct.EraseWire(hit.wire);
      setUndoButton(true);
      for (int j : ch.elements) syncElement(j);
      ShowValues();
      Form_Paint();
      break;
    }
    default: break;
  }
}

void FrmMain::straighten(float fixedX, float fixedY, float x, float y) {
  DragX = SnapToLattice(x);
  DragY = SnapToLattice(y);
  if (std::fabs(DragY - fixedY) > std::fabs(DragX - fixedX))
    DragX = fixedX;
  else
    DragY = fixedY;
}

void FrmMain::rubberBand(float x1, float y1, float x2, float y2, int colour) {
  drawArea->Line(x1, y1, x2, y2, colour);
}

void FrmMain::wireToolMove(float x, float y, bool release) {
  straighten(StartX, StartY, x, y);
  rubberBand(StartX, StartY, LastX, LastY, 15);
  if (!release) {
    rubberBand(StartX, StartY, DragX, DragY, 8);
    LastX = DragX;
    LastY = DragY;
    return;
  }
  if (DragX != StartX || DragY != StartY) {
    const int slot = Cct.AddWire(StartX, StartY, DragX, DragY);
    if (slot != 0) HandleWire = slot;
  }
  drawArea->DrawWidth = 4;
  DrawWires();
}

void FrmMain::Form_MouseMove(int button, int, float x, float y) {
  if (Step == 1) setPanel(2, QString());
  if (button != 1) return;
  if (Tool == 1)
    wireToolMove(x, y, false);
  else if (Tool == 6)
    stretchMove(x, y);
}

void FrmMain::Form_MouseUp(int, int, float x, float y) {
  if (Tool == 1)
    wireToolMove(x, y, true);
  else if (Tool == 6)
    stretchRelease(x, y);
}

void FrmMain::placeElement() {
  const PlaceCheck place = Cct.CanPlaceElement(StartX, StartY, 0);
  if (!place.ok) return;
  const bool horizontal = place.orientation == Orientation::Horizontal;
  int kind = 0;
  QString prompt;
  if (Tool == 2) {
    kind = horizontal ? BatteryLeft : BatteryUp;
    prompt = kBatteryPrompt;
  } else if (Tool == 3) {
    kind = horizontal ? ResistorHorizontal : ResistorVertical;
    prompt = kResistorPrompt;
  } else {
    kind = horizontal ? SourceLeft : SourceUp;
    prompt = kSourcePrompt;
  }
  // A full table leaves everything as it is.
  const int s = Cct.AddElement(kind, 0, StartX, StartY);
  if (s == 0) return;
  PictureTag[s].clear();
  syncElement(s);
  lblBatRes[s]->setFont(labelFont(isResistor(kind)));
  lblBatRes[s]->setText(QString());
  QString T = askValue(prompt, QStringLiteral("0"), lblBatRes[s]).trimmed();
  const QString invalid = Tool == 2   ? QStringLiteral("Warning: Invalid entry.  Battery voltage changed to 0.")
                          : Tool == 3 ? QStringLiteral("Warning: Invalid entry.  Resistance changed to 0.")
                                      : QStringLiteral("Warning: Invalid entry.  Current changed to 0.");
  if (T.isEmpty()) {
    T = QStringLiteral("0");
  } else if (!platform::isNumeric(T, true)) {
    warn(invalid);
    T = QStringLiteral("0");
  } else if (T.startsWith(QLatin1Char('-'))) {
    if (isResistor(kind)) {
      warn(invalid);
      T = QStringLiteral("0");
    } else {
      T.remove(0, 1);
      Cct.Elements[s].Kind = reversedKind(kind);
    }
  }
  Cct.Elements[s].Value = platform::toSingle(T);
  lblBatRes[s]->setText(T + UnitText(Cct.Elements[s].Kind));
  syncElement(s);
  ShowValues();
  Form_Paint();
}

void FrmMain::editElementValue(int index) {
  CctElementRec& e = Cct.Elements[index];
  const QString defaultText = ValueText(e.Value);
  const QString prompt = isBattery(e.Kind) ? kBatteryPrompt : isResistor(e.Kind) ? kResistorPrompt : kSourcePrompt;
  QString T = askValue(prompt, defaultText, lblBatRes[index]).trimmed();
  if (T.isEmpty()) {
    T = defaultText;
  } else if (!platform::isNumeric(T, true) || (isResistor(e.Kind) && T.startsWith(QLatin1Char('-')))) {
    warn(QStringLiteral("Warning: Invalid entry."));
    T = defaultText;
  }
  if (T.startsWith(QLatin1Char('-')) && !isResistor(e.Kind)) {
    T.remove(0, 1);
    e.Kind = reversedKind(e.Kind);
  }
  e.Value = platform::toSingle(T);
  lblBatRes[index]->setText(T + UnitText(e.Kind));
  syncElement(index);
}

void FrmMain::CctElement_MouseDown(int index, int, int, float x, float y) {
  if (index < 1 || index > Cct.ElementCount || Cct.Elements[index].Kind == 0) return;
  switch (Tool) {
    case 5: editElementValue(index); break;
    case 6:
      hideHandles();
      GrabX = x;
      GrabY = y;
      platform::ManualDrag::begin(CctElement[index], CctElement[index]->pixmap(Qt::ReturnByValue),
                                  QPoint(static_cast<int>(x), static_cast<int>(y)));
      return;
    case 7: {
      Cct.EraseElement(index);
      setUndoButton(true);
      syncElement(index);
      break;
    }
    default: break;
  }
  ShowValues();
  Form_Paint();
}

void FrmMain::lblBatRes_Click(int index) {
  hideHandles();
  if (Tool == 5) CctElement_MouseDown(index, 0, 0, 0, 0);
}

void FrmMain::Form_DragDrop(int index, float x, float y) {
  if (Tool != 6) return;
  const float left = SnapToLattice(x - GrabX);
  const float top = SnapToLattice(y - GrabY);
  if (!Cct.DropElement(index, left + 16, top + 16)) return;
  syncElement(index);
  ShowValues();
  Form_Paint();
}

// ---- Move and stretch ------------------------------------------------------

void FrmMain::stretchPress() {
  const WireRec* w = HandleWire >= 1 && HandleWire <= Cct.WireCount ? &Cct.Wires[HandleWire] : nullptr;
  auto near = [this](float px, float py) { return std::fabs(StartX - px) <= 4 && std::fabs(StartY - py) <= 4; };
  if (w && w->InUse) {
    int grab = 0;
    if (HandleMode == 1 && near(w->X1, w->Y1))
      grab = 4;
    else if (HandleMode == 2 && near(w->X2, w->Y2))
      grab = 5;
    else if (HandleMode == 3 && near(w->X1, w->Y1))
      grab = 6;
    else if (HandleMode == 3 && near(w->X2, w->Y2))
      grab = 7;
    if (grab != 0) {
      HandleMode = grab;
      drawArea->DrawWidth = 1;
      // The band starts at the grabbed end.
      LastX = grab == 5 || grab == 7 ? w->X2 : w->X1;
      LastY = grab == 5 || grab == 7 ? w->Y2 : w->Y1;
      return;
    }
  }
  const int oldMode = HandleMode;
  const int oldWire = HandleWire;
  hideHandles();
  const WireHit hit = Cct.FindWireAtPoint(StartX, StartY);
  HandleWire = hit.wire;
  if (hit.wire == 0) return;
  const WireRec& sel = Cct.Wires[hit.wire];
  markHandle(1, sel.X1, sel.Y1);
  markHandle(2, sel.X2, sel.Y2);
  if (hit.fraction <= 0.15f)
    HandleMode = 1;
  else if (hit.fraction > 0.85f)
    HandleMode = 2;
  else if (oldMode == 3 && oldWire == hit.wire)
    HandleMode = 1;
  else if (oldMode == 1 && oldWire == hit.wire)
    HandleMode = 2;
  else
    HandleMode = 3;
  MoveHandle[1]->setVisible(HandleMode == 1 || HandleMode == 3);
  MoveHandle[2]->setVisible(HandleMode == 2 || HandleMode == 3);
}

void FrmMain::stretchMove(float x, float y) {
  if (HandleMode < 4 || HandleWire < 1) return;
  const WireRec& w = Cct.Wires[HandleWire];
  if (HandleMode == 4 || HandleMode == 5) {
    const float fx = HandleMode == 4 ? w.X2 : w.X1, fy = HandleMode == 4 ? w.Y2 : w.Y1;
    straighten(fx, fy, x, y);
    rubberBand(fx, fy, LastX, LastY, 15);
    rubberBand(fx, fy, DragX, DragY, 8);
    markHandle(HandleMode == 4 ? 1 : 2, DragX, DragY);
  } else {
    const float dx = HandleMode == 6 ? w.X2 - w.X1 : w.X1 - w.X2;
    const float dy = HandleMode == 6 ? w.Y2 - w.Y1 : w.Y1 - w.Y2;
    DragX = SnapToLattice(x);
    DragY = SnapToLattice(y);
    rubberBand(LastX, LastY, LastX + dx, LastY + dy, 15);
    rubberBand(DragX, DragY, DragX + dx, DragY + dy, 8);
    markHandle(HandleMode == 6 ? 1 : 2, DragX, DragY);
    markHandle(HandleMode == 6 ? 2 : 1, DragX + dx, DragY + dy);
  }
  LastX = DragX;
  LastY = DragY;
}

void FrmMain::stretchRelease(float x, float y) {
  if (HandleMode < 4 || HandleWire < 1) return;
  stretchMove(x, y);
  QVector<ElementMove> moved;
  if (HandleMode == 4 || HandleMode == 5) {
    const int end = HandleMode == 4 ? 1 : 2;
    moved = Cct.StretchWire(HandleWire, end, DragX, DragY);
    HandleMode = end;
  } else {
    moved = Cct.MoveWire(HandleWire, HandleMode == 6 ? 1 : 2, DragX, DragY);
    HandleMode = 3;
  }
  for (const ElementMove& m : moved) syncElement(m.element);
  const WireRec& w = Cct.Wires[HandleWire];
  markHandle(1, w.X1, w.Y1);
  markHandle(2, w.X2, w.Y2);
  MoveHandle[1]->setVisible(HandleMode == 1 || HandleMode == 3);
  MoveHandle[2]->setVisible(HandleMode == 2 || HandleMode == 3);
  drawArea->Cls();
  DrawGrid();
  drawArea->DrawWidth = 4;
  DrawWires();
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

void FrmMain::cmdViewCircuit_Click() { showView(ViewValues, QStringLiteral(" Viewing: circuit element values ")); }
void FrmMain::cmdViewCurrent_Click() { showView(ViewCurrents, QStringLiteral(" Viewing: currents in amperes ")); }
void FrmMain::cmdViewVoltage_Click() { showView(ViewVoltages, QStringLiteral(" Viewing: voltages in volts ")); }
void FrmMain::cmdViewPower_Click() { showView(ViewPowers, QStringLiteral(" Viewing: output power in watts ")); }

void FrmMain::forEachCircuitControl(const std::function<void(QWidget*)>& f) const {
  for (int i = 1; i <= Cct.ElementCount; ++i)
    if (Cct.Elements[i].Kind != 0 && CctElement[i]) f(CctElement[i]);
  for (int i = 1; i <= Cct.ElementCount; ++i)
    if (Cct.Elements[i].Kind != 0 && CctElement[i]) f(lblBatRes[i]);
  for (size_t i = 1; i < lblNode.size(); ++i)
    if (!lblNode[i]->isHidden()) f(lblNode[i]);
}

QRectF FrmMain::circuitExtents() const {
  float top = 10000, left = 10000, bottom = 0, right = 0;
  auto widen = [&](float l, float t, float r, float b) {
    left = std::min(left, l);
    top = std::min(top, t);
    right = std::max(right, r);
    bottom = std::max(bottom, b);
  };
  for (int i = 1; i <= Cct.WireCount; ++i) {
    const WireRec& w = Cct.Wires[i];
    if (w.InUse) widen(std::min(w.X1, w.X2), std::min(w.Y1, w.Y2), std::max(w.X1, w.X2), std::max(w.Y1, w.Y2));
  }
  forEachCircuitControl([&](QWidget* c) {
    const QRect r = c->geometry();
    widen(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
  });
  if (right < left || bottom < top) return QRectF();
  return QRectF(QPointF(left - 6, top - 6), QPointF(right + 6, bottom + 6));
}

QImage FrmMain::circuitPicture() {
  const QRectF ext = circuitExtents();
  if (ext.isNull()) return QImage();
  const QPoint origin(static_cast<int>(ext.left()), static_cast<int>(ext.top()));
  QImage pic(static_cast<int>(ext.width()) + 2, static_cast<int>(ext.height()) + 2, QImage::Format_RGB32);
  pic.fill(Qt::white);
  QPainter p(&pic);
  p.drawImage(QPoint(0, 0), drawArea->persistentImage(), QRect(origin, pic.size()));
  forEachCircuitControl([&](QWidget* c) { c->render(&p, c->pos() - origin, QRegion(), QWidget::DrawChildren); });
  p.end();
  return pic;
}

// ---- Wizard ----------------------------------------------------------------

void FrmMain::showStepPanel(int step) {
  picToolBox->setVisible(step == 1);
  picStep2->setVisible(step == 2);
  picStep3->setVisible(step == 3);
  (step == 1 ? picToolBox : step == 2 ? picStep2 : picStep3)->raise();
  // The results of steps 2 and 3 belong to the circuit as step 1 left it.
  for (int i = 1; i <= 7; ++i) Toolbar->setButtonEnabled(i, step == 1);
}

void FrmMain::cmdNext1_Click() {
  const AnalysisResult r = Anl.LeaveStepOne();
  // The wire slots were renumbered: the last erase can no longer be undone.
  setUndoButton(Cct.UndoEraseReady);
  if (!r.ok()) {
    refusal(r.message);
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
  const AnalysisResult r = Anl.LeaveStepTwo();
  for (const QString& w : r.warnings) refusal(w);
  if (!r.ok()) {
    refusal(r.message);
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
      refusal(r.message);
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
  const QString answer = askValue(QStringLiteral("Enter new name:"), l->text(), l);
  const QString problem = Anl.RenameNode(index, answer);
  if (!problem.isEmpty()) warn(problem);
  l->setText(Cct.Nodes[index].Name);
  l->adjustSize();
}

void FrmMain::cmdOKInstruct1_Click() { frInstruct1->hide(); }

void FrmMain::chkInstructions_Click() { ShowInstructions = !chkInstructions->isChecked(); }

// ---- File menu -------------------------------------------------------------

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

void FrmMain::setCaption() {
  setWindowTitle(title() + (CircuitFileName.isEmpty() ? QStringLiteral(" - [untitled]")
                                                      : QStringLiteral(" - ") + CircuitFileName));
}

bool FrmMain::AskSaveChanges() {
  auto* box = platform::services().messageBox;
  if (!box) return true;
  const platform::MessageAnswer a =
      box->show(QStringLiteral("The circuit has changed.  Do you want to save the changes?"), title(),
                platform::MessageIcon::Information, platform::MessageButtons::YesNo);
  if (a != platform::MessageAnswer::Yes) return true;
  return CircuitFileName.isEmpty() ? mnuFileSaveAs_Click() : mnuFileSave_Click();
}

void FrmMain::mnuFileNew_Click() {
  if (!SkipSaveCheck && NeedFileSave(Cct, CircuitFileName) && !AskSaveChanges()) return;
  if (Cct.WireCount != 0) {
    const EraseChange ch = Cct.EraseAll();
    for (int j : ch.elements) syncElement(j);
  }
  setUndoButton(Cct.UndoEraseReady);
  DrawNodes(false);
  Step = 1;
  showStepPanel(1);
  // Supernode batteries an undo brings back show their normal pictures.
  ColourSupernodeBatteries();
  results_->hideEquations();
  results_->closeReport();
  Tool = 0;
  releaseToolButtons();
  setPanel(2, QString::fromLatin1(kToolHelp[1]));
  CircuitFileName.clear();
  setCaption();
  drawArea->DrawWidth = 4;
  hideHandles();
  cmdViewCircuit_Click();
  refreshMenus();
}

bool FrmMain::openFile(const QString& path) {
  // The file is read whole before anything changes.
  const std::optional<CircuitFileData> data = ReadCircuitFile(path);
  if (!data) {
    refusal(ReadErrorMessage);
    return false;
  }
  SkipSaveCheck = true;
  mnuFileNew_Click();
  SkipSaveCheck = false;
  CircuitFileName = path;
  setCaption();
  ApplyCircuitFile(Cct, *data);
  for (int i = 1; i <= Cct.ElementCount; ++i) PictureTag[i].clear();
  setUndoButton(false);
  syncAllElements();
  ShowValues();
  Form_Paint();
  refreshMenus();
  recentFiles->AddRecentFile(path);
  return true;
}

void FrmMain::mnuFileOpen_Click() {
  if (NeedFileSave(Cct, CircuitFileName) && !AskSaveChanges()) return;
  platform::FileDialogRequest req;
  req.title = QStringLiteral("Open");
  req.filter = QStringLiteral("All Files (*);;Korvane Files (*.nod)");
  req.filterIndex = 2;
  req.initialFolder = dialogFolder_;
  req.fileName = dialogFileName_;
  const QString path = platform::services().fileDialog ? platform::services().fileDialog->getOpenFileName(req)
                                                        : QString();
  if (path.isEmpty()) return;
  dialogFileName_ = path;
  openFile(path);
}

void FrmMain::mnuRecentFile_Click(int index) {
  if (NeedFileSave(Cct, CircuitFileName) && !AskSaveChanges()) return;
  const QString path = recentFiles->ChosenFile(index);
  if (path.isEmpty()) return;
  dialogFileName_ = path;
  openFile(path);
}

bool FrmMain::writeTo(const QString& path) {
  if (WriteCircuitFile(path, Cct)) return true;
  refusal(SaveErrorMessage(path));
  return false;
}

bool FrmMain::mnuFileSave_Click() {
  if (CircuitFileName.isEmpty()) return mnuFileSaveAs_Click();
  return writeTo(CircuitFileName);
}

bool FrmMain::mnuFileSaveAs_Click() {
  platform::FileDialogRequest req;
  req.title = QStringLiteral("Save As");
  req.filter = QStringLiteral("All Files (*);;Korvane Files (*.nod)");
  req.filterIndex = 2;
  req.initialFolder = dialogFolder_;
  req.fileName = dialogFileName_;
  req.defaultSuffix = QStringLiteral("nod");
  const QString path = platform::services().fileDialog ? platform::services().fileDialog->getSaveFileName(req)
                                                        : QString();
  // A cancelled dialog changes nothing.
  if (path.isEmpty()) return false;
  dialogFileName_ = path;
  // The circuit takes the new name only once it is written there.
  if (!writeTo(path)) return false;
  CircuitFileName = path;
  setCaption();
  recentFiles->AddRecentFile(path);
  refreshMenus();
  return true;
}

void FrmMain::mnuFilePrint_Click() {
  if (Step != 3) return;
  results_->showReport(*this);
}

void FrmMain::mnuFileExit_Click() { close(); }

void FrmMain::closeEvent(QCloseEvent* event) {
  // A save the user asked for that did not happen keeps the program open.
  if (NeedFileSave(Cct, CircuitFileName) && !AskSaveChanges()) {
    event->ignore();
    return;
  }
  SaveRegSettings();
  results_->closeAll();
  event->accept();
}

// ---- Options and Help ------------------------------------------------------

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
  shared::AboutForm::Show(this, title(), QPixmap::fromImage(ProgramPicture()), QStringLiteral("Version 5.4"),
                          QStringLiteral("About Korvane"));
}

// ---- Settings --------------------------------------------------------------

namespace {

QString stored(const QString& key) {
  auto* s = platform::services().settings;
  return s ? s->get(title(), kSection, key, QString()) : QString();
}

void store(const QString& key, const QString& value) {
  if (auto* s = platform::services().settings) s->set(title(), kSection, key, value);
}

// A stored whole number in its range, else the fallback.
int storedIndex(const QString& key, int low, int high, int fallback) {
  bool ok = false;
  const double v = platform::toDouble(stored(key), &ok);
  if (!ok) return fallback;
  const double r = std::nearbyint(v);
  return r >= low && r <= high ? static_cast<int>(r) : fallback;
}

float storedMeasure(const QString& key) {
  bool ok = false;
  const float v = platform::toSingle(stored(key), &ok);
  return ok ? v : std::numeric_limits<float>::quiet_NaN();
}

QString measureText(double twips) {
  QString t = platform::generalSingle(static_cast<float>(twips));
  return t.replace(QLatin1Char('.'), platform::decimalSeparator());
}

const char* const kForms[] = {"Form1", "Form2"};
const char* const kMeasures[] = {"Width", "Height", "Left", "Top"};

QString formKey(int form, int measure) {
  return QString::fromLatin1(kForms[form]) + QLatin1Char(' ') + QString::fromLatin1(kMeasures[measure]);
}

}  // namespace

void FrmMain::LoadRegSettings() {
  if (stored(QStringLiteral("SigFigs")).isEmpty()) {
    mnuSF_Click(3);
    mnuF_Click(3);
    mnuAName_Click(1);
    SetDefaultFormSizes();
    ShowInstructions = true;
    return;
  }
  // Values outside their ranges fall back to their defaults.
  mnuSF_Click(storedIndex(QStringLiteral("SigFigs"), 3, 8, 3));
  mnuF_Click(storedIndex(QStringLiteral("FontIndex"), 1, 4, 3));
  mnuAName_Click(storedIndex(QStringLiteral("AutoNameIndex"), 1, 3, 1));
  if (FormSizeOKRegistry()) {
    float v[2][4];
    for (int f = 0; f < 2; ++f)
      for (int m = 0; m < 4; ++m) v[f][m] = storedMeasure(formKey(f, m));
    const QRect main = twipsToRect(v[0][2], v[0][3], v[0][0], v[0][1]);
    resize(main.size());
    move(main.topLeft());
    results_->setEquationWindowGeometry(twipsToRect(v[1][2], v[1][3], v[1][0], v[1][1]));
  } else {
    SetDefaultFormSizes();
  }
  ShowInstructions = stored(QStringLiteral("Instructions")) == QLatin1String("True");
}

namespace {

// The default geometry of both windows, in twips: width, height, left, top.
std::array<std::array<double, 4>, 2> defaultGeometry(double mainWidthRead) {
  std::array<std::array<double, 4>, 2> g{};
  g[0][0] = 10000;
  g[0][1] = 7000;
  g[0][2] = (screenTwipsWidth() - mainWidthRead) * 0.5;
  g[0][3] = screenTwipsHeight() * 0.2;
  g[1] = {g[0][0], g[0][1] * 0.6, g[0][2], g[0][3] + g[0][1]};
  return g;
}

}  // namespace

void FrmMain::SetDefaultFormSizes() {
  const auto g = defaultGeometry(10000);
  const QRect main = twipsToRect(float(g[0][2]), float(g[0][3]), float(g[0][0]), float(g[0][1]));
  resize(main.size());
  move(main.topLeft());
  results_->setEquationWindowGeometry(
      twipsToRect(float(g[1][2]), float(g[1][3]), float(g[1][0]), float(g[1][1])));
}

void FrmMain::SaveDefaultFormSize() {
  const auto g = defaultGeometry(10000);
  for (int f = 0; f < 2; ++f)
    for (int m = 0; m < 4; ++m) store(formKey(f, m), measureText(g[f][m]));
}

bool FrmMain::FormSizeOKRegistry() {
  if (stored(QStringLiteral("SigFigs")).isEmpty()) return false;
  for (int f = 0; f < 2; ++f) {
    const float w = storedMeasure(formKey(f, 0)), h = storedMeasure(formKey(f, 1));
    const float l = storedMeasure(formKey(f, 2)), t = storedMeasure(formKey(f, 3));
    if (!plausible(l, t, w, h)) return false;
  }
  return true;
}

namespace {

std::array<float, 4> twipsOf(const QRect& r) {
  auto t = [](int px) { return static_cast<float>(platform::pixelsToTwips(px)); };
  return {t(r.width()), t(r.height()), t(r.left()), t(r.top())};
}

}  // namespace

bool FrmMain::FormSizeOKRunning() {
  if (isMinimized() || results_->equationWindowMinimized()) return false;
  const auto m = twipsOf(QRect(pos(), size()));
  const auto e = twipsOf(results_->equationWindowGeometry());
  return plausible(m[2], m[3], m[0], m[1]) && plausible(e[2], e[3], e[0], e[1]);
}

void FrmMain::SaveRegSettings() {
  store(QStringLiteral("SigFigs"), QString::number(SigFigs));
  store(QStringLiteral("FontIndex"), QString::number(FontIndex));
  store(QStringLiteral("AutoNameIndex"), QString::number(AutoNameIndex));
  store(QStringLiteral("Instructions"), ShowInstructions ? QStringLiteral("True") : QStringLiteral("False"));
  if (!FormSizeOKRunning()) {
    SaveDefaultFormSize();
    return;
  }
  const std::array<float, 4> g[2] = {twipsOf(QRect(pos(), size())), twipsOf(results_->equationWindowGeometry())};
  for (int f = 0; f < 2; ++f)
    for (int m = 0; m < 4; ++m) store(formKey(f, m), measureText(g[f][m]));
}

// ---- Status bar and toolbar help -------------------------------------------

void FrmMain::setPanel(int panel, const QString& text) { StatusBar1->setPanelText(panel, text); }

QString FrmMain::panelText(int panel) const { return StatusBar1->PanelText(panel); }

}  // namespace nodal

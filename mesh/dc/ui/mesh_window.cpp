// The window: its controls and menus, start-up, the layout for each size,
// the view and option menus, help and closing.
#include "mesh/dc/ui/mesh_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

#include "mesh/dc/element_labels.h"
#include "mesh/dc/ui/element_pictures.h"
#include "mesh/dc/ui/window_layout.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/grid.h"
#include "platform/help.h"
#include "platform/image_list.h"
#include "platform/manual_drag.h"
#include "platform/scroll_bar.h"
#include "platform/status_bar.h"
#include "platform/toolbar.h"
#include "shared/forms/about_form.h"
#include "shared/forms/recent_file_menu.h"
#include "shared/forms/report_form.h"

namespace mesh {

namespace {

platform::Grid* makeGrid(QWidget* parent) {
  auto* g = new platform::Grid(parent);
  g->setFixedRows(0);
  g->setFixedCols(0);
  g->setScrollBars(platform::ScrollNone);
  g->setHighLight(platform::HighLightNever);
  g->setFocusRect(false);
  g->setBorderStyle(1);
  g->setFocusPolicy(Qt::NoFocus);
  g->setFontName(QStringLiteral("Arial"));
  g->hide();
  return g;
}

}  // namespace

Form1::Form1(const MeshWindowVariant& variant, QWidget* parent)
    : QMainWindow(parent), c(*variant.program->variant), v_(variant) {
  setObjectName(QStringLiteral("Form1"));
  Toolbar = nullptr;
  setFonts(9.75);
  buildControls();
  buildMenus();
  setWindowIcon(QIcon(ProgramIcon(isAc())));
  resize(kDesignWidth, kDesignHeight + menuBar()->sizeHint().height());
  Form_Load();
}

Form1::~Form1() {
  platform::ManualDrag::cancel();
  delete report.data();
}

void Form1::buildControls() {
  client = new ClientArea(this);
  setCentralWidget(client);
  connect(client, &ClientArea::resized, this, &Form1::Form_Resize);
  drawingView = new QWidget(client);
  drawing = new DrawingArea(this, drawingView);
  connect(drawing, &DrawingArea::pressed, this, &Form1::Form_MouseDown);
  connect(drawing, &DrawingArea::moved, this, &Form1::Form_MouseMove);
  connect(drawing, &DrawingArea::released, this, &Form1::Form_MouseUp);
  connect(drawing, &DrawingArea::elementPressed, this, &Form1::CctElement_MouseDown);
  connect(drawing, &DrawingArea::elementReleased, this, &Form1::CctElement_MouseUp);
  connect(drawing, &DrawingArea::labelClicked, this, &Form1::lblBatRes_Click);
  DrawingHScroll = new platform::ScrollBar(Qt::Horizontal, client);
  DrawingVScroll = new platform::ScrollBar(Qt::Vertical, client);
  for (QScrollBar* bar : {static_cast<QScrollBar*>(DrawingHScroll), static_cast<QScrollBar*>(DrawingVScroll)}) {
    bar->setSingleStep(8);
    bar->hide();
    connect(bar, &QScrollBar::valueChanged, this, &Form1::scrollDrawing);
  }

  ImageList = new platform::ImageList(this, QSize(24, 24));
  Toolbar = new platform::Toolbar(client);
  Toolbar->setObjectName(QStringLiteral("Toolbar"));
  Toolbar->setImageList(ImageList);
  // Buttons a pixel wider than the 583 twips the hints count each as.
  Toolbar->setButtonSize(QSize(static_cast<int>(kButtonPitch) + 1, kToolbarHeight - 4));
  const platform::Pictures tools = platform::drawn(v_.toolPictures);
  for (int b = 1; b <= v_.tools.size(); ++b) {
    const int image = ImageList->add(QIcon(QPixmap::fromImage(tools.at(b - 1))).pixmap(24, 24));
    const bool undo = b == v_.tools.size();
    Toolbar->addButton(QString(), image, undo ? platform::ButtonDefault : platform::ButtonGroup, v_.tools[b - 1].tooltip);
  }
  Toolbar->setButtonEnabled(undoButton(), false);
  // Small enough for any screen, large enough to keep every button and the
  // grids of seven loops at the largest font, with a scroll bar, below the
  // toolbar.
  constexpr int kLargestPoints = 14;
  constexpr int kTallestGrids = kMaxLoops * 2 * kLargestPoints + 2;
  client->setMinimumSize(Toolbar->sizeHint().width(),
                         kToolbarHeight + 53 + kTallestGrids + DrawingVScroll->sizeHint().width());
  connect(Toolbar, &platform::Toolbar::ButtonClick, this, &Form1::Toolbar_ButtonClick);
  connect(Toolbar, &platform::Toolbar::MouseMove, this,
          [this](int, int, double x, double) { Toolbar_MouseMove(x); });

  StatusBar1 = new platform::StatusBar(client);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->addPanel(QString(), 230 * 15);
  StatusBar1->addPanel(QString(), 1440, platform::PanelSpring);
  StatusBar2 = new platform::StatusBar(client);
  StatusBar2->setObjectName(QStringLiteral("StatusBar2"));
  StatusBar2->addPanel(QStringLiteral(" The Loops: "), 86 * 15);
  StatusBar2->addPanel(QStringLiteral(" The Loop Equations: "), 150 * 15);
  StatusBar2->addPanel(QStringLiteral(" The Solutions:"), 100 * 15);
  // A heading, not the window's edge.
  StatusBar2->setSizeGripEnabled(false);
  StatusBar2->hide();
  Line1 = new QFrame(client);
  Line1->setFrameShape(QFrame::HLine);
  Line1->setFrameShadow(QFrame::Plain);
  Line1->hide();

  MeshData = new LegendBox(this);
  MeshData->setObjectName(QStringLiteral("MeshData"));
  MeshData->setGeometry(kLegendLeft, 0, kLegendWidth, 1);
  MeshData->hide();
  connect(MeshData, &LegendBox::pressed, this, &Form1::MeshData_MouseDown);

  EqnGrid = makeGrid(client);
  EqnGrid->setObjectName(QStringLiteral("EqnGrid"));
  EqnGrid->move(kEqnGridLeft, 0);
  AnswerGrid = makeGrid(client);
  AnswerGrid->setObjectName(QStringLiteral("AnswerGrid"));
  connect(EqnGrid, &platform::Grid::Click, this, [this] { EqnGrid_Click(EqnGrid->Row(), EqnGrid->Col()); });
  connect(EqnGrid, &platform::Grid::MouseMove, this, [this] { EqnGrid_MouseMove(); });

  Timer = new platform::Timer(this, 200);
  Timer->setEnabled(false);
  connect(Timer, &platform::Timer::Tick, this, &Form1::Timer_Timer);

  platform::ManualDrag::setDropHandler(drawing, [this](QWidget* source, QPoint pos) {
    Form_DragDrop(source, pos.x(), pos.y());
  });
}

void Form1::buildMenus() {
  QMenuBar* bar = menuBar();
  mnuFile = bar->addMenu(QStringLiteral("&File"));
  mnuFileNew = mnuFile->addAction(QStringLiteral("Start a &new circuit"));
  mnuFileOpen = mnuFile->addAction(QStringLiteral("&Open a circuit file ..."));
  mnuFileSave = mnuFile->addAction(QStringLiteral("&Save the circuit"));
  mnuFileSaveAs = mnuFile->addAction(QStringLiteral("Save the circuit &as ..."));
  mnuFilePrint = mnuFile->addAction(QStringLiteral("&Print report"));
  mnuFileExit = mnuFile->addAction(QStringLiteral("E&xit the program"));
  recentFiles = new shared::RecentFileMenu(title(), title(), mnuFile, this);
  connect(mnuFile, &QMenu::aboutToShow, this, [this] {
    mnuFileSave->setEnabled(!c.FileName.isEmpty());
    mnuFilePrint->setEnabled(c.LoopCount != 0);
    hint(QStringLiteral(" Start a new circuit, open or save an existing circuit, or exit the program "));
  });
  connect(mnuFileNew, &QAction::triggered, this, &Form1::mnuFileNew_Click);
  connect(mnuFileOpen, &QAction::triggered, this, &Form1::mnuFileOpen_Click);
  connect(mnuFileSave, &QAction::triggered, this, [this] { mnuFileSave_Click(); });
  connect(mnuFileSaveAs, &QAction::triggered, this, [this] { mnuFileSaveAs_Click(); });
  connect(mnuFilePrint, &QAction::triggered, this, &Form1::mnuFilePrint_Click);
  connect(mnuFileExit, &QAction::triggered, this, &Form1::mnuFileExit_Click);
  connect(recentFiles, &shared::RecentFileMenu::recentFileClicked, this, &Form1::mnuRecentFile_Click);

  mnuView = bar->addMenu(QStringLiteral("&View"));
  const char* const views[] = {"&Circuit element values", "&Branch currents", "&Voltages", "&Output powers"};
  auto* viewGroup = new QActionGroup(this);
  for (int i = 0; i < 4; ++i) {
    mnuViewItem[i] = mnuView->addAction(QString::fromLatin1(views[i]));
    mnuViewItem[i]->setCheckable(true);
    viewGroup->addAction(mnuViewItem[i]);
    connect(mnuViewItem[i], &QAction::triggered, this, [this, i] { mnuView_Click(i); });
  }
  mnuViewItem[0]->setChecked(true);
  connect(mnuView, &QMenu::aboutToShow, this, [this] {
    hint(QStringLiteral(" Labels on elements can display element values, branch currents, voltages or powers "));
  });

  mnuOptions = bar->addMenu(QStringLiteral("&Options"));
  mnuMoving = mnuOptions->addMenu(v_.movingMenu);
  mnuOptionsStretch = mnuMoving->addAction(v_.stretchCaption);
  mnuOptionsMove = mnuMoving->addAction(v_.fixedCaption);
  mnuOptionsStretch->setCheckable(true);
  mnuOptionsMove->setCheckable(true);
  mnuOptionsStretch->setChecked(true);
  connect(mnuOptionsStretch, &QAction::triggered, this, &Form1::mnuOptionsStretch_Click);
  connect(mnuOptionsMove, &QAction::triggered, this, &Form1::mnuOptionsMove_Click);
  mnuSigFigs = mnuOptions->addMenu(QStringLiteral("&Sig Figs"));
  for (int i = 3; i <= 8; ++i) {
    mnuSF[i] = mnuSigFigs->addAction(QStringLiteral("&%1").arg(i));
    mnuSF[i]->setCheckable(true);
    connect(mnuSF[i], &QAction::triggered, this, [this, i] { mnuSF_Click(i); });
  }
  mnuSF[3]->setChecked(true);
  mnuFontSize = mnuOptions->addMenu(QStringLiteral("&Font size"));
  const std::pair<int, const char*> sizes[] = {{8, "&8 point"}, {10, "1&0 point"}, {12, "1&2 point"}, {14, "1&4 point"}};
  for (const auto& [size, caption] : sizes) {
    mnuFS[size] = mnuFontSize->addAction(QString::fromLatin1(caption));
    mnuFS[size]->setCheckable(true);
    connect(mnuFS[size], &QAction::triggered, this, [this, s = size] { mnuFS_Click(s); });
  }
  mnuFS[10]->setChecked(true);
  mnuCenter = mnuOptions->addAction(QStringLiteral("&Center the circuit"));
  connect(mnuCenter, &QAction::triggered, this, &Form1::mnuCenter_Click);
  connect(mnuOptions, &QMenu::aboutToShow, this, [this] {
    hint(QStringLiteral(" When a loop is stretched its elements can move with its edge or its corner "));
  });

  mnuHelp = bar->addMenu(QStringLiteral("&Help"));
  for (int i = 0; i < v_.help.size(); ++i) {
    QAction* a = mnuHelp->addAction(v_.help[i].caption);
    connect(a, &QAction::triggered, this, [this, i] { showHelp(i); });
    mnuHelpItems.push_back(a);
  }
  mnuHelpAbout = mnuHelp->addAction(v_.aboutCaption);
  connect(mnuHelpAbout, &QAction::triggered, this, [this] {
    shared::AboutForm::Show(this, title(), ProgramIcon(isAc()));
  });
  connect(mnuHelp, &QMenu::aboutToShow, this, [this] { hint(QString()); });
}

void Form1::Form_Load() {
  recentFiles->Form_Load();
  dialogFolder = recentFiles->GetRecentFolder();
  CurrentTool = 0;
  StatusBar1->setPanelText(1, ViewStatusText(0));
  StatusBar1->setPanelText(
      2, QStringLiteral(" To begin, select the first tool (the Loop Tool), then click and drag to create a loop "));
  updateCaption();
}

void Form1::setFonts(double points) {
  fontSize_ = points;
  font_ = platform::makeFont(QStringLiteral("Arial"), points);
  // The window's own controls keep the design font; the menu sizes the
  // legend and the grids.
  if (!Toolbar) setFont(font_);
}

void Form1::Form_Resize() {
  const int SH = client->height();
  const int SW = client->width();
  Toolbar->setGeometry(0, 0, SW, kToolbarHeight);
  StatusBar1->setGeometry(0, SH - kStatusBar1Height, SW, kStatusBar1Height);
  // The grids' widths and scroll bars follow the window's width.
  SizeGridColumns();
  placeGridsVertically(static_cast<int>(c.LoopCount * c.LegendRowHeight + 2) + gridBar_);
  layoutDrawing();
}

// ---------------------------------------------------------------------------
// Views, options and help.

void Form1::mnuSF_Click(int Index) {
  for (int i = 3; i <= 8; ++i) mnuSF[i]->setChecked(i == Index);
  c.SigFigs = Index;
  refresh(true);
}

void Form1::mnuFS_Click(int Index) {
  for (int i : {8, 10, 12, 14}) mnuFS[i]->setChecked(i == Index);
  c.LegendRowHeight = 2 * Index;
  setFonts(Index);
  refresh(true);
}

void Form1::mnuOptionsMove_Click() {
  mnuOptionsMove->setChecked(true);
  mnuOptionsStretch->setChecked(false);
  c.stretchWithEdge = false;
}

void Form1::mnuOptionsStretch_Click() {
  mnuOptionsStretch->setChecked(true);
  mnuOptionsMove->setChecked(false);
  c.stretchWithEdge = true;
}

void Form1::mnuCenter_Click() {
  c.CenterCircuit(client->width(), kToolbarHeight, StatusBar2->y());
  setUndoAvailable(false);
  refresh(false);
}

void Form1::showHelp(int item) {
  static QSet<QString> registered;
  if (!registered.contains(v_.helpFileName)) {
    v_.initHelpResources();
    platform::registerHelpFile(v_.helpFileName, v_.helpResource);
    registered.insert(v_.helpFileName);
  }
  platform::showHelp(QCoreApplication::applicationDirPath() + v_.help[item].topic);
}

void Form1::closeEvent(QCloseEvent* event) {
  if (!exited && CircuitChanged() && !AskSaveChanges()) {
    event->ignore();
    return;
  }
  if (report) report->close();
  // The help window goes with the program.
  for (QWidget* top : QApplication::topLevelWidgets())
    if (qobject_cast<platform::HelpWindow*>(top)) top->close();
  event->accept();
}

}  // namespace mesh

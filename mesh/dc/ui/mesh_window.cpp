#include "mesh/dc/ui/mesh_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <QToolButton>
#include <cmath>

#include "mesh/dc/circuit_file.h"
#include "mesh/dc/element_labels.h"
#include "mesh/dc/ui/element_pictures.h"
#include "mesh/dc/ui/loop_drawing.h"
#include "mesh/dc/ui/mesh_report.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/grid.h"
#include "platform/image_list.h"
#include "platform/status_bar.h"
#include "platform/toolbar.h"
#include "platform/help.h"
#include "platform/manual_drag.h"
#include "platform/palette.h"
#include "platform/scroll_bar.h"
#include "platform/services.h"
#include "shared/forms/about_form.h"
#include "shared/forms/custom_input_box.h"
#include "shared/forms/recent_file_menu.h"
#include "shared/forms/report_form.h"

namespace mesh {

namespace {

constexpr int kDesignWidth = 760;
constexpr int kDesignHeight = 560;
constexpr int kToolbarHeight = 40;
constexpr double kButtonPitch = 583.0 / 15;  // each toolbar button counts as 583 twips
constexpr int kStatusBar1Height = 25;
constexpr int kStatusBar2Height = 24;
constexpr int kLegendLeft = 8;
constexpr int kLegendWidth = 73;
constexpr int kEqnGridLeft = 96;
constexpr double kLabelPoints = 9.75;

int mouseButton(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
  }
}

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

// ---------------------------------------------------------------------------
// Small controls.

namespace {
void whiteBackground(QWidget* w) {
  w->setAutoFillBackground(true);
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, Qt::white);
  w->setPalette(pal);
}
}  // namespace

ClientArea::ClientArea(Form1* form) : QWidget(form), form_(form) { whiteBackground(this); }

void ClientArea::resizeEvent(QResizeEvent*) { form_->Form_Resize(); }

DrawingArea::DrawingArea(Form1* form, QWidget* view) : QWidget(view), form_(form) {
  whiteBackground(this);
  setMouseTracking(true);
}

void DrawingArea::paintEvent(QPaintEvent*) {
  QPainter p(this);
  form_->paintLoops(p);
}

void DrawingArea::mousePressEvent(QMouseEvent* e) {
  form_->Form_MouseDown(mouseButton(e->button()), e->position().x(), e->position().y());
}

void DrawingArea::mouseMoveEvent(QMouseEvent* e) {
  form_->Form_MouseMove(e->buttons(), e->position().x(), e->position().y());
}

void DrawingArea::mouseReleaseEvent(QMouseEvent* e) { form_->Form_MouseUp(e->position().x(), e->position().y()); }

void DrawingArea::wheelEvent(QWheelEvent* e) {
  QScrollBar* bar = e->modifiers() & Qt::ShiftModifier ? static_cast<QScrollBar*>(form_->DrawingHScroll)
                                                       : static_cast<QScrollBar*>(form_->DrawingVScroll);
  if (bar->isVisible()) QCoreApplication::sendEvent(bar, e);
}

LegendBox::LegendBox(Form1* form) : QWidget(form->client), form_(form) { whiteBackground(this); }

void LegendBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  form_->paintLegend(p);
}

void LegendBox::mousePressEvent(QMouseEvent* e) { form_->MeshData_MouseDown(e->position().y()); }

ElementBox::ElementBox(Form1* form, int index) : QLabel(form->drawing), form_(form), index_(index) {
  setFixedSize(kElementPictureSize, kElementPictureSize);
  hide();
}

void ElementBox::mousePressEvent(QMouseEvent* e) {
  form_->CctElement_MouseDown(index_, mouseButton(e->button()), e->position().x(), e->position().y());
}

void ElementBox::mouseReleaseEvent(QMouseEvent*) { form_->CctElement_MouseUp(index_); }

ElementLabelBox::ElementLabelBox(Form1* form, int index) : QLabel(form->drawing), form_(form), index_(index) {
  setTextFormat(Qt::PlainText);
  hide();
}

void ElementLabelBox::mousePressEvent(QMouseEvent* e) { e->accept(); }

void ElementLabelBox::mouseReleaseEvent(QMouseEvent* e) {
  if (rect().contains(e->position().toPoint())) form_->lblBatRes_Click(index_);
}

// ---------------------------------------------------------------------------
// The window.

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

QString Form1::title() const { return c.variant->title; }

ToolRole Form1::roleOf(int tool) const {
  return tool >= 1 && tool <= v_.tools.size() ? v_.tools[tool - 1].role : ToolRole::None;
}

int Form1::toolOf(ToolRole role) const {
  for (int i = 0; i < v_.tools.size(); ++i)
    if (v_.tools[i].role == role) return i + 1;
  return 0;
}

void Form1::buildControls() {
  client = new ClientArea(this);
  setCentralWidget(client);
  drawingView = new QWidget(client);
  drawing = new DrawingArea(this, drawingView);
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
  for (int b = 1; b <= v_.tools.size(); ++b) {
    const int image = ImageList->add(ToolIcon(v_.tools[b - 1].role, isAc()).pixmap(24, 24));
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

void Form1::hint(const QString& text) { StatusBar1->setPanelText(2, text); }

void Form1::updateCaption() { setWindowTitle(WindowCaption(c)); }

void Form1::setUndoAvailable(bool on) {
  c.UndoAvailable = on;
  Toolbar->setButtonEnabled(undoButton(), on);
}

// ---------------------------------------------------------------------------
// Layout and the refresh chain.

void Form1::Form_Resize() {
  const int SH = client->height();
  const int SW = client->width();
  Toolbar->setGeometry(0, 0, SW, kToolbarHeight);
  StatusBar1->setGeometry(0, SH - kStatusBar1Height, SW, kStatusBar1Height);
  placeGridsVertically(static_cast<int>(c.LoopCount * c.LegendRowHeight + 2) + gridBar_);
  layoutDrawing();
}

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

QRect Form1::drawingViewRect() const {
  const int bottom = StatusBar2->isHidden() ? StatusBar1->y() : StatusBar2->y();
  return QRect(0, kToolbarHeight, client->width(), std::max(0, bottom - kToolbarHeight));
}

QRect Form1::circuitExtent() const {
  QRect r;
  for (int s = 1; s <= c.LoopSlotCount; ++s) {
    const LoopRecord& l = c.Loops[s];
    if (!l.inUse()) continue;
    // The outline is 4 wide and the arrowheads reach 3 beyond the corners.
    r |= QRect(QPoint(static_cast<int>(std::floor(l.x1)), static_cast<int>(std::floor(l.y1))),
               QPoint(static_cast<int>(std::ceil(l.x2)), static_cast<int>(std::ceil(l.y2))))
             .adjusted(-4, -4, 4, 4);
  }
  for (int slot = 1; slot <= c.ElementSlotCount; ++slot) {
    if (c.Elements[slot].kind == kFree || !CctElement[slot]) continue;
    r |= CctElement[slot]->geometry();
    r |= lblBatRes[slot]->geometry();
  }
  return r;
}

void Form1::layoutDrawing() {
  const QRect view = drawingViewRect();
  const QRect ext = circuitExtent();
  const int right = ext.isNull() ? 0 : ext.right() + 1;
  const int bottom = ext.isNull() ? 0 : ext.bottom() + 1;
  const int bar = DrawingVScroll->sizeHint().width();
  // Scroll bars only for a circuit that does not fit, so that a circuit that
  // fits looks as it always did.
  bool needH = right > view.width();
  bool needV = bottom > view.bottom() + 1;
  needH = needH || (needV && right > view.width() - bar);
  needV = needV || (needH && bottom > view.bottom() + 1 - bar);
  const int w = std::max(0, view.width() - (needV ? bar : 0));
  const int h = std::max(0, view.height() - (needH ? bar : 0));
  // Room beyond the circuit to go on drawing.
  constexpr int kMargin = 40;
  const int surfaceW = std::max(w, needH ? right + kMargin : 0);
  const int surfaceH = std::max(view.top() + h, needV ? bottom + kMargin : 0);
  drawingView->setGeometry(view.left(), view.top(), w, h);
  {
    const QSignalBlocker hold(DrawingHScroll), holdV(DrawingVScroll);
    DrawingHScroll->setGeometry(view.left(), view.top() + h, w, bar);
    DrawingHScroll->setRange(0, surfaceW - w);
    DrawingHScroll->setPageStep(std::max(1, w));
    DrawingVScroll->setGeometry(view.left() + w, view.top(), bar, h);
    DrawingVScroll->setRange(0, surfaceH - view.top() - h);
    DrawingVScroll->setPageStep(std::max(1, h));
  }
  DrawingHScroll->setVisible(needH);
  DrawingVScroll->setVisible(needV);
  drawing->resize(surfaceW, surfaceH);
  scrollDrawing();
}

void Form1::scrollDrawing() { drawing->move(-DrawingHScroll->value(), -kToolbarHeight - DrawingVScroll->value()); }

void Form1::DrawMeshData() {
  const int n = c.LoopCount;
  MeshData->setVisible(n != 0);
  const int h = static_cast<int>(n * c.LegendRowHeight + 1);
  MeshData->setGeometry(kLegendLeft, client->height() - 28 - gridBar_ - h, kLegendWidth, h);
  MeshData->setFont(font_);
  MeshData->update();
}

void Form1::LayoutEquationGrids() {
  const int n = c.LoopCount;
  if (n == 0) {
    EqnGrid->hide();
    AnswerGrid->hide();
    StatusBar2->hide();
    Line1->hide();
    gridBar_ = 0;
    layoutDrawing();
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
  layoutDrawing();
}

void Form1::ensureElementControls(int slot) {
  if (CctElement[slot]) return;
  CctElement[slot] = new ElementBox(this, slot);
  lblBatRes[slot] = new ElementLabelBox(this, slot);
}

void Form1::placeElementControls(int slot) {
  ensureElementControls(slot);
  const CircuitElement& e = c.Elements[slot];
  ElementBox* pic = CctElement[slot];
  ElementLabelBox* label = lblBatRes[slot];
  if (e.kind == kFree) {
    pic->hide();
    label->hide();
    return;
  }
  const bool ac = isAc();
  static std::array<std::array<QPixmap, kCapacitorH + 1>, 2> pictures;
  QPixmap& picture = pictures[ac][e.kind];
  if (picture.isNull()) picture = QPixmap::fromImage(ElementPicture(e.kind, ac));
  if (pic->property("kind").toInt() != e.kind) {
    pic->setPixmap(picture);
    pic->setProperty("kind", e.kind);
  }
  pic->move(static_cast<int>(std::lround(e.x - 16)), static_cast<int>(std::lround(e.y - 16)));
  const QPointF at = v_.program->PlaceLabel(e);
  label->move(static_cast<int>(std::lround(at.x())), static_cast<int>(std::lround(at.y())));
  pic->show();
  label->show();
  label->raise();
}

void Form1::syncElementControls() {
  for (int slot = 1; slot <= c.ElementSlotCount; ++slot) placeElementControls(slot);
}

void Form1::ShowElementLabels() {
  const QVector<ElementLabel> labels = v_.program->ShowLabels(c);
  for (int slot = 1; slot <= c.ElementSlotCount && slot < labels.size(); ++slot) {
    if (c.Elements[slot].kind == kFree || !lblBatRes[slot]) continue;
    ElementLabelBox* l = lblBatRes[slot];
    const QString name = labels[slot].font == LabelFont::Arial ? QStringLiteral("Arial") : QStringLiteral("Symbol");
    l->setFont(platform::makeFont(name, kLabelPoints));
    l->setProperty("fontName", name);
    l->setText(labels[slot].caption);
    l->adjustSize();
  }
}

void Form1::refresh(bool layout) {
  if (layout) {
    DrawMeshData();
    LayoutEquationGrids();
  }
  ShowLoopEquations();
  SizeGridColumns();
  syncElementControls();
  ShowElementLabels();
  hiddenLoops.clear();
  Toolbar->setButtonEnabled(undoButton(), c.UndoAvailable);
  layoutDrawing();
  drawing->update();
  MeshData->update();
}

void Form1::apply(const CircuitChange& ch) {
  if (ch.beep) QApplication::beep();
  if (ch.equations)
    refresh(ch.loopCount);
  else if (ch.picture)
    refresh(false);
}

// ---------------------------------------------------------------------------
// Drawing.

void Form1::paintLoops(QPainter& p) const {
  p.setRenderHint(QPainter::Antialiasing, false);
  const bool cornerDrag = banding && CornerDragActive;
  for (int s = 1; s <= c.LoopSlotCount; ++s) {
    const LoopRecord& l = c.Loops[s];
    if (!l.inUse() || hiddenLoops.contains(s)) continue;
    PaintLoop(p, l, 0, 0, !(cornerDrag && s == cornerPick.slot));
  }
  if (banding && (PrevX != StartX || PrevY != StartY)) {
    p.setPen(QPen(platform::paletteColor(8), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(std::min(StartX, PrevX), std::min(StartY, PrevY), std::fabs(PrevX - StartX),
                      std::fabs(PrevY - StartY)));
  }
}

void Form1::paintLegend(QPainter& p) const {
  const int n = c.LoopCount;
  const double RH = c.LegendRowHeight;
  if (n == 0) return;
  p.setPen(QPen(platform::paletteColor(0), 1));
  p.drawLine(QPointF(32, 0), QPointF(32, n * RH));
  p.setFont(font_);
  const QFontMetricsF fm(font_);
  for (int i = 1; i <= n; ++i) {
    p.setPen(QPen(platform::paletteColor(0), 1));
    if (i > 1) p.drawLine(QPointF(0, (i - 1) * RH), QPointF(72, (i - 1) * RH));
    p.drawText(QPointF(10, (i - 1) * RH + 2 + fm.ascent()), QStringLiteral(" %1").arg(i));
    const int slot = c.LoopSlotOfNumber(i);
    if (slot == 0) continue;
    const double y = (i - 0.5) * RH;
    p.fillRect(QRectF(42, y - 2, 20, 4), platform::paletteColor(c.Loops[slot].colour));
  }
}

// ---------------------------------------------------------------------------
// The editor.

void Form1::Toolbar_ButtonClick(int index) {
  if (index == undoButton()) {
    if (!c.UndoAvailable) return;
    apply(c.UndoErase());
    setUndoAvailable(false);
    return;
  }
  CurrentTool = index;
  setUndoAvailable(false);
}

void Form1::Toolbar_MouseMove(double xTwips) {
  const int b = static_cast<int>(std::floor(xTwips / 583)) + 1;
  hint(b >= 1 && b <= v_.tools.size() ? v_.tools[b - 1].hint : QString());
}

void Form1::Form_MouseDown(int button, double x, double y) {
  Q_UNUSED(button);
  StartX = PrevX = SnapCoordinate(static_cast<float>(x));
  StartY = PrevY = SnapCoordinate(static_cast<float>(y));
  const ToolRole role = roleOf(CurrentTool);
  auto elementKinds = [](ToolRole r, int& h, int& v) {
    switch (r) {
      case ToolRole::Source: h = kSourceLeft; v = kSourceUp; return true;
      case ToolRole::Resistor: h = kResistorH; v = kResistorV; return true;
      case ToolRole::Inductor: h = kInductorH; v = kInductorV; return true;
      case ToolRole::Capacitor: h = kCapacitorH; v = kCapacitorV; return true;
      default: return false;
    }
  };
  int horizontalKind = 0, verticalKind = 0;
  if (role == ToolRole::Loop) {
    banding = true;
  } else if (elementKinds(role, horizontalKind, verticalKind)) {
    const CircuitChange ch = c.PlaceElement(StartX, StartY, horizontalKind, verticalKind);
    if (ch.beep) QApplication::beep();
    if (!ch.any()) return;
    placeElementControls(ch.slot);
    // The slot's label may still hold the caption of an element erased before.
    lblBatRes[ch.slot]->clear();
    enterValue(ch.slot, true);
    refresh(false);
  } else if (role == ToolRole::Move) {
    cornerPick = c.PickLoopCorner(StartX, StartY);
    CornerDragActive = cornerPick.slot != 0;
    if (!CornerDragActive) return;
    StartX = cornerPick.fixedX;
    StartY = cornerPick.fixedY;
    PrevX = cornerPick.cornerX;
    PrevY = cornerPick.cornerY;
    banding = true;
  } else if (role == ToolRole::Reversal || role == ToolRole::Color || role == ToolRole::Erase) {
    const int s = c.FindLoopsAtPoint(StartX, StartY);
    if (s == 0) return;
    if (role == ToolRole::Reversal) {
      apply(c.ReverseLoop(s));
    } else if (role == ToolRole::Color) {
      // The equations do not change with a colour.
      if (c.RecolourLoop(s).any()) {
        drawing->update();
        MeshData->update();
      }
    } else {
      apply(c.EraseLoop(s));
    }
  }
}

void Form1::Form_MouseMove(Qt::MouseButtons held, double x, double y) {
  if (StatusHintShown == 1) {
    hint(QStringLiteral("  "));
    StatusHintShown = 0;
  }
  if (held != Qt::LeftButton || !banding) return;
  const ToolRole role = roleOf(CurrentTool);
  if (role != ToolRole::Loop && !(role == ToolRole::Move && CornerDragActive)) return;
  EndX = PrevX = SnapCoordinate(static_cast<float>(x));
  EndY = PrevY = SnapCoordinate(static_cast<float>(y));
  drawing->update();
}

void Form1::Form_MouseUp(double x, double y) {
  EndX = SnapCoordinate(static_cast<float>(x));
  EndY = SnapCoordinate(static_cast<float>(y));
  const ToolRole role = roleOf(CurrentTool);
  const bool wasBanding = banding;
  banding = false;
  if (role == ToolRole::Loop && wasBanding) {
    apply(c.AddLoop(StartX, StartY, EndX, EndY));
  } else if (role == ToolRole::Move && CornerDragActive && wasBanding) {
    apply(c.MoveLoopCorner(cornerPick, EndX, EndY));
  }
  drawing->update();
}

void Form1::enterValue(int slot, bool newElement) {
  CircuitElement& e = c.Elements[slot];
  const QString prompt = v_.ValuePrompt(e);
  const QString offered = v_.OfferedValue(e, newElement);
  const QPoint at = frameGeometry().topLeft();
  const float xPos = static_cast<float>(e.x * 15 + at.x() * 15 + 800);
  const float yPos = static_cast<float>(e.y * 15 + at.y() * 15);
  const QString answer = shared::CustomInputBox::InputBox2(title(), prompt, offered, xPos, yPos, this);
  const ValueEntry r = v_.AcceptValue(e, answer);
  if (r.outcome == EntryOutcome::Invalid)
    warn(InvalidEntryMessage());
  if (r.outcome != EntryOutcome::Kept || newElement) c.UndoAvailable = false;
  if (lblBatRes[slot]) lblBatRes[slot]->setText(r.caption);
}

void Form1::CctElement_MouseDown(int index, int button, double x, double y) {
  Q_UNUSED(button);
  switch (roleOf(CurrentTool)) {
    case ToolRole::Number:
      enterValue(index, false);
      refresh(false);
      break;
    case ToolRole::Reversal:
      c.ReverseSource(index);
      refresh(false);
      break;
    case ToolRole::Move:
      DragOffsetX = static_cast<float>(x);
      DragOffsetY = static_cast<float>(y);
      platform::ManualDrag::begin(CctElement[index], QPixmap(), QPoint(static_cast<int>(x), static_cast<int>(y)));
      break;
    case ToolRole::Erase:
      apply(c.EraseElement(index));
      break;
    default:
      refresh(false);
      break;
  }
}

void Form1::CctElement_MouseUp(int index) { Q_UNUSED(index); }

void Form1::lblBatRes_Click(int index) {
  const ToolRole role = roleOf(CurrentTool);
  if (role == ToolRole::Number) {
    CctElement_MouseDown(index, 0, 0, 0);
  } else if (role == ToolRole::Reversal && v_.ReverseLabel &&
             (c.ViewMode == kViewCurrents || c.ViewMode == kViewVoltages)) {
    reverseLabel(index);
  }
}

void Form1::reverseLabel(int slot) {
  ElementLabelBox* l = lblBatRes[slot];
  if (!l) return;
  l->setText(v_.ReverseLabel(l->text(), c.SigFigs));
  l->adjustSize();
  layoutDrawing();
}

void Form1::Form_DragDrop(QWidget* source, double x, double y) {
  if (roleOf(CurrentTool) != ToolRole::Move) return;
  auto* box = qobject_cast<ElementBox*>(source);
  if (!box) return;
  const float left = SnapCoordinate(static_cast<float>(x - DragOffsetX));
  const float top = SnapCoordinate(static_cast<float>(y - DragOffsetY));
  apply(c.DropElement(box->index(), left + 16, top + 16));
}

// ---------------------------------------------------------------------------
// The equation grid, the legend and the flash.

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

// ---------------------------------------------------------------------------
// Views and options.

void Form1::mnuView_Click(int view) {
  StatusBar1->setPanelText(1, ViewStatusText(view));
  for (int i = 0; i < 4; ++i) mnuViewItem[i]->setChecked(i == view);
  c.ViewMode = view;
  ShowElementLabels();
  layoutDrawing();
  drawing->update();
}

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

// ---------------------------------------------------------------------------
// Files.

platform::FileDialogRequest Form1::fileRequest() const {
  platform::FileDialogRequest r;
  r.filter = v_.fileFilter;
  r.filterIndex = 2;
  r.initialFolder = dialogFolder;
  r.fileName = dialogFileName;
  return r;
}

void Form1::warn(const QString& text) {
  platform::services().messageBox->show(text, title(), platform::MessageIcon::Exclamation,
                                        platform::MessageButtons::Ok);
}

bool Form1::CircuitChanged() const { return mesh::CircuitChanged(c); }

bool Form1::AskSaveChanges() {
  const platform::MessageAnswer a = platform::services().messageBox->show(
      SaveQuestion(), title(), platform::MessageIcon::Information, platform::MessageButtons::YesNo);
  if (a != platform::MessageAnswer::Yes) return true;
  return c.FileName.isEmpty() ? mnuFileSaveAs_Click() : mnuFileSave_Click();
}

void Form1::mnuFileNew_Click() {
  if (CircuitChanged() && !AskSaveChanges()) return;
  const CircuitChange ch = c.NewCircuit();
  if (ch.any()) {
    mnuView_Click(kViewValues);
    refresh(true);
  }
  updateCaption();
}

void Form1::readCircuit(const QString& path) {
  CircuitFileData data;
  if (!ReadCircuitFile(path, *c.variant, data)) {
    warn(ReadFailureMessage());
    return;
  }
  ApplyCircuitFile(c, data, path);
  dialogFileName = path;
  mnuView_Click(kViewValues);
  refresh(true);
  setUndoAvailable(false);
  updateCaption();
  recentFiles->AddRecentFile(path);
}

void Form1::mnuFileOpen_Click() {
  if (CircuitChanged() && !AskSaveChanges()) return;
  const QString path = platform::services().fileDialog->getOpenFileName(fileRequest());
  if (path.isEmpty()) return;  // cancelled: nothing changes
  readCircuit(path);
}

void Form1::mnuRecentFile_Click(int Index) {
  if (CircuitChanged() && !AskSaveChanges()) return;
  const QString path = recentFiles->ChosenFile(Index);
  if (path.isEmpty()) return;
  readCircuit(path);
}

bool Form1::mnuFileSave_Click() {
  if (c.FileName.isEmpty()) return mnuFileSaveAs_Click();
  if (!SaveCircuitFile(c, c.FileName)) {
    warn(SaveFailureMessage());
    return false;
  }
  updateCaption();
  return true;
}

bool Form1::mnuFileSaveAs_Click() {
  const QString path = platform::services().fileDialog->getSaveFileName(fileRequest());
  if (path.isEmpty()) return false;
  dialogFileName = path;
  if (!SaveCircuitFile(c, path)) {
    warn(SaveFailureMessage());
    return false;
  }
  updateCaption();
  recentFiles->AddRecentFile(path);
  return true;
}

void Form1::mnuFilePrint_Click() {
  if (!report) report = new shared::frmReport(title(), this);
  report->setWindowFlag(Qt::Window);
  report->setWindowTitle(QStringLiteral("Report"));
  const int saved = c.ViewMode;
  report->show();
  BuildCircuitReport(*this, *report);
  mnuView_Click(saved);
}

void Form1::mnuFileExit_Click() {
  if (CircuitChanged() && !AskSaveChanges()) return;
  exited = true;
  close();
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

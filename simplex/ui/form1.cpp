#include "simplex/ui/form1.h"

#include <algorithm>

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "platform/box_frame.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/palette.h"
#include "platform/scroll_bar.h"
#include "platform/services.h"
#include "platform/status_bar.h"
#include "platform/up_down.h"
#include "shared/forms/about_form.h"
#include "shared/forms/modal_runner.h"
#include "shared/forms/recent_file_menu.h"
#include "simplex/ui/dialogs.h"
#include "simplex/ui/help_topics.h"
#include "simplex/ui/report_window.h"
#include "simplex/ui/tableau_grid.h"
#include "simplex/ui/widgets.h"

namespace simplex {

namespace {

constexpr double kDesignWidth = 12600;   // client area, twips
constexpr double kDesignHeight = 8700;
const QString kFileFilter = QStringLiteral("All Files (*);;Simplex Files (*.spx)");

int px(double twips) { return static_cast<int>(std::lround(platform::twipsToPixels(twips))); }
QRect pxRect(const QRectF& t) { return QRect(px(t.left()), px(t.top()), px(t.width()), px(t.height())); }
double twips(int pixels) { return platform::pixelsToTwips(pixels); }

QFont arial(double points, bool bold = false) { return platform::makeFont(QStringLiteral("Arial"), points, bold); }

// The client area: reports its resizes and the pointer moving over it.
class ClientArea : public QWidget {
 public:
  std::function<void()> resized;
  std::function<void(double, double)> moved;
  explicit ClientArea(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QWidget::resizeEvent(e);
    if (resized) resized();
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (e->buttons() == Qt::NoButton && moved) moved(twips(e->position().x()), twips(e->position().y()));
  }
};

QFrame* panel(QWidget* parent, double w, double h) {
  auto* f = new platform::BoxFrame(parent);
  f->setFrameShape(QFrame::Box);
  f->setLineWidth(1);
  f->setFilled(true);
  f->resize(px(w), px(h));
  f->setProperty("designSize", f->size());
  f->hide();
  return f;
}

// A panel wider than the window narrows to it, its texts wrapping and the
// panel growing to hold them, so that its buttons stay in reach.
void fitPanel(QFrame* p, int W) {
  const QSize design = p->property("designSize").toSize();
  const int w = std::min(design.width(), W);
  int h = design.height();
  if (w < design.width() && p->hasHeightForWidth()) h = std::max(h, p->heightForWidth(w));
  p->resize(w, h);
}

QLabel* text(const QString& t, QWidget* parent, double points = 9, bool bold = false) {
  auto* l = new QLabel(t, parent);
  l->setFont(arial(points, bold));
  l->setWordWrap(true);
  return l;
}

QPushButton* button(const QString& t, QWidget* parent) {
  auto* b = new QPushButton(t, parent);
  b->setFont(arial(9));
  b->setAutoDefault(false);
  b->setFixedSize(px(855), px(375));
  return b;
}

void tint(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, c);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

}  // namespace

Form1::Form1(QWidget* parent) : QMainWindow(parent) {
  report_ = new ReportWindow(nullptr);
  tutor_ = std::make_unique<SimplexTutor>(*report_);
  auto* area = new ClientArea(this);
  client = area;
  setCentralWidget(client);
  setWindowIcon(QIcon(QPixmap::fromImage(ExampleProblemPicture()).scaled(32, 32)));
  buildMenus();
  buildPanels();
  buildTableau();
  platform::KeyPreview::onF1(this, [this] { ShowInstructions(); });

  // Form_Load
  recentFiles->Form_Load();
  dialogFolder_ = recentFiles->GetRecentFolder();
  setWindowTitle(tutor_->Ui().caption);
  Picture2->setPixmap(Picture1->pixmap());
  refresh(~0u);
  area->resized = [this] { Form_Resize(); };
  area->moved = [this](double x, double y) { MouseOverWhichCell(0, x, y); };
  resize(px(kDesignWidth), px(kDesignHeight) + menuBar()->sizeHint().height());
  Form_Resize();
}

Form1::~Form1() {
  delete instructions_;
  // The tutor writes into the report window: it goes first.
  tutor_.reset();
  delete report_;
}

void Form1::buildMenus() {
  mnuFile = menuBar()->addMenu(QStringLiteral("&File   "));
  mnuFileNewPrefilled = mnuFile->addAction(QStringLiteral("&New simplex tableau using the wizard"));
  mnuFileNewEmpty = mnuFile->addAction(QStringLiteral("New simplex tableau &without the wizard"));
  mnuFileOpen = mnuFile->addAction(QStringLiteral("&Open a simplex file"));
  mnuFileSave = mnuFile->addAction(QStringLiteral("&Save the simplex file"));
  mnuFileSaveAs = mnuFile->addAction(QStringLiteral("Save the simplex file &as"));
  mnuFile->addSeparator();
  mnuFileReport = mnuFile->addAction(QStringLiteral("&View the report"));
  mnuFileExit = mnuFile->addAction(QStringLiteral("E&xit the program"));
  recentFiles = new shared::RecentFileMenu(kTitle, kTitle, mnuFile, this);
  mnuRestart = menuBar()->addAction(QStringLiteral("&Restart   "));
  mnuSettings = menuBar()->addAction(QStringLiteral("&Settings"));
  mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
  mnuHelpHelp = mnuHelp->addAction(QStringLiteral("&Help"));
  mnuHelpQuickStart = mnuHelp->addAction(QStringLiteral("&Quick start examples"));
  mnuHelpAbout = mnuHelp->addAction(QStringLiteral("&About the Tabrin"));

  connect(mnuFileNewPrefilled, &QAction::triggered, this, &Form1::mnuFileNewPrefilled_Click);
  connect(mnuFileNewEmpty, &QAction::triggered, this, &Form1::mnuFileNewEmpty_Click);
  connect(mnuFileOpen, &QAction::triggered, this, &Form1::mnuFileOpen_Click);
  connect(mnuFileSave, &QAction::triggered, this, &Form1::mnuFileSave_Click);
  connect(mnuFileSaveAs, &QAction::triggered, this, [this] { mnuFileSaveAs_Click(); });
  connect(mnuFileReport, &QAction::triggered, this, &Form1::mnuFileReport_Click);
  connect(mnuFileExit, &QAction::triggered, this, &Form1::mnuFileExit_Click);
  connect(recentFiles, &shared::RecentFileMenu::recentFileClicked, this, &Form1::mnuRecentFile_Click);
  connect(mnuRestart, &QAction::triggered, this, &Form1::mnuRestart_Click);
  connect(mnuSettings, &QAction::triggered, this, &Form1::mnuSettings_Click);
  connect(mnuHelpHelp, &QAction::triggered, this, &Form1::mnuHelpHelp_Click);
  connect(mnuHelpQuickStart, &QAction::triggered, this, &Form1::mnuHelpQuickStart_Click);
  connect(mnuHelpAbout, &QAction::triggered, this, &Form1::mnuHelpAbout_Click);
}

void Form1::buildPanels() {
  // Start panel.
  picHelp = panel(client, 7800, 4320);
  {
    auto* v = new QVBoxLayout(picHelp);
    v->setContentsMargins(px(360), px(240), px(360), px(240));
    lblHead[4] = text(QStringLiteral("The Tabrin"), picHelp, 20, true);
    lblHead[4]->setFont(platform::makeFont(QStringLiteral("Times New Roman"), 20, true, true));
    lblHead[4]->setAlignment(Qt::AlignCenter);
    v->addWidget(lblHead[4]);
    v->addWidget(text(QStringLiteral("Instructions:"), picHelp, 10, true));
    v->addWidget(text(QStringLiteral("Click on"), picHelp, 10));
    v->addWidget(text(QStringLiteral("\"File, New ... using the wizard\" to get help setting up and solving a problem"),
                      picHelp, 10));
    v->addWidget(text(QStringLiteral("or"), picHelp, 10));
    v->addWidget(text(QStringLiteral("\"File, New ... without the wizard\" to set up and solve a problem on your own"),
                      picHelp, 10));
    v->addWidget(text(QStringLiteral("or"), picHelp, 10));
    v->addWidget(text(QStringLiteral("\"File, Open ...\" to open an existing simplex file"), picHelp, 10));
  }

  // Count panels.
  Picture1 = new QLabel;
  Picture1->setPixmap(QPixmap::fromImage(ExampleProblemPicture()));
  auto countPanel = [this](QFrame*& frame, const QString& heading, QLineEdit*& box, platform::UpDown*& upDown, int max,
                           QPushButton*& ok, const QStringList& notes, QLabel* picture, double height) {
    frame = panel(client, 8400, height);
    auto* v = new QVBoxLayout(frame);
    v->setContentsMargins(px(240), px(180), px(240), px(180));
    v->addWidget(text(heading, frame, 10, true));
    auto* h = new QHBoxLayout;
    box = new QLineEdit(QStringLiteral("2"), frame);
    box->setFont(arial(10));
    box->setAlignment(Qt::AlignCenter);
    box->setFixedWidth(px(720));
    upDown = new platform::UpDown(frame);
    upDown->setRange(1, max);
    upDown->setValue(2);
    upDown->setBuddyControl(box);
    ok = button(QStringLiteral("OK"), frame);
    h->addWidget(box);
    h->addSpacing(upDown->sizeHint().width() + px(240));
    h->addWidget(text(QStringLiteral("Then press OK."), frame, 10));
    h->addWidget(ok);
    h->addStretch();
    v->addLayout(h);
    for (const QString& n : notes) v->addWidget(text(n, frame, 9));
    picture->setParent(frame);
    v->addWidget(picture, 0, Qt::AlignHCenter);
  };
  countPanel(picEqs, QStringLiteral("Enter the number of constraint equations"), txtEqs, UpDown2, kMaxConstraints,
             cmdEqsOK,
             {QStringLiteral("for this example you would enter 2 equations:"),
              QStringLiteral("- do not include the positivity conditions"),
              QStringLiteral("- do not include the objective function")},
             Picture1, 4200);
  Picture2 = new QLabel;
  countPanel(picVars, QStringLiteral("Enter the number of variables"), txtVars, UpDown1, kMaxCols - 1, cmdVarsOK,
             {QStringLiteral("for this example you would enter 4 variables, (the 2 given and the 2 slack variables)"),
              QStringLiteral("- count the variables appearing in the constraints"),
              QStringLiteral("- add 1 slack variable for each \"less than\" constraint"),
              QStringLiteral("- add 1 artificial variable for each \"equal to\" constraint"),
              QStringLiteral("- add 1 surplus variable and 1 artificial variable for each \"greater than\" "
                             "constraint")},
             Picture2, 5400);
  connect(cmdEqsOK, &QPushButton::clicked, this, &Form1::cmdEqsOK_Click);
  connect(cmdVarsOK, &QPushButton::clicked, this, &Form1::cmdVarsOK_Click);
  connect(txtEqs, &QLineEdit::returnPressed, cmdEqsOK, &QPushButton::click);
  connect(txtVars, &QLineEdit::returnPressed, cmdVarsOK, &QPushButton::click);

  // Instruction panels above the tableau.
  picInputTableau = panel(client, 10800, 1080);
  {
    auto* h = new QHBoxLayout(picInputTableau);
    h->setContentsMargins(px(180), px(90), px(180), px(90));
    auto* v = new QVBoxLayout;
    const QString arrows = QStringLiteral("  ") + QChar(0x2190) + QStringLiteral("  ") + QChar(0x2191) +
                           QStringLiteral("  ") + QChar(0x2192) + QStringLiteral("  ") + QChar(0x2193) +
                           QStringLiteral("  ");
    v->addWidget(text(QStringLiteral("Fill in the tableau.  Type in a cell, then press Enter to move to the next "
                                     "cell.  (You can also use the Tab key, the navigation keys") +
                          arrows + QStringLiteral("or the mouse to select cells.)"),
                      picInputTableau, 9));
    v->addWidget(text(QStringLiteral("Press OK when all entries done."), picInputTableau, 9, true));
    h->addLayout(v, 1);
    cmdInputDone = button(QStringLiteral("OK"), picInputTableau);
    h->addWidget(cmdInputDone);
  }
  picColumn = panel(client, 8400, 840);
  {
    auto* h = new QHBoxLayout(picColumn);
    h->setContentsMargins(px(180), px(90), px(180), px(90));
    auto* v = new QVBoxLayout;
    v->addWidget(text(QStringLiteral("Choose the Entering Variable  by clicking on a cell of the objective function "
                                     "grid."),
                      picColumn, 9));
    v->addWidget(text(QStringLiteral("Press OK when done."), picColumn, 9, true));
    h->addLayout(v, 1);
    cmdColumnDone = button(QStringLiteral("OK"), picColumn);
    h->addWidget(cmdColumnDone);
  }
  picRow = panel(client, 9000, 960);
  {
    auto* v = new QVBoxLayout(picRow);
    v->setContentsMargins(px(180), px(90), px(180), px(90));
    v->addWidget(text(QStringLiteral("Choose the Leaving Variable by clicking on the smallest non-negative cell of "
                                     "the rhs / coeff grid."),
                      picRow, 9));
    auto* h = new QHBoxLayout;
    cmdRowDone = button(QStringLiteral("OK"), picRow);
    cmdRowUndo = button(QStringLiteral("Undo"), picRow);
    QLabel* press = text(QStringLiteral("Press"), picRow, 9, true);
    QLabel* accept = text(QStringLiteral("to accept or"), picRow, 9, true);
    QLabel* undo = text(QStringLiteral("to undo."), picRow, 9, true);
    for (QLabel* l : {press, accept, undo}) l->setWordWrap(false);
    h->addStretch();
    h->addWidget(press);
    h->addWidget(cmdRowDone);
    h->addWidget(accept);
    h->addWidget(cmdRowUndo);
    h->addWidget(undo);
    h->addStretch();
    v->addLayout(h);
  }
  for (QPushButton* b : {cmdEqsOK, cmdVarsOK, cmdInputDone, cmdColumnDone, cmdRowDone, cmdRowUndo})
    b->installEventFilter(this);
  connect(cmdInputDone, &QPushButton::clicked, this, &Form1::cmdInputDone_Click);
  connect(cmdColumnDone, &QPushButton::clicked, this, &Form1::cmdColumnDone_Click);
  connect(cmdRowDone, &QPushButton::clicked, this, &Form1::cmdRowDone_Click);
  connect(cmdRowUndo, &QPushButton::clicked, this, &Form1::cmdRowUndo_Click);

  StatusBar1 = new platform::StatusBar(client);
  StatusBar1->addPanel(QString(), 1440, platform::PanelContents);
  StatusBar1->addPanel(QString(), 1440, platform::PanelSpring);
}

void Form1::buildTableau() {
  const QColor boxColour[5] = {{192, 192, 255}, {255, 255, 192}, {255, 192, 192}, {192, 255, 192}, {192, 255, 255}};
  for (int i = 0; i < 5; ++i) {
    Rect[i] = new platform::BoxFrame(client);
    Rect[i]->setFrameShape(QFrame::Box);
    Rect[i]->setLineWidth(1);
    tint(Rect[i], boxColour[i]);
    Rect[i]->setFilled(true);
    Rect[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
    Rect[i]->hide();
  }
  const QColor headColour[4] = {{192, 192, 255}, {192, 255, 192}, {192, 255, 255}, {255, 192, 192}};
  const QString captions[4] = {QStringLiteral("basic\r\n(non-zero)\r\nvariables"),
                               QStringLiteral("objective\r\nfunction"), QStringLiteral("profit\r\nor cost"),
                               QStringLiteral("rhs / \r\ncoefficient")};
  const QString arrows[4] = {QString(QChar(0x2193)), QStringLiteral("  ") + QChar(0x2192) + QStringLiteral("  "),
                             QStringLiteral("  ") + QChar(0x2190) + QStringLiteral("  "), QString(QChar(0x2193))};
  for (int i = 0; i < 4; ++i) {
    lblHead[i] = new QLabel(QString(captions[i]).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), client);
    lblHead[i]->setAlignment(Qt::AlignCenter);
    lblArrow[i] = new QLabel(arrows[i], client);
    lblArrow[i]->setAlignment(Qt::AlignCenter);
    for (QLabel* l : {lblHead[i], lblArrow[i]}) {
      tint(l, headColour[i]);
      l->setAttribute(Qt::WA_TransparentForMouseEvents);
      l->hide();
    }
  }
  for (int g = 1; g <= 5; ++g) {
    Grid[g] = new TableauGrid(tutor_->grids(), g, client);
    Grid[g]->hide();
    connect(Grid[g], &TableauGrid::GotFocus, this, &Form1::Grid_GotFocus);
    connect(Grid[g], &TableauGrid::MouseDown, this, [this](int i, Qt::MouseButton) { Grid_MouseDown(i); });
    connect(Grid[g], &TableauGrid::MouseMove, this, &Form1::Grid_MouseMove);
    connect(Grid[g], &TableauGrid::MouseUp, this, [this](int i, Qt::MouseButton) { Grid_MouseUp(i); });
    connect(Grid[g], &TableauGrid::DblClick, this, &Form1::Grid_DblClick);
    connect(Grid[g], &TableauGrid::KeyPress, this, &Form1::Grid_KeyPress);
    connect(Grid[g], &TableauGrid::EnterCell, this, &Form1::Grid_EnterCell);
  }
  // Tab moves through the grids in their order.
  for (int g = 1; g < 5; ++g) setTabOrder(Grid[g], Grid[g + 1]);
  txtInput = new QLineEdit(client);
  txtInput->setAlignment(Qt::AlignCenter);
  txtInput->setFrame(false);
  txtInput->hide();
  txtInput->installEventFilter(this);
  connect(txtInput, &QLineEdit::textEdited, this, [this](const QString& t) {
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
  });
  HScroll1 = new platform::ScrollBar(Qt::Horizontal, client);
  VScroll1 = new platform::ScrollBar(Qt::Vertical, client);
  for (QScrollBar* b : {HScroll1, VScroll1}) {
    b->setMinimum(0);
    b->setSingleStep(1);
    b->setPageStep(1);
    b->hide();
  }
  connect(HScroll1, &QScrollBar::valueChanged, this, &Form1::HScroll1_Change);
  connect(VScroll1, &QScrollBar::valueChanged, this, &Form1::VScroll1_Change);
}

// ---------------------------------------------------------------------------
// Applying what the tutor changed.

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
  if (fittingColumns_) return;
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
  if (f == FocusEqs || f == FocusVars) static_cast<QLineEdit*>(target)->selectAll();
}

// ---------------------------------------------------------------------------
// Layout.

void Form1::Form_Resize() {
  if (twips(client->width()) >= 6000 && twips(client->height()) >= 5200) {
    LocateDialogs();
    refresh(ChangedLayout);
  }
}

void Form1::LocateDialogs() {
  const int W = client->width();
  const int H = client->height();
  const int bar = px(375);
  for (QFrame* p : {picHelp, picVars, picEqs, picInputTableau, picColumn, picRow}) fitPanel(p, W);
  for (QFrame* p : {picHelp, picVars, picEqs}) p->move((W - p->width()) / 2, (H - bar - p->height()) / 2);
  for (QFrame* p : {picInputTableau, picColumn, picRow}) p->move((W - p->width()) / 2, p->y());
}

void Form1::SetSize() {
  const SimplexState& s = state();
  const int fontSize = s.FontSize;
  const QFont gridFont = arial(fontSize);
  const QFont headFont = arial(fontSize - 2);
  const QFont arrowFont = platform::makeFont(QStringLiteral("Symbol"), fontSize);
  LayoutInput in;
  in.scaleWidth = twips(client->width());
  in.scaleHeight = twips(client->height());
  in.entryPanelInnerHeight = twips(picInputTableau->height() - 2);
  in.nRows = s.NRows;
  in.nCols = s.NCols;
  in.fontScale = s.FontScale;
  in.wideColW = wideColW_;
  const QFontMetricsF hm(headFont), am(arrowFont);
  for (int i = 0; i < 4; ++i) {
    lblHead[i]->setFont(headFont);
    lblArrow[i]->setFont(arrowFont);
    const QRectF hb = hm.boundingRect(QRectF(0, 0, 10000, 10000), Qt::AlignLeft, lblHead[i]->text());
    in.headSize[i] = QSizeF(twips(std::ceil(hb.width()) + 4), twips(std::ceil(hb.height()) + 2));
    const QRectF ab = am.boundingRect(QRectF(0, 0, 10000, 10000), Qt::AlignLeft, lblArrow[i]->text());
    in.arrowSize[i] = QSizeF(twips(std::ceil(ab.width()) + 4), twips(std::ceil(ab.height())));
  }
  layout_ = ComputeLayout(in);
  const TableauLayout& l = layout_;

  StatusBar1->setGeometry(0, client->height() - px(l.statusBarHeight), client->width(), px(l.statusBarHeight));
  StatusBar1->setHeightTwips(static_cast<int>(l.statusBarHeight));
  StatusBar1->setFont(arial(fontSize - 2, tutor_->Ui().statusBold));
  txtInput->setFont(gridFont);

  VScroll1->blockSignals(true);
  HScroll1->blockSignals(true);
  VScroll1->setMaximum(l.vBarNeeded ? l.vBarMax : 0);
  VScroll1->setValue(0);
  HScroll1->setMaximum(l.hBarNeeded ? l.hBarMax : 0);
  HScroll1->setValue(0);
  VScroll1->blockSignals(false);
  HScroll1->blockSignals(false);
  if (l.vBarNeeded) VScroll1_Change();
  if (l.hBarNeeded) HScroll1_Change();

  for (QFrame* p : {picInputTableau, picColumn, picRow}) p->move(p->x(), px(l.panelTop(twips(p->height()))));
  for (int i = 0; i < 5; ++i) Rect[i]->setGeometry(pxRect(l.rect[i]));
  tutor_->display.SetTableauSize();
  for (int g = 1; g <= 5; ++g) {
    Grid[g]->setFontSize(fontSize);
    // The grid's frame takes a pixel more on each side than the classic one.
    Grid[g]->setGeometry(pxRect(l.grid[g]).adjusted(0, 0, 1, 1));
    Grid[g]->setCellSize(static_cast<int>(l.colW), static_cast<int>(g == 1 ? l.headRowH - 15 : l.rowH));
    Grid[g]->sync();
  }
  for (int i = 0; i < 4; ++i) {
    lblHead[i]->setGeometry(pxRect(l.head[i]));
    lblArrow[i]->setGeometry(pxRect(l.arrow[i]));
  }
  const bool shown = tutor_->Ui().tableauVisible;
  HScroll1->hide();
  if (shown) {
    lblHead[2]->show();
    lblArrow[2]->show();
  }
  if (l.hBarNeeded) {
    HScroll1->setGeometry(pxRect(l.hBar));
    if (shown) {
      HScroll1->show();
      lblHead[2]->hide();
      lblArrow[2]->hide();
    }
  }
  VScroll1->hide();
  if (l.vBarNeeded) {
    VScroll1->setGeometry(pxRect(l.vBar));
    if (shown) VScroll1->show();
  }
  for (QWidget* w : {static_cast<QWidget*>(Rect[0]), static_cast<QWidget*>(Rect[1])}) w->lower();
  StatusBar1->raise();
  updateMinimumSize();
}

void Form1::updateMinimumSize() {
  const TableauLayout& l = layout_;
  // Two columns of the tableau with the vertical bar beside them; the panels
  // narrow to what is left.
  const int w = std::max(px(6000), px(4 * l.colW + 735 + 300));
  auto heightAt = [w](const QFrame* p) {
    const QSize design = p->property("designSize").toSize();
    if (w >= design.width() || !p->hasHeightForWidth()) return design.height();
    return std::max(design.height(), p->heightForWidth(w));
  };
  int h = px(5200);
  for (const QFrame* p : {picHelp, picEqs, picVars}) h = std::max(h, heightAt(p) + px(375));
  // Two rows of the tableau below the entry panel, each instruction panel in
  // view above it.
  const double block = 2 * l.rowH + state().FontScale * 975 + 360;
  const int bar = px(l.statusBarHeight);
  const int inner = heightAt(picInputTableau) - 2;
  h = std::max(h, bar + inner + px(600 + block + 240));
  for (const QFrame* p : {picInputTableau, picColumn, picRow})
    h = std::max(h, bar + px(block + 600) + 2 * heightAt(p) - inner);
  client->setMinimumSize(w, h);
}

void Form1::SynchronizeGrids(int L, int T) {
  const ScrollPosition p =
      ClampScroll(L, T, layout_, state().NRows, state().NCols, !HScroll1->isHidden(), !VScroll1->isHidden());
  for (int g : {1, 2, 3}) Grid[g]->setLeftCol(p.leftCol);
  if (!HScroll1->isHidden()) HScroll1->setValue(p.leftCol);
  for (int g : {2, 4, 5}) Grid[g]->setTopRow(p.topRow);
  if (!VScroll1->isHidden()) VScroll1->setValue(p.topRow);
  LeftColShown = p.leftCol;
  TopRowShown = p.topRow;
}

void Form1::SetFrame(int R, int C) {
  const ScrollPosition next = FrameCell(ActiveGrid, R, C, {LeftColShown, TopRowShown}, layout_);
  if (next.leftCol != LeftColShown || next.topRow != TopRowShown) SynchronizeGrids(next.leftCol, next.topRow);
}

void Form1::HScroll1_Change() {
  const int v = HScroll1->value();
  for (int g : {1, 2, 3}) Grid[g]->setLeftCol(v);
  LeftColShown = v;
  txtInput->hide();
  const bool last = v == HScroll1->maximum();
  if (tutor_->Ui().tableauVisible) {
    lblHead[2]->setVisible(last);
    lblArrow[2]->setVisible(last);
  }
}

void Form1::VScroll1_Change() {
  const int v = VScroll1->value();
  for (int g : {2, 4, 5}) Grid[g]->setTopRow(v);
  TopRowShown = v;
  txtInput->hide();
}

// ---------------------------------------------------------------------------
// Grid editing and navigation.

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

// ---------------------------------------------------------------------------
// New problems and the pivot steps.

void Form1::mnuFileNewEmpty_Click() {
  if (tutor_->NeedFileSave() && !AskSaveChanges()) return;
  apply(tutor_->NewWithoutWizard());
  mnuFileNewPrefilled->setData(QString());
}

void Form1::cmdEqsOK_Click() { apply(tutor_->EqsOK(txtEqs->text())); }

void Form1::cmdVarsOK_Click() { apply(tutor_->VarsOK(txtVars->text())); }

void Form1::mnuFileNewPrefilled_Click() {
  if (tutor_->NeedFileSave() && !AskSaveChanges()) return;
  apply(tutor_->NewWithWizard());
  TableauSetup wizard(this);
  shared::runModal(wizard);
  mnuFileNewPrefilled->setData(wizard.Tag());
  if (wizard.Tag() == QLatin1String("cancel")) return;
  apply(tutor_->WizardAccepted(wizard.Answers()));
}

void Form1::ShowInstructions() {
  if (!instructions_) instructions_ = new frmInstructions(Picture1, this);
  if (instructions_->isVisible()) return;
  shared::runModal(*instructions_);
}

void Form1::cmdInputDone_Click() {
  txtInput->hide();
  apply(tutor_->InputDone());
}

void Form1::cmdColumnDone_Click() { apply(tutor_->ColumnDone()); }

void Form1::cmdRowDone_Click() {
  apply(tutor_->BeginAccept());
  if (Stage() != 40) return;
  // The pivot cell alone stays lit for 600 ms before the highlight goes.
  for (int g = 1; g <= 5; ++g) Grid[g]->repaintChanged();
  if (platform::Sleeper* s = platform::services().sleeper) s->sleepMs(600);
  apply(tutor_->FinishAccept());
}

void Form1::cmdRowUndo_Click() { apply(tutor_->RowUndo()); }

void Form1::mnuRestart_Click() { apply(tutor_->Restart()); }

// ---------------------------------------------------------------------------
// Files.

QString Form1::askFileName(bool save) {
  platform::FileDialogService* d = platform::services().fileDialog;
  if (!d) return QString();
  platform::FileDialogRequest req;
  req.filter = kFileFilter;
  req.filterIndex = 2;  // the problem files
  req.initialFolder = dialogFolder_;
  req.fileName = dialogFileName_;
  if (!save) return d->getOpenFileName(req);
  req.defaultSuffix = QStringLiteral("spx");
  return d->getSaveFileName(req);
}

bool Form1::AskSaveChanges() {
  platform::MessageBoxService* box = platform::services().messageBox;
  if (!box) return true;
  const Message q = SimplexTutor::SaveQuestion();
  if (box->show(q.text, kTitle, q.icon, platform::MessageButtons::YesNo) != platform::MessageAnswer::Yes) return true;
  if (state().CurrentFile.isEmpty()) {
    if (!mnuFileSaveAs_Click()) return false;
  } else {
    mnuFileSave_Click();
  }
  return !tutor_->NeedFileSave();
}

void Form1::mnuFileOpen_Click() {
  if (tutor_->NeedFileSave() && !AskSaveChanges()) return;
  const QString path = askFileName(false);
  if (path.isEmpty()) return;
  dialogFileName_ = path;
  apply(tutor_->OpenFile(path));
}

void Form1::mnuRecentFile_Click(int Index) {
  if (tutor_->NeedFileSave() && !AskSaveChanges()) return;
  const QString path = recentFiles->ChosenFile(Index);
  if (path.isEmpty()) return;
  dialogFileName_ = path;
  apply(tutor_->OpenFile(path));
}

void Form1::mnuFileSave_Click() { apply(tutor_->Save()); }

bool Form1::mnuFileSaveAs_Click() {
  const QString path = askFileName(true);
  if (path.isEmpty()) return false;
  dialogFileName_ = path;
  const StepResult r = tutor_->SaveAs(path);
  apply(r);
  return r.messages.empty();
}

// ---------------------------------------------------------------------------
// Report, settings, help, exit.

void Form1::mnuFileReport_Click() {
  report_->show();
  report_->raise();
}

void Form1::mnuSettings_Click() {
  OptionsDialog dialog(*tutor_, this);
  shared::runModal(dialog);
  if (dialog.result() == QDialog::Accepted) {
    apply(dialog.Result());
    refresh(ChangedGrids);
  }
}

void Form1::mnuHelpHelp_Click() { showHelpTopic(HelpIndexTopic()); }

void Form1::mnuHelpQuickStart_Click() { showHelpTopic(HelpQuickStartTopic()); }

void Form1::mnuHelpAbout_Click() {
  shared::AboutForm::Show(this, QStringLiteral("The Tabrin"), windowIcon().pixmap(32, 32), QStringLiteral("Version 5"),
                          QStringLiteral("About the Tabrin"));
}

void Form1::mnuFileExit_Click() { close(); }

void Form1::closeEvent(QCloseEvent* event) {
  if (!closing_ && tutor_->NeedFileSave() && !AskSaveChanges()) {
    event->ignore();
    return;
  }
  closing_ = true;
  if (instructions_) instructions_->close();
  report_->hide();
  event->accept();
  QCoreApplication::quit();
}

}  // namespace simplex

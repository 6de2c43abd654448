// The main window: its controls and menus, the stages of a problem from the
// count panels and the wizard to the pivot steps, and the report, help and
// exit. The document, the grids' editing, the refresh and the tableau's
// layout have files of their own.
#include "simplex/ui/form1.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "platform/box_frame.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/kept_picture_label.h"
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
#include "simplex/ui/screen.h"
#include "simplex/ui/tableau_grid.h"
#include "simplex/ui/widgets.h"

namespace simplex {

namespace {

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
  f->setProperty(kDesignSize, f->size());
  f->hide();
  return f;
}

QLabel* text(const QString& t, QWidget* parent, double points = 9, bool bold = false) {
  // Filled with its panel's colour, it keeps the picture of its wrapped text.
  auto* l = new platform::KeptPictureLabel(t, parent);
  l->setAutoFillBackground(true);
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
  report_ = std::make_unique<DeferredReport>();
  tutor_ = std::make_unique<SimplexTutor>(*report_);
  auto* area = new ClientArea(this);
  client = area;
  setCentralWidget(client);
  buildMenus();
  buildPanels();
  buildTableau();
  platform::KeyPreview::onF1(this, [this] { ShowInstructions(); });

  // Form_Load
  recentFiles->Form_Load();
  dialogFolder_ = recentFiles->GetRecentFolder();
  setWindowTitle(tutor_->Ui().caption);
  refresh(~0u);
  area->resized = [this] { Form_Resize(); };
  area->moved = [this](double x, double y) { MouseOverWhichCell(0, x, y); };
  // Shown, the client area takes this size and its resize lays it out.
  resize(px(kDesignWidth), px(kDesignHeight) + menuBar()->sizeHint().height());
}

void Form1::finishStart() {
  if (started_) return;
  started_ = true;
  buildStagePanels();
  refreshPanels();
  LocateDialogs();
  SetSize();
}

void Form1::paintEvent(QPaintEvent* event) {
  QMainWindow::paintEvent(event);
  if (!started_ && !startQueued_) {
    startQueued_ = true;
    QMetaObject::invokeMethod(this, [this] { finishStart(); }, Qt::QueuedConnection);
  }
}

Form1::~Form1() {
  delete instructions_;
  // The tutor writes into the report window: it goes first.
  tutor_.reset();
  report_.reset();
}

ReportWindow* Form1::report() const { return &report_->window(); }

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
  picHelp = panel(client, 7800, kHelpPanelHeight);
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

  StatusBar1 = new platform::StatusBar(client);
  StatusBar1->addPanel(QString(), 1440, platform::PanelContents);
  StatusBar1->addPanel(QString(), 1440, platform::PanelSpring);
}

void Form1::buildStagePanels() {
  // Count panels.
  const QPixmap picture = QPixmap::fromImage(ExampleProblemPicture());
  setWindowIcon(QIcon(picture.scaled(32, 32)));
  Picture1 = new QLabel;
  Picture1->setPixmap(picture);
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
             Picture1, kEqsPanelHeight);
  Picture2 = new QLabel;
  Picture2->setPixmap(picture);
  countPanel(picVars, QStringLiteral("Enter the number of variables"), txtVars, UpDown1, kMaxCols - 1, cmdVarsOK,
             {QStringLiteral("for this example you would enter 4 variables, (the 2 given and the 2 slack variables)"),
              QStringLiteral("- count the variables appearing in the constraints"),
              QStringLiteral("- add 1 slack variable for each \"less than\" constraint"),
              QStringLiteral("- add 1 artificial variable for each \"equal to\" constraint"),
              QStringLiteral("- add 1 surplus variable and 1 artificial variable for each \"greater than\" "
                             "constraint")},
             Picture2, kVarsPanelHeight);
  connect(cmdEqsOK, &QPushButton::clicked, this, &Form1::cmdEqsOK_Click);
  connect(cmdVarsOK, &QPushButton::clicked, this, &Form1::cmdVarsOK_Click);
  connect(txtEqs, &QLineEdit::returnPressed, cmdEqsOK, &QPushButton::click);
  connect(txtVars, &QLineEdit::returnPressed, cmdVarsOK, &QPushButton::click);

  // Instruction panels above the tableau.
  picInputTableau = panel(client, 10800, kEntryPanelHeight);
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
  picColumn = panel(client, 8400, kColumnPanelHeight);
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
  picRow = panel(client, 9000, kRowPanelHeight);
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
  // Stacked and drawn as if built with the start panel.
  const QObjectList& siblings = client->children();
  QWidget* above = nullptr;
  for (qsizetype i = siblings.indexOf(picHelp) + 1; i > 0 && i < siblings.size() && !above; ++i)
    above = qobject_cast<QWidget*>(siblings[i]);
  for (QFrame* p : {picEqs, picVars, picInputTableau, picColumn, picRow}) p->stackUnder(above);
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
    lblHead[i] = new platform::KeptPictureLabel(
        QString(captions[i]).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), client);
    lblHead[i]->setAlignment(Qt::AlignCenter);
    lblArrow[i] = new platform::KeptPictureLabel(arrows[i], client);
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
  connect(txtInput, &QLineEdit::textEdited, this, &Form1::txtInput_Change);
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
// Report, help, exit.

void Form1::mnuFileReport_Click() {
  report()->show();
  report()->raise();
}

void Form1::mnuHelpHelp_Click() { showHelpTopic(HelpIndexTopic()); }

void Form1::mnuHelpQuickStart_Click() { showHelpTopic(HelpQuickStartTopic()); }

void Form1::mnuHelpAbout_Click() {
  finishStart();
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
  if (ReportWindow* r = report_->made()) r->hide();
  event->accept();
  QCoreApplication::quit();
}

}  // namespace simplex

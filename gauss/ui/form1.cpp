// The main window: its menus and the steps of a system, from the set-up and
// the entry check to the automatic reduction; the open menus and closing.
#include "gauss/ui/form1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "gauss/core/assistant.h"
#include "gauss/core/entry_check.h"
#include "gauss/ui/assist_window.h"
#include "gauss/ui/form1_shared.h"
#include "gauss/ui/help_topics.h"
#include "gauss/ui/widgets.h"
#include "platform/numbers.h"
#include "shared/forms/about_form.h"
#include "shared/forms/form_geometry.h"
#include "shared/forms/recent_file_menu.h"

namespace gauss {

const char* const kProgramTitle = "Rennick";

namespace {

const QString kUntitledCaption = QStringLiteral("Rennick - [untitled]");
const QString kSaveAsCaption = QStringLiteral("Save the equations &as ...");
const QString kSaveAsWaitingCaption = QStringLiteral("Save the equations &as ... (is enabled after coeffs are okayed)");
const char* const kLetters[4] = {"x", "y", "z", "w"};

}  // namespace

Form1::Form1(QWidget* parent) : QMainWindow(parent) {
  for (int i = 0; i < kMaxBoxes; ++i) EntryText << QString();
  setWindowTitle(kUntitledCaption);
  client = new ClientArea(this);
  // Below the base size the layout stops shrinking: every panel's controls stay in reach.
  client->setMinimumSize(shared::twipsSize(kDesignClientWidth, kBaseClientHeight));
  setCentralWidget(client);
  buildMenus();
  buildStartPanel();
  buildEquationPanel();
  buildManualArea();
  connectControls();
  Form_Load();
  const int menuHeight = menuBar()->sizeHint().height();
  resize(shared::twipsToPx(kDesignClientWidth), shared::twipsToPx(kBaseClientHeight) + menuHeight);
}

Form1::~Form1() = default;

bool Form1::event(QEvent* e) {
  // The icon is drawn with text in a font size of its own, a cost the first
  // paint need not wait for: it comes once the window is on the screen.
  if (e->type() == QEvent::Paint && !iconAsked_) {
    iconAsked_ = true;
    QMetaObject::invokeMethod(this, [this] { setWindowIcon(QIcon(programIcon())); }, Qt::QueuedConnection);
  }
  return QMainWindow::event(e);
}

void Form1::buildMenus() {
  mnuFile = menuBar()->addMenu(QStringLiteral("&File   "));
  mnuFileOpen = mnuFile->addAction(QStringLiteral("&Open an equation file ..."));
  mnuFileSave = mnuFile->addAction(QStringLiteral("&Save the equation file"));
  mnuFileSaveAs = mnuFile->addAction(kSaveAsCaption);
  mnuFilePrint = mnuFile->addAction(QStringLiteral("&Print the report"));
  mnuFileExit = mnuFile->addAction(QStringLiteral("E&xit the program"));
  recentFiles = new shared::RecentFileMenu(kTitle, kTitle, mnuFile, this);
  mnuFileSave->setEnabled(false);
  mnuFileSaveAs->setEnabled(false);
  mnuFilePrint->setEnabled(false);

  mnuNumber = menuBar()->addMenu(QStringLiteral("&New system of equations   "));
  mnuNumber2 = mnuNumber->addAction(QStringLiteral("&2 equations, 2 unknowns"));
  mnuNumber3 = mnuNumber->addAction(QStringLiteral("&3 equations, 3 unknowns"));
  mnuNumber4 = mnuNumber->addAction(QStringLiteral("&4 equations, 4 unknowns"));

  mnuRestart = menuBar()->addAction(QStringLiteral("&Restart   "));
  mnuRestart->setEnabled(false);

  mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
  mnuHelpProgram = mnuHelp->addAction(QStringLiteral("&Help with the program"));
  mnuHelpMath = mnuHelp->addAction(QStringLiteral("Help with the &math"));
  mnuAbout = mnuHelp->addAction(QStringLiteral("&About Rennick"));

  connect(mnuFile, &QMenu::aboutToShow, this, &Form1::mnuFile_Click);
  connect(mnuFileOpen, &QAction::triggered, this, &Form1::mnuFileOpen_Click);
  connect(mnuFileSave, &QAction::triggered, this, [this] { mnuFileSave_Click(); });
  connect(mnuFileSaveAs, &QAction::triggered, this, [this] { mnuFileSaveAs_Click(); });
  connect(mnuFilePrint, &QAction::triggered, this, &Form1::mnuFilePrint_Click);
  connect(mnuFileExit, &QAction::triggered, this, &Form1::mnuFileExit_Click);
  connect(recentFiles, &shared::RecentFileMenu::recentFileClicked, this, &Form1::mnuRecentFile_Click);
  connect(mnuNumber2, &QAction::triggered, this, [this] { mnuNumber_Click(2); });
  connect(mnuNumber3, &QAction::triggered, this, [this] { mnuNumber_Click(3); });
  connect(mnuNumber4, &QAction::triggered, this, [this] { mnuNumber_Click(4); });
  connect(mnuRestart, &QAction::triggered, this, &Form1::mnuRestart_Click);
  connect(mnuHelpProgram, &QAction::triggered, this, &Form1::mnuHelpProgram_Click);
  connect(mnuHelpMath, &QAction::triggered, this, &Form1::mnuHelpMath_Click);
  connect(mnuAbout, &QAction::triggered, this, &Form1::mnuAbout_Click);
}

// The controls the panels hold, wired to the steps and to the row-operation
// editor.
void Form1::connectControls() {
  connect(picEqs, &EquationPanel::pressed, this, &Form1::picEqs_MouseDown);
  connect(static_cast<ClientArea*>(client), &ClientArea::resized, this, &Form1::Form_Resize);
}

void Form1::connectSystemControls() {
  for (CoeffBox* box : Coeff) {
    box->installEventFilter(this);
    connect(box, &CoeffBox::clicked, this, &Form1::Coeff_Click);
  }
  connect(cmdEntryDone, &QPushButton::clicked, this, &Form1::cmdEntryDone_Click);
  connect(cmdChangesOK, &QPushButton::clicked, this, &Form1::cmdChangesOK_Click);
  connect(cmdChangesNotOK, &QPushButton::clicked, this, &Form1::cmdChangesNotOK_Click);
  connect(cmdManual, &QPushButton::clicked, this, &Form1::cmdManual_Click);
  connect(cmdAutomatic, &QPushButton::clicked, this, &Form1::cmdAutomatic_Click);
  connect(imgERO1, &ClickableImage::clicked, this, &Form1::imgERO1_Click);
  connect(imgERO2, &ClickableImage::clicked, this, &Form1::imgERO2_Click);
  connect(imgERO3, &ClickableImage::clicked, this, &Form1::imgERO3_Click);
  connect(cmdAssist, &QPushButton::clicked, this, &Form1::cmdAssist_Click);
  for (QLineEdit* e : {ERO1Num, ERO2Num}) {
    e->installEventFilter(this);
    // A paste or a cut changes the number as much as a typed key does.
    connect(e, &QLineEdit::textEdited, this, [this] { Ops.NumberBoxTouched(); });
  }
  connect(cmdGo, &QPushButton::clicked, this, &Form1::cmdGo_Click);
  connect(cmdOK, &QPushButton::clicked, this, &Form1::cmdOK_Click);
  connect(cmdUndo, &QPushButton::clicked, this, &Form1::cmdUndo_Click);
}

void Form1::Form_Load() {
  recentFiles->Form_Load();
  dialogFolder_ = recentFiles->GetRecentFolder();
  VarLabel = {QStringLiteral("x +"), QStringLiteral("y +"), QStringLiteral("z +"), QStringLiteral("w =")};
  frHelp->show();
}

void Form1::Form_Resize() {
  layout_ = ComputeLayout(static_cast<float>(platform::pixelsToTwips(client->width())),
                          static_cast<float>(platform::pixelsToTwips(client->height())), NumEquations);
  ScaleFactor = layout_.ScaleFactor;
  applyLayout();
}

void Form1::SetUpSystem(int Mode) {
  buildSystemControls();
  const int n = NumEquations;
  const int b = boxCount();
  Script = 1;
  frHelp->hide();
  picManAuto->hide();
  picManual->hide();
  picErrors->hide();
  mnuRestart->setEnabled(false);
  mnuFileSaveAs->setEnabled(false);
  mnuFilePrint->setEnabled(false);
  for (int k = 0; k < b; ++k) Coeff[k]->setReadOnly(false);
  if (Mode == 1) {
    FyleName.clear();
    setWindowTitle(kUntitledCaption);
    for (int k = 0; k < b; ++k) {
      Coeff[k]->clear();
      Coeff[k]->setToolTip(QString());
    }
    // A new system starts with nothing confirmed, so nothing of an earlier
    // system can be saved under the new count.
    for (QString& t : EntryText) t.clear();
  }
  for (int i = 1; i < n; ++i)
    VarLabel[i] = QString::fromLatin1(kLetters[i]) + (i == n - 1 ? QStringLiteral(" =") : QStringLiteral(" +"));
  for (int k = 0; k < kMaxBoxes; ++k) {
    Coeff[k]->setVisible(k < b);
    Temp[k]->setVisible(k < b);
    if (k < b) setBoxColour(k, blue());
  }
  for (int k = 0; k < 16; ++k) lblVar[k]->setVisible(k < n * n);
  ERO1[0]->setChecked(true);
  ERO2a[1]->setChecked(true);
  ERO2b[0]->setChecked(true);
  ERO3a[1]->setChecked(true);
  ERO3b[0]->setChecked(true);
  Form_Resize();
  picEqs->show();
  picEntryDone->show();
  Coeff[0]->setFocus();
}

void Form1::mnuNumber_Click(int n) {
  if (equationsChanged() && !AskSaveChanges()) return;
  NumEquations = n;
  SetUpSystem(1);
}

void Form1::mnuRestart_Click() {
  buildSystemControls();
  Script = 1;
  for (int k = 0; k < boxCount(); ++k) {
    Coeff[k]->setText(EntryText[k]);
    Coeff[k]->setCursorPosition(0);
    Coeff[k]->setToolTip(QString());
    setBoxColour(k, blue());
    Coeff[k]->setReadOnly(false);
  }
  picManAuto->hide();
  picManual->hide();
  picErrors->hide();
  picEntryDone->show();
  Coeff[0]->setFocus();
}

void Form1::cmdEntryDone_Click() {
  ChangesMade = false;
  picEntryDone->hide();
  const EntryCheckResult r = CheckEntries(boxTexts());
  for (int k = 0; k < boxCount(); ++k) {
    if (r.rewritten[k]) {
      Coeff[k]->setText(r.texts[k]);
      setBoxColour(k, red());
    } else {
      setBoxColour(k, blue());
    }
  }
  ChangesMade = r.ChangesMade;
  for (int k = 0; k < boxCount(); ++k) {
    Coeff[k]->setCursorPosition(0);
    Coeff[k]->setReadOnly(true);
  }
  if (!ChangesMade) {
    LoadMatrixFromEntries();
  } else {
    picErrors->show();
  }
}

void Form1::cmdChangesOK_Click() {
  for (int k = 0; k < boxCount(); ++k) setBoxColour(k, blue());
  picErrors->hide();
  LoadMatrixFromEntries();
}

void Form1::cmdChangesNotOK_Click() {
  for (int k = 0; k < boxCount(); ++k) {
    Coeff[k]->setCursorPosition(0);
    Coeff[k]->setReadOnly(false);
  }
  picErrors->hide();
  picEntryDone->show();
}

void Form1::LoadMatrixFromEntries() {
  Script = 2;
  const int n = NumEquations;
  for (int k = 0; k < boxCount(); ++k) {
    Augmented(BoxRow(k, n), BoxColumn(k, n)) = platform::toDouble(Coeff[k]->text());
    EntryText[k] = Coeff[k]->text();
    Coeff[k]->setCursorPosition(0);
  }
  picManAuto->show();
  mnuRestart->setEnabled(true);
  mnuFileSaveAs->setEnabled(true);
  mnuFilePrint->setEnabled(true);
}

void Form1::cmdAutomatic_Click() {
  if (!ReduceRowEchelon(Augmented, NumEquations)) {
    showMessage(QString::fromLatin1(kReductionOverflow), platform::MessageIcon::Exclamation);
    return;
  }
  picManAuto->hide();
  showBoxesFromMatrix();
  TextBoxWidthCheck();
}

void Form1::mnuFile_Click() {
  if (Script == 1) {
    mnuFileSaveAs->setEnabled(false);
    mnuFileSaveAs->setText(kSaveAsWaitingCaption);
    mnuFileSave->setEnabled(false);
  } else if (Script == 2) {
    mnuFileSaveAs->setEnabled(true);
    mnuFileSaveAs->setText(kSaveAsCaption);
    mnuFileSave->setEnabled(!FyleName.isEmpty());
  }
}

void Form1::mnuFileOpen_Click() {
  if (equationsChanged() && !AskSaveChanges()) return;
  const QString path = chooseFileToOpen();
  if (!path.isEmpty()) openFile(path);
}

void Form1::mnuRecentFile_Click(int Index) {
  if (equationsChanged() && !AskSaveChanges()) return;
  const QString path = recentFiles->ChosenFile(Index);
  if (path.isEmpty()) return;
  dialogFileName_ = path;
  openFile(path);
}

void Form1::openFile(const QString& path) {
  if (!readFile(path)) return;
  SetUpSystem(2);
  recentFiles->AddRecentFile(path);
}

void Form1::mnuAbout_Click() { shared::AboutForm::Show(this, kTitle, programIcon()); }

void Form1::mnuHelpProgram_Click() { showHelpTopic(HelpProgramTopic()); }

void Form1::mnuHelpMath_Click() { showHelpTopic(HelpMathTopic()); }

void Form1::mnuFileExit_Click() { close(); }

void Form1::closeEvent(QCloseEvent* event) {
  if (!closing_ && equationsChanged() && !AskSaveChanges()) {
    event->ignore();
    return;
  }
  closing_ = true;
  if (assistWindow) assistWindow->hide();
  event->accept();
  // The program ends with its main window, whatever other window is open.
  QCoreApplication::quit();
}

}  // namespace gauss

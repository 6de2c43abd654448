#include "gauss/ui/form1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <vector>

#include "gauss/core/assistant.h"
#include "gauss/core/entry_check.h"
#include "gauss/core/gj_file.h"
#include "gauss/core/number_text.h"
#include "gauss/core/report_text.h"
#include "gauss/report/plain_report_window.h"
#include "gauss/ui/assist_window.h"
#include "gauss/ui/help_topics.h"
#include "gauss/ui/widgets.h"
#include "platform/fonts.h"
#include "platform/numbers.h"
#include "platform/palette.h"
#include "platform/services.h"
#include "shared/forms/about_form.h"
#include "shared/forms/form_geometry.h"
#include "shared/forms/recent_file_menu.h"

namespace gauss {

const char* const kProgramTitle = "Rennick";

namespace {

const QString kTitle = QString::fromLatin1(kProgramTitle);
const QString kUntitledCaption = QStringLiteral("Rennick - [untitled]");
const QString kFileFilter = QStringLiteral("All Files (*);;Rennick (*.gj)");
const QString kSaveQuestion = QStringLiteral("The equations have changed.  Do you want to save the changes?");
const QString kSaveAsCaption = QStringLiteral("Save the equations &as ...");
const QString kSaveAsWaitingCaption = QStringLiteral("Save the equations &as ... (is enabled after coeffs are okayed)");
const QString kNumberHint = QStringLiteral("Hint: click on a coefficient to copy it here");
const char* const kLetters[4] = {"x", "y", "z", "w"};

QColor blue() { return platform::paletteColor(9); }
QColor red() { return platform::paletteColor(12); }
QColor green() { return QColor(0, 192, 0); }

QFont uiFont(double points, bool bold = false) { return platform::makeFont(QStringLiteral("MS Sans Serif"), points, bold); }

void setGeometryTw(QWidget* w, const TwipRect& r) { w->setGeometry(shared::twipsRect(r.left, r.top, r.width, r.height)); }
void moveTw(QWidget* w, const TwipRect& r) { w->move(shared::twipsToPx(r.left), shared::twipsToPx(r.top)); }

QLabel* panelLabel(QWidget* parent, const QString& text, double top, double width, double points = 9,
                   bool bold = false) {
  auto* l = new QLabel(text, parent);
  l->setFont(uiFont(points, bold));
  l->setAlignment(Qt::AlignCenter);
  l->setGeometry(shared::twipsRect(0, top, width, 300 * points / 9));
  return l;
}

QPushButton* button(QWidget* parent, const QString& text, double left, double top, double width = kButtonWidth) {
  auto* b = new QPushButton(text, parent);
  b->setFont(uiFont(9));
  b->setAutoDefault(false);
  b->setGeometry(shared::twipsRect(left, top, width, kButtonHeight));
  return b;
}

QWidget* framedPanel(QWidget* parent) {
  auto* f = new QFrame(parent);
  f->setFrameShape(QFrame::Panel);
  f->setFrameShadow(QFrame::Raised);
  f->setLineWidth(1);
  return f;
}

void setTextColour(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::Text, c);
  p.setColor(QPalette::WindowText, c);
  w->setPalette(p);
}

void showMessage(const QString& text, platform::MessageIcon icon) {
  if (platform::MessageBoxService* m = platform::services().messageBox)
    m->show(text, kTitle, icon, platform::MessageButtons::Ok);
}

}  // namespace

Form1::Form1(QWidget* parent) : QMainWindow(parent) {
  for (int i = 0; i < kMaxBoxes; ++i) EntryText << QString();
  setWindowTitle(kUntitledCaption);
  setWindowIcon(QIcon(programIcon()));
  client = new ClientArea(this);
  // Below the base size the layout stops shrinking: every panel's controls stay in reach.
  client->setMinimumSize(shared::twipsSize(kDesignClientWidth, kBaseClientHeight));
  setCentralWidget(client);
  buildMenus();
  buildStartPanel();
  buildEquationPanel();
  buildSmallPanels();
  buildManualArea();
  connect(static_cast<ClientArea*>(client), &ClientArea::resized, this, &Form1::Form_Resize);
  Form_Load();
  const int menuHeight = menuBar()->sizeHint().height();
  resize(shared::twipsToPx(kDesignClientWidth), shared::twipsToPx(kBaseClientHeight) + menuHeight);
}

Form1::~Form1() = default;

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

void Form1::buildStartPanel() {
  frHelp = new QGroupBox(client);
  frHelp->resize(shared::twipsSize(5535, 3855));
  const double w = 5535;
  auto* title = panelLabel(frHelp, kTitle, 240, w, 20, true);
  title->setFont(platform::makeFont(QStringLiteral("Times New Roman"), 20, true, true));
  panelLabel(frHelp, QStringLiteral("Instructions"), 1020, w, 12, true);
  panelLabel(frHelp, QStringLiteral("Click on \"New system\" and then on the desired size"), 1680, w);
  panelLabel(frHelp, QStringLiteral("to start a new system of equations"), 1980, w);
  panelLabel(frHelp, QStringLiteral("or"), 2460, w);
  panelLabel(frHelp, QStringLiteral("Click on \"File,Open\" to open an existing file"), 2940, w);
}

void Form1::buildEquationPanel() {
  picEqs = new EquationPanel(client);
  picEqs->hide();
  for (int k = 0; k < kMaxBoxes; ++k) {
    auto* box = new CoeffBox(k, picEqs);
    box->setAlignment(Qt::AlignCenter);
    box->hide();
    setTextColour(box, blue());
    box->installEventFilter(this);
    connect(box, &CoeffBox::clicked, this, &Form1::Coeff_Click);
    Coeff[k] = box;
    auto* t = new NumberLabel(picEqs);
    t->setAlignment(Qt::AlignCenter);
    setTextColour(t, red());
    t->hide();
    Temp[k] = t;
  }
  for (int k = 0; k < 16; ++k) {
    lblVar[k] = new QLabel(picEqs);
    lblVar[k]->hide();
  }
  for (int r = 0; r < 4; ++r) {
    LArrow[r] = new QLabel(QStringLiteral("\u2190"), picEqs);
    setTextColour(LArrow[r], red());
    LArrow[r]->hide();
    RowMess[r] = new QLabel(picEqs);
    setTextColour(RowMess[r], red());
  }
  connect(picEqs, &EquationPanel::pressed, this, &Form1::picEqs_MouseDown);
}

void Form1::buildSmallPanels() {
  picEntryDone = framedPanel(client);
  picEntryDone->resize(shared::twipsSize(4335, 1815));
  panelLabel(picEntryDone, QStringLiteral("Enter or change coefficients now."), 300, 4335);
  panelLabel(picEntryDone, QStringLiteral("Press OK when done."), 600, 4335);
  cmdEntryDone = button(picEntryDone, QStringLiteral("OK"), (4335 - kButtonWidth) / 2, 1080);
  connect(cmdEntryDone, &QPushButton::clicked, this, &Form1::cmdEntryDone_Click);
  picEntryDone->hide();

  picErrors = framedPanel(client);
  picErrors->resize(shared::twipsSize(3855, 2175));
  panelLabel(picErrors, QStringLiteral("The numbers shown in red"), 240, 3855);
  panelLabel(picErrors, QStringLiteral("were editted."), 540, 3855);
  panelLabel(picErrors, QStringLiteral("Are these changes OK?"), 960, 3855);
  cmdChangesOK = button(picErrors, QStringLiteral("OK"), 720, 1440);
  cmdChangesNotOK = button(picErrors, QStringLiteral("Not OK"), 3855 - 720 - kButtonWidth, 1440);
  connect(cmdChangesOK, &QPushButton::clicked, this, &Form1::cmdChangesOK_Click);
  connect(cmdChangesNotOK, &QPushButton::clicked, this, &Form1::cmdChangesNotOK_Click);
  picErrors->hide();

  picManAuto = framedPanel(client);
  picManAuto->resize(shared::twipsSize(3855, 2535));
  panelLabel(picManAuto, QStringLiteral("Click on \"Manual\" to solve the system"), 240, 3855);
  panelLabel(picManAuto, QStringLiteral("step by step yourself,   or"), 540, 3855);
  panelLabel(picManAuto, QStringLiteral("click on \"Automatic\" to have the"), 840, 3855);
  panelLabel(picManAuto, QStringLiteral("program solve the system for you."), 1140, 3855);
  cmdManual = button(picManAuto, QStringLiteral("Manual"), 480, 1740, 1095);
  cmdAutomatic = button(picManAuto, QStringLiteral("Automatic"), 3855 - 480 - 1095, 1740, 1095);
  connect(cmdManual, &QPushButton::clicked, this, &Form1::cmdManual_Click);
  connect(cmdAutomatic, &QPushButton::clicked, this, &Form1::cmdAutomatic_Click);
  picManAuto->hide();
}

void Form1::buildManualArea() {
  picManual = new QWidget(client);
  picManual->hide();

  Picture1 = framedPanel(picManual);
  Picture1Label = panelLabel(Picture1, QStringLiteral("Apply an Elementary Row Operation or ask for Assistance"),
                             120, 5175);
  imgERO1 = new ClickableImage(Picture1);
  imgERO2 = new ClickableImage(Picture1);
  imgERO3 = new ClickableImage(Picture1);
  const double imgLefts[3] = {360, 1905, 3450};
  ClickableImage* imgs[3] = {imgERO1, imgERO2, imgERO3};
  for (int i = 0; i < 3; ++i) {
    imgs[i]->setPixmap(eroPicture(i + 1));
    imgs[i]->setGeometry(shared::twipsToPx(imgLefts[i]), shared::twipsToPx(600), 91, 65);
    imgs[i]->setCursor(Qt::PointingHandCursor);
  }
  connect(imgERO1, &ClickableImage::clicked, this, &Form1::imgERO1_Click);
  connect(imgERO2, &ClickableImage::clicked, this, &Form1::imgERO2_Click);
  connect(imgERO3, &ClickableImage::clicked, this, &Form1::imgERO3_Click);

  cmdAssist = button(picManual, QStringLiteral("Assist"), 0, 840);
  connect(cmdAssist, &QPushButton::clicked, this, &Form1::cmdAssist_Click);

  Picture2 = new QWidget(picManual);
  Picture2->hide();
  const auto frame = [](QWidget* parent, const QString& title) {
    auto* f = new QGroupBox(title, parent);
    return f;
  };
  ERO1Fram = frame(Picture2, QStringLiteral("ERO # 1"));
  ERO2Fram = frame(Picture2, QStringLiteral("ERO # 2"));
  ERO3Fram = frame(Picture2, QStringLiteral("ERO # 3"));
  Frame1 = frame(ERO1Fram, QString());
  Frame4 = frame(ERO1Fram, QString());
  Frame3 = frame(ERO2Fram, QString());
  ERO2pm = frame(ERO2Fram, QString());
  Frame6 = frame(ERO2Fram, QString());
  Frame8 = frame(ERO3Fram, QString());
  Frame5 = frame(ERO3Fram, QString());

  const auto rows = [](QGroupBox* parent, std::array<QRadioButton*, 4>& group) {
    for (int r = 0; r < 4; ++r) group[r] = new QRadioButton(QStringLiteral("R") + QString::number(r + 1), parent);
  };
  rows(Frame1, ERO1);
  rows(Frame3, ERO2a);
  rows(Frame6, ERO2b);
  rows(Frame8, ERO3a);
  rows(Frame5, ERO3b);
  // The operator signs are drawn in the Symbol font: the asterisk shows as
  // the multiplication sign.
  ERO1Op[0] = new QRadioButton(QStringLiteral("\u00D7"), Frame4);
  ERO1Op[1] = new QRadioButton(platform::symbolToUnicode(QStringLiteral("/")), Frame4);
  ERO2Op[0] = new QRadioButton(platform::symbolToUnicode(QStringLiteral("+")), ERO2pm);
  ERO2Op[1] = new QRadioButton(platform::symbolToUnicode(QStringLiteral("-")), ERO2pm);
  ERO1Op[1]->setChecked(true);
  ERO2Op[1]->setChecked(true);
  // The options are narrow; a small gap keeps the sign beside its circle in sight.
  for (QRadioButton* o : {ERO1Op[0], ERO1Op[1], ERO2Op[0], ERO2Op[1]})
    o->setStyleSheet(QStringLiteral("QRadioButton { spacing: 2px; }"));

  ERO1Num = new NumberBox(ERO1Fram);
  ERO2Num = new NumberBox(ERO2Fram);
  for (QLineEdit* e : {ERO1Num, ERO2Num}) {
    e->setToolTip(kNumberHint);
    e->setAlignment(Qt::AlignCenter);
    e->installEventFilter(this);
    // A paste or a cut changes the number as much as a typed key does.
    connect(e, &QLineEdit::textEdited, this, [this] { Ops.NumberBoxTouched(); });
  }
  const char* const lablTexts[3] = {"inter-", "change", "with"};
  for (int i = 0; i < 3; ++i) {
    Labl15to17[i] = new QLabel(QString::fromLatin1(lablTexts[i]), ERO3Fram);
    Labl15to17[i]->setAlignment(Qt::AlignCenter);
  }

  cmdGo = button(Picture2, QStringLiteral("Test"), 0, 0);
  cmdOK = button(Picture2, QStringLiteral("OK"), 0, 0);
  cmdUndo = button(Picture2, QStringLiteral("Cancel"), 0, 0);
  cmdOK->hide();
  cmdUndo->hide();
  connect(cmdGo, &QPushButton::clicked, this, &Form1::cmdGo_Click);
  connect(cmdOK, &QPushButton::clicked, this, &Form1::cmdOK_Click);
  connect(cmdUndo, &QPushButton::clicked, this, &Form1::cmdUndo_Click);

  // Tab follows the reading order of each area: pictures left to right, then
  // Assist; in an operation frame rows, sign, number, second rows, buttons.
  std::vector<QWidget*> order = {imgERO1, imgERO2, imgERO3, cmdAssist};
  const auto add = [&order](std::initializer_list<QWidget*> ws) { order.insert(order.end(), ws); };
  const auto addRows = [&order](const std::array<QRadioButton*, 4>& g) { order.insert(order.end(), g.begin(), g.end()); };
  addRows(ERO1);
  add({ERO1Op[0], ERO1Op[1], ERO1Num});
  addRows(ERO2a);
  add({ERO2Op[0], ERO2Op[1], ERO2Num});
  addRows(ERO2b);
  addRows(ERO3a);
  addRows(ERO3b);
  add({cmdGo, cmdOK, cmdUndo});
  for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

// ---- start-up, set-up and layout ----

void Form1::Form_Load() {
  recentFiles->Form_Load();
  dialogFolder_ = recentFiles->GetRecentFolder();
  for (QPushButton* b : {cmdAutomatic, cmdChangesNotOK, cmdChangesOK, cmdEntryDone, cmdGo, cmdManual, cmdOK, cmdUndo})
    b->setFont(uiFont(9));
  VarLabel = {QStringLiteral("x +"), QStringLiteral("y +"), QStringLiteral("z +"), QStringLiteral("w =")};
  frHelp->show();
}

void Form1::Form_Resize() {
  layout_ = ComputeLayout(static_cast<float>(platform::pixelsToTwips(client->width())),
                          static_cast<float>(platform::pixelsToTwips(client->height())), NumEquations);
  ScaleFactor = layout_.ScaleFactor;
  applyLayout();
}

void Form1::applyLayout() {
  const GaussLayout& g = layout_;
  const int n = NumEquations;
  moveTw(frHelp, g.frHelp);
  setGeometryTw(picEqs, g.picEqs);
  moveTw(picEntryDone, g.picEntryDone);
  moveTw(picErrors, g.picErrors);
  moveTw(picManAuto, g.picManAuto);
  setGeometryTw(picManual, g.picManual);
  picEqs->setBracket(g.LineT, g.LineM, g.LineB);

  const QFont boxFont = uiFont(g.coeffFont);
  for (int k = 0; k < BoxCount(n) && k < kMaxBoxes; ++k) {
    setGeometryTw(Coeff[k], g.Coeff[k]);
    setGeometryTw(Temp[k], g.Temp[k]);
    Coeff[k]->setBaseFont(boxFont);
    Temp[k]->setBaseFont(boxFont);
  }
  for (int k = 0; k < n * n && k < 16; ++k) {
    lblVar[k]->setText(VarLabel[k % n]);
    lblVar[k]->setFont(boxFont);
    lblVar[k]->adjustSize();
    moveTw(lblVar[k], g.lblVar[k]);
  }
  const int messWidth = picEqs->width() - shared::twipsToPx(g.RowMess[0].left);
  for (int r = 0; r < 4; ++r) {
    RowMess[r]->setFont(boxFont);
    RowMess[r]->setGeometry(shared::twipsToPx(g.RowMess[r].left), shared::twipsToPx(g.RowMess[r].top),
                            std::max(1, messWidth), QFontMetrics(boxFont).height() + 4);
    LArrow[r]->setFont(boxFont);
    LArrow[r]->adjustSize();
    moveTw(LArrow[r], g.LArrow[r]);
  }

  setGeometryTw(Picture1, g.Picture1);
  setGeometryTw(Picture2, g.Picture2);
  moveTw(cmdAssist, g.cmdAssist);
  const QFont frameFont = uiFont(g.frameFont);
  const QFont optionFont = uiFont(g.optionFont);
  setGeometryTw(ERO1Fram, g.ERO1Fram);
  setGeometryTw(ERO2Fram, g.ERO2Fram);
  setGeometryTw(ERO3Fram, g.ERO3Fram);
  for (QGroupBox* f : {ERO1Fram, ERO2Fram, ERO3Fram}) f->setFont(frameFont);
  setGeometryTw(Frame1, g.Frame1);
  setGeometryTw(Frame3, g.Frame3);
  setGeometryTw(Frame8, g.Frame8);
  setGeometryTw(Frame6, g.Frame6);
  setGeometryTw(Frame5, g.Frame5);
  setGeometryTw(Frame4, g.Frame4);
  setGeometryTw(ERO2pm, g.ERO2pm);
  setGeometryTw(ERO1Num, g.ERO1Num);
  setGeometryTw(ERO2Num, g.ERO2Num);
  ERO1Num->setBaseFont(boxFont);
  ERO2Num->setBaseFont(boxFont);
  for (auto* group : {&ERO1, &ERO2a, &ERO2b, &ERO3a, &ERO3b}) {
    for (int r = 0; r < 4; ++r) {
      QRadioButton* o = (*group)[r];
      setGeometryTw(o, g.rowOption[r]);
      o->setFont(optionFont);
      // Rows beyond N are out of sight and out of reach of the arrow keys.
      o->setVisible(g.rowOption[r].top != kHiddenOptionTop);
    }
  }
  for (int j = 0; j < 2; ++j) {
    setGeometryTw(ERO1Op[j], g.opOption[j]);
    setGeometryTw(ERO2Op[j], g.opOption[j]);
    ERO1Op[j]->setFont(optionFont);
    ERO2Op[j]->setFont(optionFont);
  }
  for (int i = 0; i < 3; ++i) {
    setGeometryTw(Labl15to17[i], g.Labl[i]);
    Labl15to17[i]->setFont(uiFont(g.lablFont));
  }
  setGeometryTw(cmdGo, g.cmdGo);
  setGeometryTw(cmdOK, g.cmdOK);
  setGeometryTw(cmdUndo, g.cmdUndo);
}

void Form1::SetUpSystem(int Mode) {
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

// ---- entry and display checks ----

QStringList Form1::boxTexts() const {
  QStringList t;
  for (int k = 0; k < boxCount(); ++k) t << Coeff[k]->text();
  return t;
}

void Form1::setBoxColour(int k, const QColor& colour) { setTextColour(Coeff[k], colour); }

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

void Form1::TextBoxWidthCheck() {
  const int n = NumEquations;
  for (int k = 0; k < boxCount(); ++k) {
    const DisplayMark d = DisplayCheck(Coeff[k]->text(), Augmented(BoxRow(k, n), BoxColumn(k, n)));
    Coeff[k]->setToolTip(d.toolTip);
    setBoxColour(k, d.green ? green() : blue());
  }
}

void Form1::showBoxesFromMatrix() {
  const int n = NumEquations;
  for (int k = 0; k < boxCount(); ++k) {
    Coeff[k]->setText(FormatCoefficient(Augmented(BoxRow(k, n), BoxColumn(k, n))));
    Coeff[k]->setCursorPosition(0);
  }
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

// ---- manual row operations ----

void Form1::cmdManual_Click() {
  picManAuto->hide();
  Picture1->show();
  Picture2->hide();
  picManual->show();
}

void Form1::enableRowOperationMenus(bool on) {
  mnuFile->menuAction()->setEnabled(on);
  mnuNumber->menuAction()->setEnabled(on);
  mnuRestart->setEnabled(on);
  mnuFileSaveAs->setEnabled(on);
  mnuFilePrint->setEnabled(on);
}

void Form1::openingSteps() {
  Picture1->hide();
  Picture2->show();
  cmdGo->show();
  cmdAssist->hide();
  enableRowOperationMenus(false);
}

void Form1::closingSteps() {
  Picture1->show();
  Picture2->hide();
  cmdOK->hide();
  cmdUndo->hide();
  cmdAssist->show();
  enableRowOperationMenus(true);
}

void Form1::showOperationFrame(QGroupBox* shown) {
  for (QGroupBox* f : {ERO1Fram, ERO2Fram, ERO3Fram}) f->setVisible(f == shown);
}

void Form1::imgERO1_Click() {
  ERO1Num->setText(QStringLiteral("1"));
  Ops.NumberTyped = true;
  showOperationFrame(ERO1Fram);
  openingSteps();
}

void Form1::imgERO2_Click() {
  ERO2Num->setText(QStringLiteral("0"));
  Ops.NumberTyped = true;
  showOperationFrame(ERO2Fram);
  openingSteps();
}

void Form1::imgERO3_Click() {
  cmdGo->setText(QStringLiteral("OK"));
  showOperationFrame(ERO3Fram);
  openingSteps();
}

void Form1::Coeff_Click(int Index) {
  if (Index < 0 || Index >= boxCount()) return;
  ERO1Num->setText(Coeff[Index]->text());
  ERO2Num->setText(Coeff[Index]->text());
  Ops.PickCoefficient(Augmented, NumEquations, Index);
}

void Form1::picEqs_MouseDown(float X, float Y) {
  const int k = HitTestBox(X, Y, ScaleFactor, NumEquations);
  if (k >= 0) Coeff_Click(k);
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  // Only keys that type a character count: moving the caret or pressing
  // Shift must not swap a clicked exact value for its rounded text.
  if (event->type() == QEvent::KeyPress && (watched == ERO1Num || watched == ERO2Num)) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && cmdGo->isVisible()) {
      cmdGo->click();
      return true;
    }
    if (!key->text().isEmpty() && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) Ops.NumberBoxTouched();
  }
  return QMainWindow::eventFilter(watched, event);
}

void Form1::cmdGo_Click() {
  const int n = NumEquations;
  const bool ero1 = !ERO1Fram->isHidden(), ero2 = !ERO2Fram->isHidden(), ero3 = !ERO3Fram->isHidden();
  int rowA = Ops.RowA, rowB = Ops.RowB;
  for (int i = 1; i <= n; ++i) {
    if (ero1 && ERO1[i - 1]->isChecked()) rowA = i;
    if (ero2 && ERO2a[i - 1]->isChecked()) rowA = i;
    if (ero3 && ERO3a[i - 1]->isChecked()) rowA = i;
    if (ero2 && ERO2b[i - 1]->isChecked()) rowB = i;
    if (ero3 && ERO3b[i - 1]->isChecked()) rowB = i;
  }
  const bool divide = ERO1Op[1]->isChecked();
  const int sign = ERO2Op[0]->isChecked() ? 1 : -1;

  if (!ero1 && !ero2) {
    Ops.Swap(Augmented, n, rowA, rowB);
    showBoxesFromMatrix();
    TextBoxWidthCheck();
    cmdAssist->show();
    enableRowOperationMenus(true);
    Picture1->show();
    Picture2->hide();
    cmdGo->setText(QStringLiteral("Test"));
    return;
  }
  const EroOutcome o = ero1 ? Ops.TestEro1(Augmented, n, rowA, divide, ERO1Num->text())
                            : Ops.TestEro2(Augmented, n, rowA, rowB, sign, ERO2Num->text());
  if (!o.ok) {
    showMessage(o.message, platform::MessageIcon::Exclamation);
    return;
  }
  for (int j = 1; j <= n + 1; ++j) Temp[BoxIndex(o.row, j, n)]->setText(o.previewTexts[j - 1]);
  LArrow[o.row - 1]->show();
  RowMess[o.row - 1]->setText(o.rowMessage);
  cmdUndo->show();
  cmdOK->show();
  showOperationFrame(nullptr);
  cmdGo->hide();
  cmdGo->setText(QStringLiteral("Test"));
}

void Form1::cmdOK_Click() {
  const int n = NumEquations, row = Ops.RowA;
  for (int j = 1; j <= n + 1; ++j) {
    const int k = BoxIndex(row, j, n);
    Coeff[k]->setText(Temp[k]->text());
    Coeff[k]->setCursorPosition(0);
    Temp[k]->clear();
  }
  TextBoxWidthCheck();
  RowMess[row - 1]->clear();
  LArrow[row - 1]->hide();
  closingSteps();
}

void Form1::cmdUndo_Click() {
  const int n = NumEquations, row = Ops.RowA;
  for (int j = 1; j <= n + 1; ++j) Temp[BoxIndex(row, j, n)]->clear();
  Ops.Cancel(Augmented, n);
  RowMess[row - 1]->clear();
  LArrow[row - 1]->hide();
  closingSteps();
}

// ---- the assistant ----

void Form1::cmdAssist_Click() {
  const int n = NumEquations;
  const AssistStep step = AssistNextStep(Augmented, n);
  if (step.kind == AssistKind::Refused) {
    showMessage(QString::fromLatin1(kAssistOverflow), platform::MessageIcon::Exclamation);
    return;
  }
  if (!assistWindow) assistWindow = new Assist(this);
  // Screen position from the window's outer corner and the area's place in the client.
  const QPoint area = picManual->mapTo(this, QPoint(0, 0));
  const float s = ScaleFactor;
  const TwipRect m = layout_.picManual;
  const QPoint origin = frameGeometry().topLeft() + area;
  assistWindow->place(static_cast<float>(platform::pixelsToTwips(origin.x())) + 210,
                      static_cast<float>(platform::pixelsToTwips(origin.y())) + 860, m.width - 360,
                      m.height - 360, layout_.cmdAssist.left - 15 - 120, layout_.cmdAssist.top - 15 - 120,
                      s * 4215, s * 10);
  const QString shownLabel = QString(step.label).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (step.kind == AssistKind::Done) {
    assistWindow->label1->setText(shownLabel);
    assistWindow->showModal();
    return;
  }
  const bool preview = step.kind != AssistKind::Interchange;
  if (preview) {
    for (int j = 1; j <= n + 1; ++j) Temp[BoxIndex(step.previewRow, j, n)]->setText(step.previewTexts[j - 1]);
    LArrow[step.previewRow - 1]->show();
    RowMess[step.previewRow - 1]->setText(step.rowMessage);
  }
  assistWindow->label1->setText(shownLabel);
  CoeffBox* marked = Coeff[step.highlightBox];
  QPalette p = marked->palette();
  p.setColor(QPalette::Base, platform::paletteColor(14));
  marked->setPalette(p);
  assistWindow->showModal();
  p.setColor(QPalette::Base, platform::paletteColor(15));
  marked->setPalette(p);
  if (preview)
    for (int k = 0; k < boxCount(); ++k) Temp[k]->clear();
  showBoxesFromMatrix();
  TextBoxWidthCheck();
  if (preview) {
    RowMess[step.previewRow - 1]->clear();
    LArrow[step.previewRow - 1]->hide();
  }
}

// ---- files and menus ----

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

bool Form1::equationsChanged() const { return EquationsChanged(boxTexts(), FyleName, NumEquations, EntryText); }

bool Form1::AskSaveChanges() {
  platform::MessageBoxService* m = platform::services().messageBox;
  if (!m) return true;
  const platform::MessageAnswer a =
      m->show(kSaveQuestion, kTitle, platform::MessageIcon::Information, platform::MessageButtons::YesNo);
  if (a != platform::MessageAnswer::Yes) return true;
  return FyleName.isEmpty() ? mnuFileSaveAs_Click() : mnuFileSave_Click();
}

bool Form1::readFile(const QString& path) {
  GjContents c;
  if (!ReadGjFile(path, c)) {
    showMessage(QString::fromLatin1(kUnableToRead), platform::MessageIcon::Exclamation);
    return false;
  }
  NumEquations = c.n;
  FyleName = path;
  for (int k = 0; k < BoxCount(c.n); ++k) {
    const QString text = FieldBoxText(c.fields[k]);
    Coeff[k]->setText(text);
    EntryText[k] = text;
    Coeff[k]->setCursorPosition(0);
    Coeff[k]->setToolTip(QString());
    setBoxColour(k, blue());
  }
  setWindowTitle(QStringLiteral("Rennick - ") + path);
  SetUpSystem(2);
  recentFiles->AddRecentFile(path);
  return true;
}

void Form1::mnuFileOpen_Click() {
  if (equationsChanged() && !AskSaveChanges()) return;
  platform::FileDialogService* d = platform::services().fileDialog;
  if (!d) return;
  platform::FileDialogRequest req;
  req.filter = kFileFilter;
  req.filterIndex = 2;
  req.initialFolder = dialogFolder_;
  req.fileName = dialogFileName_;
  const QString path = d->getOpenFileName(req);
  if (path.isEmpty()) return;
  dialogFileName_ = path;
  readFile(path);
}

void Form1::mnuRecentFile_Click(int Index) {
  if (equationsChanged() && !AskSaveChanges()) return;
  const QString path = recentFiles->ChosenFile(Index);
  if (path.isEmpty()) return;
  dialogFileName_ = path;
  readFile(path);
}

bool Form1::mnuFileSave_Click() {
  const int b = boxCount();
  // Confirmed texts are saved. Before the first confirmation of a new system
  // the question can only come for typed boxes: those are saved then, and
  // count as the file's texts, as if the file had just been read.
  bool nothingConfirmed = true;
  for (int k = 0; k < b; ++k)
    if (!EntryText[k].isEmpty()) nothingConfirmed = false;
  const bool fromBoxes = Script == 1 && nothingConfirmed;
  const QStringList texts = fromBoxes ? boxTexts() : EntryText.mid(0, b);
  if (!SaveGjFile(FyleName, NumEquations, texts)) {
    showMessage(QString::fromLatin1(kUnableToSave), platform::MessageIcon::Exclamation);
    return false;
  }
  if (fromBoxes)
    for (int k = 0; k < b; ++k) EntryText[k] = texts[k];
  setWindowTitle(QStringLiteral("Rennick - ") + FyleName);
  return true;
}

bool Form1::mnuFileSaveAs_Click() {
  platform::FileDialogService* d = platform::services().fileDialog;
  if (!d) return false;
  platform::FileDialogRequest req;
  req.filter = kFileFilter;
  req.filterIndex = 2;
  req.initialFolder = dialogFolder_;
  req.fileName = dialogFileName_;
  req.defaultSuffix = QStringLiteral("gj");
  const QString path = d->getSaveFileName(req);
  if (path.isEmpty()) return false;
  dialogFileName_ = path;
  FyleName = path;
  const bool saved = mnuFileSave_Click();
  recentFiles->AddRecentFile(FyleName);
  return saved;
}

QString Form1::reportText() const { return BuildReport(NumEquations, EntryText, Augmented); }

void Form1::mnuFilePrint_Click() {
  frmReport report([this] { return reportText(); }, kTitle, this);
  report.showModal();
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

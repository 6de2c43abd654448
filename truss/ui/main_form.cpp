#include "truss/ui/main_form.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/manual_drag.h"
#include "platform/picture_box.h"
#include "platform/services.h"
#include "platform/status_bar.h"
#include "shared/forms/about_form.h"
#include "shared/forms/modal_runner.h"
#include "shared/forms/recent_file_menu.h"
#include "truss/core/truss_file.h"
#include "truss/ui/help_topics.h"
#include "truss/ui/options_dialog.h"
#include "truss/ui/print_report.h"
#include "truss/ui/report_window.h"
#include "truss/ui/truss_drawing.h"
#include "truss/ui/widgets.h"

namespace truss {

namespace {

const QString kTitle = kProgramTitle;
const QString kBeginText = QStringLiteral("  Begin designing a truss by clicking on one of the first 4 tools  ");
const QString kFileMenuText =
    QStringLiteral(" Start a new truss, open or save an existing truss, or exit the program ");
const QString kSaveQuestion = QStringLiteral("The truss has changed.  Do you want to save the changes?");
const QString kFileFilter = QStringLiteral("All Files (*);;Truss Files (*.trs)");
const QString kSaveAsCaption = QStringLiteral("Save the truss &as ...");
const QString kSaveAsStep1Caption = QStringLiteral("Save the truss &as ... (is enabled in Step 2)");
const QString kStepText[4] = {
    QString(), QStringLiteral(" Step 1: Design the truss. "),
    QStringLiteral(" Step 2: Name the member and support forces and joints by clicking on them.  "
                   "Unamed ones are marked [ ] "),
    QStringLiteral(" Step 3: View and print the reports.  Click on a joint to see the x and y equations "
                   "for that joint. ")};

// The design size of the client area, below the menu bar.
constexpr int kDesignWidth = 643;
constexpr int kDesignHeight = 512;
constexpr int kStatusHeight = 25;
constexpr int kStepPanelHeight = 41;

QPixmap programIcon() { return QPixmap::fromImage(SupportPicture(5)); }

platform::MessageAnswer message(const QString& text, platform::MessageIcon icon = platform::MessageIcon::None,
                                platform::MessageButtons buttons = platform::MessageButtons::Ok) {
  platform::MessageBoxService* m = platform::services().messageBox;
  return m ? m->show(text, kTitle, icon, buttons) : platform::MessageAnswer::Ok;
}

QPushButton* button(QWidget* parent, const QString& text, const QString& tip, int left, int width) {
  auto* b = new QPushButton(text, parent);
  b->setToolTip(tip);
  b->setFont(platform::makeFont(QStringLiteral("Arial"), 8.25, true));
  b->setGeometry(left, 8, width, 25);
  b->setAutoDefault(false);
  return b;
}

}  // namespace

void ClickLabel::setShownBy(NameLayer* layer) {
  layer_ = layer;
  layer->addName(this);
  setAutoFillBackground(false);
  picture_ = QImage();
}

bool ClickLabel::Looks::operator==(const Looks& o) const {
  return text == o.text && size == o.size && ratio == o.ratio && alignment == o.alignment && font == o.font &&
         palette == o.palette && style == o.style && enabled == o.enabled && direction == o.direction &&
         contents == o.contents && margin == o.margin && indent == o.indent && frame == o.frame &&
         wordWrap == o.wordWrap;
}

const QImage& ClickLabel::picture(qreal ratio) {
  const Looks looks{text(), size(), ratio, int(alignment()), font(),
                    palette().cacheKey(), style(), isEnabled(), int(layoutDirection()),
                    contentsRect(), margin(), indent(), frameStyle(), wordWrap()};
  if (picture_.isNull() || !(looks == pictureLooks_)) {
    picture_ = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    picture_.setDevicePixelRatio(ratio);
    paintingPicture_ = true;
    render(&picture_, QPoint(), QRegion(), {});
    paintingPicture_ = false;
    pictureLooks_ = looks;
  }
  return picture_;
}

void ClickLabel::paintOn(QPainter& painter, QPoint at) {
  painter.save();
  painter.translate(at);
  paintingPicture_ = true;
  render(&painter, QPoint(), QRegion(), {});
  paintingPicture_ = false;
  painter.restore();
}

void ClickLabel::paintEvent(QPaintEvent* event) {
  if (layer_) {
    if (!paintingPicture_ && layer_->showing()) return;
    // Its background, as a label that fills it.
    QPainter p(this);
    p.fillRect(rect(), palette().brush(backgroundRole()));
  }
  platform::KeptPictureLabel::paintEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

SupportImage::SupportImage(QWidget* parent) : QLabel(parent) { resize(32, 32); }

void SupportImage::setPictureType(int type) { setPixmap(QPixmap::fromImage(SupportPicture(type))); }

// Disabled supports look the same; they only let the mouse through.
void SupportImage::setAccepting(bool on) { setAttribute(Qt::WA_TransparentForMouseEvents, !on); }

void SupportImage::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit pressed(event->position().toPoint());
}

MainForm::MainForm(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(session.caption());
  setWindowIcon(programIcon());
  client = new QWidget(this);
  setCentralWidget(client);

  picDraw = new platform::PictureBox(client);
  picDraw->setScalePixels();
  picDraw->setAutoRedraw(true);
  picDraw->Font = platform::SurfaceFont{QStringLiteral("Arial"), 8.25};
  rods = new RodLayer(this, picDraw);
  names = new NameLayer(picDraw);
  connect(picDraw, &platform::PictureBox::MouseDown, this,
          [this](int b, int s, double x, double y) { picDraw_MouseDown(b, s, float(x), float(y)); });
  connect(picDraw, &platform::PictureBox::MouseMove, this,
          [this](int b, int s, double x, double y) { picDraw_MouseMove(b, s, float(x), float(y)); });
  connect(picDraw, &platform::PictureBox::MouseUp, this,
          [this](int b, int s, double x, double y) { picDraw_MouseUp(b, s, float(x), float(y)); });
  platform::ManualDrag::setDropHandler(picDraw, [this](QWidget* src, QPoint pos) { picDraw_DragDrop(src, pos); });

  for (QWidget** h : {&MoveHandleB, &MoveHandleS}) {
    *h = new QWidget(picDraw);
    (*h)->setAttribute(Qt::WA_TransparentForMouseEvents);
    (*h)->setAutoFillBackground(true);
    QPalette pal = (*h)->palette();
    pal.setColor(QPalette::Window, Qt::black);
    (*h)->setPalette(pal);
    (*h)->hide();
  }
  MoveHandleB->resize(9, 9);
  MoveHandleS->resize(7, 7);

  buildStepPanels();
  StatusBar1 = new platform::StatusBar(client);
  StatusBar1->addPanel();
  StatusBar1->addPanel();
  buildInstructions();
  buildValuePanels();
  buildJointPanel();
  buildMenus();
  buttonKeys = new platform::ButtonKeys(this);
  buttonKeys->setDefaultButton(cmdOKInstruct1);
  cmdOKInstruct1->setFocus();
  platform::KeyPreview::onF1(this, [this] { showHelpTopic(HelpProgramTopic()); });

  // Start-up.
  recentFiles->Form_Load();
  dialogFolder_ = recentFiles->GetRecentFolder();
  setStatus(1, kBeginText);
  resize(kDesignWidth, kDesignHeight + menuBar()->sizeHint().height());
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect s = screen->availableGeometry();
    move(s.left() + (s.width() - frameGeometry().width()) / 2, s.top() + s.height() / 20);
  }
  Form_Resize();
  // Last, as they may still be being drawn.
  const platform::Pictures tools = platform::drawn(OpeningPictures);
  for (int i = 1; i <= 8; ++i) imgTool[i]->setPixmap(QPixmap::fromImage(tools.at(i - 1)));
}

MainForm::~MainForm() {
  if (Report) delete Report.data();
}

void MainForm::buildMenus() {
  mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
  mnuFileNew = mnuFile->addAction(QStringLiteral("Start a &new truss"));
  mnuFileOpen = mnuFile->addAction(QStringLiteral("&Open a truss file ..."));
  mnuFileSave = mnuFile->addAction(QStringLiteral("&Save the truss"));
  mnuFileSaveAs = mnuFile->addAction(kSaveAsCaption);
  mnuFilePrint = mnuFile->addAction(QStringLiteral("&Print the report"));
  mnuFileExit = mnuFile->addAction(QStringLiteral("E&xit the program"));
  recentFiles = new shared::RecentFileMenu(kTitle, kTitle, mnuFile, this);
  mnuFile->setEnabled(false);
  mnuFile->menuAction()->setEnabled(false);
  // The settings menu is a single command on the menu bar.
  mnuSettings = menuBar()->addAction(QStringLiteral("&Settings"));
  mnuSettingsMenu = nullptr;
  mnuSettings->setEnabled(false);
  mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
  mnuHelpProgram = mnuHelp->addAction(QStringLiteral("&Help with the program"));
  mnuHelpTrusses = mnuHelp->addAction(QStringLiteral("Help with &trusses"));
  mnuHelpMath = mnuHelp->addAction(QStringLiteral("Help with the &math"));
  mnuHelpAbout = mnuHelp->addAction(QStringLiteral("&About Gantrel"));

  connect(mnuFile, &QMenu::aboutToShow, this, &MainForm::mnuFile_Click);
  connect(mnuFileNew, &QAction::triggered, this, &MainForm::mnuFileNew_Click);
  connect(mnuFileOpen, &QAction::triggered, this, &MainForm::mnuFileOpen_Click);
  connect(mnuFileSave, &QAction::triggered, this, [this] { mnuFileSave_Click(); });
  connect(mnuFileSaveAs, &QAction::triggered, this, [this] { mnuFileSaveAs_Click(); });
  connect(mnuFilePrint, &QAction::triggered, this, &MainForm::mnuFilePrint_Click);
  connect(mnuFileExit, &QAction::triggered, this, &MainForm::mnuFileExit_Click);
  connect(recentFiles, &shared::RecentFileMenu::recentFileClicked, this, &MainForm::mnuRecentFile_Click);
  connect(mnuSettings, &QAction::triggered, this, &MainForm::mnuSettings_Click);
  connect(mnuHelpProgram, &QAction::triggered, this, [] { showHelpTopic(HelpProgramTopic()); });
  connect(mnuHelpTrusses, &QAction::triggered, this, [] { showHelpTopic(HelpTrussesTopic()); });
  connect(mnuHelpMath, &QAction::triggered, this, [] { showHelpTopic(HelpMathTopic()); });
  connect(mnuHelpAbout, &QAction::triggered, this, &MainForm::mnuHelpAbout_Click);
}

void MainForm::buildStepPanels() {
  const QFont titleFont = platform::makeFont(QStringLiteral("Arial"), 8.25, true);
  auto panel = [&](QWidget*& w) {
    w = new QWidget(client);
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, QColor(212, 208, 200));
    w->setPalette(pal);
    w->resize(kDesignWidth + 1, kStepPanelHeight);
  };
  auto title = [&](QWidget* parent, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setFont(titleFont);
    return l;
  };
  panel(picToolBox);
  for (int i = 1; i <= 8; ++i) {
    imgTool[i] = new ClickLabel(picToolBox);
    imgTool[i]->setGeometry(32 * (i - 1), 4, 32, 32);
    imgTool[i]->setMouseTracking(true);
    imgTool[i]->installEventFilter(this);
    connect(imgTool[i], &ClickLabel::clicked, this, [this, i] { imgTool_Click(i); });
  }
  cmdNext1 = button(picToolBox, QStringLiteral("Next >"), QStringLiteral("Proceed to the force and joint naming step"),
                    kDesignWidth - 88, 73);
  Label9 = title(picToolBox, QStringLiteral("Step 1 - design the truss"));
  cmdNext1->setEnabled(false);  // until the instructions are dismissed

  panel(picStep2);
  cmdAutoName[1] = button(picStep2, QStringLiteral("AutoName"),
                          QStringLiteral("Let the program name the forces and number the joints"), 8, 97);
  cmdAutoName[2] = button(picStep2, QStringLiteral("Clear Names"), QStringLiteral("Clear all the names"), 112, 97);
  cmdPrev2 = button(picStep2, QStringLiteral("< Prev"), QStringLiteral("Return to the truss designing step"),
                    kDesignWidth - 152, 57);
  cmdNext2 = button(picStep2, QStringLiteral("Next >"), QStringLiteral("Proceed to the report viewing step"),
                    kDesignWidth - 88, 73);
  Label10 = title(picStep2, QStringLiteral("Step 2 - name the member and reaction forces and number the joints"));

  panel(picStep3);
  cmdReportCounting = button(picStep3, QStringLiteral("Counting"),
                             QStringLiteral("Explain the number of equations and unknowns"), 8, 73);
  cmdReportSystemEqs = button(picStep3, QStringLiteral("Equations"),
                              QStringLiteral("Show the equations joint-by-joint"), 86, 73);
  cmdReportRREF = button(picStep3, QStringLiteral("RREF"),
                         QStringLiteral("Show the solution in reduced-row echelon form"), 164, 73);
  cmdReportSolutions = button(picStep3, QStringLiteral("Solutions"),
                              QStringLiteral("List the solutions giving the forces"), 242, 73);
  cmdPrev3 = button(picStep3, QStringLiteral("< Prev"), QStringLiteral("Return to the force and joint naming step"),
                    kDesignWidth - 152, 57);
  Label11 = title(picStep3, QStringLiteral("Step 3- view and print the reports"));
  frontStepPanel(picToolBox);

  connect(cmdNext1, &QPushButton::clicked, this, &MainForm::cmdNext1_Click);
  connect(cmdPrev2, &QPushButton::clicked, this, &MainForm::cmdPrev2_Click);
  connect(cmdNext2, &QPushButton::clicked, this, &MainForm::cmdNext2_Click);
  connect(cmdPrev3, &QPushButton::clicked, this, &MainForm::cmdPrev3_Click);
  connect(cmdAutoName[1], &QPushButton::clicked, this, [this] { cmdAutoName_Click(1); });
  connect(cmdAutoName[2], &QPushButton::clicked, this, [this] { cmdAutoName_Click(2); });
  const std::pair<QPushButton*, void (ReportWindow::*)()> reports[] = {
      {cmdReportCounting, &ReportWindow::ReportCounting},
      {cmdReportSystemEqs, &ReportWindow::LoadGridWithEquations},
      {cmdReportRREF, &ReportWindow::LoadGridWithRREF},
      {cmdReportSolutions, &ReportWindow::showSolutions}};
  for (const auto& [b, mode] : reports)
    connect(b, &QPushButton::clicked, this, [this, mode = mode] {
      (reportWindow()->*mode)();
      Report->showReport();
    });
}

void MainForm::buildInstructions() {
  frInstruct1 = new QFrame(client);
  frInstruct1->setFrameShape(QFrame::Box);
  frInstruct1->setAutoFillBackground(true);
  QPalette pal = frInstruct1->palette();
  pal.setColor(QPalette::Window, QColor(255, 255, 192));
  frInstruct1->setPalette(pal);
  const QFont bold = platform::makeFont(QStringLiteral("Arial"), 9.75, true);
  const QFont plain = platform::makeFont(QStringLiteral("Arial"), 9.75);
  const QStringList lines = {
      QStringLiteral("Instructions: "), QStringLiteral("Follow these three steps:"),
      QStringLiteral("Step 1 - design a new truss from scratch, or edit the existing truss, or read in a truss "
                     "file using the file menu"),
      QStringLiteral("Step 2 - name the members of the truss and number the joints of the truss"),
      QStringLiteral("Step 3 - review the reports"), QStringLiteral("Click on OK to begin step 1 now:")};
  // A column of wrapped lines and the button below them, placed as a vertical
  // box would place them in the frame's fixed width. Placed by hand, each line
  // is measured once for that width: a layout measures every wrapped label at
  // several widths for its size hints first.
  constexpr int kWidth = 420, kMarginX = 16, kMarginY = 12, kButtonWidth = 73;
  frInstruct1->setFixedWidth(kWidth);
  QStyle* style = frInstruct1->style();
  int spacing = style->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, frInstruct1);
  if (spacing < 0)
    spacing = style->combinedLayoutSpacing(QSizePolicy::Label, QSizePolicy::Label, Qt::Vertical, nullptr, frInstruct1);
  const int frame = frInstruct1->frameWidth();
  const int left = frame + kMarginX, width = kWidth - 2 * left;
  int y = frame + kMarginY;
  for (int k = 0; k < lines.size(); ++k) {
    auto* l = new QLabel(lines[k], frInstruct1);
    l->setWordWrap(true);
    l->setFont(k < 2 ? bold : plain);
    const int h = l->heightForWidth(width);
    l->setGeometry(left, y, width, h);
    y += h + spacing;
  }
  cmdOKInstruct1 = new QPushButton(QStringLiteral("OK"), frInstruct1);
  const int buttonHeight = cmdOKInstruct1->sizeHint().height();
  cmdOKInstruct1->setGeometry(left + (width - kButtonWidth) / 2, y, kButtonWidth, buttonHeight);
  frInstruct1->resize(kWidth, y + buttonHeight + kMarginY + frame);
  connect(cmdOKInstruct1, &QPushButton::clicked, this, &MainForm::cmdOKInstruct1_Click);
}

void MainForm::setStatus(int panel, const QString& text) { StatusBar1->setPanelText(panel, text); }

QString MainForm::statusText(int panel) const { return StatusBar1->PanelText(panel); }

void MainForm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  Form_Resize();
}

void MainForm::Form_Resize() {
  const int W = client->width(), H = client->height();
  if (W < 200 || H < 200) {
    placeTitles();
    return;
  }
  frInstruct1->move((W - frInstruct1->width()) / 2, (H - frInstruct1->height()) / 2);
  for (QWidget* p : {picToolBox, picStep2, picStep3}) p->setGeometry(0, 0, W + 1, kStepPanelHeight);
  picDraw->setGeometry(0, 0, W + 1, H - kStatusHeight);
  rods->setGeometry(0, 0, W + 1, H - kStatusHeight);
  StatusBar1->setGeometry(0, H - kStatusHeight, W, kStatusHeight);
  StatusBar1->setPanelWidth(1, (W - 140) * 15);
  StatusBar1->setPanelWidth(2, 120 * 15);
  cmdNext1->move(W - 88, cmdNext1->y());
  cmdNext2->move(W - 88, cmdNext2->y());
  cmdPrev2->move(W - 152, cmdPrev2->y());
  cmdPrev3->move(W - 152, cmdPrev3->y());
  placeTitles();
  session.Pix.PixL = 48;
  session.Pix.PixR = static_cast<float>(W - 52);
  session.Pix.PixT = 70;
  session.Pix.PixB = static_cast<float>(picDraw->height() - 33);
  model().Settings.deriveExtents(session.Pix);
  RedrawTruss();
}

void MainForm::placeTitles() {
  const int W = client->width();
  if (W < 200 || client->height() < 200) {
    // Too small a client area to lay out: the titles as they were made, once shown.
    if (titlesPlaced_ || isHidden()) return;
    for (QLabel* title : {Label9, Label10, Label11}) {
      title->adjustSize();
      title->move(0, 12);
    }
    titlesPlaced_ = true;
    return;
  }
  titlesPlaced_ = true;
  // A title wider than its gap wraps onto two lines.
  auto centreTitle = [](QLabel* title, int offset, int buttonLeft) {
    title->setWordWrap(false);
    title->adjustSize();
    const int room = std::max(40, buttonLeft - offset - 8);
    if (title->width() > room) {
      title->setWordWrap(true);
      title->setFixedWidth(room);
      title->setFixedHeight(title->heightForWidth(room));
    } else {
      title->setMinimumSize(0, 0);
      title->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
      title->adjustSize();
    }
    title->move(offset + (buttonLeft - offset - title->width()) / 2, (kStepPanelHeight - title->height()) / 2);
  };
  centreTitle(Label9, 264, cmdNext1->x());
  centreTitle(Label10, 217, cmdPrev2->x());
  centreTitle(Label11, 321, cmdPrev3->x());
}

// Menus and files.

void MainForm::cmdOKInstruct1_Click() {
  frInstruct1->hide();
  mnuFile->setEnabled(true);
  mnuFile->menuAction()->setEnabled(true);
  mnuSettings->setEnabled(true);
  cmdNext1->setEnabled(true);
  ResetAll();
}

void MainForm::mnuFile_Click() {
  const int step = session.CurrentStep;
  if (step >= 2) {
    mnuFileSaveAs->setEnabled(true);
    mnuFileSaveAs->setText(kSaveAsCaption);
    mnuFileSave->setEnabled(!session.CurrentFile.isEmpty());
  } else {
    mnuFileSaveAs->setEnabled(false);
    mnuFileSave->setEnabled(false);
    mnuFileSaveAs->setText(kSaveAsStep1Caption);
  }
  mnuFileSave->setText(QStringLiteral("&Save the  truss"));
  mnuFilePrint->setEnabled(step == 3);
  setStatus(1, kFileMenuText);
}

bool MainForm::changed() { return TrussChanged(session); }

bool MainForm::AskSaveChanges() {
  if (message(kSaveQuestion, platform::MessageIcon::Information, platform::MessageButtons::YesNo) !=
      platform::MessageAnswer::Yes)
    return true;
  return session.CurrentFile.isEmpty() ? mnuFileSaveAs_Click() : mnuFileSave_Click();
}

void MainForm::ResetAll() {
  session.ResetAll();
  resetWidgets();
  RedrawTruss();
}

void MainForm::resetWidgets() {
  setWindowTitle(session.caption());
  frInstruct1->hide();
  hideValuePanels(true);
  StatusBar1->show();
  picDraw->show();
  frontStepPanel(picToolBox);
  hideHandles();
  if (Report) Report->hide();
  for (int i = 1; i <= 8; ++i) raiseTool(i, false);
  MoveMode = 0;
  drawingMember = false;
  drawingForce_ = false;
  for (size_t i = 1; i < Support.size(); ++i) delete Support[i];
  for (size_t i = 1; i < lblRodJoint.size(); ++i) delete lblRodJoint[i];
  Support.assign(1, nullptr);
  lblRodJoint.assign(1, nullptr);
  Rod.assign(1, QLineF());
  ArLin.assign(1, QLineF());
}

void MainForm::openFile(const QString& path) {
  // The truss read replaces this one only when the whole file reads well.
  const FileOutcome r = ReadTrussFile(session, path);
  if (!r.ok) {
    message(r.message, r.icon);
    return;
  }
  resetWidgets();
  for (int i = 1; i <= model().nSupports(); ++i) loadSupport(i);
  Rod.resize(static_cast<size_t>(model().nMembers()) + 1);
  denseToldForThese_ = false;
  syncLabels();
  RedrawTruss();
  recentFiles->AddRecentFile(path);
}

platform::FileDialogRequest MainForm::fileRequest() const {
  platform::FileDialogRequest req;
  req.filter = kFileFilter;
  req.filterIndex = 2;
  req.initialFolder = dialogFolder_;
  req.fileName = dialogFileName_;
  req.defaultSuffix = QStringLiteral("trs");
  return req;
}

void MainForm::mnuFileNew_Click() {
  if (changed() && !AskSaveChanges()) return;
  ResetAll();
}

void MainForm::mnuFileOpen_Click() {
  if (changed() && !AskSaveChanges()) return;
  platform::FileDialogService* d = platform::services().fileDialog;
  if (!d) return;
  const QString path = d->getOpenFileName(fileRequest());
  if (path.isEmpty()) return;
  dialogFileName_ = path;
  openFile(path);
}

void MainForm::mnuRecentFile_Click(int Index) {
  if (changed() && !AskSaveChanges()) return;
  const QString path = recentFiles->ChosenFile(Index);
  if (path.isEmpty()) return;
  dialogFileName_ = path;
  openFile(path);
}

bool MainForm::mnuFileSave_Click() {
  const FileOutcome r = SaveTrussFile(session);
  if (!r.ok) {
    message(r.message, r.icon);
    return false;
  }
  return true;
}

bool MainForm::mnuFileSaveAs_Click() {
  platform::FileDialogService* d = platform::services().fileDialog;
  if (!d) return false;
  const QString path = d->getSaveFileName(fileRequest());
  if (path.isEmpty()) return false;
  dialogFileName_ = path;
  const QString previous = session.CurrentFile;
  session.CurrentFile = path;
  if (!mnuFileSave_Click()) {
    session.CurrentFile = previous;
    return false;
  }
  setWindowTitle(session.caption());
  recentFiles->AddRecentFile(path);
  return true;
}

void MainForm::mnuFilePrint_Click() {
  if (session.equations.NU() == 0) return;
  printReport = new PrintReport(this);
  printReport->Compose();
  printReport->show();
}

void MainForm::mnuFileExit_Click() { close(); }

void MainForm::closeEvent(QCloseEvent* event) {
  if (!closing_ && changed() && !AskSaveChanges()) {
    event->ignore();
    return;
  }
  closing_ = true;
  if (Report) Report->hide();
  event->accept();
  QCoreApplication::quit();
}

void MainForm::mnuSettings_Click() {
  if (session.CurrentStep != 1 && session.CurrentStep != 2) {
    message(QStringLiteral("You must go back to Step 2 to change the settings."));
    return;
  }
  OptionsDialog dialog(this);
  shared::runModal(dialog);
}

void MainForm::applySettings(const TrussSettings& s) {
  model().Settings = s;
  denseToldForThese_ = false;
  RedrawTruss();
}

void MainForm::mnuHelpAbout_Click() { shared::AboutForm::Show(this, kTitle, programIcon()); }

ReportWindow* MainForm::reportWindow() {
  if (!Report) {
    Report = new ReportWindow(this);
    const QRect f = frameGeometry();
    Report->placeBelow(f);
  }
  return Report;
}

// Steps.

void MainForm::frontStepPanel(QWidget* panel) {
  for (QWidget* p : {picToolBox, picStep2, picStep3}) p->setVisible(p == panel);
  panel->raise();
}

void MainForm::hideStepLabels() {
  for (size_t i = 1; i < lblRodJoint.size(); ++i)
    if (lblRodJoint[i]) lblRodJoint[i]->hide();
  rods->update();
}

void MainForm::showStepLabels() { syncLabels(); }

void MainForm::cmdNext1_Click() {
  for (int i = 1; i <= 8; ++i) raiseTool(i, false);
  hideValuePanels(false);
  hideHandles();
  EnableSupports(true);
  frontStepPanel(picStep2);
  session.EnterStep2();
  for (int i = 1; i <= model().nSupports(); ++i) DoLabelPlace(2, i);
  for (int i = 1; i <= model().nMembers(); ++i) DoLabelPlace(1, i);
  CheckJoints();
  showStepLabels();
  setStatus(1, kStepText[2]);
}

void MainForm::cmdPrev2_Click() {
  session.BackToStep1();
  frontStepPanel(picToolBox);
  hideStepLabels();
  setStatus(1, kStepText[1]);
}

void MainForm::cmdNext2_Click() {
  bool solved = false;
  {
    platform::BusyCursor busy;
    solved = session.EnterStep3();
  }
  if (!solved) {
    message(TooLargeToSolveMessage(), platform::MessageIcon::Exclamation);
    return;
  }
  frontStepPanel(picStep3);
  setStatus(1, kStepText[3]);
  reportWindow()->ChooseFontSet();
  Report->ReportCounting();
  Report->showReport();
}

void MainForm::cmdPrev3_Click() {
  frontStepPanel(picStep2);
  session.BackToStep2();
  frNewCoords[3]->hide();
  setStatus(1, kStepText[2]);
  if (Report) Report->hide();
}

void MainForm::cmdOKJointReport_Click() { frNewCoords[3]->hide(); }

}  // namespace truss

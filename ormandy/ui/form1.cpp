#include "ormandy/ui/form1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPalette>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <cmath>
#include <utility>

#include "ormandy/ui/options_dialog.h"
#include "ormandy/ui/pictures.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/help.h"
#include "platform/image_list.h"
#include "platform/slider.h"
#include "platform/toolbar.h"
#include "shared/forms/about_form.h"
#include "shared/forms/modal_runner.h"

// Resources in a static library are registered by hand.
static void initHelpResources() { Q_INIT_RESOURCE(ormandy_help); }

namespace ormandy {

namespace {

// Positions are kept in fractions of pixels; controls stand on whole ones.
int px(float v) { return static_cast<int>(std::lrint(v)); }

QColor colorOf(std::uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

const QColor kRed(255, 0, 0);
const QColor kGrey = colorOf(kLightGrey);

QFont instructionFont() { return platform::makeFont(QStringLiteral("Arial"), 9.75); }
QFont labelFont() { return platform::makeFont(QStringLiteral("MS Sans Serif"), 8.25); }

// A caption hidden at start-up, sized to its text when first shown: measuring
// it loads its font.
class LaterSizedLabel : public QLabel {
 public:
  LaterSizedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setFont(labelFont());
    hide();
  }

 protected:
  void showEvent(QShowEvent* e) override {
    if (!sized_) {
      sized_ = true;
      adjustSize();
    }
    QLabel::showEvent(e);
  }

 private:
  bool sized_ = false;
};

QLabel* plainLabel(QWidget* parent, const QString& text) { return new LaterSizedLabel(text, parent); }

QLabel* opaque(QLabel* l) {
  l->setAutoFillBackground(true);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, Qt::white);
  l->setPalette(p);
  return l;
}

QLabel* pictureLabel(QWidget* parent, const QPixmap& picture) {
  auto* l = new QLabel(parent);
  l->setPixmap(picture);
  l->resize(picture.size());
  l->hide();
  return l;
}

// A picture hidden at start-up, drawn when first shown: its fonts are costly to load.
class LaterPictureLabel : public QLabel {
 public:
  LaterPictureLabel(QWidget* parent, QSize size, QPixmap (*draw)()) : QLabel(parent), draw_(draw) {
    resize(size);
    hide();
  }

 protected:
  void showEvent(QShowEvent* e) override {
    if (draw_ != nullptr) setPixmap(std::exchange(draw_, nullptr)());
    QLabel::showEvent(e);
  }

 private:
  QPixmap (*draw_)();
};

void registerHelpPages() {
  static const bool done = [] {
    initHelpResources();
    platform::registerHelpFile(QStringLiteral("ormandy.chm"), QStringLiteral(":/ormandy/help"));
    return true;
  }();
  Q_UNUSED(done);
}

// Lines of an instruction panel from the top down.
struct Rows {
  QFrame* panel;
  int y;
  int left = 2;
  void text(const QString& s, bool emphasis = false) {
    auto* l = new QLabel(s, panel);
    l->setFont(emphasis ? platform::makeFont(QStringLiteral("Arial"), 12, true) : instructionFont());
    l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    const int h = emphasis ? 30 : 20;
    l->setGeometry(left, y, panel->width() - left - 6, h);
    y += h;
  }
  void button(QPushButton* b) {
    b->setParent(panel);
    b->setGeometry((panel->width() - 110) / 2, y + 4, 110, 28);
    y += 40;
  }
};

}  // namespace

// The client area: what is drawn on the window itself (the curve), then its
// line and shape controls (panels, axis, grid lines); child controls lie on top.
class Canvas : public QWidget {
 public:
  explicit Canvas(Form1& form) : QWidget(&form), form_(form) {
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const Visualiser& m = form_.model;
    QPainter g(this);
    g.fillRect(rect(), Qt::white);
    g.setPen(QPen(kRed, 2, Qt::SolidLine, Qt::RoundCap));
    for (const SegmentF& s : m.drawn) g.drawLine(QPointF(s.x1, s.y1), QPointF(s.x2, s.y2));
    if (m.panelsMode > 0) {
      g.setPen(QPen(kGrey, 1));
      g.setBrush(Qt::NoBrush);
      for (const RectF& r : {m.layout.shape1, m.layout.shape2})
        g.drawRect(QRect(px(r.left), px(r.top), std::max(0, px(r.width) - 1), std::max(0, px(r.height) - 1)));
      g.setPen(QPen(Qt::black, 1));
      const SegmentF& a = m.layout.xAxis;
      g.drawLine(px(a.x1), px(a.y1), px(a.x2), px(a.y2));
    }
    g.setPen(QPen(kGrey, 1, Qt::DashLine));
    for (size_t i = 0; i < m.GridLine.size(); ++i)
      if (m.gridLineVisible[i]) {
        const SegmentF& l = m.GridLine[i];
        g.drawLine(px(l.x1), px(l.y1), px(l.x2), px(l.y2));
      }
  }
  void resizeEvent(QResizeEvent*) override { form_.Form_Resize(); }
  void mousePressEvent(QMouseEvent* e) override {
    form_.Form_MouseDown(buttonsOf(e), static_cast<float>(e->position().x()), static_cast<float>(e->position().y()));
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    form_.Form_MouseMove(buttonsOf(e), static_cast<float>(e->position().x()), static_cast<float>(e->position().y()));
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    form_.Form_MouseUp(static_cast<float>(e->position().x()), static_cast<float>(e->position().y()));
  }

 private:
  static int buttonsOf(const QMouseEvent* e) {
    const Qt::MouseButtons b = e->buttons() | e->button();
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
  }
  Form1& form_;
};

// A strip: a light grey box that keeps the one red line drawn on it.
class StripBox : public QWidget {
 public:
  explicit StripBox(QWidget* parent) : QWidget(parent) { hide(); }
  void setState(const StripState& s) {
    if (s.hasLine != state_.hasLine || s.fill != state_.fill || s.line.x1 != state_.line.x1 ||
        s.line.y1 != state_.line.y1 || s.line.x2 != state_.line.x2 || s.line.y2 != state_.line.y2)
      update();
    state_ = s;
    setGeometry(px(s.box.left), px(s.box.top), px(s.box.width), px(s.box.height));
    setVisible(s.visible);
  }
  const StripState& state() const { return state_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter g(this);
    g.fillRect(rect(), colorOf(state_.fill));
    if (!state_.hasLine) return;
    g.setPen(QPen(kRed, 2, Qt::SolidLine, Qt::RoundCap));
    const SegmentF& l = state_.line;
    g.drawLine(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
  }

 private:
  StripState state_;
};

Form1::Form1(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(model.title);
  setWindowIcon(QIcon(programIcon()));
  client = new Canvas(*this);
  setCentralWidget(client);
  // Below this the panels and the instructions no longer fit beside each other.
  client->setMinimumSize(480, 400);
  buildMenus();

  // Controls drawn beneath the strips come first.
  // The axis caption and the direction captions cover the line under them.
  Label1 = opaque(plainLabel(client, QStringLiteral(" x axis")));
  Image1[0] = pictureLabel(client, arrowPicture(true));
  Image1[1] = pictureLabel(client, arrowPicture(false));
  Label2[0] = opaque(plainLabel(client, QStringLiteral(" differentiate ")));
  Label2[1] = opaque(plainLabel(client, QStringLiteral(" integrate ")));
  const char* names[7] = {"", "f(x)", "df/dx", "a", "b", "F(a)", "F(b)"};
  for (int i = 1; i <= 6; ++i) Label4[static_cast<size_t>(i)] = plainLabel(client, QString::fromLatin1(names[i]));
  Image3[1] = new LaterPictureLabel(client, kIntegralFormulaSize, integralFormula);
  Image3[2] = new LaterPictureLabel(client, kAreaFormulaSize, areaFormula);
  Label3[0] = plainLabel(client, QStringLiteral("initial"));
  Label3[1] = plainLabel(client, QStringLiteral("height"));

  // LoadStrips: strips 1..12 on top, then the copies, the sliding piece, the bar.
  for (size_t i = 0; i < Strip.size(); ++i) Strip[i] = new StripBox(client);
  Strip[25]->raise();
  Strip[0]->raise();
  for (size_t i = 13; i <= 24; ++i) Strip[i]->raise();
  for (size_t i = 1; i <= 12; ++i) Strip[i]->raise();

  buildPanels();
  Slider1 = new platform::Slider(client, Qt::Vertical);
  Slider1->setTickStyle(platform::TickNone);
  Slider1->hide();
  connect(Slider1, &platform::Slider::Change, this, &Form1::Slider1_Change);
  connect(Slider1, &platform::Slider::Scroll, this, &Form1::Slider1_Change);
  connect(Slider1, &platform::Slider::MouseMove, this, [this] { Slider1_Change(); });
  buildToolbars();

  Timer1 = new platform::Timer(this, 50);
  Timer1->setEnabled(false);
  Timer2 = new platform::Timer(this, 50);
  Timer2->setEnabled(false);
  connect(Timer1, &platform::Timer::Tick, this, &Form1::Timer1_Timer);
  connect(Timer2, &platform::Timer::Tick, this, &Form1::Timer2_Timer);

  platform::KeyPreview::onF1(this, [this] { HelpTopic(model.CurrentTopic); });

  model.sizes.toolbarHeight = static_cast<float>(Toolbar1->sizeHint().height());
  model.sizes.startWidth = static_cast<float>(frInstruct->width());
  model.sizes.startHeight = static_cast<float>(frInstruct->height());
  model.sizes.instructWidth = static_cast<float>(picInstruct[1]->width());
  model.sizes.instructHeight = static_cast<float>(picInstruct[1]->height());
  model.sizes.arrowWidth = static_cast<float>(Image1[0]->width());
  setClientSize(710, 510);
}

Form1::~Form1() = default;

void Form1::setClientSize(int width, int height) {
  resize(width, height + menuBar()->sizeHint().height());
  client->resize(width, height);
}

void Form1::buildMenus() {
  mnuTask = menuBar()->addMenu(QStringLiteral("&Task"));
  mnuTaskDifferentiation = mnuTask->addAction(QStringLiteral("Visualize &Differentiation"));
  mnuTaskIntegration = mnuTask->addAction(QStringLiteral("Visualize &Integration"));
  mnuTaskArea = mnuTask->addAction(QStringLiteral("Visualize &Area under the Curve"));
  for (QAction* a : {mnuTaskDifferentiation, mnuTaskIntegration, mnuTaskArea}) a->setCheckable(true);
  mnuTask->addSeparator();
  mnuTaskExit = mnuTask->addAction(QStringLiteral("&Exit"));
  mnuOptions = menuBar()->addAction(QStringLiteral("&Options"));
  mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
  mnuHelpTopics = mnuHelp->addAction(QStringLiteral("&Help with the program"));
  mnuHelpAbout = mnuHelp->addAction(QStringLiteral("&About Ormandy"));
  connect(mnuTaskDifferentiation, &QAction::triggered, this, &Form1::mnuTaskDifferentiation_Click);
  connect(mnuTaskIntegration, &QAction::triggered, this, &Form1::mnuTaskIntegration_Click);
  connect(mnuTaskArea, &QAction::triggered, this, &Form1::mnuTaskArea_Click);
  connect(mnuTaskExit, &QAction::triggered, this, &Form1::mnuTaskExit_Click);
  connect(mnuOptions, &QAction::triggered, this, &Form1::mnuOptions_Click);
  connect(mnuHelpTopics, &QAction::triggered, this, &Form1::mnuHelpTopics_Click);
  connect(mnuHelpAbout, &QAction::triggered, this, &Form1::mnuHelpAbout_Click);
}

void Form1::buildToolbars() {
  // The pictures are drawn when a toolbar is first shown.
  ImageList1 = new platform::ImageList(this, QSize(kButtonPicture, kButtonPicture));
  for (int tb = 1; tb <= 2; ++tb) {
    auto* bar = new platform::Toolbar(client);
    bar->setImageList(ImageList1);
    for (int b = 1; b <= 10; ++b)
      bar->addButton(QString(), (tb - 1) * 10 + b, platform::ButtonDefault, curveToolTip(tb, b));
    bar->addButton(QStringLiteral("pencil"), 21, platform::ButtonDefault, curveToolTip(tb, kPencil));
    // The curves have no menu, so Tab reaches their buttons.
    for (int b = 1; b <= kPencil; ++b) bar->button(b)->setFocusPolicy(Qt::TabFocus);
    bar->hide();
    (tb == 1 ? Toolbar1 : Toolbar2) = bar;
  }
  connect(Toolbar1, &platform::Toolbar::ButtonClick, this, &Form1::Toolbar1_ButtonClick);
  connect(Toolbar2, &platform::Toolbar::ButtonClick, this, &Form1::Toolbar2_ButtonClick);
}

void Form1::drawButtonPictures() {
  if (ImageList1->count() > 0) return;
  {
    const QSignalBlocker quiet(ImageList1);
    for (int tb = 1; tb <= 2; ++tb)
      for (int b = 1; b <= 10; ++b) ImageList1->add(curvePicture(tb, b));
    ImageList1->add(pencilPicture(), QStringLiteral("pencil"));
  }
  // The bars take the filled list's icons at once.
  for (platform::Toolbar* bar : {Toolbar1, Toolbar2}) bar->setImageList(ImageList1);
}

void Form1::buildPanels() {
  frInstruct = new QFrame(client);
  frInstruct->setFrameStyle(QFrame::Box | QFrame::Sunken);
  frInstruct->resize(320, 84);
  {
    Rows r{frInstruct, 10};
    r.text(QStringLiteral("Choose a task from the Task menu:"));
    r.text(QStringLiteral("Visualize either Differentiation, Integration or"));
    r.text(QStringLiteral("the Area under the Curve"));
  }
  auto panel = [this] {
    auto* p = new QFrame(client);
    p->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    p->setAutoFillBackground(true);
    p->resize(185, 289);
    p->hide();
    return p;
  };
  auto brace = [](QFrame* p, int top, int bottom) {
    auto* b = new QLabel(p);
    b->setPixmap(bracePicture(bottom - top));
    b->setGeometry(4, top, 14, bottom - top);
    return b;
  };
  picInstruct[1] = panel();
  {
    Rows r{picInstruct[1], 50, 18};
    r.text(QStringLiteral("Click the"));
    r.text(QStringLiteral("Pencil tool"));
    r.text(QStringLiteral("to draw a freehand"));
    r.text(QStringLiteral("curve in this area"));
    brace(picInstruct[1], 50, r.y);
    r.left = 2;
    r.text(QStringLiteral("or"), true);
    r.text(QStringLiteral("click one of the other buttons"));
    r.text(QStringLiteral("to choose one of the"));
    r.text(QStringLiteral("pre-defined functions"));
  }
  picInstruct[3] = panel();
  {
    Rows r{picInstruct[3], 67};
    r.text(QStringLiteral("Click one of the buttons"));
    r.text(QStringLiteral("to choose one of the"));
    r.text(QStringLiteral("pre-defined functions"));
    r.text(QStringLiteral("or"), true);
    const int from = r.y;
    r.left = 18;
    r.text(QStringLiteral("click the"));
    r.text(QStringLiteral("Pencil tool"));
    r.text(QStringLiteral("to draw a freehand"));
    r.text(QStringLiteral("curve in this area"));
    brace(picInstruct[3], from, r.y);
  }
  picInstruct[0] = picInstruct[1];
  picInstruct[4] = picInstruct[3];
  auto steps = [&](int index, QPushButton*& digitize, QPushButton*& second, const QString& secondText,
                   QPushButton*& clear) {
    picInstruct[static_cast<size_t>(index)] = panel();
    digitize = new QPushButton(QStringLiteral("digitize"));
    second = new QPushButton(secondText);
    clear = new QPushButton(QStringLiteral("clear screen"));
    for (QPushButton* b : {digitize, second, clear}) b->setEnabled(false);
    Rows r{picInstruct[static_cast<size_t>(index)], 16};
    r.text(QStringLiteral("When curve is drawn,"));
    r.text(QStringLiteral("click on:"));
    r.button(digitize);
    r.text(QStringLiteral("then:"));
    r.button(second);
    r.text(QStringLiteral("then:"));
    r.button(clear);
  };
  steps(2, cmdDigitize, cmdDiff, QStringLiteral("differentiate"), cmdClear);
  steps(5, cmdTrapezoid, cmdInt, QStringLiteral("integrate"), cmdClear2);
  connect(cmdDigitize, &QPushButton::clicked, this, &Form1::cmdDigitize_Click);
  connect(cmdDiff, &QPushButton::clicked, this, &Form1::cmdDiff_Click);
  connect(cmdClear, &QPushButton::clicked, this, &Form1::cmdClear_Click);
  connect(cmdTrapezoid, &QPushButton::clicked, this, &Form1::cmdTrapezoid_Click);
  connect(cmdInt, &QPushButton::clicked, this, &Form1::cmdInt_Click);
  connect(cmdClear2, &QPushButton::clicked, this, &Form1::cmdClear2_Click);
}

void Form1::place(QWidget* w, float left, float top, bool visible) {
  // A parked control waits wholly outside the client area, however large it is.
  const int x = left <= -100 ? -100 - w->width() : px(left);
  const int y = top <= -100 ? -100 - w->height() : px(top);
  w->move(x, y);
  w->setVisible(visible);
}

void Form1::sync() {
  if (syncing_) return;
  syncing_ = true;
  const Visualiser& m = model;
  const Layout& l = m.layout;
  setWindowTitle(m.title);
  mnuTask->menuAction()->setEnabled(m.taskMenuEnabled);
  mnuOptions->setEnabled(m.optionsEnabled);
  mnuTaskDifferentiation->setChecked(m.task == Task::Differentiation);
  mnuTaskIntegration->setChecked(m.task == Task::Integration);
  mnuTaskArea->setChecked(m.task == Task::Area);

  if (m.toolbarVisible[1] || m.toolbarVisible[2]) drawButtonPictures();
  for (int tb = 1; tb <= 2; ++tb) {
    platform::Toolbar* bar = tb == 1 ? Toolbar1 : Toolbar2;
    bar->setGeometry(0, 0, client->width(), bar->sizeHint().height());
    bar->setVisible(m.toolbarVisible[tb]);
    bar->setEnabled(m.toolbarEnabled[tb]);
  }
  place(frInstruct, l.start.left, l.start.top, m.startVisible);
  for (int i : {1, 2, 3, 5})
    place(picInstruct[static_cast<size_t>(i)], l.instructLeft, l.instructTop[i], m.instructVisible[i]);
  const bool panels = m.panelsMode > 0, diff = m.panelsMode == 1;
  place(Label1, l.axisLabel.x, l.axisLabel.y, panels);
  place(Image1[0], l.arrow[0].x, l.arrow[0].y, panels && diff);
  place(Image1[1], l.arrow[1].x, l.arrow[1].y, panels && !diff);
  place(Label2[0], l.arrowCaption[0].x, l.arrowCaption[0].y, panels && diff);
  place(Label2[1], l.arrowCaption[1].x, l.arrowCaption[1].y, panels && !diff);

  for (size_t i = 0; i < Strip.size(); ++i) static_cast<StripBox*>(Strip[i])->setState(m.Strip[i]);
  for (size_t i = 1; i <= 6; ++i)place(Label4[i], m.Label4[i].left, m.Label4[i].top, m.Label4[i].visible);
  for (size_t i = 1; i <= 2; ++i)place(Image3[i], m.Image3[i].left, m.Image3[i].top, m.Image3[i].visible);
  for (size_t i = 0; i <= 1; ++i)place(Label3[i], 27, m.label3Top[i], m.label3Visible);

  Slider1->setGeometry(0, px(l.sliderTop), 25, px(l.sliderHeight));
  Slider1->setRange(m.sliderMin, m.sliderMax);
  Slider1->setValue(m.sliderValue);
  Slider1->setVisible(m.sliderVisible);

  cmdDigitize->setEnabled(m.cmdDigitizeEnabled);
  cmdDiff->setEnabled(m.cmdDiffEnabled);
  cmdClear->setEnabled(m.cmdClearEnabled);
  cmdTrapezoid->setEnabled(m.cmdTrapezoidEnabled);
  cmdInt->setEnabled(m.cmdIntEnabled);
  cmdClear2->setEnabled(m.cmdClear2Enabled);

  for (platform::Timer* t : {Timer1, Timer2})
    if (t->Interval() != m.timerInterval()) t->setInterval(m.timerInterval());
  if (Timer1->Enabled() != m.timer1Enabled) Timer1->setEnabled(m.timer1Enabled);
  if (Timer2->Enabled() != m.timer2Enabled) Timer2->setEnabled(m.timer2Enabled);

  QPushButton* target = nullptr;
  switch (m.focus) {
    case Focus::Digitize: target = cmdDigitize; break;
    case Focus::Diff: target = cmdDiff; break;
    case Focus::Clear: target = cmdClear; break;
    case Focus::Trapezoid: target = cmdTrapezoid; break;
    case Focus::Int: target = cmdInt; break;
    case Focus::Clear2: target = cmdClear2; break;
    case Focus::None: break;
  }
  model.focus = Focus::None;
  if (target && target->isEnabled() && target->isVisibleTo(this)) target->setFocus();
  client->update();
  syncing_ = false;
}

void Form1::Form_Resize() {
  model.Form_Resize(static_cast<float>(client->width()), static_cast<float>(client->height()));
  model.Form_Paint();
  sync();
}

void Form1::Form_MouseDown(int buttons, float x, float y) {
  model.mouseDown(buttons, x, y);
  sync();
}

void Form1::Form_MouseMove(int buttons, float x, float y) {
  if (model.Sketching != 1) return;
  model.mouseMove(buttons, x, y);
  sync();
}

void Form1::Form_MouseUp(float x, float y) {
  model.mouseUp(x, y);
  sync();
}

void Form1::mnuTaskDifferentiation_Click() {
  model.chooseTask(Task::Differentiation);
  sync();
}

void Form1::mnuTaskIntegration_Click() {
  model.chooseTask(Task::Integration);
  sync();
}

void Form1::mnuTaskArea_Click() {
  model.chooseTask(Task::Area);
  sync();
}

void Form1::mnuTaskExit_Click() { close(); }

void Form1::closeEvent(QCloseEvent* event) {
  QMainWindow::closeEvent(event);
  QCoreApplication::quit();
}

void Form1::mnuOptions_Click() {
  frmOptions dialog(model, this);
  shared::runModal(dialog);
  GetOptions();
}

void Form1::GetOptions() {
  model.GetOptions();
  sync();
}

void Form1::mnuHelpTopics_Click() { HelpTopic(99); }

void Form1::mnuHelpAbout_Click() {
  shared::AboutForm::Show(this, QStringLiteral("Ormandy"), programIcon(), QStringLiteral("Version 5"),
                          QStringLiteral("About Ormandy"));
}

void Form1::HelpTopic(int id) {
  registerHelpPages();
  platform::showHelp(HelpTopicPath(QCoreApplication::applicationDirPath(), id));
}

void Form1::Toolbar1_ButtonClick(int index) {
  model.toolbarClick(1, index);
  sync();
}

void Form1::Toolbar2_ButtonClick(int index) {
  model.toolbarClick(2, index);
  sync();
}

void Form1::cmdDigitize_Click() {
  model.cmdDigitize_Click();
  sync();
}

void Form1::cmdTrapezoid_Click() {
  model.cmdTrapezoid_Click();
  sync();
}

void Form1::cmdDiff_Click() {
  model.cmdDiff_Click();
  sync();
}

void Form1::cmdInt_Click() {
  model.cmdInt_Click();
  sync();
}

void Form1::cmdClear_Click() {
  model.cmdClear_Click();
  sync();
}

void Form1::cmdClear2_Click() {
  model.cmdClear2_Click();
  sync();
}

void Form1::Timer1_Timer() {
  model.Timer1_Timer();
  sync();
}

void Form1::Timer2_Timer() {
  model.Timer2_Timer();
  sync();
}

void Form1::Slider1_Change() {
  if (syncing_) return;
  model.setSliderValue(Slider1->Value());
  sync();
}

}  // namespace ormandy

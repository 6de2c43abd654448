#include "lessons/vector/ui/vectors_window.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "lessons/engine/cover_font.h"
#include "lessons/engine/figures.h"
#include "lessons/vector/core/drawing_square.h"
#include "lessons/vector/core/page_chain.h"
#include "lessons/vector/ui/pictures.h"
#include "lessons/vector/ui/vector_figures.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/picture_box.h"

namespace vector {
namespace {

using lessons::twipsToPx;

const QString kArial = QStringLiteral("Arial");
const QColor kDarkRed(192, 0, 0);

// A surface that keeps nothing: the figure page while it has no room.
class NoRoomSurface : public platform::Surface {
 public:
  bool autoRedraw() const override { return true; }
  void setAutoRedraw(bool) override {}
  int pixelWidth() const override { return 0; }
  int pixelHeight() const override { return 0; }
  QImage persistentImage() const override { return QImage(); }

 protected:
  void doClear(bool, int) override {}
  void doLine(double, double, double, double, const platform::SurfacePen&) override {}
  void doBox(double, double, double, double, const platform::SurfacePen&, bool, int, int) override {}
  void doCircle(double, double, double, bool, double, double, const platform::SurfacePen&, int, int) override {}
  void doPoint(double, double, const platform::SurfacePen&) override {}
  void doPicture(double, double, const QImage&) override {}
  void doText(double, double, const QString&, const platform::SurfaceFont&, int, bool, int) override {}
  double textWidthPx(const QString&, const platform::SurfaceFont&) override { return 0; }
  double lineHeightPx(const platform::SurfaceFont&) override { return 0; }
};

// Black on white whatever the desktop theme, like the pages they sit on.
void paintWhite(QWidget* w) {
  QPalette p = w->palette();
  for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
    p.setColor(role, Qt::white);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    p.setColor(role, Qt::black);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

void colourLabel(QLabel* label, const QColor& colour) {
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, colour);
  p.setColor(QPalette::Text, colour);  // the role the screens hand down
  label->setPalette(p);
}

struct Entry {
  int index;
  int top;
  const char* caption;
};

const Entry kEntries[] = {
    {1, 1440, "definition of a vector"},
    {2, 1800, "scalar multiplication of a vector"},
    {3, 2160, "vector addition by parallelogram construction"},
    {4, 2520, "     try it yourself"},
    {5, 2880, "vector subtraction"},
    {6, 3240, "     try it yourself"},
    {7, 3600, "another point of view of vector subtraction"},
    {8, 3960, "resolution of a vector into components"},
    {9, 4320, "     try it yourself"},
    {10, 1680, "the rectangular coordinate system"},
    {11, 2040, "     try it yourself"},
    {12, 2400, "the polar coordinate system"},
    {13, 2760, "     try it yourself"},
    {14, 3120, "polar/rectangular conversion"},
    {15, 3480, "     try it yourself"},
    {16, 4320, "with vectors in rectangular"},
    {17, 4680, "example"},
    {18, 5040, "with vectors in polar"},
    {19, 5400, "examples"},
};

struct OptionPair {
  float left, top, width, height;
  float firstLeft, firstTop, secondLeft, secondTop;
  const char* first;
  const char* second;
  bool firstSelected;
};

const OptionPair kOptionPairs[4] = {
    {480, 4440, 3375, 255, 120, 0, 1920, 0, "use radians", "use degrees", true},
    {360, 4320, 3615, 375, 0, 0, 1800, 0, "skip ahead", "show trig method", false},
    {600, 3960, 1215, 1095, 120, 120, 120, 600, "P to R", "R to P", true},
    {1800, 3960, 1935, 1095, 120, 120, 120, 600, "angle in degrees", "angle in radians", true},
};

}  // namespace

Vectors::Vectors(QWidget* parent)
    : LessonWindow(parent), noRoom_(std::make_unique<NoRoomSurface>()), exercises_(state_, world_, renderer_) {
  setObjectName(QStringLiteral("Vectors"));
  setWindowTitle(QStringLiteral("Ambrel"));
  // The vector renderer: full-pitch breaks, the print position not saved.
  renderer_ = lessons::MarkupRenderer(lessons::VectorRendererOptions());
  renderer_.setPage(1, textPage(), lessons::TextPageStyle());
  renderer_.setPage(2, figurePage(), lessons::FigurePageStyle());
  for (platform::PictureBox* page : {textPage(), figurePage()}) page->setAutoRedraw(true);
  // Grids and labels are wiped by drawing them again in white.
  figurePage()->setTextAntialiasing(false);
  SetStandardUnits(world_);
  // Esc is no key of this tutorial, and its instructions name Previous and
  // Next before Contents.
  setEscEndsProgram(false);
  setContentsFocusOnEntry(true);
  setInstructionsOrder(lessons::FrmInstructions::TopicOrder::PreviousNextFirst);
  buildCover();
  cmdOKLesson()->setFont(platform::makeFont(kArial, 8.25));
  QWidget* last = previousInFocusChain();
  while (last != this && last->focusPolicy() == Qt::NoFocus) last = last->previousInFocusChain();
  if (last != this) beforePageControls_ = last;
  connect(figurePage(), &platform::PictureBox::MouseDown, this,
          [this](int button, int shift, double x, double y) {
            Pict_MouseDown(2, button, shift, static_cast<float>(x), static_cast<float>(y));
          });
  setDesignSizes(12000, 8865, 9375, 6975);
  RegisterGeometricPages(*this);
  RegisterCoordinatePages(*this);
  RegisterCalculationPages(*this);
}

Vectors::~Vectors() = default;

void Vectors::buildCover() {
  auto* picture1 = new QLabel(picCover());
  picture1->setObjectName(QStringLiteral("Picture1"));
  picture1->setGeometry(twipsToPx(600), twipsToPx(720), twipsToPx(8175), twipsToPx(5535));
  picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picture1->setFrameShape(QFrame::Box);

  auto line = [&](const QString& text, float left, float top, double points, bool bold, bool italic) {
    auto* l = new QLabel(text, picture1);
    l->setFont(lessons::coverFont(kArial, points, bold, italic));
    colourLabel(l, kDarkRed);
    l->adjustSize();
    l->move(twipsToPx(left), twipsToPx(top));
    return l;
  };
  line(QStringLiteral("Ambrel"), 5760, 480, 24, true, true)->setObjectName(QStringLiteral("Label1_1"));
  line(QStringLiteral("Version 5"), 6330, 2400, 9.75, false, false);
  line(QStringLiteral("A step-by-step tutorial"), 5400, 1200, 9.75, false, false);
  line(QStringLiteral("on vectors in the plane"), 5520, 1500, 9.75, false, false);
  line(QStringLiteral("for students of"), 5880, 3000, 8.25, false, false);
  line(QStringLiteral("technical mathematics"), 5640, 3240, 8.25, false, false);

  QPushButton* ok = cmdOK();
  ok->setParent(picture1);
  ok->setFont(lessons::coverFont(kArial, 8.25));
  ok->setGeometry(twipsToPx(6240), twipsToPx(4080), twipsToPx(1095), twipsToPx(495));
  ok->show();
  // Last, as it may still be being drawn.
  picture1->setPixmap(QPixmap::fromImage(platform::drawn(OpeningPictures).at(0)));
}

void Vectors::buildContents() {
  QFrame* page = picContents();
  colourLabel(addLabel(page, QStringLiteral("Table of Contents"), 3480, 240, kArial, 14.25, true), kDarkRed);
  const struct {
    float left, top;
    const char* text;
  } titles[] = {{480, 1080, "1 - Geometric Properties of Vectors"},
                {5640, 1080, "2 - Vectors in Rectangular"},
                {5520, 3960, "3 - Vector Addition Calculations"},
                {5640, 1320, "     and Polar Coordinates"}};
  for (const auto& t : titles)
    colourLabel(addLabel(page, QString::fromLatin1(t.text), t.left, t.top, kArial, 9.75, true), kDarkRed);
  for (const Entry& e : kEntries)
    addContentsEntry(e.index, QString::fromLatin1(e.caption), e.index <= 9 ? 720 : 6000, e.top);
  auto* line1 = new QFrame(page);
  line1->setObjectName(QStringLiteral("Line1"));
  line1->setFrameShape(QFrame::VLine);
  line1->setFrameShadow(QFrame::Plain);
  line1->setGeometry(twipsToPx(4680), twipsToPx(1080), 1, twipsToPx(5640 - 1080));
  for (QPushButton* b : {cmdContentsOK(), cmdContentsExit()}) b->setFont(platform::makeFont(kArial, 8.25));
}

void Vectors::buildTextPageControls() {
  for (int i = 0; i < 4; ++i) {
    const OptionPair& o = kOptionPairs[i];
    auto* holder = new QWidget(textPage());
    holder->setObjectName(QStringLiteral("picOption%1").arg(i));
    holder->setGeometry(twipsToPx(o.left), twipsToPx(o.top), twipsToPx(o.width), twipsToPx(o.height));
    paintWhite(holder);
    const char* captions[2] = {o.first, o.second};
    const float places[2][2] = {{o.firstLeft, o.firstTop}, {o.secondLeft, o.secondTop}};
    for (int k = 0; k < 2; ++k) {
      auto* b = new QRadioButton(QString::fromLatin1(captions[k]), holder);
      b->setObjectName(QStringLiteral("Degrees%1").arg(2 * i + k));
      b->setFont(platform::makeFont(kArial, 8.25));
      paintWhite(b);
      b->adjustSize();
      b->move(twipsToPx(places[k][0]), twipsToPx(places[k][1]));
      degrees_.at(2 * i + k) = b;
    }
    (o.firstSelected ? degrees_[2 * i] : degrees_[2 * i + 1])->setChecked(true);
    holder->hide();
    picOption_.at(i) = holder;
  }
  pict5_ = new QLabel(textPage());
  pict5_->setObjectName(QStringLiteral("Pict5"));
  pict5_->setGeometry(0, 0, twipsToPx(1500), twipsToPx(1200));
  paintWhite(pict5_);
  pict5_->hide();
  // Built late, the option buttons come on Tab where they came when the
  // window was built at once: after the lesson page's buttons.
  QWidget* previous = beforePageControls_;
  for (QRadioButton* b : degrees_) {
    if (previous != nullptr) setTabOrder(previous, b);
    previous = b;
  }
}

const Vectors& Vectors::pageControls() const {
  if (pict5_ == nullptr) const_cast<Vectors*>(this)->buildTextPageControls();
  return *this;
}

QLabel* Vectors::Pict5() const {
  pageControls();
  if (!pict5Drawn_) {
    pict5Drawn_ = true;
    pict5_->setPixmap(QPixmap::fromImage(FormulaPicture()));
  }
  return pict5_;
}

void Vectors::Form_Load() {
  renderer_.style(1) = lessons::TextPageStyle();
  renderer_.style(2) = lessons::FigurePageStyle();
  // Showing the window raises its first resize, which lays it out; no lesson
  // runs before one is chosen.
  show();
  FormLoadSizeChange();
  SetStandardUnits(world_);
  if (picCover()->isVisible()) cmdOK()->setFocus();
}

void Vectors::placeFigureControls() {
  SetDrawingSquare(world_, layout().figurePage.width, layout().figurePage.height);
  platform::Surface* target = hasDrawingRoom() ? static_cast<platform::Surface*>(figurePage()) : noRoom_.get();
  const bool wasReal = renderer_.page(2) != noRoom_.get();
  if ((target == noRoom_.get()) == wasReal) {
    const lessons::TextStyle style = renderer_.style(2);
    renderer_.setPage(2, target, style);
  }
}

bool Vectors::hasDrawingRoom() const { return HasDrawingRoom(world_); }

void Vectors::hidePageControls() {
  if (pict5_ != nullptr) {
    pict5_->hide();
    for (QWidget* holder : picOption_) holder->hide();
  }
  cmdOKLesson()->setEnabled(true);
}

void Vectors::StartLesson(int16_t entry) {
  if (const int16_t first = FirstPageOf(entry)) state_.StepNumber = first;
  state_.PageMode = 0;
  hidePageControls();
  cmdOKLesson_Click();
}

void Vectors::cmdOKLesson_Click() {
  platform::BusyCursor busy;
  state_.PageMode = 0;
  hidePageControls();
  fig().FillColor = 0;
  fig().FillStyle = platform::kFillTransparent;
  fig().ForeColor = 0;
  runPage(state_.StepNumber);
}

void Vectors::setPage(int16_t number, Page page) { pages_[number] = std::move(page); }

void Vectors::runPage(int16_t number) {
  const auto page = pages_.find(number);
  if (page != pages_.end()) page->second(*this);
}

ExerciseOptions Vectors::exerciseOptions() const {
  ExerciseOptions o;
  pageControls();
  o.useRadians = degrees_[0]->isChecked();
  o.pToR = degrees_[4]->isChecked();
  o.angleInRadians = degrees_[7]->isChecked();
  return o;
}

void Vectors::Pict_MouseDown(int index, int, int, float x, float y) {
  if (index != 2 || !hasDrawingRoom()) return;
  exercises_.Pict_MouseDown(x, y, exerciseOptions());
}

void Vectors::render() { renderer_.RenderText(1, 0, 0, 0, PageText); }

void Vectors::selectLesson(int16_t lesson) {
  state_.LessonNumber = lesson;
  optLesson(lesson)->setChecked(true);
}

void Vectors::arrow(float x1, float y1, float x2, float y2, int16_t width, int16_t colour) {
  lessons::DrawArrow(fig(), X(x1), Y(y1), X(x2), Y(y2), width, 150, colour);
}

void Vectors::arrowTwips(float x1, float y1, float x2, float y2, int16_t width, int16_t colour) {
  lessons::DrawArrow(fig(), x1, y1, x2, y2, width, 150, colour);
}

void Vectors::tipLabel(const QString& text, float up, float dx) {
  fig().CurrentX += dx;
  fig().CurrentY -= up;
  fig().Print(text, true);
}

void Vectors::labelAt(const QString& text, float worldX, float worldY) {
  fig().CurrentX = X(worldX);
  fig().CurrentY = Y(worldY);
  fig().Print(text, true);
}

void Vectors::tipComponentLabel(const QString& letter) {
  fig().CurrentY -= 250;
  fig().Print(QStringLiteral("  A"), false);
  fig().CurrentY += 50;
  fig().Print(letter, true);
}

void Vectors::componentLabelAt(const QString& vectorLetter, const QString& letter, float worldX, float worldY) {
  fig().CurrentX = X(worldX);
  fig().CurrentY = Y(worldY);
  fig().Print(vectorLetter, false);
  fig().CurrentY += 50;
  fig().Print(letter, true);
}

void Vectors::standardAxes(int16_t decimals) { DrawStandardAxes(fig(), world_, decimals); }

void Vectors::unitGrid(int16_t colour) { DrawUnitGrid(fig(), world_, colour); }

void Vectors::polarGrid(int16_t colour) { lessons::DrawPolarGrid(fig(), world_, colour); }

void Vectors::axisLetters(bool x, bool y) {
  if (x) {
    QString letter = QStringLiteral("@n@ix@i");
    renderer_.RenderText(2, 1, X(5.2f), static_cast<float>(Y(0) - fig().TextHeight(QStringLiteral("x")) / 2), letter);
  }
  if (y) {
    QString letter = QStringLiteral("@n@iy@i");
    renderer_.RenderText(2, 1, static_cast<float>(X(0) - fig().TextWidth(QStringLiteral("y")) / 2),
                         static_cast<float>(Y(5.4f) - fig().TextHeight(QStringLiteral("y")) / 2), letter);
  }
}

void Vectors::polarExample() {
  arrow(0, 0, 2.5f, 4.33f, 2, 9);
  fig().CurrentY -= 150;
  renderer_.PrintPolarForm(2, QStringLiteral("  5"), QStringLiteral("60"), 1);
}

void Vectors::dottedLine(float x1, float y1, float x2, float y2) {
  fig().DrawStyle = platform::kDrawStyleDot;
  fig().Line(X(x1), Y(y1), X(x2), Y(y2));
  fig().DrawStyle = platform::kDrawStyleSolid;
}

}  // namespace vector

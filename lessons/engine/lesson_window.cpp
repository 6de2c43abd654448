#include "lesson_window.h"

#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "lessons/engine/instructions_window.h"
#include "lessons/engine/lesson_page.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/palette.h"
#include "platform/picture_box.h"

namespace lessons {

int twipsToPx(double twips) { return static_cast<int>(std::floor(platform::twipsToPixels(twips) + 0.5)); }

// Pict(0): the lesson page, which draws the frame of the text page and its shadow.
class LessonPageFrame : public QWidget {
 public:
  explicit LessonPageFrame(QWidget* parent) : QWidget(parent) {}
  LessonLayout layout;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const auto px = [](float t) { return platform::twipsToPixels(t); };
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(px(layout.frame.left), px(layout.frame.top), px(layout.frame.width) - 1,
                      px(layout.frame.height) - 1));
    p.setPen(QPen(QColor(192, 192, 192), 4, Qt::SolidLine, Qt::FlatCap));
    for (const LayoutLine& l : {layout.shadowRight, layout.shadowBottom})
      p.drawLine(QPointF(px(l.x1), px(l.y1)), QPointF(px(l.x2), px(l.y2)));
  }
};

namespace {

QPushButton* makeButton(QWidget* parent, const QString& caption, const char* name, float left, float top,
                        float width, float height, bool bold) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QLatin1String(name));
  b->setFont(platform::makeFont(QStringLiteral("Arial"), 8.25, bold));
  b->setGeometry(twipsToPx(left), twipsToPx(top), twipsToPx(width), twipsToPx(height));
  return b;
}

}  // namespace

LessonWindow::LessonWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmMain"));
  resize(twipsToPx(12285), twipsToPx(9165));
  keepEverythingInReach();

  picCover_ = new QFrame(this);
  picCover_->setObjectName(QStringLiteral("picCover"));
  picCover_->resize(twipsToPx(kCoverWidth), twipsToPx(kCoverHeight));
  // The tutorial places the cover's OK on its cover picture.
  cmdOK_ = makeButton(picCover_, QStringLiteral("OK"), "cmdOK", 6360, 5160, 1095, 495, true);

  picContents_ = new QFrame(this);
  picContents_->setObjectName(QStringLiteral("picContents"));
  picContents_->resize(twipsToPx(kCoverWidth), twipsToPx(kCoverHeight));
  picContents_->hide();
  cmdContentsOK_ = makeButton(picContents_, QStringLiteral("OK"), "cmdContentsOK", 3480, 6000, 975, 495, true);
  cmdContentsExit_ =
      makeButton(picContents_, QStringLiteral("Exit"), "cmdContentsExit", 4920, 6000, 975, 495, true);

  pict0_ = new LessonPageFrame(this);
  pict0_->setObjectName(QStringLiteral("Pict0"));
  pict0_->setFont(platform::makeFont(QStringLiteral("Times New Roman"), 8.25));
  pict0_->move(twipsToPx(120), twipsToPx(120));
  pict0_->hide();

  pict1_ = new LessonPage(pict0_);
  pict1_->setObjectName(QStringLiteral("Pict1"));
  pict1_->resize(twipsToPx(kTextPageWidth), twipsToPx(kTextPageHeight));
  pict2_ = new LessonPage(pict0_);
  pict2_->setObjectName(QStringLiteral("Pict2"));
  pict2_->resize(twipsToPx(kFigureDesignWidth), twipsToPx(kFigureDesignHeight));
  // The pages are white whatever the desktop theme: pages erase by drawing
  // in white and the XOR colours assume a white ground.
  for (platform::PictureBox* page : {pict1_, pict2_}) {
    page->BackColor = 15;
    page->ForeColor = 0;
    page->Font = platform::SurfaceFont{QStringLiteral("Times New Roman"), 8.25, false, false, false};
  }
  pict1_->Font.size = 12;

  cmdOKLesson_ = makeButton(pict1_, QStringLiteral("OK"), "cmdOKLesson", 1560, 5520, 1095, 495, false);
  cmdExitLesson_ = makeButton(pict0_, QStringLiteral("Exit"), "cmdExitLesson", 240, 5880, 975, 495, false);
  cmdContents_ = makeButton(pict0_, QStringLiteral("Contents"), "cmdContents", 1320, 5880, 975, 495, false);
  cmdPrev_ = makeButton(pict0_, QStringLiteral("< Previous"), "cmdPrev", 2400, 5880, 975, 495, false);
  cmdNext_ = makeButton(pict0_, QStringLiteral("Next >"), "cmdNext", 3480, 5880, 975, 495, false);

  // The three screens have the system window colour, the ground of a text
  // field (white in the usual scheme), on which the shadow of the text page shows.
  for (QWidget* screen : {static_cast<QWidget*>(picCover_), static_cast<QWidget*>(picContents_),
                          static_cast<QWidget*>(pict0_)}) {
    screen->setBackgroundRole(QPalette::Base);
    screen->setForegroundRole(QPalette::Text);
    screen->setAutoFillBackground(true);
  }

  renderer_.setPage(1, pict1_, TextPageStyle());
  renderer_.setPage(2, pict2_, FigurePageStyle());

  connect(cmdOK_, &QPushButton::clicked, this, &LessonWindow::cmdOK_Click);
  connect(cmdContentsOK_, &QPushButton::clicked, this, &LessonWindow::cmdContentsOK_Click);
  connect(cmdContentsExit_, &QPushButton::clicked, this, &LessonWindow::cmdContentsExit_Click);
  connect(cmdOKLesson_, &QPushButton::clicked, this, [this] { cmdOKLesson_Click(); });
  connect(cmdExitLesson_, &QPushButton::clicked, this, &LessonWindow::cmdExitLesson_Click);
  connect(cmdContents_, &QPushButton::clicked, this, &LessonWindow::cmdContents_Click);
  connect(cmdPrev_, &QPushButton::clicked, this, &LessonWindow::cmdPrev_Click);
  connect(cmdNext_, &QPushButton::clicked, this, &LessonWindow::cmdNext_Click);

  // F1 from anywhere in the window; Enter runs the page step, Esc quits from the contents page.
  platform::KeyPreview::onF1(this, [this] { showInstructions(); });
  keys_ = new platform::ButtonKeys(this);
  keys_->setDefaultButton(cmdOKLesson_);
  keys_->setCancelButton(cmdContentsExit_);
}

void LessonWindow::setEscEndsProgram(bool on) { keys_->setCancelButton(on ? cmdContentsExit_ : nullptr); }

LessonWindow::~LessonWindow() = default;

QWidget* LessonWindow::lessonPage() const { return pict0_; }

platform::PictureBox* LessonWindow::Pict(int index) const {
  if (index == 1) return pict1_;
  if (index == 2) return pict2_;
  return nullptr;
}

void LessonWindow::setDesignSizes(float clientWidth, float clientHeight, float coverWidth, float coverHeight) {
  coverWidth_ = coverWidth;
  coverHeight_ = coverHeight;
  picCover_->resize(twipsToPx(coverWidth), twipsToPx(coverHeight));
  keepEverythingInReach();
  resize(twipsToPx(clientWidth), twipsToPx(clientHeight));
}

void LessonWindow::keepEverythingInReach() {
  // The cover and contents pages whole; on the lesson page the text frame
  // beside a figure as wide as the row of buttons, and the frame's height.
  const float lessonWidth = 240 + kTextPageWidth + 15 + kFrameWidth + 180;
  const float lessonHeight = 240 + kFrameHeight;
  setMinimumSize(twipsToPx(std::max({coverWidth_, kCoverWidth, lessonWidth})),
                 twipsToPx(std::max({coverHeight_, kCoverHeight, lessonHeight})));
}

void LessonWindow::ensureContents() const {
  if (contentsBuilt_) return;
  contentsBuilt_ = true;
  // Building the page changes what the window holds, not what it shows.
  const_cast<LessonWindow*>(this)->buildContents();
}

QRadioButton* LessonWindow::addContentsEntry(int index, const QString& caption, float left, float top,
                                             float width) {
  auto* b = new QRadioButton(caption, picContents_);
  b->setObjectName(QStringLiteral("optLesson%1").arg(index));
  b->setFont(platform::makeFont(QStringLiteral("Arial"), 8.25));
  b->adjustSize();
  b->move(twipsToPx(left), twipsToPx(top));
  if (width > 0) b->resize(twipsToPx(width), b->height());
  // Tab stops at the chosen entry only, then goes on to OK; the arrows
  // move among the entries.
  b->setFocusPolicy(index == 1 ? Qt::StrongFocus : Qt::ClickFocus);
  connect(b, &QRadioButton::toggled, b, [b](bool on) { b->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus); });
  if (index == 1) b->setChecked(true);
  b->installEventFilter(this);
  optLesson_.at(index) = b;
  return b;
}

QLabel* LessonWindow::addLabel(QWidget* parent, const QString& text, float left, float top, const QString& fontName,
                               double points, bool bold) {
  auto* l = new QLabel(platform::textForFont(text, fontName), parent);
  l->setFont(platform::makeFont(fontName, points, bold));
  l->adjustSize();
  l->move(twipsToPx(left), twipsToPx(top));
  return l;
}

LessonLayout LessonWindow::computeLayout(float clientWidth, float clientHeight) const {
  return lessons::FormLoadSizeChange(clientWidth, clientHeight, coverWidth_, coverHeight_);
}

void LessonWindow::FormLoadSizeChange() {
  layout_ = computeLayout(static_cast<float>(platform::pixelsToTwips(width())),
                          static_cast<float>(platform::pixelsToTwips(height())));
  const LessonLayout& l = layout_;
  picCover_->move(twipsToPx(l.cover.left), twipsToPx(l.cover.top));
  picContents_->move(twipsToPx(l.contents.left), twipsToPx(l.contents.top));
  pict0_->setGeometry(twipsToPx(l.lessonPage.left), twipsToPx(l.lessonPage.top), twipsToPx(l.lessonPage.width),
                      twipsToPx(l.lessonPage.height));
  pict0_->layout = l;
  pict1_->move(twipsToPx(l.textPage.left), twipsToPx(l.textPage.top));
  pict2_->setGeometry(twipsToPx(l.figurePage.left), twipsToPx(l.figurePage.top), twipsToPx(l.figurePage.width),
                      twipsToPx(l.figurePage.height));
  if (scalesFigurePage()) pict2_->setScale(0, 0, l.figureScaleWidth, l.figureScaleHeight);
  else pict2_->setScaleTwips();
  QPushButton* row[4] = {cmdExitLesson_, cmdContents_, cmdPrev_, cmdNext_};
  for (int i = 0; i < 4; ++i) row[i]->move(twipsToPx(l.buttonLefts[i]), twipsToPx(l.buttonsTop));
  placeFigureControls();
  pict0_->update();
}

void LessonWindow::Form_Resize() {
  laidOutSize_ = size();
  FormLoadSizeChange();
  // Until a lesson is chosen the lesson page is hidden, and showing it starts
  // the chosen lesson afresh: its reset now would be work for nothing.
  if (state_.LessonNumber == 0 && !pict0_->isVisible()) return;
  StartLesson(state_.LessonNumber);
  if (cmdOKLesson_->isVisible()) cmdOKLesson_->setFocus();
}

void LessonWindow::handleSizeChange() {
  // A minimised window does nothing; window managers also send configure
  // events without a change of size, which must not wipe a half-done page.
  if (height() == 0 || isMinimized()) return;
  if (size() == laidOutSize_) return;
  Form_Resize();
}

void LessonWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  handleSizeChange();
}

void LessonWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  if (isMinimized()) {
    wasMinimized_ = true;
  } else if (wasMinimized_) {
    // Restoring counts as a change of size: the lesson restarts.
    wasMinimized_ = false;
    if (height() != 0) Form_Resize();
  }
}

void LessonWindow::addContentsCaptionPart(int index, QWidget* part) {
  captionParts_[part] = index;
  part->installEventFilter(this);
}

int LessonWindow::contentsEntryOf(QObject* watched) const {
  for (int i = 1; i <= kLessonCount; ++i)
    if (optLesson_[i] != nullptr && watched == optLesson_[i]) return i;
  const auto part = captionParts_.find(watched);
  return part == captionParts_.end() ? 0 : part->second;
}

void LessonWindow::selectContentsEntry(int index) {
  QRadioButton* entry = optLesson_.at(index);
  if (entry == nullptr) return;
  entry->setChecked(true);
  entry->setFocus(Qt::OtherFocusReason);
}

bool LessonWindow::eventFilter(QObject* watched, QEvent* event) {
  const int index = contentsEntryOf(watched);
  if (index == 0) return QWidget::eventFilter(watched, event);
  const bool part = captionParts_.count(watched) > 0;
  switch (event->type()) {
    case QEvent::MouseButtonDblClick:
      optLesson_[index]->setChecked(true);
      optLesson_DblClick(index);
      return true;
    case QEvent::MouseButtonPress:
      if (!part || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) break;
      selectContentsEntry(index);
      return true;
    case QEvent::KeyPress: {
      if (part) break;
      // The arrows walk the entries in their order, both columns, round at the ends.
      const int key = static_cast<QKeyEvent*>(event)->key();
      // Where the focus comes back to the entry, Return there starts it as
      // it started it on the contents OK.
      if (contentsFocusOnEntry_ && (key == Qt::Key_Return || key == Qt::Key_Enter) &&
          !(static_cast<QKeyEvent*>(event)->modifiers() &
            (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        cmdContentsOK_->click();
        return true;
      }
      int step = 0;
      if (key == Qt::Key_Down || key == Qt::Key_Right) step = 1;
      if (key == Qt::Key_Up || key == Qt::Key_Left) step = -1;
      if (step == 0) break;
      int next = index;
      do {
        next = (next - 1 + step + kLessonCount) % kLessonCount + 1;
      } while (optLesson_[next] == nullptr && next != index);
      selectContentsEntry(next);
      return true;
    }
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

void LessonWindow::showInstructions() {
  if (instructions_ != nullptr) return;
  focusBeforeInstructions_ = focusWidget();
  instructions_ = new FrmInstructions(this, instructionsOrder_);
  instructions_->setWindowModality(Qt::ApplicationModal);
  connect(instructions_, &QDialog::finished, this, &LessonWindow::instructionsClosed);
  instructions_->show();
}

void LessonWindow::instructionsClosed() {
  // The window takes the keys back at once, with the control that had them.
  QWidget* back = focusBeforeInstructions_;
  if (picContents_->isVisible()) back = cmdContentsOK_;
  activateWindow();
  if (back != nullptr && back->isVisible() && back->isEnabled()) back->setFocus(Qt::ActiveWindowFocusReason);
}

void LessonWindow::cmdOK_Click() {
  ensureContents();
  picCover_->hide();
  picContents_->show();
  showInstructions();
}

void LessonWindow::cmdContentsOK_Click() {
  ensureContents();
  for (int i = 1; i <= kLessonCount; ++i) {
    if (optLesson_[i] != nullptr && optLesson_[i]->isChecked()) {
      state_.LessonNumber = static_cast<int16_t>(i);
      break;
    }
  }
  cmdPrev_->setEnabled(state_.LessonNumber != 1);
  cmdNext_->setEnabled(state_.LessonNumber != kLessonCount);
  picContents_->hide();
  pict0_->show();
  StartLesson(state_.LessonNumber);
  cmdOKLesson_->setFocus();
}

void LessonWindow::optLesson_DblClick(int) { cmdContentsOK_Click(); }

void LessonWindow::cmdContentsExit_Click() {
  close();
  QCoreApplication::quit();
}

void LessonWindow::cmdExitLesson_Click() { cmdContentsExit_Click(); }

void LessonWindow::cmdContents_Click() {
  ensureContents();
  pict0_->hide();
  picContents_->show();
  // The focus must not stay on a button of the hidden lesson page.
  if (!contentsFocusOnEntry_) {
    cmdContentsOK_->setFocus(Qt::TabFocusReason);
    return;
  }
  // The chosen entry shows that it has the keys, however Contents was pressed.
  for (int i = 1; i <= kLessonCount; ++i)
    if (optLesson_[i] != nullptr && optLesson_[i]->isChecked()) optLesson_[i]->setFocus(Qt::ShortcutFocusReason);
}

void LessonWindow::cmdPrev_Click() {
  if (state_.LessonNumber == kLessonCount) cmdNext_->setEnabled(true);
  state_.LessonNumber = static_cast<int16_t>(state_.LessonNumber - 1);
  if (state_.LessonNumber == 1) cmdPrev_->setEnabled(false);
  if (state_.LessonNumber >= 1 && optLesson(state_.LessonNumber)) optLesson_[state_.LessonNumber]->setChecked(true);
  StartLesson(state_.LessonNumber);
  cmdOKLesson_->setFocus();
}

void LessonWindow::cmdNext_Click() {
  if (state_.LessonNumber == 1) cmdPrev_->setEnabled(true);
  state_.LessonNumber = static_cast<int16_t>(state_.LessonNumber + 1);
  if (state_.LessonNumber == kLessonCount) cmdNext_->setEnabled(false);
  if (state_.LessonNumber <= kLessonCount && optLesson(state_.LessonNumber))
    optLesson_[state_.LessonNumber]->setChecked(true);
  StartLesson(state_.LessonNumber);
  cmdOKLesson_->setFocus();
}

}  // namespace lessons

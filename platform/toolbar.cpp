#include "platform/toolbar.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

#include "platform/classic_input.h"
#include "platform/image_list.h"
#include "platform/palette.h"

namespace platform {

struct Toolbar::Button {
  QString key;
  int image = 0;
  ToolbarButtonStyle style = ButtonDefault;
  QString toolTip;
  QString caption;
  bool enabled = true;
  bool visible = true;
  bool value = false;
  QToolButton* widget = nullptr;
  QRect rect;
};

namespace {
constexpr int kMargin = 2;
constexpr int kSeparatorWidth = 8;
enum MouseKind { kDown, kMove, kUp };
}  // namespace

Toolbar::Toolbar(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

Toolbar::~Toolbar() = default;

int Toolbar::ButtonCount() const { return static_cast<int>(buttons_.size()); }

Toolbar::Button* Toolbar::at(int index) {
  return index >= 1 && index <= ButtonCount() ? &buttons_[static_cast<size_t>(index - 1)] : nullptr;
}

const Toolbar::Button* Toolbar::at(int index) const {
  return index >= 1 && index <= ButtonCount() ? &buttons_[static_cast<size_t>(index - 1)] : nullptr;
}

void Toolbar::setImageList(ImageList* images) {
  if (images_) disconnect(images_, nullptr, this, nullptr);
  images_ = images;
  if (images) connect(images, &ImageList::changed, this, [this] { refreshIcons(); relayout(); });
  refreshIcons();
  relayout();
}

void Toolbar::setButtonSize(QSize pixels) {
  buttonSize_ = pixels;
  relayout();
}

QSize Toolbar::buttonSize() const {
  if (buttonSize_.isValid()) return buttonSize_;
  const QSize image = images_ ? images_->imageSize() : QSize(16, 16);
  return image + QSize(7, 7);
}

int Toolbar::addButton(const QString& key, int image, ToolbarButtonStyle style, const QString& toolTip) {
  Button b;
  b.key = key;
  b.image = image;
  b.style = style;
  b.toolTip = toolTip;
  const int index = ButtonCount() + 1;
  if (style != ButtonSeparator && style != ButtonPlaceholder) {
    auto* w = new QToolButton(this);
    w->setAutoRaise(true);
    w->setFocusPolicy(Qt::NoFocus);
    w->setCheckable(style == ButtonCheck || style == ButtonGroup);
    w->setToolTip(toolTip);
    w->setMouseTracking(true);
    // The filter reports the pointer over a button; the bar must not again.
    w->setAttribute(Qt::WA_NoMousePropagation);
    w->installEventFilter(this);
    connect(w, &QToolButton::clicked, this, [this, index] { click(index); });
    w->show();
    b.widget = w;
  }
  buttons_.push_back(b);
  refreshIcons();
  relayout();
  return index;
}

void Toolbar::clearButtons() {
  for (Button& b : buttons_) delete b.widget;
  buttons_.clear();
  relayout();
}

int Toolbar::buttonIndex(const QString& key) const {
  if (key.isEmpty()) return 0;
  for (int i = 1; i <= ButtonCount(); ++i)
    if (at(i)->key == key) return i;
  return 0;
}

QString Toolbar::ButtonKey(int index) const { return at(index) ? at(index)->key : QString(); }
ToolbarButtonStyle Toolbar::ButtonStyle(int index) const { return at(index) ? at(index)->style : ButtonDefault; }
QString Toolbar::ToolTipText(int index) const { return at(index) ? at(index)->toolTip : QString(); }

void Toolbar::setToolTipText(int index, const QString& text) {
  if (Button* b = at(index)) {
    b->toolTip = text;
    if (b->widget) b->widget->setToolTip(text);
  }
}

bool Toolbar::ButtonEnabled(int index) const { return at(index) && at(index)->enabled; }

void Toolbar::setButtonEnabled(int index, bool enabled) {
  if (Button* b = at(index)) {
    b->enabled = enabled;
    if (b->widget) b->widget->setEnabled(enabled);
  }
}

bool Toolbar::ButtonVisible(int index) const { return at(index) && at(index)->visible; }

void Toolbar::setButtonVisible(int index, bool visible) {
  if (Button* b = at(index)) {
    b->visible = visible;
    relayout();
  }
}

bool Toolbar::ButtonValue(int index) const { return at(index) && at(index)->value; }

int Toolbar::groupStart(int index) const {
  while (index > 1 && at(index - 1)->style == ButtonGroup) --index;
  return index;
}

int Toolbar::groupEnd(int index) const {
  while (index < ButtonCount() && at(index + 1)->style == ButtonGroup) ++index;
  return index;
}

void Toolbar::setButtonValue(int index, bool pressed) {
  Button* b = at(index);
  if (!b || b->style == ButtonSeparator || b->style == ButtonPlaceholder) return;
  if (b->style == ButtonGroup && pressed)
    for (int i = groupStart(index); i <= groupEnd(index); ++i) at(i)->value = false;
  b->value = pressed;
  syncChecked(index);
}

void Toolbar::syncChecked(int index) {
  const Button* b = at(index);
  if (!b) return;
  const int from = b->style == ButtonGroup ? groupStart(index) : index;
  const int to = b->style == ButtonGroup ? groupEnd(index) : index;
  for (int i = from; i <= to; ++i) {
    const Button* g = at(i);
    if (!g->widget) continue;
    if (g->widget->isCheckable())
      g->widget->setChecked(g->value);
    else
      g->widget->setDown(g->value);
  }
}

int Toolbar::pressedInGroup(int index) const {
  const Button* b = at(index);
  if (!b || b->style != ButtonGroup) return b && b->value ? index : 0;
  for (int i = groupStart(index); i <= groupEnd(index); ++i)
    if (at(i)->value) return i;
  return 0;
}

int Toolbar::ButtonImage(int index) const { return at(index) ? at(index)->image : 0; }

void Toolbar::setButtonImage(int index, int image) {
  if (Button* b = at(index)) {
    b->image = image;
    refreshIcons();
  }
}

void Toolbar::setButtonCaption(int index, const QString& caption) {
  if (Button* b = at(index)) {
    b->caption = caption;
    refreshIcons();
    relayout();
  }
}

void Toolbar::refreshIcons() {
  for (Button& b : buttons_) {
    if (!b.widget) continue;
    b.widget->setIcon(images_ ? images_->icon(b.image) : QIcon());
    b.widget->setIconSize(images_ ? images_->imageSize() : QSize(16, 16));
    b.widget->setText(b.caption);
    b.widget->setToolButtonStyle(b.caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
  }
}

void Toolbar::relayout() {
  const QSize size = buttonSize();
  int x = kMargin;
  for (Button& b : buttons_) {
    if (!b.visible) {
      b.rect = QRect();
      if (b.widget) b.widget->hide();
      continue;
    }
    int w = size.width();
    if (b.style == ButtonSeparator) w = kSeparatorWidth;
    if (b.widget && !b.caption.isEmpty()) w = std::max(w, b.widget->sizeHint().width());
    b.rect = QRect(x, kMargin, w, size.height());
    if (b.widget) {
      b.widget->setGeometry(b.rect);
      b.widget->show();
    }
    x += w;
  }
  setFixedHeight(size.height() + 2 * kMargin);
  updateGeometry();
  update();
}

QRect Toolbar::buttonRect(int index) const { return at(index) ? at(index)->rect : QRect(); }

int Toolbar::buttonAt(QPoint pos) const {
  for (int i = 1; i <= ButtonCount(); ++i) {
    const Button* b = at(i);
    if (b->widget && b->visible && b->rect.contains(pos)) return i;
  }
  return 0;
}

QToolButton* Toolbar::button(int index) const { return at(index) ? at(index)->widget : nullptr; }

QSize Toolbar::sizeHint() const {
  int w = kMargin;
  for (const Button& b : buttons_)
    if (b.visible) w += b.rect.width();
  return QSize(w + kMargin, buttonSize().height() + 2 * kMargin);
}

void Toolbar::click(int index) {
  Button* b = at(index);
  if (!b || !b->widget || !b->enabled || !b->visible) return;
  if (b->style == ButtonGroup)
    setButtonValue(index, true);
  else if (b->style == ButtonCheck)
    setButtonValue(index, !b->value);
  else
    syncChecked(index);
  emit ButtonClick(index);
}

void Toolbar::emitMouse(QMouseEvent* event, QWidget* from, int kind) {
  const QPointF pos = from == this ? event->position() : QPointF(from->mapTo(this, event->position().toPoint()));
  const double x = pixelsToTwips(pos.x()), y = pixelsToTwips(pos.y());
  const int shift = shiftCode(event->modifiers());
  if (kind == kMove) emit MouseMove(mouseButtonCode(event->buttons()), shift, x, y);
  if (kind == kDown) emit MouseDown(mouseButtonCode(event->button()), shift, x, y);
  if (kind == kUp) emit MouseUp(mouseButtonCode(event->button()), shift, x, y);
}

bool Toolbar::eventFilter(QObject* watched, QEvent* event) {
  auto* w = qobject_cast<QWidget*>(watched);
  if (w && w->parentWidget() == this) {
    switch (event->type()) {
      case QEvent::MouseMove: emitMouse(static_cast<QMouseEvent*>(event), w, kMove); break;
      case QEvent::MouseButtonPress: emitMouse(static_cast<QMouseEvent*>(event), w, kDown); break;
      case QEvent::MouseButtonRelease: emitMouse(static_cast<QMouseEvent*>(event), w, kUp); break;
      default: break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void Toolbar::mouseMoveEvent(QMouseEvent* event) { emitMouse(event, this, kMove); }
void Toolbar::mousePressEvent(QMouseEvent* event) { emitMouse(event, this, kDown); }
void Toolbar::mouseReleaseEvent(QMouseEvent* event) { emitMouse(event, this, kUp); }

void Toolbar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Window));
  for (const Button& b : buttons_) {
    if (b.style != ButtonSeparator || !b.visible) continue;
    const int x = b.rect.center().x();
    p.setPen(palette().color(QPalette::Mid));
    p.drawLine(x, b.rect.top() + 2, x, b.rect.bottom() - 2);
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(x + 1, b.rect.top() + 2, x + 1, b.rect.bottom() - 2);
  }
}

void Toolbar::resizeEvent(QResizeEvent* event) { QWidget::resizeEvent(event); }

}  // namespace platform

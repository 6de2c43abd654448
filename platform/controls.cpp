#include "platform/controls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <algorithm>
#include <cstdlib>

#include "platform/palette.h"

namespace platform {

// ---- VScrollBar -----------------------------------------------------------
// The Qt bar runs over positions 0 .. |Max - Min| from the top; Value is
// Min plus or minus the position, so Min is always at the top.

VScrollBar::VScrollBar(QWidget* parent) : ScrollBar(Qt::Vertical, parent) {
  setFocusPolicy(Qt::StrongFocus);
  setTracking(true);
  syncPosition();
  connect(this, &QAbstractSlider::valueChanged, this, &VScrollBar::onPosition);
  connect(this, &QAbstractSlider::sliderPressed, this, [this] { valueAtPress_ = value_; });
  connect(this, &QAbstractSlider::sliderReleased, this, [this] {
    if (value_ != valueAtPress_) emit Change();
  });
}

int VScrollBar::valueAt(int position) const { return max_ >= min_ ? min_ + position : min_ - position; }

void VScrollBar::syncPosition() {
  syncing_ = true;
  ScrollBar::setRange(0, std::abs(max_ - min_));
  ScrollBar::setValue(std::abs(value_ - min_));
  syncing_ = false;
}

void VScrollBar::onPosition(int position) {
  if (syncing_) return;
  const int v = valueAt(position);
  if (v == value_) return;
  value_ = v;
  if (isSliderDown())
    emit Scroll();
  else
    emit Change();
}

void VScrollBar::setValue(int v) {
  const int lo = std::min(min_, max_);
  const int hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  if (v == value_) return;
  value_ = v;
  syncPosition();
  emit Change();
}

void VScrollBar::setRange(int min, int max) {
  min_ = min;
  max_ = max;
  // A value outside the new range moves into it, and that is a change.
  const int lo = std::min(min_, max_);
  const int hi = std::max(min_, max_);
  const int v = std::clamp(value_, lo, hi);
  const bool changed = v != value_;
  value_ = v;
  syncPosition();
  if (changed) emit Change();
}

void VScrollBar::setMin(int v) { setRange(v, max_); }
void VScrollBar::setMax(int v) { setRange(min_, v); }

void VScrollBar::focusInEvent(QFocusEvent* event) {
  ScrollBar::focusInEvent(event);
  emit GotFocus();
}

// ---- Timer ----------------------------------------------------------------

namespace {
bool gAllManual = false;
}

void Timer::setAllManual(bool manual) { gAllManual = manual; }
bool Timer::allManual() { return gAllManual; }

Timer::Timer(QObject* parent, int interval) : QObject(parent), interval_(interval) {
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
  restart();
}

void Timer::restart() {
  timer_.stop();
  if (isRunning() && !gAllManual) timer_.start(interval_);
}

void Timer::setInterval(int ms) {
  interval_ = ms < 0 ? 0 : ms;
  restart();
}

void Timer::setEnabled(bool on) {
  enabled_ = on;
  restart();
}

bool Timer::tick() {
  if (!isRunning() || inTick_) return false;
  inTick_ = true;
  emit Tick();
  inTick_ = false;
  return true;
}

// ---- KeyPreview -----------------------------------------------------------

KeyPreview::KeyPreview(QWidget* window, Handler handler)
    : QObject(window), window_(window), handler_(std::move(handler)) {
  qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview() {
  if (qApp) qApp->removeEventFilter(this);
}

KeyPreview* KeyPreview::onF1(QWidget* window, std::function<void()> action) {
  return new KeyPreview(window, [action = std::move(action)](QKeyEvent* e) {
    if (e->key() != Qt::Key_F1) return false;
    action();
    return true;
  });
}

static bool belongsTo(QObject* watched, QWidget* window) {
  auto* w = qobject_cast<QWidget*>(watched);
  return w && window && w->window() == window;
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type t = event->type();
  if ((t != QEvent::KeyPress && t != QEvent::ShortcutOverride) || !belongsTo(watched, window_)) return false;
  // Once per key: the filter sees the event again at every parent it propagates to.
  if (watched != QApplication::focusWidget() && watched != window_.data()) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (t == QEvent::ShortcutOverride) {
    // Keys the window takes must not be eaten by a shortcut first; the
    // press follows and is handled then.
    if (key->key() == Qt::Key_F1) event->accept();
    return false;
  }
  return handler_ && handler_(key);
}

// ---- ButtonKeys -----------------------------------------------------------

ButtonKeys::ButtonKeys(QWidget* window) : QObject(window), window_(window) { qApp->installEventFilter(this); }

ButtonKeys::~ButtonKeys() {
  if (qApp) qApp->removeEventFilter(this);
}

void ButtonKeys::setDefaultButton(QPushButton* button) {
  if (default_) default_->setDefault(false);
  default_ = button;
  if (button) button->setDefault(true);
}

void ButtonKeys::setCancelButton(QPushButton* button) { cancel_ = button; }

static bool canAct(QPushButton* b) { return b && b->isVisible() && b->isEnabled(); }

bool ButtonKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !belongsTo(watched, window_)) return false;
  if (watched != QApplication::focusWidget() && watched != window_.data()) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  if (key->key() == Qt::Key_Escape) {
    if (!canAct(cancel_)) return false;
    cancel_->click();
    return true;
  }
  if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
  if (qobject_cast<QTextEdit*>(watched) || qobject_cast<QPlainTextEdit*>(watched)) return false;
  if (auto* focused = qobject_cast<QPushButton*>(watched)) {
    if (!canAct(focused)) return false;
    focused->click();
    return true;
  }
  if (!canAct(default_)) return false;
  default_->click();
  return true;
}

void placeTwips(QWidget* control, double left, double top, double width, double height) {
  control->setGeometry(twipsRect(left, top, width, height));
}

void widenToText(QLabel* label, int right) {
  const int needed = label->sizeHint().width();
  if (needed > label->width()) label->resize(std::max(label->width(), std::min(needed, right - label->x())), label->height());
}

// ---- BusyCursor -----------------------------------------------------------

BusyCursor::BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
BusyCursor::~BusyCursor() { QApplication::restoreOverrideCursor(); }

}  // namespace platform

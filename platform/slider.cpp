#include "platform/slider.h"

#include <QMouseEvent>

#include "platform/classic_input.h"
#include "platform/palette.h"

namespace platform {

Slider::Slider(QWidget* parent, Qt::Orientation orientation) : QSlider(orientation, parent) {
  setFocusPolicy(Qt::StrongFocus);
  setTracking(true);
  QSlider::setRange(0, 10);
  setSingleStep(1);
  setPageStep(5);
  setOrientation(orientation);
  setTickFrequency(1);
  applyTicks();
  connect(this, &QAbstractSlider::valueChanged, this, &Slider::onPosition);
  connect(this, &QAbstractSlider::sliderPressed, this, [this] { valueAtPress_ = value_; });
  connect(this, &QAbstractSlider::sliderReleased, this, [this] {
    if (value_ != valueAtPress_) emit Change();
  });
}

void Slider::setOrientation(Qt::Orientation o) {
  QSlider::setOrientation(o);
  // Min stays at the top when upright, and the arrow keys move the thumb
  // the way they point.
  setInvertedAppearance(o == Qt::Vertical);
  setInvertedControls(o == Qt::Vertical);
  applyTicks();
}

void Slider::onPosition(int v) {
  if (syncing_ || v == value_) return;
  value_ = v;
  // Every move by the user scrolls; a move that ends at once (a key, a
  // click on the track) is also a change. A drag changes at its release.
  emit Scroll();
  if (!isSliderDown()) emit Change();
}

void Slider::setValue(int v) {
  v = std::clamp(v, minimum(), maximum());
  if (v == value_) return;
  value_ = v;
  syncing_ = true;
  QSlider::setValue(v);
  syncing_ = false;
  emit Change();
}

void Slider::setRange(int min, int max) {
  if (max < min) max = min;
  syncing_ = true;
  QSlider::setRange(min, max);
  syncing_ = false;
  const int v = std::clamp(value_, min, max);
  const bool changed = v != value_;
  value_ = v;
  syncing_ = true;
  QSlider::setValue(v);
  syncing_ = false;
  if (changed) emit Change();
}

void Slider::setMin(int v) { setRange(v, std::max(v, maximum())); }
void Slider::setMax(int v) { setRange(std::min(v, minimum()), v); }

void Slider::setTickFrequency(int v) {
  setTickInterval(v < 1 ? 1 : v);
}

void Slider::setTickStyle(SliderTickStyle style) {
  tickStyle_ = style;
  applyTicks();
}

void Slider::applyTicks() {
  switch (tickStyle_) {
    case TickBottomRight: setTickPosition(orientation() == Qt::Horizontal ? TicksBelow : TicksRight); break;
    case TickTopLeft: setTickPosition(orientation() == Qt::Horizontal ? TicksAbove : TicksLeft); break;
    case TickBoth: setTickPosition(TicksBothSides); break;
    case TickNone: setTickPosition(NoTicks); break;
  }
}

void Slider::mousePressEvent(QMouseEvent* event) {
  QSlider::mousePressEvent(event);
  emit MouseDown(mouseButtonCode(event->button()), shiftCode(event->modifiers()),
                 pixelsToTwips(event->position().x()), pixelsToTwips(event->position().y()));
}

void Slider::mouseMoveEvent(QMouseEvent* event) {
  QSlider::mouseMoveEvent(event);
  emit MouseMove(mouseButtonCode(event->buttons()), shiftCode(event->modifiers()),
                 pixelsToTwips(event->position().x()), pixelsToTwips(event->position().y()));
}

void Slider::mouseReleaseEvent(QMouseEvent* event) {
  QSlider::mouseReleaseEvent(event);
  emit MouseUp(mouseButtonCode(event->button()), shiftCode(event->modifiers()),
               pixelsToTwips(event->position().x()), pixelsToTwips(event->position().y()));
}

}  // namespace platform

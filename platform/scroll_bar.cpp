#include "platform/scroll_bar.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

#include "platform/device_pixels.h"

namespace platform {

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {}

bool ScrollBar::samePicture(const QStyleOptionSlider& opt) const {
  const QStyleOptionSlider& s = shown_;
  return !picture_.isNull() && style_ == style() &&
         paletteKey_ == opt.palette.cacheKey() && s.rect == opt.rect && s.state == opt.state &&
         s.direction == opt.direction && s.orientation == opt.orientation && s.minimum == opt.minimum &&
         s.maximum == opt.maximum && s.sliderPosition == opt.sliderPosition && s.sliderValue == opt.sliderValue &&
         s.singleStep == opt.singleStep && s.pageStep == opt.pageStep && s.upsideDown == opt.upsideDown &&
         s.subControls == opt.subControls && s.activeSubControls == opt.activeSubControls;
}

void ScrollBar::paintEvent(QPaintEvent* event) {
  if (pressed_ || isSliderDown() || underMouse()) {
    QScrollBar::paintEvent(event);
    return;
  }
  QPainter p(this);
  // At any scale, or at an offset between pixels, the style draws the bar each time.
  if (!pixelForPixel(p, *this)) {
    p.end();
    QScrollBar::paintEvent(event);
    return;
  }
  QStyleOptionSlider opt;
  initStyleOption(&opt);
  opt.subControls = QStyle::SC_All;
  opt.activeSubControls = QStyle::SC_None;
  if (!samePicture(opt)) {
    picture_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    picture_.fill(Qt::transparent);
    QPainter q(&picture_);
    style()->drawComplexControl(QStyle::CC_ScrollBar, &opt, &q, this);
    q.end();
    shown_ = opt;
    paletteKey_ = opt.palette.cacheKey();
    style_ = style();
  }
  p.drawImage(QPoint(0, 0), picture_);
}

void ScrollBar::mousePressEvent(QMouseEvent* event) {
  pressed_ = true;
  QScrollBar::mousePressEvent(event);
}

void ScrollBar::mouseReleaseEvent(QMouseEvent* event) {
  QScrollBar::mouseReleaseEvent(event);
  pressed_ = event->buttons() != Qt::NoButton;
  update();
}

void useKeptScrollBars(QAbstractScrollArea& area) {
  area.setHorizontalScrollBar(new ScrollBar(Qt::Horizontal));
  area.setVerticalScrollBar(new ScrollBar(Qt::Vertical));
}

}  // namespace platform

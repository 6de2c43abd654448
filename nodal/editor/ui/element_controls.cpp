#include "nodal/editor/ui/element_controls.h"

#include <QMouseEvent>
#include <QPainter>

#include "nodal/editor/ui/element_pictures.h"
#include "platform/fonts.h"
#include "platform/manual_drag.h"

namespace nodal {

ElementPictureBox::ElementPictureBox(std::function<void(int, float, float)> onPress, QWidget* parent)
    : QLabel(parent), onPress_(std::move(onPress)) {
  setFixedSize(ElementPictureSize, ElementPictureSize);
}

void ElementPictureBox::mousePressEvent(QMouseEvent* e) {
  const QPointF p = e->position();
  if (onPress_)
    onPress_(e->button() == Qt::LeftButton ? 1 : 2, static_cast<float>(p.x()), static_cast<float>(p.y()));
}

void ElementPictureBox::paintEvent(QPaintEvent* e) {
  // The picture fills the box unframed: drawn as it is, without the frame,
  // margins and alignment a label works out for every paint of a drawing's
  // many pictures.
  const QPixmap pix = pixmap();
  if (!isEnabled() || pix.isNull() || pix.deviceIndependentSize() != QSizeF(size()) ||
      frameShape() != QFrame::NoFrame) {
    QLabel::paintEvent(e);
    return;
  }
  QPainter p(this);
  p.drawPixmap(0, 0, pix);
}

void ElementPictureBox::mouseReleaseEvent(QMouseEvent*) {
  // The drag of the Move / Stretch tool ends at the release, dropping the
  // picture where the pointer is.
  if (platform::ManualDrag::active() && platform::ManualDrag::source() == this) platform::ManualDrag::end();
}

ClickLabel::ClickLabel(QWidget* parent, std::function<void()> onClick)
    : platform::KeptPictureLabel(parent), onClick_(std::move(onClick)) {
  // Opaque on the white drawing, so no grid dot shows between the letters.
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  pal.setColor(QPalette::WindowText, Qt::black);
  setPalette(pal);
}

void ClickLabel::mousePressEvent(QMouseEvent* e) { pressed_ = e->button() == Qt::LeftButton; }

void ClickLabel::mouseReleaseEvent(QMouseEvent* e) {
  if (pressed_ && rect().contains(e->position().toPoint()) && onClick_) onClick_();
  pressed_ = false;
}

QFont ValueLabelFont(bool symbol) {
  return platform::makeFont(symbol ? QStringLiteral("Symbol") : QStringLiteral("Arial"), 9.75);
}

}  // namespace nodal

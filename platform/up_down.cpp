#include "platform/up_down.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace platform {

UpDown::UpDown(QWidget* parent, Qt::Orientation orientation)
    : QWidget(parent), orientation_(orientation), upButton_(new QToolButton(this)), downButton_(new QToolButton(this)) {
  const bool upright = orientation == Qt::Vertical;
  upButton_->setArrowType(upright ? Qt::UpArrow : Qt::RightArrow);
  downButton_->setArrowType(upright ? Qt::DownArrow : Qt::LeftArrow);
  for (QToolButton* b : {upButton_, downButton_}) {
    b->setAutoRepeat(true);
    b->setFocusPolicy(Qt::NoFocus);
  }
  connect(upButton_, &QToolButton::clicked, this, &UpDown::up);
  connect(downButton_, &QToolButton::clicked, this, &UpDown::down);
  resize(sizeHint());
}

QSize UpDown::sizeHint() const { return orientation_ == Qt::Vertical ? QSize(17, 22) : QSize(34, 17); }

void UpDown::layoutButtons() {
  if (orientation_ == Qt::Vertical) {
    const int half = height() / 2;
    upButton_->setGeometry(0, 0, width(), half);
    downButton_->setGeometry(0, half, width(), height() - half);
  } else {
    const int half = width() / 2;
    downButton_->setGeometry(0, 0, half, height());
    upButton_->setGeometry(half, 0, width() - half, height());
  }
}

void UpDown::resizeEvent(QResizeEvent*) { layoutButtons(); }

void UpDown::setRange(int min, int max) {
  min_ = min;
  max_ = max;
  const int v = std::clamp(value_, std::min(min, max), std::max(min, max));
  if (v != value_) {
    value_ = v;
    writeBuddy();
    emit Change();
  }
}

void UpDown::setMin(int v) { setRange(v, max_); }
void UpDown::setMax(int v) { setRange(min_, v); }

void UpDown::setValue(int v) {
  v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
  if (v == value_) return;
  value_ = v;
  writeBuddy();
  emit Change();
}

void UpDown::setBuddyControl(QLineEdit* buddy, bool readOnly) {
  if (buddy_) buddy_->removeEventFilter(this);
  buddy_ = buddy;
  buddyObject_ = buddy;
  if (!buddy) return;
  buddy->setReadOnly(readOnly);
  buddy->installEventFilter(this);
  if (parentWidget() != buddy->parentWidget()) setParent(buddy->parentWidget());
  alignToBuddy();
  writeBuddy();
  setVisible(buddy->isVisibleTo(buddy->parentWidget()) || !buddy->parentWidget());
}

void UpDown::alignToBuddy() {
  if (!buddy_) return;
  const QRect g = buddy_->geometry();
  setGeometry(g.right() + 1, g.top(), sizeHint().width(), g.height());
  raise();
}

void UpDown::readBuddy() {
  if (!buddy_) return;
  bool ok = false;
  const int v = buddy_->text().trimmed().toInt(&ok);
  if (ok && v >= std::min(min_, max_) && v <= std::max(min_, max_)) value_ = v;
}

void UpDown::writeBuddy() {
  if (buddy_) buddy_->setText(QString::number(value_));
}

void UpDown::step(int direction) {
  readBuddy();
  const int sign = max_ >= min_ ? 1 : -1;
  const long long next = static_cast<long long>(value_) + static_cast<long long>(direction) * sign * increment_;
  const int lo = std::min(min_, max_), hi = std::max(min_, max_);
  int v;
  if (next > hi)
    v = wrap_ ? lo : hi;
  else if (next < lo)
    v = wrap_ ? hi : lo;
  else
    v = static_cast<int>(next);
  if (v != value_) {
    value_ = v;
    writeBuddy();
    emit Change();
  } else if (buddy_ && buddy_->text() != QString::number(value_)) {
    writeBuddy();
  }
  if (direction > 0)
    emit UpClick();
  else
    emit DownClick();
}

void UpDown::up() {
  if (isEnabled()) step(+1);
}

void UpDown::down() {
  if (isEnabled()) step(-1);
}

bool UpDown::eventFilter(QObject* watched, QEvent* event) {
  if (watched == buddyObject_ && !buddy_.isNull()) {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize: alignToBuddy(); break;
      case QEvent::Show: show(); alignToBuddy(); break;
      case QEvent::Hide: hide(); break;
      case QEvent::EnabledChange: setEnabled(buddy_->isEnabled()); break;
      case QEvent::KeyPress: {
        // The arrow keys in the box step as the arrows do.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
          step(key == Qt::Key_Up ? +1 : -1);
          return true;
        }
        break;
      }
      default: break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace platform

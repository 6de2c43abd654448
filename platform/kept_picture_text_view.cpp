#include "platform/kept_picture_text_view.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextDocument>
#include <cmath>

namespace platform {

bool KeptPictureTextView::keepable() const {
  // No blinking cursor and no selection: what it shows follows the key alone.
  const Qt::TextInteractionFlags flags = textInteractionFlags();
  return isReadOnly() && !(flags & (Qt::TextEditable | Qt::TextSelectableByKeyboard)) &&
         !textCursor().hasSelection() && extraSelections().isEmpty();
}

KeptPictureTextView::Key KeptPictureTextView::key() const {
  Key k;
  k.revision = document()->revision();
  k.vertical = verticalScrollBar()->value();
  k.horizontal = horizontalScrollBar()->value();
  k.cursor = textCursor().position();
  k.size = viewport()->size();
  k.offset = contentOffset();
  k.palette = palette().cacheKey();
  k.font = font();
  k.enabled = isEnabled();
  k.focus = hasFocus();
  k.active = isActiveWindow();
  k.wrap = static_cast<int>(lineWrapMode());
  return k;
}

void KeptPictureTextView::paintEvent(QPaintEvent* event) {
  const QRect whole = viewport()->rect();
  if (!keepable()) {
    shown_ = QImage();
    QPlainTextEdit::paintEvent(event);
    return;
  }
  const Key now = key();
  if (!shown_.isNull() && now == shownKey_) {
    QPainter p(viewport());
    const QTransform t = p.deviceTransform();
    if (t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) && t.dy() == std::floor(t.dy())) {
      p.setCompositionMode(QPainter::CompositionMode_Source);
      p.drawImage(event->rect().topLeft(), shown_, event->rect());
      return;
    }
  }
  QPlainTextEdit::paintEvent(event);
  if (event->region() != QRegion(whole)) return;
  // The picture is read back from where the box was just painted, when that
  // is an image of device pixels with the box at a whole pixel.
  QPainter probe(viewport());
  QPaintEngine* engine = probe.paintEngine();
  QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
  const QTransform t = probe.deviceTransform();
  if (!device || device->devType() != QInternal::Image || t.type() > QTransform::TxTranslate ||
      t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy()))
    return;
  const QImage* target = static_cast<const QImage*>(device);
  const QRect area(QPoint(static_cast<int>(t.dx()), static_cast<int>(t.dy())), whole.size());
  if (target->devicePixelRatio() != 1.0 || !target->rect().contains(area)) return;
  shown_ = target->copy(area);
  shownKey_ = now;
}

}  // namespace platform

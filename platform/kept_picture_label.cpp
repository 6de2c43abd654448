#include "platform/kept_picture_label.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <cmath>

namespace platform {

namespace {

// The label that paints a kept label's picture: a label cannot be rendered
// while it paints itself. Hidden, it lives until the application goes.
QLabel* pictureLabel() {
  static QLabel* label = nullptr;
  if (!label) {
    label = new QLabel;
    label->setAttribute(Qt::WA_DontShowOnScreen);
    qAddPostRoutine([] {
      delete label;
      label = nullptr;
    });
  }
  return label;
}

}  // namespace

void KeptPictureLabel::paintEvent(QPaintEvent* event) {
  if (!autoFillBackground()) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter p(this);
  // A scaled or turned painter draws the text itself, not a scaled picture of it.
  const QTransform t = p.deviceTransform();
  if (t.type() > QTransform::TxTranslate || t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy())) {
    p.end();
    QLabel::paintEvent(event);
    return;
  }
  const Layout layout{int(alignment()), margin(), indent(), frameStyle(), wordWrap()};
  if (shown_.isNull() || shown_.size() != size() || shownText_ != text() || !(shownLayout_ == layout)) {
    QLabel* l = pictureLabel();
    l->setText(text());
    l->setTextFormat(textFormat());
    l->setFont(font());
    // Every colour as this label resolves it, those its parent gave it too.
    QPalette colours = palette();
    colours.setResolveMask(~QPalette::ResolveMask(0));
    l->setPalette(colours);
    l->setBackgroundRole(backgroundRole());
    l->setForegroundRole(foregroundRole());
    l->setAlignment(alignment());
    l->setMargin(margin());
    l->setIndent(indent());
    l->setWordWrap(wordWrap());
    l->setFrameStyle(frameStyle());
    l->setLineWidth(lineWidth());
    l->setMidLineWidth(midLineWidth());
    l->setContentsMargins(contentsMargins());
    l->setLayoutDirection(layoutDirection());
    l->setEnabled(isEnabled());
    l->setAutoFillBackground(true);
    l->resize(size());
    // An opaque ground makes an opaque picture, which is copied, not blended.
    const bool opaque = palette().brush(backgroundRole()).isOpaque();
    shown_ = QImage(size(), opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    l->render(&shown_, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    shownText_ = text();
    shownLayout_ = layout;
  }
  p.drawImage(0, 0, shown_);
}

void KeptPictureLabel::changeEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::EnabledChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::ContentsRectChange:
      shown_ = QImage();
      break;
    default:
      break;
  }
  QLabel::changeEvent(event);
}

}  // namespace platform

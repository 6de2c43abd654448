#include "gauss/ui/widgets.h"

#include <QMouseEvent>
#include <QPainter>
#include <QKeyEvent>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>

#include "platform/fonts.h"
#include "platform/palette.h"

namespace gauss {

QFont fontToFit(const QFont& base, const QString& text, int room) {
  QFont f = base;
  const int needed = QFontMetrics(f).horizontalAdvance(text);
  if (room <= 0 || needed <= room) return f;
  // Fonts are sized in pixels or in points; widths do not scale exactly with
  // the size, so step down from the estimate.
  const bool pixels = base.pixelSize() > 0;
  const qreal step = pixels ? 1 : 0.25, least = pixels ? 6 : 4;
  qreal size = (pixels ? base.pixelSize() : base.pointSizeF()) * room / needed;
  for (;;) {
    size = std::max(least, std::floor(size / step) * step);
    if (pixels)
      f.setPixelSize(static_cast<int>(size));
    else
      f.setPointSizeF(size);
    if (size <= least || QFontMetrics(f).horizontalAdvance(text) <= room) return f;
    size -= step;
  }
}

NumberBox::NumberBox(QWidget* parent) : ShowsNumberWhole(parent) {
  connect(this, &QLineEdit::textChanged, this, [this] { fit(); });
}

int NumberBox::room() const {
  QStyleOptionFrame option;
  initStyleOption(&option);
  // The line edit keeps two pixels each side of its text.
  return style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins()).width() - 4;
}

void NumberLabel::setText(const QString& text) {
  QLabel::setText(text);
  fit();
}

int NumberLabel::room() const { return contentsRect().width() - 2 * margin(); }

void CoeffBox::mousePressEvent(QMouseEvent* e) {
  QLineEdit::mousePressEvent(e);
  emit clicked(index_);
}

void EquationPanel::setBracket(const TwipLine& t, const TwipLine& m, const TwipLine& b) {
  lines_[0] = t;
  lines_[1] = m;
  lines_[2] = b;
  update();
}

void EquationPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(Qt::black, 1));
  for (const TwipLine& l : lines_)
    p.drawLine(QPointF(platform::twipsToPixels(l.x1), platform::twipsToPixels(l.y1)),
               QPointF(platform::twipsToPixels(l.x2), platform::twipsToPixels(l.y2)));
}

void EquationPanel::mousePressEvent(QMouseEvent* e) {
  QWidget::mousePressEvent(e);
  emit pressed(static_cast<float>(platform::pixelsToTwips(e->position().x())),
               static_cast<float>(platform::pixelsToTwips(e->position().y())));
}

ClickableImage::ClickableImage(QWidget* parent) : QLabel(parent) { setFocusPolicy(Qt::StrongFocus); }

void ClickableImage::keyPressEvent(QKeyEvent* e) {
  const bool press = e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier;
  if (press && (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
    emit clicked();
    return;
  }
  QLabel::keyPressEvent(e);
}

void ClickableImage::paintEvent(QPaintEvent* e) {
  QLabel::paintEvent(e);
  if (!hasFocus()) return;
  QPainter p(this);
  QStyleOptionFocusRect option;
  option.initFrom(this);
  option.rect = rect().adjusted(1, 1, -1, -1);
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
}

void ClickableImage::mousePressEvent(QMouseEvent* e) {
  QLabel::mousePressEvent(e);
  if (e->button() == Qt::LeftButton) emit clicked();
}

void ClientArea::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  emit resized();
}

namespace {

void drawCentred(QPainter& p, const QRectF& r, const QString& text) { p.drawText(r, Qt::AlignCenter, text); }

void drawArrowHead(QPainter& p, QPointF tip, QPointF from) {
  const QPointF d = tip - from;
  const double len = std::hypot(d.x(), d.y());
  if (len == 0) return;
  const QPointF u = d / len, n(-u.y(), u.x());
  QPolygonF head;
  head << tip << tip - u * 5 + n * 3 << tip - u * 5 - n * 3;
  p.setBrush(p.pen().color());
  p.drawPolygon(head);
  p.setBrush(Qt::NoBrush);
}

}  // namespace

QPixmap eroPicture(int which) {
  QPixmap pm(91, 65);
  pm.fill(Qt::white);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1));
  p.drawRect(0, 0, 90, 64);
  p.setFont(platform::makeFont(QStringLiteral("Arial"), 9, true));
  drawCentred(p, QRectF(0, 3, 91, 18), QStringLiteral("ERO #") + QString::number(which));
  p.setFont(platform::makeFont(QStringLiteral("Times New Roman"), 12, false, true));
  if (which == 1) {
    drawCentred(p, QRectF(0, 26, 91, 30), QStringLiteral("m \u00D7 R") + QStringLiteral("i"));
  } else if (which == 2) {
    drawCentred(p, QRectF(0, 26, 91, 30), QStringLiteral("Ri \u2212 m Rj"));
  } else {
    drawCentred(p, QRectF(10, 21, 40, 20), QStringLiteral("Ri"));
    drawCentred(p, QRectF(10, 41, 40, 20), QStringLiteral("Rj"));
    p.setPen(QPen(Qt::black, 1.2));
    QPainterPath down;
    down.moveTo(52, 29);
    down.cubicTo(68, 29, 68, 51, 54, 51);
    p.drawPath(down);
    drawArrowHead(p, QPointF(52, 51), QPointF(58, 51));
    QPainterPath up;
    up.moveTo(56, 47);
    up.cubicTo(80, 47, 80, 31, 58, 31);
    p.drawPath(up);
    drawArrowHead(p, QPointF(55, 31), QPointF(61, 31));
  }
  return pm;
}

QPixmap programIcon() {
  QPixmap pm(32, 32);
  pm.fill(Qt::white);
  QPainter p(&pm);
  p.setPen(QPen(platform::paletteColor(9), 2));
  p.drawLine(6, 4, 3, 4);
  p.drawLine(3, 4, 3, 28);
  p.drawLine(3, 28, 6, 28);
  p.drawLine(26, 4, 29, 4);
  p.drawLine(29, 4, 29, 28);
  p.drawLine(29, 28, 26, 28);
  p.setFont(platform::makeFont(QStringLiteral("Arial"), 7, true));
  p.drawText(QRectF(5, 4, 11, 12), Qt::AlignCenter, QStringLiteral("1"));
  p.drawText(QRectF(16, 4, 11, 12), Qt::AlignCenter, QStringLiteral("0"));
  p.drawText(QRectF(5, 16, 11, 12), Qt::AlignCenter, QStringLiteral("0"));
  p.drawText(QRectF(16, 16, 11, 12), Qt::AlignCenter, QStringLiteral("1"));
  return pm;
}

}  // namespace gauss

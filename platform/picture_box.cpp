#include "platform/picture_box.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/classic_input.h"
#include "platform/palette.h"

namespace platform {

namespace {

constexpr double kPi = 3.14159265358979323846;

QPen makePen(const SurfacePen& sp) {
  QPen pen(paletteColor(sp.color));
  if (sp.width <= 1) {
    // A one-pixel line leaves out its last pixel, as the classic line drawing
    // does, so lines joined end to end touch each pixel once.
    pen.setWidth(1);
    pen.setCosmetic(true);
    pen.setCapStyle(Qt::FlatCap);
    if (sp.style == kDrawStyleDot) pen.setDashPattern({3.0, 3.0});
  } else {
    // Dotted lines exist only one pixel wide; wider pens draw solid.
    pen.setWidth(sp.width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
  }
  return pen;
}

void preparePainter(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setCompositionMode(QPainter::CompositionMode_Source);
}

}  // namespace

PictureBox::PictureBox(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::NoFrame);
  // The box paints every pixel of its client area itself, white unless
  // BackColor says otherwise, whatever the desktop theme.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  ensureLayers();
}

int PictureBox::pixelWidth() const { return contentsRect().width(); }
int PictureBox::pixelHeight() const { return contentsRect().height(); }

void PictureBox::ensureLayers() const {
  // Asked before every point of a lattice: the box's inner rectangle once.
  const QSize inner = contentsRect().size();
  const QSize size(std::max(1, inner.width()), std::max(1, inner.height()));
  for (QImage* layer : {&persistent_, &shown_}) {
    if (layer->size() == size) continue;
    QImage grown(size, QImage::Format_RGB32);
    grown.fill(paletteColor(layerBack_));
    if (!layer->isNull()) {
      QPainter p(&grown);
      p.drawImage(0, 0, *layer);
    }
    *layer = grown;
  }
}

QImage PictureBox::persistentImage() const {
  ensureLayers();
  return persistent_;
}

QImage PictureBox::shownImage() const {
  ensureLayers();
  return shown_;
}

void PictureBox::setBorderStyle(int style) {
  borderStyle_ = style;
  if (style == 1) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
  } else {
    setFrameStyle(QFrame::NoFrame);
  }
  ensureLayers();
  update();
}

void PictureBox::placeChild(QWidget* child, double left, double top, double width, double height) const {
  const QPoint origin = contentsRect().topLeft();
  const int w = width < 0 ? child->width() : roundPixel(width / std::fabs(scaleXPerPixel()));
  const int h = height < 0 ? child->height() : roundPixel(height / std::fabs(scaleYPerPixel()));
  child->setGeometry(origin.x() + roundPixel(toPixelX(left)), origin.y() + roundPixel(toPixelY(top)), w, h);
}

QPoint PictureBox::pixelPoint(double x, double y) const {
  return QPoint(roundPixel(toPixelX(x)), roundPixel(toPixelY(y)));
}

template <typename Paint>
void PictureBox::draw(const SurfacePen& pen, const QRect& bounds, Paint paint) {
  ensureLayers();
  QImage* layers[2] = {&shown_, autoRedraw_ ? &persistent_ : nullptr};
  if (pen.mode != kDrawModeXorPen) {
    for (QImage* layer : layers) {
      if (!layer) continue;
      QPainter p(layer);
      preparePainter(p);
      paint(p);
    }
  } else {
    const QRect area = bounds.intersected(shown_.rect());
    if (area.isEmpty()) return;
    QImage scratch(area.size(), QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    {
      QPainter p(&scratch);
      preparePainter(p);
      p.translate(-area.topLeft());
      paint(p);
    }
    for (QImage* layer : layers) {
      if (!layer) continue;
      for (int y = 0; y < area.height(); ++y) {
        const QRgb* src = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        QRgb* dst = reinterpret_cast<QRgb*>(layer->scanLine(y + area.top())) + area.left();
        for (int x = 0; x < area.width(); ++x)
          if (qAlpha(src[x]) != 0) dst[x] ^= (src[x] & 0x00FFFFFFu);
      }
    }
  }
  askRepaint();
}

void PictureBox::doClear(bool persistentToo, int backColor) {
  ensureLayers();
  if (persistentToo) {
    persistent_.fill(paletteColor(backColor));
    layerBack_ = backColor;
  }
  // Into the shown layer's own pixels: a fresh image at every clear cost its
  // pages as well as the copy.
  if (shown_.size() == persistent_.size() && shown_.format() == persistent_.format() &&
      shown_.devicePixelRatio() == persistent_.devicePixelRatio() && shown_.bytesPerLine() == persistent_.bytesPerLine())
    std::memcpy(shown_.bits(), persistent_.constBits(), static_cast<size_t>(persistent_.sizeInBytes()));
  else
    shown_ = persistent_.copy();
  askRepaint();
}

void PictureBox::doLine(double x1, double y1, double x2, double y2, const SurfacePen& pen) {
  const QPoint a = pixelPoint(x1, y1);
  const QPoint b = pixelPoint(x2, y2);
  const int m = pen.width + 2;
  const QRect bounds = QRect(a, b).normalized().adjusted(-m, -m, m, m);
  draw(pen, bounds, [&](QPainter& p) {
    p.setPen(makePen(pen));
    p.drawLine(a, b);
  });
}

void PictureBox::doBox(double x1, double y1, double x2, double y2, const SurfacePen& pen, bool filledWithPen,
                       int fillStyle, int fillColor) {
  const QPoint a = pixelPoint(x1, y1);
  const QPoint b = pixelPoint(x2, y2);
  const QRect box = QRect(a, b).normalized();  // both corners inside
  const int m = pen.width + 2;
  draw(pen, box.adjusted(-m, -m, m, m), [&](QPainter& p) {
    const QColor line = paletteColor(pen.color);
    if (filledWithPen) {
      p.fillRect(box, line);
      return;
    }
    if (fillStyle == kFillSolid && box.width() > 2 && box.height() > 2)
      p.fillRect(box.adjusted(1, 1, -1, -1), paletteColor(fillColor));
    if (pen.width <= 1 && pen.style != kDrawStyleDot) {
      // Four edges that share no pixel.
      p.fillRect(QRect(box.left(), box.top(), box.width(), 1), line);
      if (box.height() > 1) p.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), line);
      if (box.height() > 2) {
        p.fillRect(QRect(box.left(), box.top() + 1, 1, box.height() - 2), line);
        if (box.width() > 1) p.fillRect(QRect(box.right(), box.top() + 1, 1, box.height() - 2), line);
      }
    } else {
      p.setPen(makePen(pen));
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRect(box.topLeft(), QSize(box.width() - 1, box.height() - 1)));
    }
  });
}

void PictureBox::doCircle(double cx, double cy, double radius, bool fullCircle, double start, double end,
                          const SurfacePen& pen, int fillStyle, int fillColor) {
  const QPoint c = pixelPoint(cx, cy);
  const int r = roundPixel(std::fabs(radius / scaleXPerPixel()));
  const QRect rect(c.x() - r, c.y() - r, 2 * r, 2 * r);
  const int m = pen.width + 2;
  int startAngle = 0;
  int spanAngle = 0;
  if (!fullCircle) {
    const double twoPi = 2 * kPi;
    double s = std::fmod(start, twoPi);
    if (s < 0) s += twoPi;
    double span = std::fmod(end, twoPi);
    if (span < 0) span += twoPi;
    span -= s;
    if (span < 0) span += twoPi;  // wrap through 0
    // Ends a whole number of turns apart (0 to 2 pi) go once round.
    if (span == 0 && end != start) span = twoPi;
    startAngle = static_cast<int>(std::lround(s * 180.0 / kPi * 16.0));
    spanAngle = static_cast<int>(std::lround(span * 180.0 / kPi * 16.0));
    if (spanAngle == 0) return;
  }
  draw(pen, rect.adjusted(-m, -m, m, m), [&](QPainter& p) {
    p.setPen(makePen(pen));
    if (fullCircle) {
      p.setBrush(fillStyle == kFillSolid ? QBrush(paletteColor(fillColor)) : QBrush(Qt::NoBrush));
      p.drawEllipse(rect);
    } else {
      p.setBrush(Qt::NoBrush);
      p.drawArc(rect, startAngle, spanAngle);
    }
  });
}

void PictureBox::doPoint(double x, double y, const SurfacePen& pen) {
  const QPoint a = pixelPoint(x, y);
  if (pen.width <= 1 && pen.mode != kDrawModeXorPen) {
    // One pixel set in place: a painter per point costs more than the point,
    // and a lattice of dots is thousands of them.
    ensureLayers();
    const QRgb rgb = paletteColor(pen.color).rgb();
    for (QImage* layer : {&shown_, autoRedraw_ ? &persistent_ : nullptr})
      if (layer && layer->rect().contains(a)) layer->setPixel(a, rgb);
    askRepaint();
    return;
  }
  const int m = pen.width + 2;
  draw(pen, QRect(a, a).adjusted(-m, -m, m, m), [&](QPainter& p) {
    if (pen.width <= 1) {
      p.fillRect(QRect(a, QSize(1, 1)), paletteColor(pen.color));
    } else {
      p.setPen(makePen(pen));
      p.drawPoint(a);
    }
  });
}

void PictureBox::doPicture(double x, double y, const QImage& picture) {
  const QPoint a = pixelPoint(x, y);
  SurfacePen copy;
  draw(copy, QRect(), [&](QPainter& p) {
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.drawImage(a, picture);
  });
}

void PictureBox::doText(double x, double y, const QString& text, const SurfaceFont& font, int color,
                        bool transparent, int backColor) {
  const QFont f = textFont(font);
  const QFontMetricsF fm(f);
  const QPoint a = pixelPoint(x, y);
  SurfacePen copy;
  copy.mode = kDrawModeCopyPen;  // text is never drawn with the XOR pen
  draw(copy, QRect(), [&](QPainter& p) {
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (!transparent)
      p.fillRect(QRectF(a.x(), a.y(), fm.horizontalAdvance(text), fm.lineSpacing()), paletteColor(backColor));
    p.setFont(f);
    p.setPen(paletteColor(color));
    p.drawText(QPointF(a.x(), a.y() + fm.ascent()), text);
  });
}

QFont PictureBox::textFont(const SurfaceFont& font) const {
  QFont f = makeFont(font);
  if (!textAntialiasing_) f.setStyleStrategy(QFont::NoAntialias);
  return f;
}

double PictureBox::textWidthPx(const QString& text, const SurfaceFont& font) {
  return QFontMetricsF(textFont(font)).horizontalAdvance(text);
}

double PictureBox::lineHeightPx(const SurfaceFont& font) { return QFontMetricsF(textFont(font)).lineSpacing(); }

void PictureBox::askRepaint() {
  // Until the box paints, one request covers every later drawing: thousands
  // of points ask no more of the window than one.
  if (repaintAsked_) return;
  repaintAsked_ = true;
  update();
}

void PictureBox::paintEvent(QPaintEvent*) {
  repaintAsked_ = false;
  ensureLayers();
  QPainter p(this);
  p.drawImage(contentsRect().topLeft(), shown_);
  drawFrame(&p);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
  const QPointF pos = event->position() - contentsRect().topLeft();
  emit MouseDown(mouseButtonCode(event->button()), shiftCode(event->modifiers()), fromPixelX(pos.x()),
                 fromPixelY(pos.y()));
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
  const QPointF pos = event->position() - contentsRect().topLeft();
  emit MouseMove(mouseButtonCode(event->buttons()), shiftCode(event->modifiers()), fromPixelX(pos.x()),
                 fromPixelY(pos.y()));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
  const QPointF pos = event->position() - contentsRect().topLeft();
  emit MouseUp(mouseButtonCode(event->button()), shiftCode(event->modifiers()), fromPixelX(pos.x()),
               fromPixelY(pos.y()));
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Click();
}

}  // namespace platform

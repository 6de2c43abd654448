#include "platform/picture_box.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <vector>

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

// The pixels the painter sets for a solid line of one pen width running
// right, left, down or up: for each row (column) across it, from the first,
// how far it reaches before the line's lower end and past its higher end.
// A circuit's wires are thousands of such lines, and a stroke through the
// painter costs more than filling its spans.
struct AxisStroke {
  bool usable = false;
  int first = 0;
  std::vector<int> before, after;
};

enum AxisDirection { kRight, kLeft, kDown, kUp };

const AxisStroke& axisStroke(int width, AxisDirection direction) {
  static std::map<std::pair<int, int>, AxisStroke> strokes;
  const auto key = std::make_pair(width, static_cast<int>(direction));
  auto found = strokes.find(key);
  if (found != strokes.end()) return found->second;
  AxisStroke& s = strokes[key];
  // A short line with room around it for the pen: the band across it and
  // the caps at its ends do not depend on its length.
  constexpr int kLength = 32;
  const int room = width + 4, along = kLength + 2 * room, across = 2 * room + 1;
  const bool horizontal = direction == kRight || direction == kLeft;
  const bool backwards = direction == kLeft || direction == kUp;
  const int lo = room, hi = room + kLength;
  const QPoint a = horizontal ? QPoint(backwards ? hi : lo, room) : QPoint(room, backwards ? hi : lo);
  const QPoint b = horizontal ? QPoint(backwards ? lo : hi, room) : QPoint(room, backwards ? lo : hi);
  QImage scratch(horizontal ? QSize(along, across) : QSize(across, along), QImage::Format_ARGB32_Premultiplied);
  scratch.fill(Qt::transparent);
  {
    QPainter p(&scratch);
    preparePainter(p);
    SurfacePen pen;
    pen.width = width;
    p.setPen(makePen(pen));
    p.drawLine(a, b);
  }
  const auto covered = [&](int k, int t) {
    const int x = horizontal ? t : k, y = horizontal ? k : t;
    return qAlpha(reinterpret_cast<const QRgb*>(scratch.constScanLine(y))[x]) != 0;
  };
  bool seen = false, ended = false;
  for (int k = 0; k < across; ++k) {
    int from = -1, to = -1;
    bool gap = false;
    for (int t = 0; t < along; ++t) {
      if (!covered(k, t)) continue;
      if (to >= 0 && to != t - 1) gap = true;
      if (from < 0) from = t;
      to = t;
    }
    if (from < 0) {
      ended = ended || seen;
      continue;
    }
    // Only one band of spans, each whole and away from the picture's edges.
    if (gap || ended || k == 0 || k == across - 1 || from == 0 || to == along - 1) return s;
    if (!seen) s.first = k - room;
    seen = true;
    s.before.push_back(lo - from);
    s.after.push_back(to - hi);
  }
  s.usable = seen;
  return s;
}

// A solid pen's line along a row or a column, set straight into a layer of
// device pixels; false when the painter must draw it.
bool fillAxisLine(QImage& layer, QPoint a, QPoint b, const SurfacePen& pen) {
  if (a == b || (a.x() != b.x() && a.y() != b.y())) return false;
  if (pen.mode == kDrawModeXorPen || (pen.width <= 1 && pen.style == kDrawStyleDot)) return false;
  if (layer.format() != QImage::Format_RGB32 || layer.devicePixelRatio() != 1.0) return false;
  const int width = std::max(1, pen.width);
  // Wider pens are rare and their pictures large: the painter draws them.
  if (width > 64) return false;
  const bool across = a.y() == b.y();
  const AxisDirection direction =
      across ? (b.x() > a.x() ? kRight : kLeft) : (b.y() > a.y() ? kDown : kUp);
  const AxisStroke& s = axisStroke(width, direction);
  if (!s.usable) return false;
  const QRgb rgb = 0xFF000000u | paletteColor(pen.color).rgb();
  const int lo = across ? std::min(a.x(), b.x()) : std::min(a.y(), b.y());
  const int hi = across ? std::max(a.x(), b.x()) : std::max(a.y(), b.y());
  const int centre = across ? a.y() : a.x();
  for (size_t k = 0; k < s.before.size(); ++k) {
    const int line = centre + s.first + static_cast<int>(k);
    const int from = lo - s.before[k], to = hi + s.after[k];
    if (across) {
      if (line < 0 || line >= layer.height()) continue;
      QRgb* row = reinterpret_cast<QRgb*>(layer.scanLine(line));
      for (int x = std::max(0, from); x <= std::min(layer.width() - 1, to); ++x) row[x] = rgb;
    } else {
      if (line < 0 || line >= layer.width()) continue;
      uchar* bits = layer.bits();
      const qsizetype stride = layer.bytesPerLine();
      for (int y = std::max(0, from); y <= std::min(layer.height() - 1, to); ++y)
        reinterpret_cast<QRgb*>(bits + y * stride)[line] = rgb;
    }
  }
  return true;
}

// A whole circle as the painter draws it with one pen and fill, in a picture
// just larger than it, its centre at the picture's centre; a circle drawn
// again elsewhere sets the same pixels moved, so the picture is made once.
const QImage& circleStamp(int radius, const SurfacePen& pen, int fillStyle, int fillColor) {
  using Key = std::array<int, 6>;
  static std::map<Key, QImage> stamps;
  const Key key{radius, pen.width, pen.style, pen.color, fillStyle == kFillSolid ? 1 : 0,
                fillStyle == kFillSolid ? fillColor : 0};
  auto found = stamps.find(key);
  if (found != stamps.end()) return found->second;
  if (stamps.size() >= 256) stamps.clear();
  const int room = pen.width + 2;
  QImage stamp(2 * (radius + room) + 1, 2 * (radius + room) + 1, QImage::Format_ARGB32_Premultiplied);
  stamp.fill(Qt::transparent);
  {
    QPainter p(&stamp);
    preparePainter(p);
    p.setPen(makePen(pen));
    p.setBrush(fillStyle == kFillSolid ? QBrush(paletteColor(fillColor)) : QBrush(Qt::NoBrush));
    p.drawEllipse(QRect(room, room, 2 * radius, 2 * radius));
  }
  return stamps.emplace(key, stamp).first->second;
}

// Sets the stamp's painted pixels into an unscaled layer of device pixels,
// the stamp's top left corner at corner.
void setStamp(QImage& layer, const QImage& stamp, QPoint corner) {
  const QRect area = QRect(corner, stamp.size()).intersected(layer.rect());
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const QRgb* src = reinterpret_cast<const QRgb*>(stamp.constScanLine(y - corner.y())) - corner.x();
    QRgb* dst = reinterpret_cast<QRgb*>(layer.scanLine(y));
    for (int x = area.left(); x <= area.right(); ++x)
      if (qAlpha(src[x]) != 0) dst[x] = 0xFF000000u | src[x];
  }
}

bool unscaledRgb(const QImage* layer) {
  return !layer || (layer->format() == QImage::Format_RGB32 && layer->devicePixelRatio() == 1.0);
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
  for (QImage* layer : {&persistent_, shared_ ? nullptr : &shown_}) {
    if (!layer || layer->size() == size) continue;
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
  return shownLayer();
}

std::array<QImage*, 2> PictureBox::drawLayers() {
  ensureLayers();
  if (shared_) {
    if (autoRedraw_) return {&persistent_, nullptr};
    // Into the shown layer's own pixels when it has them: a fresh image at
    // every split cost its pages as well as the copy.
    if (shown_.size() == persistent_.size() && shown_.format() == persistent_.format() &&
        shown_.devicePixelRatio() == persistent_.devicePixelRatio() && shown_.bytesPerLine() == persistent_.bytesPerLine())
      std::memcpy(shown_.bits(), persistent_.constBits(), static_cast<size_t>(persistent_.sizeInBytes()));
    else
      shown_ = persistent_.copy();
    shared_ = false;
  }
  return {&shown_, autoRedraw_ ? &persistent_ : nullptr};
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
  const std::array<QImage*, 2> layers = drawLayers();
  if (pen.mode != kDrawModeXorPen) {
    for (QImage* layer : layers) {
      if (!layer) continue;
      QPainter p(layer);
      preparePainter(p);
      paint(p);
    }
  } else {
    const QRect area = bounds.intersected(layers[0]->rect());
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
  // The shown layer is the persistent one again; its own pixels are kept for
  // the next drawing that is not to last.
  shared_ = true;
  askRepaint();
}

void PictureBox::doLine(double x1, double y1, double x2, double y2, const SurfacePen& pen) {
  const QPoint a = pixelPoint(x1, y1);
  const QPoint b = pixelPoint(x2, y2);
  if (paletteColor(pen.color).alpha() == 255) {
    const std::array<QImage*, 2> layers = drawLayers();
    if (unscaledRgb(layers[0]) && unscaledRgb(layers[1]) && fillAxisLine(*layers[0], a, b, pen)) {
      if (layers[1]) fillAxisLine(*layers[1], a, b, pen);
      askRepaint();
      return;
    }
  }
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
  // Small solid circles only: a stamp is kept for each size, and the dots of
  // a dotted one cut by the picture's edge fall elsewhere.
  const bool dotted = pen.width <= 1 && pen.style == kDrawStyleDot;
  if (fullCircle && r <= 64 && pen.width <= 64 && !dotted && pen.mode != kDrawModeXorPen && paletteColor(pen.color).alpha() == 255 &&
      (fillStyle != kFillSolid || paletteColor(fillColor).alpha() == 255)) {
    const std::array<QImage*, 2> layers = drawLayers();
    if (unscaledRgb(layers[0]) && unscaledRgb(layers[1])) {
      const QImage& stamp = circleStamp(r, pen, fillStyle, fillColor);
      const int room = pen.width + 2;
      for (QImage* layer : layers)
        if (layer) setStamp(*layer, stamp, rect.topLeft() - QPoint(room, room));
      askRepaint();
      return;
    }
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
    const QRgb rgb = paletteColor(pen.color).rgb();
    for (QImage* layer : drawLayers()) {
      if (!layer || !layer->rect().contains(a)) continue;
      if (layer->format() == QImage::Format_RGB32)
        reinterpret_cast<QRgb*>(layer->scanLine(a.y()))[a.x()] = 0xFF000000u | rgb;
      else
        layer->setPixel(a, rgb);
    }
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
  const TextFont& kept = textFont(font);
  const QFont& f = kept.font;
  const QFontMetricsF& fm = kept.metrics;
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

const PictureBox::TextFont& PictureBox::textFont(const SurfaceFont& font) const {
  const bool same = textFont_ && textFont_->antialiasing == textAntialiasing_ && textFont_->surface.name == font.name &&
                    textFont_->surface.size == font.size && textFont_->surface.bold == font.bold &&
                    textFont_->surface.italic == font.italic && textFont_->surface.underline == font.underline;
  if (!same) {
    QFont f = makeFont(font);
    if (!textAntialiasing_) f.setStyleStrategy(QFont::NoAntialias);
    textFont_.emplace(TextFont{font, textAntialiasing_, f, QFontMetricsF(f)});
  }
  return *textFont_;
}

double PictureBox::textWidthPx(const QString& text, const SurfaceFont& font) {
  return textFont(font).metrics.horizontalAdvance(text);
}

double PictureBox::lineHeightPx(const SurfaceFont& font) { return textFont(font).metrics.lineSpacing(); }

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
  p.drawImage(contentsRect().topLeft(), shownLayer());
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

#include "platform/testing/recording_surface.h"

#include "platform/palette.h"

namespace platform::testing {

bool DrawnItem::sameDrawing(const DrawnItem& o) const {
  return kind == o.kind && x1 == o.x1 && y1 == o.y1 && x2 == o.x2 && y2 == o.y2 && radius == o.radius &&
         start == o.start && end == o.end && pen.color == o.pen.color && pen.width == o.pen.width &&
         pen.style == o.pen.style && pen.mode == o.pen.mode && fillStyle == o.fillStyle &&
         fillColor == o.fillColor;
}

RecordingSurface::RecordingSurface(int pixelWidth, int pixelHeight) : w_(pixelWidth), h_(pixelHeight) {}

std::vector<DrawnItem> RecordingSurface::shownOf(DrawnItem::Kind kind) const {
  std::vector<DrawnItem> out;
  for (const DrawnItem& i : shown_)
    if (i.kind == kind) out.push_back(i);
  return out;
}

std::vector<QString> RecordingSurface::shownTexts() const {
  std::vector<QString> out;
  for (const DrawnItem& i : shown_)
    if (i.kind == DrawnItem::Text) out.push_back(i.text);
  return out;
}

QImage RecordingSurface::persistentImage() const {
  QImage img(w_ > 0 ? w_ : 1, h_ > 0 ? h_ : 1, QImage::Format_RGB32);
  img.fill(paletteColor(lastBack_));
  return img;
}

namespace {
// An XOR item drawn again identically takes the first one off that layer.
void drawOn(std::vector<DrawnItem>& layer, const DrawnItem& item) {
  if (item.kind != DrawnItem::Text && item.pen.mode == kDrawModeXorPen) {
    for (auto it = layer.rbegin(); it != layer.rend(); ++it) {
      if (it->sameDrawing(item)) {
        layer.erase(std::next(it).base());
        return;
      }
    }
  }
  layer.push_back(item);
}
}  // namespace

void RecordingSurface::add(DrawnItem item) {
  item.persistent = autoRedraw_;
  log.push_back(item);
  drawOn(shown_, item);
  if (autoRedraw_) drawOn(persistent_, item);
}

void RecordingSurface::doClear(bool persistentToo, int backColor) {
  DrawnItem c;
  c.kind = DrawnItem::Clear;
  c.backColor = backColor;
  c.persistent = autoRedraw_;
  c.clearsPersistent = persistentToo;
  log.push_back(c);
  if (persistentToo) {
    persistent_.clear();
    lastBack_ = backColor;
  }
  shown_ = persistent_;
}

void RecordingSurface::doLine(double x1, double y1, double x2, double y2, const SurfacePen& pen) {
  DrawnItem i;
  i.kind = DrawnItem::Line;
  i.x1 = x1, i.y1 = y1, i.x2 = x2, i.y2 = y2;
  i.pen = pen;
  add(i);
}

void RecordingSurface::doBox(double x1, double y1, double x2, double y2, const SurfacePen& pen, bool filledWithPen,
                             int fillStyle, int fillColor) {
  DrawnItem i;
  i.kind = filledWithPen ? DrawnItem::FilledBox : DrawnItem::Box;
  i.x1 = x1, i.y1 = y1, i.x2 = x2, i.y2 = y2;
  i.pen = pen;
  i.fillStyle = fillStyle;
  i.fillColor = fillColor;
  add(i);
}

void RecordingSurface::doCircle(double cx, double cy, double radius, bool fullCircle, double start, double end,
                                const SurfacePen& pen, int fillStyle, int fillColor) {
  DrawnItem i;
  i.kind = fullCircle ? DrawnItem::Circle : DrawnItem::Arc;
  i.x1 = cx, i.y1 = cy;
  i.radius = radius;
  if (!fullCircle) i.start = start, i.end = end;
  i.pen = pen;
  i.fillStyle = fillStyle;
  i.fillColor = fillColor;
  add(i);
}

void RecordingSurface::doPoint(double x, double y, const SurfacePen& pen) {
  DrawnItem i;
  i.kind = DrawnItem::Point;
  i.x1 = x, i.y1 = y;
  i.pen = pen;
  add(i);
}

void RecordingSurface::doPicture(double x, double y, const QImage& picture) {
  DrawnItem i;
  i.kind = DrawnItem::Picture;
  i.x1 = x, i.y1 = y;
  i.picture = picture;
  add(i);
}

void RecordingSurface::doText(double x, double y, const QString& text, const SurfaceFont& font, int color,
                              bool transparent, int backColor) {
  DrawnItem i;
  i.kind = DrawnItem::Text;
  i.x1 = x, i.y1 = y;
  i.text = text;
  i.font = font;
  i.pen.color = color;
  i.pen.mode = kDrawModeCopyPen;
  i.fontTransparent = transparent;
  i.backColor = backColor;
  add(i);
}

double RecordingSurface::textWidthPx(const QString& text, const SurfaceFont& font) {
  const double cw = fixedCharWidthPx > 0 ? fixedCharWidthPx : pointsToPixels(font.size) / 2.0;
  return cw * text.size();
}

double RecordingSurface::lineHeightPx(const SurfaceFont& font) {
  return fixedLineHeightPx > 0 ? fixedLineHeightPx : pointsToPixels(font.size) * 1.25;
}

}  // namespace platform::testing

#pragma once
// A Surface that records what is drawn, for tests of drawing code. Text
// metrics are fixed: a character is half the font's pixel size wide and a
// line 1.25 times its pixel size high (12 pt: 8 x 20 pixels), unless
// fixedCharWidthPx / fixedLineHeightPx are set. The cursor and scale rules are the
// Surface's own, so they match the picture box.
#include <QImage>
#include <vector>

#include "platform/surface.h"

namespace platform::testing {

struct DrawnItem {
  enum Kind { Clear, Line, Box, FilledBox, Circle, Arc, Point, Text, Picture };
  Kind kind = Line;
  // Scale units: line ends or box corners (x1, y1)-(x2, y2); circle and arc
  // centre (x1, y1); a point or a text cell's top-left (x1, y1).
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double radius = 0, start = 0, end = 0;
  SurfacePen pen;         // resolved colour, width, style, mode
  int fillStyle = kFillTransparent;
  int fillColor = 0;      // a filled box: the pen colour
  QString text;           // as shown (Symbol text mapped to Unicode)
  QImage picture;         // a painted picture
  SurfaceFont font;
  bool fontTransparent = true;
  int backColor = 15;     // text cell colour, or the colour a Clear fills with
  bool persistent = false;  // drawn while AutoRedraw was on
  bool clearsPersistent = false;  // a Clear with AutoRedraw on

  // Same kind, place, pen and fill, whichever layers it went to.
  bool sameDrawing(const DrawnItem& o) const;
};

class RecordingSurface : public Surface {
 public:
  explicit RecordingSurface(int pixelWidth = 400, int pixelHeight = 300);

  // Every call in order, Clears included.
  std::vector<DrawnItem> log;
  // What stays visible under the layer rules, kept as the picture box keeps
  // its two layers: a Cls shows the persistent layer again (or clears both,
  // with AutoRedraw on), and an XOR item drawn again identically takes the
  // first one off each layer it is drawn on.
  const std::vector<DrawnItem>& shown() const { return shown_; }
  std::vector<DrawnItem> shownOf(DrawnItem::Kind kind) const;
  std::vector<QString> shownTexts() const;
  void clearLog() { log.clear(); }

  double fixedCharWidthPx = 0;   // > 0: fixed width per character
  double fixedLineHeightPx = 0;  // > 0: fixed line height

  void setPixelSize(int w, int h) { w_ = w; h_ = h; }
  bool autoRedraw() const override { return autoRedraw_; }
  void setAutoRedraw(bool on) override { autoRedraw_ = on; }
  int pixelWidth() const override { return w_; }
  int pixelHeight() const override { return h_; }
  QImage persistentImage() const override;

 protected:
  void doClear(bool persistentToo, int backColor) override;
  void doLine(double x1, double y1, double x2, double y2, const SurfacePen& pen) override;
  void doBox(double x1, double y1, double x2, double y2, const SurfacePen& pen, bool filledWithPen,
             int fillStyle, int fillColor) override;
  void doCircle(double cx, double cy, double radius, bool fullCircle, double start, double end,
                const SurfacePen& pen, int fillStyle, int fillColor) override;
  void doPoint(double x, double y, const SurfacePen& pen) override;
  void doPicture(double x, double y, const QImage& picture) override;
  void doText(double x, double y, const QString& text, const SurfaceFont& font, int color, bool transparent,
              int backColor) override;
  double textWidthPx(const QString& text, const SurfaceFont& font) override;
  double lineHeightPx(const SurfaceFont& font) override;

 private:
  void add(DrawnItem item);

  int w_;
  int h_;
  bool autoRedraw_ = false;
  int lastBack_ = 15;
  std::vector<DrawnItem> shown_;
  std::vector<DrawnItem> persistent_;
};

}  // namespace platform::testing

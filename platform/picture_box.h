#pragma once
// The picture box: a widget that implements Surface over two images, the
// persistent layer (drawn into while AutoRedraw is on) and the shown layer
// (drawn into always, and painted). Drawing is aliased and goes through one
// rounding rule, so an XOR item drawn twice restores every pixel. Drawing
// works while the widget is hidden; the layers follow the client size.
#include <QFont>
#include <QFontMetricsF>
#include <QFrame>
#include <QImage>
#include <array>
#include <optional>

#include "platform/surface.h"

namespace platform {

class PictureBox : public QFrame, public Surface {
  Q_OBJECT

 public:
  explicit PictureBox(QWidget* parent = nullptr);
  using Surface::Box;  // not QFrame's frame shape of that name

  bool autoRedraw() const override { return autoRedraw_; }
  void setAutoRedraw(bool on) override { autoRedraw_ = on; }
  int pixelWidth() const override;
  int pixelHeight() const override;
  QImage persistentImage() const override;
  // What the box shows (the shown layer).
  QImage shownImage() const;

  // 0 no border, 1 a sunken two-pixel border around the client area.
  void setBorderStyle(int style);
  int borderStyle() const { return borderStyle_; }

  // Text is smoothed unless turned off; aliased text printed again in the
  // background colour leaves no trace, as lines do.
  void setTextAntialiasing(bool on) { textAntialiasing_ = on; }
  bool textAntialiasing() const { return textAntialiasing_; }

  // Places a child control in this box's scale units (as they are now);
  // a negative width or height keeps the child's own.
  void placeChild(QWidget* child, double left, double top, double width = -1, double height = -1) const;

 signals:
  // Mouse events in scale units. button: 1 left, 2 right, 4 middle;
  // shift: 1 Shift, 2 Ctrl, 4 Alt.
  void MouseDown(int button, int shift, double x, double y);
  void MouseMove(int button, int shift, double x, double y);
  void MouseUp(int button, int shift, double x, double y);
  void Click();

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

  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void ensureLayers() const;
  // The layers a drawing goes into: the persistent one alone while the shown
  // layer is the same picture and AutoRedraw is on; else the shown one, and
  // the persistent one too while AutoRedraw is on.
  std::array<QImage*, 2> drawLayers();
  const QImage& shownLayer() const { return shared_ ? persistent_ : shown_; }
  void askRepaint();
  // Runs paint on the shown layer, and on the persistent one while AutoRedraw
  // is on. An XOR item is drawn first in copy mode onto a scratch layer, then
  // every covered pixel is XORed once, whatever the shape's overlaps.
  template <typename Paint>
  void draw(const SurfacePen& pen, const QRect& bounds, Paint paint);
  QPoint pixelPoint(double x, double y) const;
  // The font and its measures for a surface font: texts come in runs of one
  // font, and making them anew cost more than many a text's drawing.
  struct TextFont {
    SurfaceFont surface;
    bool antialiasing;
    QFont font;
    QFontMetricsF metrics;
  };
  const TextFont& textFont(const SurfaceFont& font) const;

  mutable QImage persistent_;
  mutable QImage shown_;
  // The shown layer is the persistent one's picture, not a copy of its own:
  // a box drawn with AutoRedraw on keeps and draws one picture, not two.
  bool shared_ = true;
  mutable int layerBack_ = 15;
  bool autoRedraw_ = false;
  bool repaintAsked_ = false;  // a whole repaint asked for and not yet painted
  int borderStyle_ = 0;
  bool textAntialiasing_ = true;
  mutable std::optional<TextFont> textFont_;
};

}  // namespace platform

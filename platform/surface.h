#pragma once
// A drawing surface with the semantics of a classic picture box: a text
// cursor, a user scale, persistent (AutoRedraw) and shown layers, the XOR pen.
// Coordinates are in the surface's scale units (twips unless a scale is set).
// PictureBox (picture_box.h) implements it on a widget; RecordingSurface
// (testing/recording_surface.h) records the calls with fixed text metrics.
#include <QImage>
#include <QString>

namespace platform {

enum DrawModeValue { kDrawModeXorPen = 7, kDrawModeCopyPen = 13 };
enum DrawStyleValue { kDrawStyleSolid = 0, kDrawStyleDot = 2 };
enum FillStyleValue { kFillSolid = 0, kFillTransparent = 1 };

struct SurfaceFont {
  QString name = QStringLiteral("MS Sans Serif");
  double size = 8.25;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

class Surface {
 public:
  virtual ~Surface() = default;

  // State.
  int ForeColor = 0;    // palette index
  int BackColor = 15;
  int FillColor = 0;
  int FillStyle = kFillTransparent;
  int DrawWidth = 1;    // pixels
  int DrawStyle = kDrawStyleSolid;
  int DrawMode = kDrawModeCopyPen;
  bool FontTransparent = true;
  SurfaceFont Font;
  double CurrentX = 0;
  double CurrentY = 0;

  virtual bool autoRedraw() const = 0;
  virtual void setAutoRedraw(bool on) = 0;

  // Scale: by default twips with the origin at the top left.
  double ScaleLeft() const { return scaleLeft_; }
  double ScaleTop() const { return scaleTop_; }
  double ScaleWidth() const { return scaleWidth_; }
  double ScaleHeight() const { return scaleHeight_; }
  // A user scale: the client area runs from (left, top) over width x height units.
  void setScale(double left, double top, double width, double height);
  // Back to twips (ScaleMode 1) or pixels (ScaleMode 3) of the current client size.
  void setScaleTwips();
  void setScalePixels();

  // Client size in pixels.
  virtual int pixelWidth() const = 0;
  virtual int pixelHeight() const = 0;

  // Conversions between scale units and pixels (fractional pixels).
  double toPixelX(double x) const;
  double toPixelY(double y) const;
  double fromPixelX(double px) const;
  double fromPixelY(double py) const;
  double scaleXPerPixel() const;  // scale units per pixel, horizontally
  double scaleYPerPixel() const;

  // Operations. Cursor rules: a line or box leaves the cursor at its end
  // point, a circle or arc at its centre, a point at the point.
  void Cls();
  void Line(double x1, double y1, double x2, double y2, int color = -1);
  void LineTo(double x2, double y2, int color = -1);  // from the cursor
  void Box(double x1, double y1, double x2, double y2, int color = -1);
  void FilledBox(double x1, double y1, double x2, double y2, int color = -1);
  void Circle(double cx, double cy, double radius, int color = -1);
  // Arc from start to end (radians, counter-clockwise on screen, wrapping through 0).
  void Arc(double cx, double cy, double radius, double start, double end, int color = -1);
  void PSet(double x, double y, int color = -1);
  // Print: text cell's top-left at the cursor. Without line end CurrentX
  // advances by TextWidth; with line end CurrentX = ScaleLeft and CurrentY
  // grows by TextHeight.
  void Print(const QString& text, bool lineEnd = true);
  double TextWidth(const QString& text);
  double TextHeight(const QString& text = QStringLiteral("X"));

  // The persistent layer as a picture (reports use it).
  virtual QImage persistentImage() const = 0;

 protected:
  // Primitives in pixel coordinates; the color is a palette index already resolved.
  virtual void doClear(bool persistentToo) = 0;  // AutoRedraw on: both to BackColor; off: restore shown from persistent
  virtual void doLine(double px1, double py1, double px2, double py2, int color) = 0;
  virtual void doBox(double px1, double py1, double px2, double py2, int color, bool filled, int fillColor) = 0;
  virtual void doEllipseArc(double pcx, double pcy, double prx, double pry, double start, double end,
                            bool fullCircle, int color) = 0;
  virtual void doPoint(double px, double py, int color) = 0;
  virtual void doText(double px, double py, const QString& text) = 0;
  // Text metrics in pixels for the current font.
  virtual double textWidthPx(const QString& text) = 0;
  virtual double textHeightPx(const QString& text) = 0;

  double scaleLeft_ = 0;
  double scaleTop_ = 0;
  double scaleWidth_ = 0;   // 0: not yet set, twips of the client size
  double scaleHeight_ = 0;
  int scaleMode_ = 1;       // 0 user, 1 twips, 3 pixels
};

}  // namespace platform

#pragma once
// A drawing surface with the semantics of a classic picture box: a text
// cursor, a scale, persistent (AutoRedraw) and shown layers, the XOR pen.
// Coordinates are in the surface's scale units: twips of the client size
// unless pixels or a user scale are chosen. PictureBox (picture_box.h)
// implements it on a widget; RecordingSurface (testing/recording_surface.h)
// records the calls with fixed text metrics. The cursor and scale rules live
// here so that both behave alike.
#include <QImage>
#include <QString>

#include "platform/fonts.h"

namespace platform {

enum DrawModeValue { kDrawModeXorPen = 7, kDrawModeCopyPen = 13 };
enum DrawStyleValue { kDrawStyleSolid = 0, kDrawStyleDot = 2 };
enum FillStyleValue { kFillSolid = 0, kFillTransparent = 1 };
enum ScaleModeValue { kScaleUser = 0, kScaleTwips = 1, kScalePixels = 3 };

// The one rounding rule from fractional pixels to pixels (halves go down-right).
int roundPixel(double v);

// The pen of one drawn item, colour already resolved to a palette index.
struct SurfacePen {
  int color = 0;
  int width = 1;  // pixels
  int style = kDrawStyleSolid;
  int mode = kDrawModeCopyPen;
};

class Surface {
 public:
  virtual ~Surface() = default;

  // State.
  int ForeColor = 0;    // palette index
  int BackColor = 15;   // white unless set: pages erase by drawing in colour 15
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

  // Scale. Twips or pixels follow the client size; a user scale stays.
  double ScaleLeft() const;
  double ScaleTop() const;
  double ScaleWidth() const;
  double ScaleHeight() const;
  int scaleMode() const { return scaleMode_; }
  // A user scale: the client area runs from (left, top) over width x height units.
  void setScale(double left, double top, double width, double height);
  // Back to twips (ScaleMode 1) or pixels (ScaleMode 3), origin at the top left.
  void setScaleTwips();
  void setScalePixels();

  // Client size in pixels.
  virtual int pixelWidth() const = 0;
  virtual int pixelHeight() const = 0;

  // Conversions between scale units and (fractional) pixels of the client area.
  double toPixelX(double x) const;
  double toPixelY(double y) const;
  double fromPixelX(double px) const;
  double fromPixelY(double py) const;
  double scaleXPerPixel() const;  // scale units per pixel, horizontally
  double scaleYPerPixel() const;

  // Operations; color -1 draws in ForeColor. Cursor rules: a line or box
  // leaves the cursor at its end point, a circle or arc at its centre, a
  // point at the point; Cls at (0, 0).
  void Cls();
  void Line(double x1, double y1, double x2, double y2, int color = -1);
  void LineTo(double x2, double y2, int color = -1);  // from the cursor
  // Box outline in the line colour, its inside per FillStyle and FillColor.
  void Box(double x1, double y1, double x2, double y2, int color = -1);
  // Box filled with the line colour, drawn as one fill.
  void FilledBox(double x1, double y1, double x2, double y2, int color = -1);
  // Circle: radius in horizontal units, inside per FillStyle and FillColor.
  void Circle(double cx, double cy, double radius, int color = -1);
  // Arc from start to end (radians, counter-clockwise on screen, wrapping
  // through 0 when end < start; ends a whole turn apart go once round);
  // never filled.
  void Arc(double cx, double cy, double radius, double start, double end, int color = -1);
  void PSet(double x, double y, int color = -1);
  // Paints a picture with its top-left at (x, y), pixel for pixel, in copy
  // mode; the cursor stays.
  void PaintPicture(const QImage& picture, double x, double y);
  // Print: the text cell's top-left is at the cursor. Without line end
  // CurrentX advances by TextWidth; with line end CurrentX = ScaleLeft and
  // CurrentY grows by TextHeight. Never affected by DrawMode.
  void Print(const QString& text, bool lineEnd = true);
  // Metrics of the current font in scale units (Symbol text mapped first).
  double TextWidth(const QString& text);
  double TextHeight(const QString& text = QStringLiteral("X"));

  // The persistent layer as a picture (reports use it).
  virtual QImage persistentImage() const = 0;

 protected:
  SurfacePen currentPen(int color) const;

  // Primitives, in scale units (toPixelX/Y convert), cursor already handled.
  // Clear: AutoRedraw on, both layers to BackColor; off, the shown layer
  // back to the persistent one.
  virtual void doClear(bool persistentToo, int backColor) = 0;
  virtual void doLine(double x1, double y1, double x2, double y2, const SurfacePen& pen) = 0;
  // filledWithPen: the whole box in the pen colour (a filled box); else the
  // outline in the pen and the inside per fillStyle / fillColor.
  virtual void doBox(double x1, double y1, double x2, double y2, const SurfacePen& pen, bool filledWithPen,
                     int fillStyle, int fillColor) = 0;
  // fullCircle: start and end are ignored and the inside follows fillStyle.
  virtual void doCircle(double cx, double cy, double radius, bool fullCircle, double start, double end,
                        const SurfacePen& pen, int fillStyle, int fillColor) = 0;
  virtual void doPoint(double x, double y, const SurfacePen& pen) = 0;
  virtual void doPicture(double x, double y, const QImage& picture) = 0;
  // text is already mapped for the Symbol font; drawn with ForeColor, on a
  // BackColor cell unless transparent.
  virtual void doText(double x, double y, const QString& text, const SurfaceFont& font, int color,
                      bool transparent, int backColor) = 0;
  // Metrics in pixels of one line of (mapped) text.
  virtual double textWidthPx(const QString& text, const SurfaceFont& font) = 0;
  virtual double lineHeightPx(const SurfaceFont& font) = 0;

  double scaleLeft_ = 0;
  double scaleTop_ = 0;
  double scaleWidth_ = 0;  // user scale only
  double scaleHeight_ = 0;
  int scaleMode_ = kScaleTwips;
};

}  // namespace platform

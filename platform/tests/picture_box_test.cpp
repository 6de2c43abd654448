// Pixels of the picture box: the XOR pen, the two layers, fills, text.
#include <gtest/gtest.h>

#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <cmath>

#include "platform/palette.h"
#include "platform/picture_box.h"

using platform::PictureBox;

namespace {

constexpr double kPi = 3.14159265358979323846;

int countColor(const QImage& img, int paletteIndex) {
  const QRgb want = platform::paletteColor(paletteIndex).rgb();
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.pixel(x, y) == want) ++n;
  return n;
}

int countNot(const QImage& img, int paletteIndex) { return img.width() * img.height() - countColor(img, paletteIndex); }

struct Box : ::testing::Test {
  PictureBox box;
  Box() {
    box.resize(120, 100);
    box.setScalePixels();
  }
  QImage shown() const { return box.shownImage(); }
};

}  // namespace

TEST_F(Box, StartsWhiteAndFollowsTheClientSizeWhileHidden) {
  EXPECT_FALSE(box.isVisible());
  EXPECT_EQ(shown().size(), QSize(120, 100));
  EXPECT_EQ(countNot(shown(), 15), 0);
  box.setScaleTwips();
  EXPECT_EQ(box.ScaleWidth(), 1800);
  box.resize(200, 50);
  EXPECT_EQ(box.ScaleWidth(), 3000);
  EXPECT_EQ(box.ScaleHeight(), 750);
  box.Line(0, 0, 2985, 0);
  EXPECT_EQ(shown().size(), QSize(200, 50));
  EXPECT_EQ(countColor(shown(), 0), 199);  // the last pixel is left out
}

TEST_F(Box, XorDrawnTwiceRestoresEveryPixel) {
  // A background with something on it, so XOR works against more than white.
  box.setAutoRedraw(true);
  box.FillStyle = platform::kFillSolid;
  box.FillColor = 14;
  box.Circle(60, 50, 30, 4);
  box.Line(0, 99, 119, 0, 2);
  box.Print("Text");
  const QImage before = shown();

  struct Item {
    const char* name;
    std::function<void(PictureBox&)> draw;
  } items[] = {
      {"line", [](PictureBox& b) { b.Line(3, 7, 111, 61, 12); }},
      {"steep line", [](PictureBox& b) { b.Line(50.4, 2.6, 57.5, 97.5, 9); }},
      {"dotted line", [](PictureBox& b) { b.DrawStyle = platform::kDrawStyleDot; b.Line(5, 90, 115, 10, 1); }},
      {"width-2 line", [](PictureBox& b) { b.DrawWidth = 2; b.Line(10, 10, 100, 80, 13); }},
      {"width-3 box", [](PictureBox& b) { b.DrawWidth = 3; b.Box(20, 20, 90, 70, 5); }},
      {"box filled by FillStyle", [](PictureBox& b) { b.FillStyle = 0; b.FillColor = 11; b.Box(15, 15, 60, 40, 3); }},
      {"filled box", [](PictureBox& b) { b.FilledBox(30, 25, 80, 75, 14); }},
      {"filled circle", [](PictureBox& b) { b.FillStyle = 0; b.FillColor = 10; b.Circle(40, 40, 25, 6); }},
      {"arc", [](PictureBox& b) { b.Arc(60, 50, 35, 0.3, 2.5, 12); }},
      {"arc through 0", [](PictureBox& b) { b.DrawWidth = 2; b.Arc(60, 50, 20, 5.24, 0.5, 9); }},
      {"point", [](PictureBox& b) { b.PSet(33, 44, 12); }},
  };
  for (const Item& item : items) {
    box.setAutoRedraw(false);
    box.DrawMode = platform::kDrawModeXorPen;
    box.DrawStyle = platform::kDrawStyleSolid;
    box.DrawWidth = 1;
    box.FillStyle = platform::kFillTransparent;
    item.draw(box);
    EXPECT_NE(shown(), before) << item.name << " drew nothing";
    item.draw(box);
    EXPECT_EQ(shown(), before) << item.name;
  }
}

TEST_F(Box, XorShowsTheComplementOnWhite) {
  box.DrawMode = platform::kDrawModeXorPen;
  box.FilledBox(10, 10, 19, 19, 14);  // yellow XOR white = blue
  EXPECT_EQ(countColor(shown(), 9), 100);  // one fill: no cancelled edges
  box.DrawMode = platform::kDrawModeCopyPen;
  box.Line(0, 50, 30, 50, 13);
  box.DrawMode = platform::kDrawModeXorPen;
  box.Line(0, 50, 30, 50, 13);  // magenta XOR magenta = black
  EXPECT_EQ(countColor(shown(), 0), 30);
}

TEST_F(Box, TextIgnoresTheXorPen) {
  PictureBox copyPen;
  copyPen.resize(box.size());
  for (PictureBox* b : {&box, &copyPen}) {
    b->ForeColor = 12;
    b->Font.size = 12;
  }
  box.DrawMode = platform::kDrawModeXorPen;
  box.Print("WWW");
  copyPen.Print("WWW");
  EXPECT_EQ(box.shownImage(), copyPen.shownImage());
  EXPECT_GT(countColor(box.shownImage(), 12), 20);
}

TEST_F(Box, DottedLineLeavesGaps) {
  box.DrawStyle = platform::kDrawStyleDot;
  box.Line(0, 10, 60, 10);
  const int black = countColor(shown(), 0);
  EXPECT_GT(black, 20);
  EXPECT_LT(black, 40);
}

TEST_F(Box, WidthTwoLineIsTwoPixelsThick) {
  box.DrawWidth = 2;
  box.Line(10, 20, 50, 20);
  const QImage img = shown();
  int rows = 0;
  for (int y = 15; y < 25; ++y)
    if (img.pixel(30, y) == platform::paletteColor(0).rgb()) ++rows;
  EXPECT_EQ(rows, 2);
}

TEST_F(Box, ClsWithAutoRedrawOffRemovesOnlyTheLaterDrawing) {
  box.setAutoRedraw(true);
  box.Line(0, 10, 100, 10, 12);
  box.setAutoRedraw(false);
  box.Line(0, 20, 100, 20, 9);
  box.CurrentX = 40;
  box.Cls();
  EXPECT_EQ(box.CurrentX, 0);
  EXPECT_EQ(countColor(shown(), 12), 100);
  EXPECT_EQ(countColor(shown(), 9), 0);
  EXPECT_EQ(countColor(box.persistentImage(), 9), 0);

  box.BackColor = 14;
  box.setAutoRedraw(true);
  box.Cls();  // both layers to BackColor
  EXPECT_EQ(countNot(shown(), 14), 0);
  EXPECT_EQ(countNot(box.persistentImage(), 14), 0);
}

// The shown layer is the persistent one's picture until a drawing that is not
// to last, and again after a clear; each keeps its own pixels in between.
TEST_F(Box, LayersDrawnApartAndTogetherKeepTheirOwnPictures) {
  const auto persistent = [this] { return box.persistentImage(); };
  box.setAutoRedraw(true);
  box.Line(0, 10, 100, 10, 12);
  box.setAutoRedraw(false);
  box.Line(0, 20, 100, 20, 9);
  EXPECT_EQ(countColor(shown(), 9), 100);
  EXPECT_EQ(countColor(persistent(), 9), 0);
  box.Cls();
  box.Line(0, 30, 100, 30, 10);
  EXPECT_EQ(countColor(shown(), 9), 0);
  EXPECT_EQ(countColor(shown(), 10), 100);
  EXPECT_EQ(countColor(shown(), 12), 100);
  EXPECT_EQ(countColor(persistent(), 10), 0);
  box.setAutoRedraw(true);
  box.Line(0, 40, 100, 40, 13);
  EXPECT_EQ(countColor(shown(), 13), 100);
  EXPECT_EQ(countColor(persistent(), 13), 100);
  EXPECT_EQ(countColor(shown(), 10), 100);

  // Grown while one picture, then drawn apart.
  box.Cls();
  box.Line(0, 50, 100, 50, 12);
  box.resize(200, 150);
  box.setAutoRedraw(false);
  box.Line(0, 60, 190, 60, 9);
  EXPECT_EQ(shown().size(), QSize(200, 150));
  EXPECT_EQ(countColor(shown(), 12), 100);
  EXPECT_EQ(countColor(shown(), 9), 190);
  EXPECT_EQ(countColor(persistent(), 9), 0);
  EXPECT_EQ(countColor(persistent(), 12), 100);
  EXPECT_EQ(box.grab().toImage().convertToFormat(QImage::Format_RGB32), shown());
}

TEST_F(Box, FillsFollowFillStyle) {
  box.Circle(50, 50, 20, 4);
  EXPECT_EQ(shown().pixel(50, 50), platform::paletteColor(15).rgb());  // transparent by default
  box.FillStyle = platform::kFillSolid;
  box.FillColor = 10;
  box.Circle(50, 50, 20, 4);
  EXPECT_EQ(shown().pixel(50, 50), platform::paletteColor(10).rgb());
  EXPECT_EQ(shown().pixel(30, 50), platform::paletteColor(4).rgb());  // the outline in the line colour
  box.Box(5, 5, 15, 15, 1);
  EXPECT_EQ(shown().pixel(10, 10), platform::paletteColor(10).rgb());
  EXPECT_EQ(shown().pixel(5, 10), platform::paletteColor(1).rgb());
  EXPECT_EQ(shown().pixel(15, 15), platform::paletteColor(1).rgb());  // both corners inside
}

TEST_F(Box, ArcRunsCounterClockwiseFromStartToEnd) {
  box.Arc(60, 50, 30, 0, kPi / 2, 12);  // from east up to north
  const QImage img = shown();
  const QRgb red = platform::paletteColor(12).rgb();
  auto redNear = [&](int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (img.pixel(x + dx, y + dy) == red) return true;
    return false;
  };
  EXPECT_TRUE(redNear(60 + 21, 50 - 21));  // north-east
  EXPECT_FALSE(redNear(60 + 21, 50 + 21));  // south-east
  EXPECT_FALSE(redNear(60 - 21, 50 - 21));
  box.Cls();
  box.Arc(60, 50, 30, 7 * kPi / 4, kPi / 4, 12);  // wraps through 0: the east side
  const QImage wrap = shown();
  EXPECT_EQ(wrap.pixel(90, 50), red);
  EXPECT_NE(wrap.pixel(30, 50), red);

  // Ends a whole turn apart are a full circle, not an empty arc.
  for (auto [start, end] : {std::pair{0.0, 2 * kPi}, std::pair{-kPi, kPi}}) {
    box.Cls();
    box.Arc(60, 50, 30, start, end, 12);
    const QImage full = shown();
    int quadrants[2][2] = {};
    for (int y = 0; y < full.height(); ++y)
      for (int x = 0; x < full.width(); ++x)
        if (full.pixel(x, y) == red) ++quadrants[y < 50][x < 60];
    for (auto& row : quadrants)
      for (int n : row) EXPECT_GT(n, 20) << start << " to " << end;
  }
  box.Cls();
  box.Arc(60, 50, 30, 1, 1, 12);  // no turn at all
  EXPECT_EQ(countNot(shown(), 15), 0);
}

TEST_F(Box, PrintedTextIsFullSizeOnTheImage) {
  box.Font.name = "Arial";
  box.Font.size = 24;  // 32 pixels
  EXPECT_NEAR(box.TextHeight("X"), 37, 2);  // line spacing of a 32-pixel font, in pixels here
  box.ForeColor = 0;
  box.FontTransparent = false;
  box.BackColor = 11;
  box.Print("H");
  // The cell's top-left is at the cursor: its background starts at (0, 0).
  EXPECT_EQ(shown().pixel(0, 0), platform::paletteColor(11).rgb());
  EXPECT_GT(countColor(shown(), 0), 40);
}

TEST_F(Box, AliasedTextPrintedAgainInWhiteLeavesNoTrace) {
  box.Font.name = "Times New Roman";
  box.Font.size = 12;
  box.setTextAntialiasing(false);
  for (int color : {7, 15}) {
    box.ForeColor = color;
    box.CurrentX = 3;
    box.CurrentY = 4;
    box.Print("0.5 rads");
    if (color == 7) {
      EXPECT_GT(countColor(shown(), 7), 20);
    }
  }
  EXPECT_EQ(countNot(shown(), 15), 0);
}

TEST_F(Box, FarOffOrUndefinedCoordinatesAreSafe) {
  const double nan = std::nan("");
  box.Line(0, 0, nan, 50, 12);
  box.Circle(nan, 10, 5, 12);
  box.CurrentX = nan;
  box.Print("x");
  EXPECT_EQ(countNot(shown(), 15), 0);  // nothing drawn
  box.Line(0, 50, 1e12, 50, 12);  // clipped to the box
  EXPECT_EQ(countColor(shown(), 12), 120);
  box.Circle(60, 1e15, 1e15, 9);
  box.Arc(60, 50, 1e30, 0, 1, 9);
  SUCCEED();
}

TEST_F(Box, PaintPictureCopiesPixelsAtThePoint) {
  PictureBox source;
  source.resize(40, 30);
  source.setScalePixels();
  source.FilledBox(10, 10, 19, 19, 12);
  box.CurrentX = 7;
  box.PaintPicture(source.shownImage().copy(10, 10, 10, 10), 50, 60);  // part of one box into another
  EXPECT_EQ(box.CurrentX, 7);
  EXPECT_EQ(countColor(shown(), 12), 100);
  EXPECT_EQ(shown().pixel(50, 60), platform::paletteColor(12).rgb());
  EXPECT_EQ(shown().pixel(59, 69), platform::paletteColor(12).rgb());
  EXPECT_EQ(shown().pixel(60, 70), platform::paletteColor(15).rgb());
}

TEST_F(Box, UserScaleAndChildPlacement) {
  box.setScale(0, 0, 1200, 1000);  // ten units a pixel
  box.Line(0, 500, 1000, 500, 12);
  EXPECT_EQ(countColor(shown(), 12), 100);
  QWidget child(&box);
  box.placeChild(&child, 300, 200, 400, 100);
  EXPECT_EQ(child.geometry(), QRect(30, 20, 40, 10));
  box.setBorderStyle(1);
  EXPECT_EQ(box.pixelWidth(), 116);
  box.placeChild(&child, 0, 0);
  EXPECT_EQ(child.pos(), QPoint(2, 2));
}

TEST_F(Box, MouseEventsInScaleUnits) {
  box.setScaleTwips();
  box.show();
  QSignalSpy down(&box, &PictureBox::MouseDown);
  QSignalSpy click(&box, &PictureBox::Click);
  QTest::mouseClick(&box, Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 20));
  ASSERT_EQ(down.count(), 1);
  EXPECT_EQ(down[0][0].toInt(), 1);
  EXPECT_EQ(down[0][1].toInt(), 1);
  EXPECT_DOUBLE_EQ(down[0][2].toDouble(), 150);
  EXPECT_DOUBLE_EQ(down[0][3].toDouble(), 300);
  EXPECT_EQ(click.count(), 1);
}

// A drawing to look at: saved as PNG when TM_SAVE_DRAWINGS names a folder.
TEST(PictureBoxDrawing, SampleFigure) {
  PictureBox box;
  box.resize(320, 240);
  box.setAutoRedraw(true);
  box.Font.name = "Times New Roman";
  box.Font.size = 12;
  box.DrawWidth = 2;
  box.Line(300, 1800, 4500, 1800, 0);
  box.Line(600, 3300, 600, 300, 0);
  box.DrawWidth = 1;
  box.FillStyle = platform::kFillSolid;
  box.FillColor = 14;
  box.Circle(2400, 1800, 900, 1);
  box.FillStyle = platform::kFillTransparent;
  box.Arc(2400, 1800, 600, 0, 1.0, 12);
  box.DrawStyle = platform::kDrawStyleDot;
  box.Line(2400, 1800, 2400 + 900 * std::cos(1.0), 1800 - 900 * std::sin(1.0), 2);
  box.DrawStyle = platform::kDrawStyleSolid;
  box.FilledBox(3600, 600, 4200, 1200, 12);
  box.CurrentX = 3000;
  box.CurrentY = 2900;
  box.Print("y = A sin(", false);
  box.Font.name = "Symbol";
  box.Print("wt", false);
  box.Font.name = "Times New Roman";
  box.Print("+", false);
  box.Font.name = "Symbol";
  box.Print(QString("j) ") + QChar(208) + "p");
  box.setAutoRedraw(false);
  box.DrawMode = platform::kDrawModeXorPen;
  box.FilledBox(900, 2400, 2000, 3300, 13);
  box.setBorderStyle(1);
  const QImage painted = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QString dir = qEnvironmentVariable("TM_SAVE_DRAWINGS");
  if (!dir.isEmpty()) {
    box.shownImage().save(QDir(dir).filePath("picture_box_sample.png"));
    box.persistentImage().save(QDir(dir).filePath("picture_box_sample_persistent.png"));
    painted.save(QDir(dir).filePath("picture_box_sample_widget.png"));
  }
  EXPECT_GT(countColor(box.shownImage(), 10), 0);  // magenta XOR white = green
  // The XOR box was drawn with AutoRedraw off: only on the shown layer.
  EXPECT_EQ(box.shownImage().pixel(100, 190), platform::paletteColor(10).rgb());
  EXPECT_EQ(box.persistentImage().pixel(100, 190), platform::paletteColor(15).rgb());
  // The widget paints the shown layer inside its border.
  const QImage shown = box.shownImage();
  EXPECT_EQ(painted.size(), QSize(320, 240));
  EXPECT_EQ(painted.copy(2, 2, 316, 236), shown.copy(0, 0, 316, 236));
}

// The families the suite maps its fonts to must be installed.
TEST(PictureBoxFonts, MappedFamiliesAreInstalledAndTheFallbackHasTheAngleSign) {
  for (const char* name : {"Arial", "Times New Roman", "Courier New", "MS Sans Serif"}) {
    const QFont f = platform::makeFont(name, 12);
    EXPECT_EQ(QFontInfo(f).family(), platform::mapFontFamily(name)) << name;
  }
  QFont fallback(platform::fallbackFontFamily());
  EXPECT_EQ(QFontInfo(fallback).family(), platform::fallbackFontFamily());
  EXPECT_TRUE(QFontMetrics(fallback).inFont(QChar(0x2220)));
  EXPECT_TRUE(QFontMetrics(fallback).inFont(QChar(0x21D0)));
}

// Signs the mapped families lack come from the fallback family in every font,
// the sans-serif ones, which name no second family, too.
TEST(PictureBoxFonts, SignsTheFamiliesLackAreDrawnInTheFallbackFamily) {
  const QString signs = QString::fromUtf8("∠ ⋅ ⇐ ⊥ ⊗ ⊕ ≅ ∴ ∪ ∨ ∧ ∝ ∗ ∋ ∇ ∅ ∃ ∀ ⇔ ⇓ ⇒ ⇑ ↑ → Ω π φ √ ∑ ∫ ∞ ₁ ° x²");
  auto drawn = [&](const QFont& font) {
    QImage img(760, 40, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setFont(font);
    p.drawText(QPoint(4, 30), signs);
    return img;
  };
  for (const char* name : {"Arial", "MS Sans Serif", "Times New Roman", "Courier New", "Symbol"})
    for (double points : {8.25, 12.0})
      for (bool bold : {false, true}) {
        const QFont font = platform::makeFont(name, points, bold);
        QFont withFallback = font;
        withFallback.setFamilies({platform::mapFontFamily(name), platform::fallbackFontFamily()});
        EXPECT_EQ(drawn(font), drawn(withFallback)) << name << " " << points << (bold ? " bold" : "");
      }
}

namespace {

// The painter as the box sets it up for a pen, to draw what the box must show.
void paintersPen(QPainter& p, int color, int width, bool dotted) {
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  QPen pen(platform::paletteColor(color));
  pen.setWidth(width);
  if (width <= 1) {
    pen.setCosmetic(true);
    pen.setCapStyle(Qt::FlatCap);
    if (dotted) pen.setDashPattern({3.0, 3.0});
  } else {
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
  }
  p.setPen(pen);
}

}  // namespace

// Lines along a row or a column are set without the painter: each must set
// exactly the pixels the painter's own stroke of that pen sets, at every
// width, in every direction, short or long, and cut by the box's edges.
TEST_F(Box, AxisLinesSetThePaintersPixels) {
  const QPoint starts[] = {{60, 50}, {2, 1}, {117, 98}, {0, 50}, {60, 0}};
  const QPoint steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (int width : {1, 2, 3, 4, 5, 8})
    for (int length : {1, 2, 3, 4, 7, 30, 130})
      for (const QPoint& a : starts)
        for (const QPoint& step : steps) {
          const QPoint b = a + step * length;
          box.setAutoRedraw(true);
          box.Cls();
          box.DrawWidth = width;
          QImage want = shown();
          {
            QPainter p(&want);
            paintersPen(p, 12, width, false);
            p.drawLine(a, b);
          }
          box.Line(a.x(), a.y(), b.x(), b.y(), 12);
          EXPECT_EQ(shown(), want) << "width " << width << " from " << a.x() << "," << a.y() << " to " << b.x()
                                   << "," << b.y();
          EXPECT_EQ(box.persistentImage(), want) << "kept layer, width " << width;
        }
}

// Small whole circles are set from a picture of one drawn once: each must set
// exactly the painter's pixels, outline and fill, wherever it lies.
TEST_F(Box, SmallCirclesSetThePaintersPixels) {
  const QPoint centres[] = {{60, 50}, {1, 1}, {119, 99}, {-4, 50}, {60, 103}};
  for (int radius : {0, 1, 2, 3, 5, 12, 40})
    for (int width : {1, 2, 3})
      for (bool dotted : {false, true})
        for (bool filled : {false, true})
          for (const QPoint& c : centres) {
            box.setAutoRedraw(true);
            box.Cls();
            box.DrawWidth = width;
            box.DrawStyle = dotted ? platform::kDrawStyleDot : platform::kDrawStyleSolid;
            box.FillStyle = filled ? platform::kFillSolid : platform::kFillTransparent;
            box.FillColor = 14;
            QImage want = shown();
            {
              QPainter p(&want);
              paintersPen(p, 9, width, dotted);
              p.setBrush(filled ? QBrush(platform::paletteColor(14)) : QBrush(Qt::NoBrush));
              p.drawEllipse(QRect(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius));
            }
            box.Circle(c.x(), c.y(), radius, 9);
            const auto name = [&] {
              return QStringLiteral("radius %1 width %2%3%4 at %5,%6")
                  .arg(radius)
                  .arg(width)
                  .arg(dotted ? " dotted" : "")
                  .arg(filled ? " filled" : "")
                  .arg(c.x())
                  .arg(c.y())
                  .toStdString();
            };
            EXPECT_EQ(shown(), want) << name();
            EXPECT_EQ(box.persistentImage(), want) << "kept layer, " << name();
          }
}

// Scale and cursor rules of the drawing surface, and the layer rules as the
// recording double models them.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/fonts.h"
#include "platform/palette.h"
#include "platform/testing/recording_surface.h"

using platform::testing::DrawnItem;
using platform::testing::RecordingSurface;

TEST(SurfaceScale, TwipsFollowTheClientSizeUntilAUserScaleIsSet) {
  RecordingSurface s(300, 200);
  EXPECT_EQ(s.ScaleWidth(), 4500);
  EXPECT_EQ(s.ScaleHeight(), 3000);
  s.setPixelSize(400, 100);
  EXPECT_EQ(s.ScaleWidth(), 6000);
  EXPECT_EQ(s.ScaleHeight(), 1500);
  EXPECT_DOUBLE_EQ(s.toPixelX(1500), 100);

  s.setScale(0, 0, 4785, 5865);
  s.setPixelSize(800, 600);
  EXPECT_EQ(s.ScaleWidth(), 4785);
  EXPECT_EQ(s.ScaleHeight(), 5865);
  EXPECT_DOUBLE_EQ(s.toPixelX(4785), 800);
  EXPECT_DOUBLE_EQ(s.toPixelY(5865 / 2.0), 300);

  s.setScalePixels();
  EXPECT_EQ(s.ScaleWidth(), 800);
  EXPECT_DOUBLE_EQ(s.toPixelX(17), 17);
  s.setScaleTwips();
  EXPECT_EQ(s.ScaleWidth(), 12000);
}

TEST(SurfaceScale, UserScaleWithOffsetAndUpwardY) {
  RecordingSurface s(200, 100);
  s.setScale(-10, 5, 20, -10);  // x from -10 to 10, y from 5 down to -5
  EXPECT_DOUBLE_EQ(s.toPixelX(-10), 0);
  EXPECT_DOUBLE_EQ(s.toPixelX(0), 100);
  EXPECT_DOUBLE_EQ(s.toPixelY(0), 50);
  EXPECT_DOUBLE_EQ(s.toPixelY(-5), 100);
  EXPECT_DOUBLE_EQ(s.fromPixelX(s.toPixelX(3.25)), 3.25);
  EXPECT_DOUBLE_EQ(s.fromPixelY(s.toPixelY(-1.5)), -1.5);
}

TEST(SurfaceScale, ZeroUserExtentDoesNotDivideByZero) {
  RecordingSurface s(200, 100);
  s.setScale(0, 0, 0, 0);
  EXPECT_TRUE(std::isfinite(s.toPixelX(5)));
  EXPECT_TRUE(std::isfinite(s.toPixelY(5)));
}

TEST(SurfaceCursor, EachOperationLeavesTheCursorWhereTheClassicBoxDoes) {
  RecordingSurface s;
  s.Line(10, 20, 300, 400);
  EXPECT_EQ(s.CurrentX, 300);
  EXPECT_EQ(s.CurrentY, 400);
  s.LineTo(500, 50);
  ASSERT_EQ(s.log.size(), 2u);
  EXPECT_EQ(s.log[1].x1, 300);
  EXPECT_EQ(s.log[1].y1, 400);
  EXPECT_EQ(s.CurrentX, 500);
  EXPECT_EQ(s.CurrentY, 50);
  s.Box(1, 2, 30, 40);
  EXPECT_EQ(s.CurrentX, 30);
  EXPECT_EQ(s.CurrentY, 40);
  s.FilledBox(5, 6, 7, 8);
  EXPECT_EQ(s.CurrentX, 7);
  EXPECT_EQ(s.CurrentY, 8);
  s.Circle(1000, 1100, 200);
  EXPECT_EQ(s.CurrentX, 1000);
  EXPECT_EQ(s.CurrentY, 1100);
  s.Arc(1200, 1300, 200, 0, 1);
  EXPECT_EQ(s.CurrentX, 1200);
  EXPECT_EQ(s.CurrentY, 1300);
  s.PSet(15, 16);
  EXPECT_EQ(s.CurrentX, 15);
  EXPECT_EQ(s.CurrentY, 16);
  s.Cls();
  EXPECT_EQ(s.CurrentX, 0);
  EXPECT_EQ(s.CurrentY, 0);
}

TEST(SurfaceCursor, PrintAdvancesByTextWidthOrGoesToTheNextLine) {
  RecordingSurface s;
  s.Font.size = 12;  // 16 px: 8 px = 120 twips a character, 20 px = 300 twips a line
  s.CurrentX = 100;
  s.CurrentY = 200;
  EXPECT_EQ(s.TextWidth("abc"), 360);
  EXPECT_EQ(s.TextHeight("abc"), 300);
  s.Print("abc", false);
  EXPECT_EQ(s.CurrentX, 460);
  EXPECT_EQ(s.CurrentY, 200);
  s.Print("de", true);
  EXPECT_EQ(s.CurrentX, 0);
  EXPECT_EQ(s.CurrentY, 500);
  ASSERT_EQ(s.log.size(), 2u);
  EXPECT_EQ(s.log[0].x1, 100);  // the cell's top-left at the cursor
  EXPECT_EQ(s.log[0].y1, 200);
  EXPECT_EQ(s.log[1].x1, 460);
  EXPECT_EQ(s.log[1].text, "de");

  s.setScale(-50, 0, 400, 300);  // one unit per pixel, origin moved
  s.CurrentX = 10;
  s.Print("x");
  EXPECT_EQ(s.CurrentX, -50);  // line end returns to ScaleLeft
  EXPECT_EQ(s.CurrentY, 520);
  s.Print("");  // an empty line end still moves down
  EXPECT_EQ(s.CurrentY, 540);
  EXPECT_EQ(s.TextHeight("a\nb"), 40);
  EXPECT_EQ(s.TextWidth("ab\nabcd"), 32);
}

TEST(SurfaceDraw, ItemsCarryTheResolvedPen) {
  RecordingSurface s;
  s.ForeColor = 4;
  s.DrawWidth = 2;
  s.DrawStyle = platform::kDrawStyleDot;
  s.DrawMode = platform::kDrawModeXorPen;
  s.FillStyle = platform::kFillSolid;
  s.FillColor = 12;
  s.Line(0, 0, 10, 10);
  s.Line(0, 0, 10, 20, 9);
  s.Circle(50, 50, 20);
  s.FilledBox(0, 0, 5, 5, 3);
  s.Print("t");
  ASSERT_EQ(s.log.size(), 5u);
  EXPECT_EQ(s.log[0].pen.color, 4);
  EXPECT_EQ(s.log[0].pen.width, 2);
  EXPECT_EQ(s.log[0].pen.style, platform::kDrawStyleDot);
  EXPECT_EQ(s.log[0].pen.mode, platform::kDrawModeXorPen);
  EXPECT_EQ(s.log[1].pen.color, 9);
  EXPECT_EQ(s.log[2].fillStyle, platform::kFillSolid);
  EXPECT_EQ(s.log[2].fillColor, 12);
  EXPECT_EQ(s.log[3].kind, DrawnItem::FilledBox);
  EXPECT_EQ(s.log[3].fillColor, 3);  // a filled box fills with the line colour
  EXPECT_EQ(s.log[4].pen.mode, platform::kDrawModeCopyPen);  // text never XORs
  EXPECT_EQ(s.log[4].pen.color, 4);
}

TEST(SurfaceLayers, ClsWithAutoRedrawOffRemovesOnlyTheLaterDrawing) {
  RecordingSurface s;
  s.setAutoRedraw(true);
  s.Line(0, 0, 100, 100);
  s.Print("kept");
  s.setAutoRedraw(false);
  s.Line(0, 0, 200, 200);
  s.Print("gone");
  EXPECT_EQ(s.shown().size(), 4u);
  s.Cls();
  ASSERT_EQ(s.shown().size(), 2u);
  EXPECT_EQ(s.shownTexts(), std::vector<QString>{"kept"});
  s.setAutoRedraw(true);
  s.Cls();
  EXPECT_TRUE(s.shown().empty());
  EXPECT_TRUE(s.log.back().clearsPersistent);
}

TEST(SurfaceLayers, XorItemDrawnTwiceLeavesNothing) {
  RecordingSurface s;
  s.Line(0, 0, 50, 50);
  s.DrawMode = platform::kDrawModeXorPen;
  s.Line(0, 0, 100, 100, 12);
  s.Circle(10, 10, 5);
  s.Line(0, 0, 100, 100, 12);
  ASSERT_EQ(s.shown().size(), 2u);
  EXPECT_EQ(s.shown()[1].kind, DrawnItem::Circle);
  s.Line(0, 0, 50, 50);  // a copy-pen item is not cancelled by an XOR one
  EXPECT_EQ(s.shown().size(), 3u);
}

TEST(SurfaceLayers, XorAcrossAutoRedrawFollowsEachLayer) {
  // Drawn with AutoRedraw on, erased with it off: gone from view, but the
  // persistent layer still holds it, so Cls shows it again; and the mirror case.
  RecordingSurface s;
  s.DrawMode = platform::kDrawModeXorPen;
  s.setAutoRedraw(true);
  s.Line(0, 0, 100, 100, 12);
  s.setAutoRedraw(false);
  s.Line(0, 0, 100, 100, 12);
  EXPECT_TRUE(s.shown().empty());
  s.Circle(50, 50, 20, 9);
  s.setAutoRedraw(true);
  s.Circle(50, 50, 20, 9);
  EXPECT_TRUE(s.shown().empty());
  s.setAutoRedraw(false);
  s.Cls();
  ASSERT_EQ(s.shown().size(), 2u);
  EXPECT_EQ(s.shown()[0].kind, DrawnItem::Line);
  EXPECT_EQ(s.shown()[1].kind, DrawnItem::Circle);
}

TEST(SymbolFont, MapsCharactersToUnicode) {
  struct Case {
    char16_t symbol;
    char16_t unicode;
  } cases[] = {{'p', u'π'}, {'q', u'θ'}, {'w', u'ω'}, {'j', u'φ'}, {'f', u'φ'}, {'W', u'Ω'}, {'a', u'α'},
               {'D', u'Δ'}, {'-', u'−'}, {172, u'←'}, {173, u'↑'}, {174, u'→'}, {175, u'↓'}, {176, u'°'},
               {183, u'•'}, {186, u'≡'}, {208, u'∠'}, {215, u'⋅'}, {220, u'⇐'}, {'3', u'3'}, {'(', u'('},
               {'+', u'+'}, {'=', u'='}, {' ', u' '}};
  for (const Case& c : cases)
    EXPECT_EQ(platform::symbolToUnicode(QChar(c.symbol)), QChar(c.unicode)) << int(c.symbol);
  EXPECT_EQ(platform::symbolToUnicode(QStringLiteral("(wt+j)")), QString::fromUtf8("(ωτ+φ)"));
}

TEST(SymbolFont, PrintAndMeasureUseTheMappedText) {
  RecordingSurface s;
  s.Font.name = "Symbol";
  s.Font.size = 12;
  s.Print(QString(QChar(208)), false);
  ASSERT_EQ(s.log.size(), 1u);
  EXPECT_EQ(s.log[0].text, QString::fromUtf8("∠"));
  EXPECT_EQ(s.log[0].font.name, "Symbol");
  s.Font.name = "Times New Roman";
  s.Print("p");
  EXPECT_EQ(s.log[1].text, "p");
}

TEST(Fonts, FamiliesByNameAndPixelSizes) {
  EXPECT_EQ(platform::mapFontFamily("Arial"), "Liberation Sans");
  EXPECT_EQ(platform::mapFontFamily("MS Sans Serif"), "Liberation Sans");
  EXPECT_EQ(platform::mapFontFamily("Times New Roman"), "Liberation Serif");
  EXPECT_EQ(platform::mapFontFamily("courier new"), "Liberation Mono");
  EXPECT_EQ(platform::fontPixelSize(12), 16);
  EXPECT_EQ(platform::fontPixelSize(8.25), 11);
  EXPECT_EQ(platform::fontPixelSize(9.75), 13);
  const QFont f = platform::makeFont("Arial", 24, true);
  EXPECT_EQ(f.pixelSize(), 32);
  EXPECT_TRUE(f.bold());
  EXPECT_EQ(f.families().value(0), "Liberation Sans");
  EXPECT_EQ(platform::makeFont("Times New Roman", 12).families().value(1), platform::fallbackFontFamily());
}

TEST(Palette, SixteenClassicColours) {
  const unsigned rgb[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
                            0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(platform::paletteColor(i).rgb() & 0xFFFFFFu, rgb[i]) << i;
    EXPECT_EQ(platform::paletteIndex(platform::paletteColor(i)), i);
  }
  EXPECT_EQ(platform::paletteColor(16), QColor(Qt::black));
  EXPECT_EQ(platform::paletteIndex(QColor(1, 2, 3)), -1);
  EXPECT_EQ(platform::twipsToPixels(1440), 96);
  EXPECT_EQ(platform::pointsToPixels(12), 16);
  EXPECT_EQ(platform::twipsToWholePixels(1095), 73);
  EXPECT_EQ(platform::twipsToWholePixels(7.5), 1);  // halves go up, as on the surfaces
  EXPECT_EQ(platform::twipsRect(240, 120, 9960, 7665), QRect(16, 8, 664, 511));
}

// The mark-up renderer on a recording surface with fixed metrics: every
// character 10 pixels wide.
#include <gtest/gtest.h>

#include "nodal/equations/tests/qstring_print.h"
#include "nodal/equations/ui/wordprocessor.h"
#include "platform/testing/recording_surface.h"

using namespace nodal;
using platform::testing::DrawnItem;
using platform::testing::RecordingSurface;

namespace {

struct Page {
  explicit Page(int width = 100, int fontIndex = 3) : s(width, 400) {
    s.setScalePixels();
    s.fixedCharWidthPx = 10;
    words.InitFontSets();
    words.FontIndex = fontIndex;
  }
  QString render(const QString& text) {
    QString t = text;
    words.RenderText(s, 0, 0, 0, t);
    return t;
  }
  // The texts drawn, each with its cell's top-left.
  struct Piece {
    QString text;
    double x, y;
    bool bold;
    double size;
    int color;
  };
  std::vector<Piece> pieces() const {
    std::vector<Piece> p;
    for (const DrawnItem& d : s.log)
      if (d.kind == DrawnItem::Text) p.push_back({d.text, d.x1, d.y1, d.font.bold, d.font.size, d.pen.color});
    return p;
  }
  RecordingSurface s;
  Wordprocessor words;
};

}  // namespace

TEST(Wordprocessor, FontSetsHoldTheirSizesAndSpacings) {
  Wordprocessor w;
  w.FontSets[2].BaselineShift = 5;  // the state fields survive a new fill
  w.InitFontSets();
  EXPECT_EQ(w.FontSets[1].FontName, "Arial");
  EXPECT_EQ(w.FontSets[4].FontName, "Times New Roman");
  EXPECT_FLOAT_EQ(w.FontSets[3].NormalSize, 12);
  EXPECT_FLOAT_EQ(w.FontSets[4].LargeSize, 24);
  EXPECT_FLOAT_EQ(w.FontSets[2].SmallSize, 8.25f);
  EXPECT_FLOAT_EQ(w.FontSets[1].SubscriptDrop, 7);
  EXPECT_FLOAT_EQ(w.FontSets[4].SubscriptDrop, 8);
  EXPECT_FLOAT_EQ(w.FontSets[3].SuperscriptRise, -40.0f / 15);
  EXPECT_FLOAT_EQ(w.FontSets[1].LineSpacing, 19);
  EXPECT_FLOAT_EQ(w.FontSets[3].LineSpacing, 21);
  EXPECT_FLOAT_EQ(w.FontSets[4].LineSpacing, 27);
  EXPECT_FLOAT_EQ(w.FontSets[2].BaselineShift, 5);
}

TEST(Wordprocessor, SentenceIsClearedWrappedAndEndsTwoLinesDown) {
  Page p(100);
  p.s.Font.bold = true;  // "@n" puts the normal style back
  EXPECT_EQ(p.render("@x@nabc defg hij@p@p"), "");
  ASSERT_EQ(p.s.log.front().kind, DrawnItem::Clear);
  // "abc defg" is 80 wide; " hij" would end at 120, so "hij" starts the next line
  // and the blank before it stays on the first.
  const auto pieces = p.pieces();
  ASSERT_EQ(pieces.size(), 5u);
  EXPECT_EQ(pieces[0].text, "abc");
  EXPECT_EQ(pieces[0].x, 0);
  EXPECT_FALSE(pieces[0].bold);
  EXPECT_DOUBLE_EQ(pieces[0].size, 12);
  EXPECT_EQ(pieces[3].text, " ");
  EXPECT_EQ(pieces[3].x, 80);
  EXPECT_EQ(pieces[3].y, 0);
  EXPECT_EQ(pieces[4].text, "hij");
  EXPECT_EQ(pieces[4].x, 0);
  EXPECT_EQ(pieces[4].y, 21);
  EXPECT_EQ(p.s.CurrentX, 0);
  EXPECT_EQ(p.s.CurrentY, 21 * 3);
}

TEST(Wordprocessor, WordWiderThanThePictureLeavesItsLineEmpty) {
  Page p(50);
  p.render("abcdefgh");
  const auto pieces = p.pieces();
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].x, 0);
  EXPECT_EQ(pieces[0].y, 21);  // runs past the right edge on the next line
}

TEST(Wordprocessor, StyleTagsSwitchInsideAWord) {
  Page p(400);
  p.render("@na@bb@bc");
  const auto pieces = p.pieces();
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[0].text + pieces[1].text + pieces[2].text, "abc");
  EXPECT_EQ(pieces[1].x, 10);
  EXPECT_EQ(pieces[2].x, 20);
  EXPECT_FALSE(pieces[0].bold);
  EXPECT_TRUE(pieces[1].bold);
  EXPECT_FALSE(pieces[2].bold);

  Page c(400);
  c.render("@nx@cy@cz @qw");
  const auto colours = c.pieces();
  ASSERT_EQ(colours.size(), 5u);
  EXPECT_EQ(colours[1].color, 9);
  EXPECT_EQ(colours[2].color, 0);
  EXPECT_EQ(colours[4].text, "w");  // an unknown tag is dropped with its letter
  EXPECT_EQ(colours[4].x, 40);
}

TEST(Wordprocessor, EndTagKeepsTheRestForTheNextCall) {
  Page p(400);
  EXPECT_EQ(p.render("@none two@ethree four"), "three four");
  EXPECT_EQ(p.pieces().size(), 3u);
  EXPECT_EQ(p.s.CurrentX, 70);
  // The next call goes on where the last one stopped.
  p.render("x");
  EXPECT_EQ(p.pieces().back().x, 70);
}

TEST(Wordprocessor, TabTagStartsALineWithFiveBlanks) {
  Page p(400);
  p.render("@na@tb");
  const auto pieces = p.pieces();
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[1].text, "     ");
  EXPECT_EQ(pieces[1].y, 21);
  EXPECT_EQ(pieces[2].x, 50);
}

TEST(Wordprocessor, ScriptsMoveTheLineAndNormalUndoesThem) {
  Page p(400, 3);
  p.render("@na@lb");
  auto pieces = p.pieces();
  EXPECT_EQ(pieces[1].y, 8);
  EXPECT_DOUBLE_EQ(pieces[1].size, 8.25);
  p.render("@lc");
  pieces = p.pieces();
  EXPECT_EQ(pieces[2].y, 0);
  EXPECT_DOUBLE_EQ(pieces[2].size, 12);

  // A superscript inside a subscript adds its rise; "@n" takes both back.
  p.render("@ld@he");
  EXPECT_FLOAT_EQ(p.words.FontSets[3].BaselineShift, 8 - 40.0f / 15);
  EXPECT_EQ(p.words.FontSets[3].ScriptState, 1);
  EXPECT_NEAR(p.pieces().back().y, 8 - 40.0 / 15, 1e-5);  // single precision
  p.render("@nf");
  EXPECT_NEAR(p.pieces().back().y, 0, 1e-5);
  EXPECT_FLOAT_EQ(p.words.FontSets[3].BaselineShift, 0);

  // The shift belongs to the font set: another picture under it starts shifted.
  p.render("@lg");
  Page q(400, 3);
  q.words.FontSets = p.words.FontSets;
  q.render("@nh");
  EXPECT_DOUBLE_EQ(q.pieces().back().y, -8);
}

TEST(Wordprocessor, SizeAndSymbolTagsToggle) {
  Page p(400, 4);
  p.render("@na@sb@sc@gd@ge");
  const auto pieces = p.pieces();
  ASSERT_EQ(pieces.size(), 5u);
  EXPECT_DOUBLE_EQ(pieces[1].size, 24);
  EXPECT_DOUBLE_EQ(pieces[2].size, 16);
  EXPECT_EQ(p.s.log.back().font.name, "Times New Roman");
  bool symbol = false;
  for (const DrawnItem& d : p.s.log)
    if (d.kind == DrawnItem::Text && d.font.name == "Symbol") symbol = true;
  EXPECT_TRUE(symbol);
}

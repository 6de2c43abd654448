#include <gtest/gtest.h>

#include "lessons/engine/markup_renderer.h"
#include "platform/testing/recording_surface.h"

namespace {

using lessons::MarkupRenderer;
using platform::testing::DrawnItem;
using platform::testing::RecordingSurface;

// A text page 100 pixels (1500 twips) wide whose characters are 10 pixels
// (150 twips) wide, so widths are easy to count.
class RendererTest : public ::testing::Test {
 protected:
  RendererTest() : page1(100, 400), page2(100, 400) {
    for (RecordingSurface* p : {&page1, &page2}) {
      p->fixedCharWidthPx = 10;
      p->fixedLineHeightPx = 20;
    }
    renderer.setPage(1, &page1, lessons::TextPageStyle());
    renderer.setPage(2, &page2, lessons::FigurePageStyle());
    renderer.SetNormalStyle(1);
    renderer.SetNormalStyle(2);
  }

  std::vector<DrawnItem> texts(const RecordingSurface& p) const { return p.shownOf(DrawnItem::Text); }

  RecordingSurface page1;
  RecordingSurface page2;
  MarkupRenderer renderer;
};

TEST_F(RendererTest, EndTagAtTheStartPrintsNothingAndKeepsTheRest) {
  QString text = QStringLiteral("@e next words");
  renderer.RenderText(1, 1, 300, 600, text);
  EXPECT_EQ(text, " next words");
  EXPECT_TRUE(texts(page1).empty());
  EXPECT_EQ(page1.CurrentX, 300);
  EXPECT_EQ(page1.CurrentY, 600);
}

TEST_F(RendererTest, EndTagInsideAWordStopsAfterItsFirstLetters) {
  QString text = QStringLiteral("ab@ecd ef");
  renderer.RenderText(1, 1, 0, 0, text);
  EXPECT_EQ(text, "cd ef");
  ASSERT_EQ(texts(page1).size(), 1u);
  EXPECT_EQ(texts(page1)[0].text, "ab");
  renderer.RenderText(1, 0, 0, 0, text);
  const auto t = texts(page1);
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[1].text, "cd");
  EXPECT_EQ(t[1].x1, 300);  // right after "ab"
  EXPECT_EQ(t[3].text, "ef");
  EXPECT_TRUE(text.isEmpty());
}

TEST_F(RendererTest, LineBreaksAdvanceEightTenthsOfTheLineSpacing) {
  QString text = QStringLiteral("ab@pcd @tef");
  renderer.RenderText(1, 1, 150, 0, text);
  const auto t = texts(page1);
  ASSERT_EQ(t.size(), 5u);
  EXPECT_EQ(t[0].text, "ab");
  EXPECT_EQ(t[1].text, "cd");  // no blank before it
  EXPECT_EQ(t[1].x1, 0);
  EXPECT_FLOAT_EQ(t[1].y1, 228);
  EXPECT_EQ(t[2].text, " ");
  EXPECT_EQ(t[3].text, "     ");  // "@t": a new line and five blanks
  EXPECT_EQ(t[3].x1, 0);
  EXPECT_FLOAT_EQ(t[3].y1, 456);
  EXPECT_EQ(t[4].x1, 750);

  QString figure = QStringLiteral("@p@px");
  renderer.RenderText(2, 1, 0, 0, figure);
  EXPECT_FLOAT_EQ(texts(page2)[0].y1, 304);  // 2 x 0.8 x 190
}

TEST_F(RendererTest, BlanksKeepTheirWidths) {
  QString text = QStringLiteral(" a  b");
  renderer.RenderText(1, 1, 0, 0, text);
  const auto t = texts(page1);
  ASSERT_EQ(t.size(), 5u);
  EXPECT_EQ(t[1].text, "a");
  EXPECT_EQ(t[1].x1, 150);
  EXPECT_EQ(t[4].text, "b");
  EXPECT_EQ(t[4].x1, 600);
}

TEST_F(RendererTest, StyleTagsToggleAndPersistAcrossCalls) {
  QString text = QStringLiteral("@bbold@b plain @ired@c@i @uu@u @cc");
  renderer.RenderText(1, 1, 0, 0, text);
  const auto t = texts(page1);
  ASSERT_EQ(t.size(), 9u);
  EXPECT_TRUE(t[0].font.bold);
  EXPECT_FALSE(t[2].font.bold);
  EXPECT_TRUE(t[4].font.italic);
  EXPECT_EQ(t[4].pen.color, 0);
  EXPECT_TRUE(t[6].font.underline);
  EXPECT_EQ(t[6].pen.color, 4);  // red from the "@c" after "red"
  EXPECT_EQ(t[8].text, "c");
  EXPECT_EQ(t[8].pen.color, 0);  // "@c" on red text returns to black

  page1.ForeColor = 9;  // any colour but red turns red
  QString more = QStringLiteral("@cred @bstays");
  renderer.RenderText(1, 0, 0, 0, more);
  const auto m = texts(page1);
  EXPECT_EQ(m[9].pen.color, 4);
  EXPECT_TRUE(page1.Font.bold);  // a single "@b" leaves the page bold
}

TEST_F(RendererTest, SuperscriptRaisesAndReturnsToTheBaseline) {
  QString text = QStringLiteral("60@ho@h next");
  renderer.RenderText(1, 1, 0, 1000, text);
  const auto t = texts(page1);
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[0].y1, 1000);
  EXPECT_EQ(t[1].text, "o");
  EXPECT_FLOAT_EQ(t[1].y1, 960);
  EXPECT_FLOAT_EQ(t[1].font.size, 8.25);
  EXPECT_EQ(t[3].y1, 1000);
  EXPECT_FLOAT_EQ(t[3].font.size, 12);
  EXPECT_EQ(renderer.style(1).ScriptState, 0);

  QString figure = QStringLiteral("1@ho@h");
  renderer.RenderText(2, 1, 0, 1000, figure);
  EXPECT_FLOAT_EQ(texts(page2)[1].y1, 950);
}

TEST_F(RendererTest, ShiftsAddUpAndNormalStyleRemovesThem) {
  QString text = QStringLiteral("a@hb@lc@ld @ne");
  renderer.RenderText(1, 1, 0, 1000, text);
  const auto t = texts(page1);
  ASSERT_EQ(t.size(), 6u);
  EXPECT_FLOAT_EQ(t[1].y1, 960);   // raised
  EXPECT_FLOAT_EQ(t[2].y1, 1080);  // dropped from the raised position
  EXPECT_FLOAT_EQ(t[3].y1, 960);   // the rise stays, state 0
  EXPECT_FLOAT_EQ(t[5].y1, 1000);  // "@n" back to the baseline
  EXPECT_EQ(renderer.style(1).BaselineShift, 0);
}

TEST_F(RendererTest, SizeTagComparesWithTheLargeSizeExactly) {
  QString twice = QStringLiteral("@sbig@s n");
  renderer.RenderText(1, 1, 0, 0, twice);
  EXPECT_FLOAT_EQ(texts(page1)[0].font.size, 18);
  EXPECT_FLOAT_EQ(texts(page1)[2].font.size, 12);
  QString afterSup = QStringLiteral("@h@sx");
  renderer.RenderText(1, 1, 0, 0, afterSup);
  EXPECT_FLOAT_EQ(texts(page1)[3].font.size, 18);
}

TEST_F(RendererTest, UnknownTagsAndATrailingAtPrintNothing) {
  QString text = QStringLiteral("a@qb c@");
  renderer.RenderText(1, 1, 0, 0, text);
  const auto t = texts(page1);
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[0].text, "a");
  EXPECT_EQ(t[1].text, "b");
  EXPECT_EQ(t[1].x1, 150);
  EXPECT_EQ(t[3].text, "c");
  EXPECT_FALSE(page1.Font.bold);
}

TEST_F(RendererTest, GreekTagSwitchesToTheSymbolFont) {
  QString text = QStringLiteral("sin(@gw@gt)");
  renderer.RenderText(1, 1, 0, 0, text);
  const auto t = texts(page1);
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[1].font.name, "Symbol");
  EXPECT_EQ(t[1].text, QString(QChar(0x03C9)));
  EXPECT_EQ(t[2].font.name, "Times New Roman");
}

TEST_F(RendererTest, AWordThatEndsAtTheRightEdgeStaysOnTheLine) {
  // 1500 twips: "aaaaa" + blank + "bbbb" ends exactly at the edge.
  QString fits = QStringLiteral("aaaaa bbbb");
  renderer.RenderText(1, 1, 0, 0, fits);
  EXPECT_EQ(texts(page1).back().y1, 0);
  EXPECT_EQ(texts(page1).back().x1, 900);

  page1.Cls();
  QString wraps = QStringLiteral("aaaaa bbbbb");
  renderer.RenderText(1, 1, 0, 0, wraps);
  const auto t = texts(page1);
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[1].x1, 750);  // the blank stays on the first line
  EXPECT_EQ(t[2].x1, 0);
  EXPECT_FLOAT_EQ(t[2].y1, 285);  // a wrap advances the full spacing

  // One twip more than the edge wraps.
  page1.Cls();
  QString edge = QStringLiteral("bbbb");
  renderer.RenderText(1, 1, 901, 0, edge);
  EXPECT_FLOAT_EQ(texts(page1)[0].y1, 285);
}

TEST_F(RendererTest, AWordWiderThanThePageMovesDownOnceAndOverflows) {
  QString text = QStringLiteral("x aaaaaaaaaaaa");
  renderer.RenderText(1, 1, 0, 0, text);
  const auto t = texts(page1);
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[2].text, "aaaaaaaaaaaa");
  EXPECT_FLOAT_EQ(t[2].y1, 285);
}

TEST_F(RendererTest, ClearTagClearsFiguresTooAndKeepsTheStyle) {
  page1.setAutoRedraw(true);
  page1.Line(0, 0, 100, 100);
  QString text = QStringLiteral("@bone @xtwo");
  renderer.RenderText(1, 1, 300, 300, text);
  EXPECT_TRUE(page1.shownOf(DrawnItem::Line).empty());
  const auto t = texts(page1);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].text, "two");
  EXPECT_EQ(t[0].x1, 0);
  EXPECT_EQ(t[0].y1, 0);
  EXPECT_TRUE(t[0].font.bold);
}

TEST_F(RendererTest, AngleLabelAndPolarForm) {
  page1.CurrentX = 0;
  page1.CurrentY = 1000;
  renderer.PrintAngleLabel(1, QStringLiteral("30"), 1);
  auto t = texts(page1);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[1].text, "o");
  EXPECT_EQ(t[1].x1, 300);
  EXPECT_EQ(t[1].y1, 930);
  EXPECT_EQ(page1.CurrentX, 0);  // the line is ended

  renderer.PrintAngleLabel(1, QStringLiteral("2"), 2);
  t = texts(page1);
  ASSERT_EQ(t.size(), 5u);
  EXPECT_EQ(t[3].text, QString(QChar(0x03C0)));
  EXPECT_EQ(t[4].text, "/6 rads");
  EXPECT_EQ(t[4].font.name, "Times New Roman");

  page1.Cls();
  page1.CurrentY = 500;
  renderer.PrintPolarForm(1, QStringLiteral("5.0"), QStringLiteral("53"), 2);
  t = texts(page1);
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[1].text, QString(QChar(0x2220)));
  EXPECT_EQ(t[2].x1, 450 + 150 + 30);
  EXPECT_EQ(page1.CurrentX, 630 + 300);  // left open after the angle
  renderer.PrintPolarForm(1, QStringLiteral("1"), QStringLiteral("9"), 1);
  EXPECT_EQ(texts(page1).back().text, "o");
  EXPECT_EQ(page1.CurrentX, 0);
}

TEST(VectorRenderer, FullPitchBreaksAndAClosedSubscriptKeepsTheLine) {
  RecordingSurface page(100, 400);
  page.fixedCharWidthPx = 10;
  page.fixedLineHeightPx = 20;
  MarkupRenderer renderer(lessons::VectorRendererOptions());
  renderer.setPage(1, &page, lessons::TextPageStyle());
  renderer.SetNormalStyle(1);
  QString text = QStringLiteral("direction.@p@pAn @iA@lx@l@i b");
  renderer.RenderText(1, 1, 0, 0, text);
  const auto t = page.shownOf(DrawnItem::Text);
  ASSERT_GE(t.size(), 6u);
  EXPECT_EQ(t[1].text, "An");
  EXPECT_FLOAT_EQ(t[1].y1, 570);
  EXPECT_EQ(t[3].text, "A");
  EXPECT_TRUE(t[3].font.italic);
  EXPECT_EQ(t[4].text, "x");
  EXPECT_FLOAT_EQ(t[4].y1, 690);
  EXPECT_FLOAT_EQ(page.CurrentY, 570);
}

// A word that leaves a superscript open: the waveform renderer restores the
// cursor after measuring and prints at the measured height; the vector one
// does not, so the word comes out one rise higher.
TEST(RendererVariants, AnOpenSuperscriptAfterMeasuring) {
  struct Case {
    const char* name;
    lessons::RendererOptions options;
    float firstY, secondY;
  };
  const Case cases[] = {{"waveform", lessons::WaveformRendererOptions(), 1000, 960},
                        {"vector", lessons::VectorRendererOptions(), 960, 920}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingSurface page(100, 400);
    page.fixedCharWidthPx = 10;
    page.fixedLineHeightPx = 20;
    MarkupRenderer renderer(c.options);
    renderer.setPage(1, &page, lessons::TextPageStyle());
    renderer.SetNormalStyle(1);
    QString text = QStringLiteral("a@hb");
    renderer.RenderText(1, 1, 0, 1000, text);
    const auto t = page.shownOf(DrawnItem::Text);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_FLOAT_EQ(t[0].y1, c.firstY);
    EXPECT_FLOAT_EQ(t[1].y1, c.secondY);
    EXPECT_EQ(renderer.style(1).ScriptState, 1);
  }
}

}  // namespace

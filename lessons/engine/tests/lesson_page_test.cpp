// The lesson pages keep the widths they measured and skip blanks that leave
// no pixels: what they show and where the cursor goes must be what a plain
// picture box gives for the same mark-up.
#include <gtest/gtest.h>

#include "lessons/engine/lesson_page.h"
#include "lessons/engine/markup_renderer.h"

namespace {

struct Pages {
  lessons::LessonPage lesson;
  platform::PictureBox plain;
  lessons::MarkupRenderer onLesson{lessons::WaveformRendererOptions()};
  lessons::MarkupRenderer onPlain{lessons::WaveformRendererOptions()};

  Pages() {
    for (platform::PictureBox* p : {static_cast<platform::PictureBox*>(&lesson), &plain}) {
      p->resize(360, 240);
      p->setAutoRedraw(true);
      p->Cls();
    }
    onLesson.setPage(1, &lesson, lessons::TextPageStyle());
    onPlain.setPage(1, &plain, lessons::TextPageStyle());
    onLesson.SetNormalStyle(1);
    onPlain.SetNormalStyle(1);
  }

  void render(const QString& markup) {
    QString a = markup, b = markup;
    onLesson.RenderText(1, 0, 0, 0, a);
    onPlain.RenderText(1, 0, 0, 0, b);
  }

  void expectSame(const char* step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(lesson.CurrentX, plain.CurrentX);
    EXPECT_EQ(lesson.CurrentY, plain.CurrentY);
    EXPECT_EQ(lesson.shownImage(), plain.shownImage());
    EXPECT_EQ(lesson.persistentImage(), plain.persistentImage());
  }
};

TEST(LessonPageTest, PrintsAndMeasuresAsAPictureBox) {
  Pages pages;
  // Words again and again, blanks in every style, wrapping at the edge.
  const QString words = QStringLiteral("the sine of the angle  @bis the@b  @isame@i as the sine of the angle ");
  pages.render(words + words + words);
  pages.expectSame("repeated words");

  // Underlined blanks draw their line; blanks on an opaque ground erase.
  pages.render(QStringLiteral("@p@uunder   lined@u next@p"));
  pages.expectSame("underlined blanks");
  for (platform::PictureBox* p : {static_cast<platform::PictureBox*>(&pages.lesson), &pages.plain}) {
    p->FontTransparent = false;
    p->BackColor = 14;
  }
  pages.render(QStringLiteral("opaque   blanks   @ssized@s @htop@h  end"));
  pages.expectSame("opaque blanks");
}

}  // namespace

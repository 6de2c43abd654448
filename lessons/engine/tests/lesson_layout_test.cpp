#include <gtest/gtest.h>
#include <cmath>

#include "lessons/engine/lesson_layout.h"

namespace {

using lessons::FormLoadSizeChange;

TEST(LessonLayout, DesignSize) {
  const auto l = FormLoadSizeChange(12285, 9165);
  EXPECT_FLOAT_EQ(l.cover.left, 1455);
  EXPECT_FLOAT_EQ(l.cover.top, 1215);
  EXPECT_FLOAT_EQ(l.contents.left, 1455);
  EXPECT_FLOAT_EQ(l.contents.top, 1215);
  EXPECT_FLOAT_EQ(l.lessonPage.width, 12045);
  EXPECT_FLOAT_EQ(l.lessonPage.height, 8925);
  EXPECT_FLOAT_EQ(l.frame.left, 12045 - 4455 - 180);
  EXPECT_FLOAT_EQ(l.frame.top, (8925 - 6255) / 2.0f);
  EXPECT_FLOAT_EQ(l.textPage.left, l.frame.left + 120);
  EXPECT_FLOAT_EQ(l.textPage.top, l.frame.top + 120);
  EXPECT_FLOAT_EQ(l.textPage.width, 4215);
  EXPECT_FLOAT_EQ(l.shadowRight.x1, l.frame.left + 4455 + 30);
  EXPECT_FLOAT_EQ(l.shadowRight.y1, l.frame.top + 90);
  EXPECT_FLOAT_EQ(l.shadowRight.y2, l.frame.top + 6255);
  EXPECT_FLOAT_EQ(l.shadowBottom.y1, l.frame.top + 6255 + 30);
  EXPECT_FLOAT_EQ(l.shadowBottom.x1, l.frame.left + 90);
  EXPECT_FLOAT_EQ(l.shadowBottom.x2, l.frame.left + 4455 + 30);
  EXPECT_FLOAT_EQ(l.figurePage.width, l.frame.left - 15);
  EXPECT_FLOAT_EQ(l.figurePage.height, 8925 - 870);
  EXPECT_FLOAT_EQ(l.buttonsTop, 8925 - 855);
  const float first = (l.figurePage.width - 4215) / 2;
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(l.buttonLefts[i], first + 1080 * i);
  // 7395 x 8055 is relatively wider than 4785 x 5865: scaled by the height.
  EXPECT_FLOAT_EQ(l.figureScaleHeight, 5865);
  EXPECT_GT(l.figureScaleWidth, 4785);
}

TEST(LessonLayout, FigureScaleIsUniformAndShowsTheDesignArea) {
  struct Case {
    float w, h;
    bool byHeight;
  };
  const Case cases[] = {{20000, 9165, true}, {9600, 14000, false}, {12285, 9165, true}};
  for (const auto& c : cases) {
    const auto l = FormLoadSizeChange(c.w, c.h);
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
    if (c.byHeight) EXPECT_FLOAT_EQ(l.figureScaleHeight, 5865);
    else EXPECT_FLOAT_EQ(l.figureScaleWidth, 4785);
    EXPECT_GE(l.figureScaleWidth, 4785);
    EXPECT_GE(l.figureScaleHeight, 5865);
    // One unit is the same length across and down.
    EXPECT_NEAR(l.figurePage.width / l.figureScaleWidth, l.figurePage.height / l.figureScaleHeight, 1e-5);
  }
}

TEST(LessonLayout, SmallWindowsCutTheCoverAndNeverFail) {
  const auto narrow = FormLoadSizeChange(6000, 5000);
  EXPECT_LT(narrow.cover.left, 0);
  EXPECT_LT(narrow.cover.top, 0);
  EXPECT_FLOAT_EQ(narrow.cover.width, 9375);
  EXPECT_FLOAT_EQ(narrow.textPage.width, 4215);
  EXPECT_FLOAT_EQ(narrow.figurePage.width, 6000 - 240 - 4455 - 180 - 15);

  for (float w : {0.0f, 15.0f, 200.0f, 1000.0f}) {
    const auto tiny = FormLoadSizeChange(w, w);
    EXPECT_GE(tiny.lessonPage.width, 0);
    EXPECT_GE(tiny.figurePage.width, 0);
    EXPECT_GE(tiny.figurePage.height, 0);
    EXPECT_TRUE(std::isfinite(tiny.figureScaleWidth));
    EXPECT_TRUE(std::isfinite(tiny.figureScaleHeight));
    EXPECT_GT(tiny.figureScaleWidth, 0);
  }
}

}  // namespace

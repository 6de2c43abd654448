#include <gtest/gtest.h>

#include "gauss/tests/qt_printers.h"

#include "gauss/core/layout.h"

using namespace gauss;

TEST(Layout, ScaleFactorIsTheSmallerRatioAndAtLeastOne) {
  struct Case {
    float w, h, s;
  };
  const Case cases[] = {{9675, 6690, 1},   {9555, 6690, 1},  {5000, 3000, 1}, {0, 0, 1},
                        {19350, 6690, 1},  {19350, 13380, 2}, {29025, 13380, 2}, {14512.5f, 10035, 1.5f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(ComputeLayout(c.w, c.h, 3).ScaleFactor, c.s) << c.w << "x" << c.h;
}

TEST(Layout, DoubleSizeScalesTheEquationPanel) {
  const GaussLayout g = ComputeLayout(19350, 13380, 3);
  EXPECT_FLOAT_EQ(g.Coeff[0].width, 1710);
  EXPECT_FLOAT_EQ(g.Coeff[0].height, 720);
  EXPECT_FLOAT_EQ(g.coeffFont, 20);
  EXPECT_FLOAT_EQ(g.Coeff[4].left, 720);  // first box of row 2
  EXPECT_FLOAT_EQ(g.Coeff[4].top, 1920);
  EXPECT_FLOAT_EQ(g.Temp[4].top, 1920 + 720);
  EXPECT_FLOAT_EQ(g.picEqs.left, 360);
  EXPECT_FLOAT_EQ(g.picEqs.width, 17790);
  EXPECT_FLOAT_EQ(g.picManual.left, (19350 - 14910) / 2.0f);
  EXPECT_FLOAT_EQ(g.picManual.top, 240 + 6510 + 720);
  // Buttons and the chooser keep their sizes; the Cancel button stays 660 below.
  EXPECT_FLOAT_EQ(g.cmdGo.width, 855);
  EXPECT_FLOAT_EQ(g.cmdUndo.top, g.cmdGo.top + 660);
  EXPECT_FLOAT_EQ(g.cmdAssist.top, 840);
  EXPECT_FLOAT_EQ(g.cmdAssist.left, 12240);
  EXPECT_FLOAT_EQ(g.Picture1.width, 5175);
  EXPECT_FLOAT_EQ(g.picEntryDone.width, 4335);
  EXPECT_FLOAT_EQ(g.picEntryDone.left, (19350 - 4335) / 2.0f);
}

TEST(Layout, WideWindowCentresThePanelsOnly) {
  const GaussLayout g = ComputeLayout(19350, 6690, 2);
  EXPECT_FLOAT_EQ(g.ScaleFactor, 1);
  EXPECT_FLOAT_EQ(g.picEqs.left, 360);
  EXPECT_FLOAT_EQ(g.picManual.left, (19350 - 7455) / 2.0f);
  EXPECT_FLOAT_EQ(g.frHelp.left, (19350 - 5535) / 2.0f);
  EXPECT_FLOAT_EQ(g.cmdUndo.top, g.cmdGo.top + 660);
}

TEST(Layout, DependsOnTheNumberOfEquations) {
  struct Case {
    int n;
    float bracketEnd, rowMessLeft;
    float optionTops[4];
  };
  const Case cases[] = {{2, 1320, 4440, {420, 840, 9999, 9999}},
                        {3, 2040, 5760, {240, 630, 1020, 9999}},
                        {4, 2760, 7080, {180, 480, 780, 1080}},
                        {0, -120, 0, {180, 480, 780, 1080}}};
  for (const Case& c : cases) {
    const GaussLayout g = ComputeLayout(9675, 6690, c.n);
    EXPECT_FLOAT_EQ(g.LineM.y2, c.bracketEnd) << c.n;
    EXPECT_FLOAT_EQ(g.LineB.y2, c.bracketEnd + 120) << c.n;
    EXPECT_FLOAT_EQ(g.LineB.x2, 240) << c.n;
    if (c.n) {
      EXPECT_FLOAT_EQ(g.RowMess[0].left, c.rowMessLeft) << c.n;
    }
    for (int r = 0; r < 4; ++r) EXPECT_FLOAT_EQ(g.rowOption[r].top, c.optionTops[r]) << c.n << " row " << r;
  }
  const GaussLayout g2 = ComputeLayout(19350, 13380, 2);
  EXPECT_FLOAT_EQ(g2.LineM.y2, 2640);
  EXPECT_FLOAT_EQ(g2.rowOption[1].top, 1680);
  EXPECT_FLOAT_EQ(g2.rowOption[2].top, 9999);  // not scaled
  EXPECT_FLOAT_EQ(g2.lblVar[3].left, 2 * 2640);
  EXPECT_FLOAT_EQ(g2.lblVar[3].top, 2 * 1020);
}

TEST(Layout, HitTestUsesTheUpperPartOfEachBoxWithStrictEdges) {
  EXPECT_EQ(HitTestBox(400, 300, 1, 2), 0);
  EXPECT_EQ(HitTestBox(360, 300, 1, 2), -1);   // on the left edge
  EXPECT_EQ(HitTestBox(400, 555, 1, 2), -1);   // on the bottom edge of the hit area
  EXPECT_EQ(HitTestBox(400, 580, 1, 2), -1);   // lower part of the box
  EXPECT_EQ(HitTestBox(1700, 1000, 1, 2), 4);  // row 2, column 2
  EXPECT_EQ(HitTestBox(3400, 2000, 2, 2), 4);
  EXPECT_EQ(HitTestBox(1700, 1200, 2, 2), -1);
}

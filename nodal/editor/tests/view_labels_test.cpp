// Label texts of the result views for cases a drawing cannot reach.
#include <gtest/gtest.h>

#include "nodal/editor/ui/view_labels.h"
#include "nodal/equations/analysis.h"
#include "nodal/equations/tests/fixtures.h"

using namespace nodal;

TEST(ViewLabels, ASourceWithoutABranchRecordShowsNothing) {
  Circuit c = nodal::testing::FromText(nodal::testing::OneUnknownFile);
  Analysis a(c);
  ASSERT_TRUE(a.LeaveStepOne().ok());
  ASSERT_TRUE(a.LeaveStepTwo().ok());
  const ValueLabels solved = ShowValuesTexts(c, a, ViewPowers, 3);
  EXPECT_EQ(solved.text[1], "26.7");
  // Record 0 does not exist: no text and no share in the totals.
  c.Elements[1].Branch = 0;
  for (int view : {ViewVoltages, ViewPowers}) {
    const ValueLabels l = ShowValuesTexts(c, a, view, 3);
    EXPECT_EQ(l.text[1], "") << view;
    EXPECT_EQ(l.text[2], view == ViewPowers ? "8.89" : "\u2191 13.3");
    EXPECT_EQ(l.powerDelivered, 0);
  }
}

TEST(ViewLabels, ZeroAndSignRules) {
  Circuit c;
  Analysis a(c);
  c.ElementCount = 3;
  c.Elements[1] = CctElementRec{ResistorHorizontal, 10, 0, 0, 1, -0.5};
  c.Elements[2] = CctElementRec{ResistorVertical, 10, 0, 0, 1, 0};
  c.Elements[3] = CctElementRec{BatteryLeft, 1.5f, 0, 0, 1, 2};
  const ValueLabels cur = ShowValuesTexts(c, a, ViewCurrents, 3);
  EXPECT_EQ(cur.text[1], "0.5 \u2192");  // negative: the number first
  EXPECT_EQ(cur.text[2], "0");
  const ValueLabels volt = ShowValuesTexts(c, a, ViewVoltages, 3);
  EXPECT_EQ(volt.text[1], "\u2190 5");
  EXPECT_EQ(volt.text[2], "0");
  EXPECT_EQ(volt.text[3], "\u2190 1.5");  // a battery's stored value, not rounded
  const ValueLabels values = ShowValuesTexts(c, a, ViewValues, 3);
  EXPECT_EQ(values.text[1], "10 \u03A9");
  EXPECT_TRUE(values.symbolFont[1]);
  EXPECT_FALSE(values.symbolFont[3]);
}

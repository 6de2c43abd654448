#include <gtest/gtest.h>

#include "gauss/tests/qt_printers.h"

#include <vector>

#include "gauss/core/assistant.h"
#include "matrix_fixture.h"
#include "platform/testing/locale_guard.h"

using namespace gauss;
using platform::testing::LocaleGuard;

TEST(Assistant, SequenceOfPressesWithTheirTexts) {
  LocaleGuard c;
  AugmentedMatrix m = make(2, {0, 1, 2, 3, 4, 5});

  AssistStep s = AssistNextStep(m, 2);
  EXPECT_EQ(s.kind, AssistKind::Interchange);
  EXPECT_EQ(s.label,
            "We are starting work on column 1.  The usual first step is to put a 1 in the diagonal position by "
            "dividing row 1 through by the constant in the diagonal position.  But in this case that would mean "
            "dividing by 0.  To avoid this we interchange rows 1 and 2.  (This is ERO#3)");
  EXPECT_EQ(s.highlightBox, 0);
  EXPECT_TRUE(s.previewTexts.isEmpty());
  EXPECT_EQ(m, make(2, {3, 4, 5, 0, 1, 2}));

  s = AssistNextStep(m, 2);
  EXPECT_EQ(s.kind, AssistKind::Divide);
  EXPECT_EQ(s.label,
            "We are working on column 1.  We first have to get a 1 in the diagonal position by dividing row 1 "
            "through by the constant in the diagonal position.\r\n(This is ERO#1)");
  EXPECT_EQ(s.previewRow, 1);
  EXPECT_EQ(s.previewTexts, (QStringList{"1", "1.333", "1.667"}));
  EXPECT_EQ(s.rowMessage, "R1  /  3");
  EXPECT_EQ(s.highlightBox, 0);

  s = AssistNextStep(m, 2);
  EXPECT_EQ(s.kind, AssistKind::Eliminate);
  EXPECT_EQ(s.label,
            "We are working on column 2, getting 0's above and below the 1 on the diagonal.  To get a 0 in row 1 "
            "we subtract a suitable multiple of row 2 from it.\r\n(This is ERO#2)");
  EXPECT_EQ(s.rowMessage, "R1  -  1.333  *  R2");
  EXPECT_EQ(s.previewTexts, (QStringList{"1", "0", "-1"}));
  EXPECT_EQ(s.highlightBox, 1);
  EXPECT_EQ(m(1, 3), 5.0 / 3 - (4.0 / 3) * 2);

  s = AssistNextStep(m, 2);
  EXPECT_EQ(s.kind, AssistKind::Done);
  EXPECT_EQ(s.label, "We are done!");
}

TEST(Assistant, NegativeMultiplierIsAdded) {
  LocaleGuard c;
  AugmentedMatrix m = make(2, {1, 0, 1, -2, 1, 0});
  const AssistStep s = AssistNextStep(m, 2);
  EXPECT_EQ(s.kind, AssistKind::Eliminate);
  EXPECT_EQ(s.rowMessage, "R2  +  2  *  R1");
  EXPECT_EQ(m, make(2, {1, 0, 1, 0, 1, 2}));
}

TEST(Assistant, PivotNearOneIsDividedSilently) {
  AugmentedMatrix m = make(2, {1 + 1e-9, 2, 3, 1, 1, 1});
  const AssistStep s = AssistNextStep(m, 2);
  EXPECT_EQ(s.kind, AssistKind::Eliminate);
  EXPECT_EQ(s.c, 1);
  EXPECT_EQ(s.r, 2);
  EXPECT_EQ(m(1, 1), 1.0);
  EXPECT_EQ(m(2, 1), 0.0);
}

TEST(Assistant, ReducedAndSingularSystemsEndDone) {
  AugmentedMatrix reduced = make(2, {1, 0, 5, 0, 1, 6});
  EXPECT_EQ(AssistNextStep(reduced, 2).kind, AssistKind::Done);
  EXPECT_EQ(reduced, make(2, {1, 0, 5, 0, 1, 6}));

  LocaleGuard c;
  AugmentedMatrix singular = make(2, {1, 2, 3, 2, 4, 6});
  const AssistStep s = AssistNextStep(singular, 2);
  EXPECT_EQ(s.rowMessage, "R2  -  2  *  R1");
  EXPECT_EQ(AssistNextStep(singular, 2).kind, AssistKind::Done);
  EXPECT_EQ(singular, make(2, {1, 2, 3, 0, 0, 0}));
}

TEST(Assistant, TinyRemainderCountsAsNonZero) {
  LocaleGuard c;
  AugmentedMatrix m = make(2, {1, 0, 1, 1e-17, 1, 2});
  const AssistStep s = AssistNextStep(m, 2);
  EXPECT_EQ(s.kind, AssistKind::Eliminate);
  EXPECT_EQ(s.rowMessage, "R2  -  0  *  R1");
}

TEST(Assistant, OverflowingStepChangesNothing) {
  AugmentedMatrix m = make(2, {1e-300, 1e300, 1, 0, 1, 1});
  const AugmentedMatrix before = m;
  EXPECT_EQ(AssistNextStep(m, 2).kind, AssistKind::Refused);
  EXPECT_EQ(m, before);
}

#include <gtest/gtest.h>

#include "gauss/tests/qt_printers.h"

#include <vector>

#include "gauss/core/row_operations.h"
#include "matrix_fixture.h"
#include "platform/testing/locale_guard.h"

using namespace gauss;
using platform::testing::LocaleGuard;

namespace {

class RowOps : public ::testing::Test {
 protected:
  LocaleGuard locale;
  RowOperations ops;
  AugmentedMatrix m = make(3, {1, 2, 3, 4, 2, 6, 0, 8, 3, -3, 9, 1});
  void SetUp() override { ops.NumberBoxTouched(); }
};

}  // namespace

TEST_F(RowOps, Ero1PreviewsTheNewRowAndKeepsTheOldOne) {
  const EroOutcome o = ops.TestEro1(m, 3, 2, true, "2");
  ASSERT_TRUE(o.ok);
  EXPECT_EQ(o.row, 2);
  EXPECT_EQ(o.previewTexts, (QStringList{"1", "3", "0", "4"}));
  EXPECT_EQ(o.rowMessage, "R2  /  2");
  EXPECT_EQ(m(2, 1), 1);
  ops.Cancel(m, 3);
  EXPECT_EQ(m, make(3, {1, 2, 3, 4, 2, 6, 0, 8, 3, -3, 9, 1}));
}

TEST_F(RowOps, Ero1MessagesAndDefaults) {
  EroOutcome o = ops.TestEro1(m, 3, 1, true, "1");
  ASSERT_TRUE(o.ok);
  EXPECT_EQ(o.rowMessage, "R1  /  1");
  EXPECT_EQ(o.previewTexts, (QStringList{"1", "2", "3", "4"}));
  o = ops.TestEro1(m, 3, 3, false, "-1.5");
  ASSERT_TRUE(o.ok);
  EXPECT_EQ(o.rowMessage, "R3  *  -1.5");
  EXPECT_EQ(o.previewTexts, (QStringList{"-4.5", "4.5", "-13.5", "-1.5"}));
}

TEST_F(RowOps, RefusedOperationsChangeNothing) {
  const AugmentedMatrix before = m;
  struct Case {
    bool ero1;
    bool divide;
    int rowA, rowB, sign;
    const char* number;
    const char* message;
  };
  const Case cases[] = {
      {true, true, 1, 0, 0, "0", kDivisionByZero},
      {true, false, 1, 0, 0, "0", kMultiplyByZero},
      {true, true, 1, 0, 0, "abc", kMustEnterNumber},
      {true, true, 1, 0, 0, "", kMustEnterNumber},
      {false, false, 2, 2, -1, "1", kSubtractFromItself},
      {false, false, 2, 2, 1, "-1", kSubtractFromItself},
      {false, false, 2, 1, -1, "x", kMustEnterNumber},
      // a result beyond the range of a double
      {true, false, 2, 0, 0, "1E+308", kRowOverflow},
      {true, true, 2, 0, 0, "1E-308", kRowOverflow},
      {false, false, 1, 2, 1, "1E+308", kRowOverflow},
  };
  for (const Case& k : cases) {
    ops.SavedRow = {};
    const EroOutcome o = k.ero1 ? ops.TestEro1(m, 3, k.rowA, k.divide, k.number)
                                : ops.TestEro2(m, 3, k.rowA, k.rowB, k.sign, k.number);
    EXPECT_FALSE(o.ok) << k.number;
    EXPECT_EQ(o.message, k.message) << k.number;
    EXPECT_EQ(m, before) << k.number;
    EXPECT_EQ(ops.SavedRow, (std::array<double, 6>{})) << k.number;
  }
}

TEST_F(RowOps, Ero2MessagesAndTheSameRowTwice) {
  EroOutcome o = ops.TestEro2(m, 3, 2, 1, -1, "0");
  ASSERT_TRUE(o.ok);
  EXPECT_EQ(o.rowMessage, "R2  -  0  *  R1");
  EXPECT_EQ(o.previewTexts, (QStringList{"2", "6", "0", "8"}));
  ops.Cancel(m, 3);

  o = ops.TestEro2(m, 3, 2, 1, -1, "3");
  ASSERT_TRUE(o.ok);
  EXPECT_EQ(o.rowMessage, "R2  -  3  *  R1");
  EXPECT_EQ(o.previewTexts, (QStringList{"-1", "0", "-9", "-4"}));
  ops.Cancel(m, 3);

  o = ops.TestEro2(m, 3, 3, 2, 1, "0.5");
  ASSERT_TRUE(o.ok);
  EXPECT_EQ(o.rowMessage, "R3  +  0.5  *  R2");
  ops.Cancel(m, 3);

  // "-" 2 with the same row: the row becomes -1 times itself.
  o = ops.TestEro2(m, 3, 2, 2, -1, "2");
  ASSERT_TRUE(o.ok);
  EXPECT_EQ(o.previewTexts, (QStringList{"-2", "-6", "0", "-8"}));
}

TEST_F(RowOps, AClickedCoefficientGivesItsExactValue) {
  m(2, 2) = 1.0 / 3;
  ops.PickCoefficient(m, 3, BoxIndex(2, 2, 3));
  EXPECT_FALSE(ops.NumberTyped);
  const EroOutcome o = ops.TestEro1(m, 3, 2, true, "0.3333");
  ASSERT_TRUE(o.ok);
  EXPECT_EQ(m(2, 2), 1.0);
  EXPECT_EQ(o.rowMessage, "R2  /  0.3333");
  ops.Cancel(m, 3);
  EXPECT_EQ(m(2, 2), 1.0 / 3);

  // Typing after the click makes the text count again.
  ops.NumberBoxTouched();
  ops.TestEro1(m, 3, 2, true, "0.3333");
  EXPECT_NE(m(2, 2), 1.0);
}

TEST_F(RowOps, SwapExchangesRowsAndARowWithItselfStays) {
  ops.Swap(m, 3, 2, 1);
  EXPECT_EQ(m, make(3, {2, 6, 0, 8, 1, 2, 3, 4, 3, -3, 9, 1}));
  const AugmentedMatrix before = m;
  ops.Swap(m, 3, 3, 3);
  EXPECT_EQ(m, before);
}

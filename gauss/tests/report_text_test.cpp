#include <gtest/gtest.h>

#include "gauss/tests/qt_printers.h"

#include <vector>

#include "gauss/core/matrix.h"
#include "gauss/core/report_text.h"
#include "gauss/report/report_blanks.h"
#include "matrix_fixture.h"
#include "platform/testing/locale_guard.h"

using namespace gauss;
using platform::testing::LocaleGuard;

TEST(Report, InitialAndFinalTables) {
  LocaleGuard c;
  const QStringList entry = {"1", "2", "3", "4", "5", "6"};
  AugmentedMatrix m = make(2, {1, 2, 3, 4, 5, 6});
  EXPECT_EQ(BuildReport(2, entry, m),
            "The initial augmented matrix is:\r\n\r\n1     2     3\r\n4     5     6\r\n\r\n\r\n"
            "The final augmented matrix is:\r\n\r\n1     2     3\r\n4     5     6\r\n");
  ReduceRowEchelon(m, 2);
  EXPECT_EQ(BuildReport(2, entry, m),
            "The initial augmented matrix is:\r\n\r\n1     2     3\r\n4     5     6\r\n\r\n\r\n"
            "The final augmented matrix is:\r\n\r\n1     0     -1\r\n0     1     2\r\n");
}

TEST(Report, ColumnWidthComesFromTheCoefficientColumnsOnly) {
  LocaleGuard c;
  const QString longText = "123456789012";  // 12 characters
  const AugmentedMatrix m = make(2, {1, 2, 3, 4, 5, 6});
  QString r = BuildReport(2, {"1", "2", longText, "4", "5", "6"}, m);
  EXPECT_TRUE(r.contains("1     2     123456789012\r\n"));
  r = BuildReport(2, {longText, "2", "3", "4", "5", "6"}, m);
  EXPECT_TRUE(r.contains(longText + Sp(5) + "2" + Sp(16) + "3\r\n"));
  // A final third shows all its digits and widens both tables to 17 + 5.
  const AugmentedMatrix third = make(2, {1.0 / 3, 0, 1, 0, 1, 2});
  r = BuildReport(2, {"1", "2", "3", "4", "5", "6"}, third);
  EXPECT_TRUE(r.contains("1" + Sp(21) + "2" + Sp(21) + "3\r\n"));
  EXPECT_TRUE(r.contains("0.333333333333333" + Sp(5) + "0" + Sp(21) + "1\r\n"));
}

TEST(Report, Sp) {
  EXPECT_EQ(Sp(0), "");
  EXPECT_EQ(Sp(-3), "");
  EXPECT_EQ(Sp(3), "   ");
}

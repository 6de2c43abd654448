#include <gtest/gtest.h>

#include "gauss/tests/qt_printers.h"

#include "gauss/core/number_text.h"
#include "platform/testing/locale_guard.h"

using gauss::FormatCoefficient;
using gauss::GeneralText;
using platform::testing::LocaleGuard;

namespace {
struct Case {
  double value;
  const char* text;
};
}  // namespace

TEST(GeneralText, FifteenDigitsFixedOrExponent) {
  LocaleGuard c;
  const Case cases[] = {
      {2, "2"},
      {0.5, "0.5"},
      {1.0 / 3, "0.333333333333333"},
      {0.0001, "0.0001"},
      {0.00001, "1E-05"},
      {1.5e15, "1.5E+15"},
      {123456789012345, "123456789012345"},
      {-0.0, "0"},
      {1e-17, "1E-17"},
      {-2.22044604925031e-16, "-2.22044604925031E-16"},
      {87.0 / 43, "2.02325581395349"},
      {-0.9999999999999998, "-1"},
  };
  for (const Case& k : cases) EXPECT_EQ(GeneralText(k.value), k.text) << k.value;
}

TEST(GeneralText, UsesTheLocaleSeparator) {
  LocaleGuard de(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(GeneralText(0.5), "0,5");
  EXPECT_EQ(FormatCoefficient(1.0 / 3), "0,3333");
  EXPECT_EQ(FormatCoefficient(2e-6), "2,00E-6");
}

TEST(FormatCoefficient, DisplayTexts) {
  LocaleGuard c;
  const Case cases[] = {
      // negligible values
      {0, "0"},
      {1e-8, "0"},
      {-1e-8, "0"},
      // the scientific pattern outside 1e-5 .. 99999
      {2e-6, "2.00E-6"},
      {1.2345e-6, "1.23E-6"},
      {123456, "1.23E+5"},
      {100000, "1.00E+5"},
      {99999.5, "1.00E+5"},
      {-250000, "-2.50E+5"},
      // four significant figures, ties towards +infinity
      {0.00001, "1E-05"},
      {0.0001, "0.0001"},
      {1.0 / 3, "0.3333"},
      {2.0 / 3, "0.6667"},
      {5, "5"},
      {-12.3456, "-12.35"},
      {1234.56, "1235"},
      {1234.5, "1235"},
      {-1234.5, "-1234"},
      {99999, "100000"},
      {1.23456e-5, "1.235E-05"},
      {4.0 / 3, "1.333"},
      {5.0 / 3, "1.667"},
  };
  for (const Case& k : cases) EXPECT_EQ(FormatCoefficient(k.value), k.text) << k.value;
}

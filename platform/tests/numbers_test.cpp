#include <QLocale>
#include <gtest/gtest.h>

#include "platform/numbers.h"
#include "platform/testing/locale_guard.h"

namespace {

using platform::testing::LocaleGuard;

struct PatternCase {
  double value;
  const char* pattern;
  const char* point;
  const char* comma;
};

TEST(Numbers, PatternFormatsInBothLocales) {
  const PatternCase cases[] = {
      {12345, "0.00E+0", "1.23E+4", "1,23E+4"},
      {0.0005, "0.00E+0", "5.00E-4", "5,00E-4"},
      {0.0005, "0.000E+0", "5.000E-4", "5,000E-4"},
      {-0.00001, "0.00E+0", "-1.00E-5", "-1,00E-5"},
      {9.9951, "0.00E+0", "1.00E+1", "1,00E+1"},
      {0, "0.00E+0", "0.00E+0", "0,00E+0"},
      {2.5, "0", "3", "3"},
      {-2.5, "0", "-3", "-3"},
      {0.125, "0.00", "0.13", "0,13"},
      {-0.001, "0.00", "0.00", "0,00"},
      {1234567.891, "0.0", "1234567.9", "1234567,9"},
      {3.14159, "0.0000", "3.1416", "3,1416"},
      {99.96, "0.0", "100.0", "100,0"},
      {0.05, "0.0", "0.1", "0,1"},
      {2.0005, "0.000", "2.001", "2,001"},
      {-0.125, "0.00", "-0.13", "-0,13"},
      {0.5, "0", "1", "1"},
      {-0.5, "0", "-1", "-1"},
      {1.5, "0", "2", "2"},
      {-1.25, "0.0", "-1.3", "-1,3"},
      {1e-10, "0.0000", "0.0000", "0,0000"},
      {123456, "0.0000E+0", "1.2346E+5", "1,2346E+5"},
      {-98765.4321, "0.000E+0", "-9.877E+4", "-9,877E+4"},
      {1.26e-7, "0.0E+0", "1.3E-7", "1,3E-7"},
      {125, "0.0E+0", "1.3E+2", "1,3E+2"},
      {-0.375, "0.0E+0", "-3.8E-1", "-3,8E-1"},
      {1.5e100, "0.00E+0", "1.50E+100", "1,50E+100"},
      {0.000123, "0.00E+00", "1.23E-04", "1,23E-04"},
      // Text around the digits stays; "#" places show only significant digits.
      {1.25, "  0.0", "  1.3", "  1,3"},
      {-2.5, "  = 0.0", "  = -2.5", "  = -2,5"},
      {1000, "#.#", "1000.", "1000,"},
      {0.5, "#.#", ".5", ",5"},
      {-1.04, "#.#", "-1.", "-1,"},
      {12.34, "#.#", "12.3", "12,3"},
      {5, "00", "05", "05"},
  };
  for (const auto& c : cases) {
    {
      LocaleGuard g(QLocale("en_US"));
      EXPECT_EQ(platform::formatPattern(c.value, c.pattern), c.point) << c.value << " " << c.pattern;
    }
    {
      LocaleGuard g(QLocale("de_DE"));
      EXPECT_EQ(platform::formatPattern(c.value, c.pattern), c.comma) << c.value << " " << c.pattern;
    }
  }
}

TEST(Numbers, GeneralFormats) {
  LocaleGuard g(QLocale("en_US"));
  EXPECT_EQ(platform::generalSingle(0.1f), "0.1");
  EXPECT_EQ(platform::generalSingle(1.4142135f), "1.414214");
  EXPECT_EQ(platform::generalSingle(-0.0f), "0");
  EXPECT_EQ(platform::generalDouble(0.1), "0.1");
  EXPECT_EQ(platform::generalDouble(34.6), "34.6");
  EXPECT_EQ(platform::generalDouble(1.0 / 3), "0.333333333333333");
  EXPECT_EQ(platform::generalDouble(0.0001), "0.0001");
  EXPECT_EQ(platform::generalDouble(0.00001), "1E-05");
  EXPECT_EQ(platform::generalDouble(1.5e15), "1.5E+15");
  EXPECT_EQ(platform::generalDouble(123456789012345.0), "123456789012345");
  EXPECT_EQ(platform::generalDouble(-2.5), "-2.5");
  EXPECT_EQ(platform::generalSingle(3.3f), "3.3");
  EXPECT_EQ(platform::generalSingle(1e-5f), "1E-05");
  EXPECT_EQ(platform::generalSingle(12345678.0f), "1.234568E+07");
  EXPECT_EQ(platform::generalSingle(0.0001f), "0.0001");
  EXPECT_EQ(platform::generalDouble(1234567.0), "1234567");
  LocaleGuard c(QLocale("de_DE"));
  EXPECT_EQ(platform::generalDouble(-2.5), "-2,5");
  EXPECT_EQ(platform::generalSingle(0.1f), "0,1");
  EXPECT_EQ(platform::generalSingle(1234567.0f), "1234567");  // no group separator
  EXPECT_EQ(platform::generalSingle(-1.5e-6f), "-1,5E-06");
  EXPECT_EQ(platform::generalDouble(1.0 / 3), "0,333333333333333");
  EXPECT_EQ(platform::generalDouble(1234567.5), "1234567,5");
}

TEST(Numbers, NumericTestInBothLocales) {
  {
    LocaleGuard g(QLocale("en_US"));
    for (const char* good : {"1", " 2.5 ", "-3", "+4", ".5", "5.", "1e3", "1E-3", "-1.5e+2"})
      EXPECT_TRUE(platform::isNumeric(good)) << good;
    for (const char* bad : {"", " ", "12abc", "1,5", "1.000,5", "1,000", "e5", "1e", ".", "-", "1.2.3", "inf",
                            "nan", "1e400", "0x10"})
      EXPECT_FALSE(platform::isNumeric(bad)) << bad;
    EXPECT_TRUE(platform::isNumeric("1e40"));
    EXPECT_FALSE(platform::isNumeric("1e40", true));
    EXPECT_TRUE(platform::isNumeric("-3.4e38", true));
    EXPECT_DOUBLE_EQ(platform::toDouble(" 2.5 "), 2.5);
    bool ok = true;
    EXPECT_EQ(platform::toSingle("1e40", &ok), 0.0f);
    EXPECT_FALSE(ok);
    EXPECT_EQ(platform::toSingle("0.1", &ok), 0.1f);
    EXPECT_TRUE(ok);
    EXPECT_EQ(platform::toDouble("12abc", &ok), 0.0);
    EXPECT_FALSE(ok);
  }
  {
    LocaleGuard g(QLocale("de_DE"));
    EXPECT_TRUE(platform::isNumeric("1,5"));
    EXPECT_TRUE(platform::isNumeric(" -0,25e-1 "));
    // A group separator would read "2.5" as 25: refused.
    for (const char* bad : {"1.5", "1.000", "1.000,5", "12abc", "1,2,3", "1 000"})
      EXPECT_FALSE(platform::isNumeric(bad)) << bad;
    EXPECT_FALSE(platform::isNumeric("1e40", true));
    EXPECT_TRUE(platform::isNumeric("3,4e38", true));
    EXPECT_DOUBLE_EQ(platform::toDouble("-1,5E2"), -150);
  }
}

TEST(Numbers, FileTextRoundTrips) {
  LocaleGuard g(QLocale("de_DE"));
  for (double v : {0.1, -2.5, 1e-7, 123456.789, 1.0 / 3}) {
    double back = 0;
    ASSERT_TRUE(platform::parseFileNumber(platform::fileText(v), back));
    EXPECT_EQ(back, v);
  }
  for (float v : {0.1f, 3.3f, -7.25e-5f}) {
    double back = 0;
    ASSERT_TRUE(platform::parseFileNumber(platform::fileText(v), back));
    EXPECT_EQ(static_cast<float>(back), v);
  }
  EXPECT_EQ(platform::fileText(0.1f), "0.1");
  double v = 0;
  EXPECT_TRUE(platform::parseFileNumber(" .5", v));
  EXPECT_EQ(v, 0.5);
  EXPECT_FALSE(platform::parseFileNumber("1,5", v));
}

TEST(Numbers, RoundSignificant) {
  EXPECT_DOUBLE_EQ(platform::roundSignificant(1234.5, 4), 1235);
  EXPECT_DOUBLE_EQ(platform::roundSignificant(-0.012345, 3), -0.0123);
  EXPECT_DOUBLE_EQ(platform::roundSignificant(9.9996, 4), 10);
}

}  // namespace

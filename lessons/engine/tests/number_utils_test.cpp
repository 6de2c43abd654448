#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>

#include "lessons/engine/number_utils.h"

namespace {

using namespace lessons;

// Switches the default locale and the detected separator for one test.
class LocaleGuard {
 public:
  explicit LocaleGuard(const char* name) : saved_(QLocale()) {
    QLocale::setDefault(QLocale(QString::fromLatin1(name)));
    DetectDecimalSeparator();
  }
  ~LocaleGuard() {
    QLocale::setDefault(saved_);
    DetectDecimalSeparator();
  }

 private:
  QLocale saved_;
};

TEST(DecimalSeparator, DetectedFromTheLocale) {
  {
    LocaleGuard point("en_US");
    EXPECT_EQ(DecimalSeparator(), ".");
  }
  {
    LocaleGuard comma("de_DE");
    EXPECT_EQ(DecimalSeparator(), ",");
  }
}

struct ScaleCase {
  float min, max, units;
  float start, step;
  int decimals;
};

TEST(ChooseAxisScale, PicksOneTwoOrFiveTimesAPowerOfTen) {
  const ScaleCase cases[] = {
      {0, 3.7f, 3, 0, 2, 0},   {0, 0.45f, 3, 0, 0.2f, 1}, {-2.3f, 4.1f, 6, -4, 2, 0},
      {0, 10, 3, 0, 5, 0},     {0, 0.03f, 3, 0, 0.01f, 2}, {-5, 5, 10, -5, 1, 0},
      {0, 3.5376f, 3, 0, 2, 0},
  };
  for (const auto& c : cases) {
    float start = -99, step = -99;
    int16_t decimals = -99, minor = -99;
    ChooseAxisScale(c.min, c.max, c.units, start, step, decimals, minor);
    SCOPED_TRACE(testing::Message() << c.min << " .. " << c.max << " in " << c.units);
    EXPECT_FLOAT_EQ(start, c.start);
    EXPECT_FLOAT_EQ(step, c.step);
    EXPECT_EQ(decimals, c.decimals);
    EXPECT_EQ(minor, 10);
  }
}

TEST(ChooseAxisScale, AnEmptyRangeGivesAValidDecimalCount) {
  float start = 0, step = 0;
  int16_t decimals = -1, minor = 0;
  ChooseAxisScale(2, 2, 3, start, step, decimals, minor);
  EXPECT_EQ(decimals, 0);
  EXPECT_EQ(minor, 10);
}

struct FormatCase {
  double value;
  const char* three;
  const char* four;
};

TEST(FormatValue, SignificantFiguresInBothLocales) {
  const FormatCase cases[] = {
      {0, "0", "0"},
      {3.14159, "3.14", "3.142"},
      {0.012345, "0.0123", "0.01235"},
      {123.456, "123", "123.5"},
      {1.5, "1.5", "1.5"},
      {12345, "1.23E+4", "1.235E+4"},
      {0.0005, "5.00E-4", "5.000E-4"},
      {1235, "1240", "1235"},
      {-1235, "-1230", "-1235"},
      {9999, "10000", "9999"},
      {0.001, "0.001", "0.001"},
      {-3.14159, "-3.14", "-3.142"},
      // Tiny values of either sign are "0", never "-0".
      {1e-9, "0", "0"},
      {-1e-9, "0", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(FormatValue3(c.value), c.three);
    EXPECT_EQ(FormatValue4(c.value), c.four);
  }
  LocaleGuard comma("de_DE");
  EXPECT_EQ(FormatValue3(3.14159), "3,14");
  EXPECT_EQ(FormatValue4(0.0005), "5,000E-4");
}

TEST(LimitToRange, ClampsOnTheRawValueAndRoundsHalvesToEven) {
  EXPECT_EQ(LimitToRange(35, 0, 30), 30);
  EXPECT_EQ(LimitToRange(35, 30, 0), 30);
  EXPECT_EQ(LimitToRange(-0.4, 0, 30), 0);
  EXPECT_EQ(LimitToRange(12.5, 0, 30), 12);
  EXPECT_EQ(LimitToRange(13.5, 0, 30), 14);
  EXPECT_EQ(LimitToRange(-2.5, -36, 36), -2);
  EXPECT_EQ(LimitToRange(7.6, 0, 30), 8);
  EXPECT_EQ(LimitToRange(1e9, 0, 30), 30);
  EXPECT_EQ(LimitToRange(std::nan(""), 5, 60), 5);
}

TEST(RectToPolar, AnglesAboveMinusPiUpToPi) {
  float r = 0, a = 0;
  RectToPolar(1, -1, 0, r, a);
  EXPECT_FLOAT_EQ(a, 3.14159265f);
  EXPECT_FLOAT_EQ(r, 1);
  RectToPolar(2, -1, 0, r, a);
  EXPECT_FLOAT_EQ(a, 180);
  RectToPolar(1, 0, -2, r, a);
  EXPECT_FLOAT_EQ(a, -3.14159265f / 2);
  EXPECT_FLOAT_EQ(r, 2);
  RectToPolar(2, 1, 1, r, a);
  EXPECT_FLOAT_EQ(a, 45);
  EXPECT_FLOAT_EQ(r, 1.4142135f);
  RectToPolar(2, -1, -1, r, a);
  EXPECT_FLOAT_EQ(a, -135);
  // Nearly vertical counts as vertical.
  RectToPolar(1, 1e-8f, 1, r, a);
  EXPECT_FLOAT_EQ(a, 3.14159265f / 2);
}

TEST(RectToPolar, ZeroVectorGivesZeroNotNaN) {
  float r = -1, a = -1;
  RectToPolar(1, 0, 0, r, a);
  EXPECT_EQ(r, 0);
  EXPECT_EQ(a, 0);
  RectToPolar(2, 0, 0, r, a);
  EXPECT_EQ(a, 0);
}

TEST(PolarToRect, DegreesGoThroughAFloatAngle) {
  float x = 0, y = 0;
  PolarToRect(2, 2, 90, x, y);
  EXPECT_FLOAT_EQ(y, 2);
  EXPECT_NE(x, 0);
  EXPECT_NEAR(x, -8.7e-8, 0.1e-8);
  PolarToRect(1, 2, 3.14159265f, x, y);
  EXPECT_FLOAT_EQ(x, -2);
  float r = 0, a = 0;
  PolarToRect(2, 3.5f, 50, x, y);
  RectToPolar(2, x, y, r, a);
  EXPECT_NEAR(r, 3.5f, 1e-6);
  EXPECT_NEAR(a, 50, 1e-4);
}

TEST(ToLocalDecimal, ReplacesTheFirstPointUnderACommaLocale) {
  {
    LocaleGuard point("en_US");
    EXPECT_EQ(ToLocalDecimal("1.2.3"), "1.2.3");
    EXPECT_EQ(ToLocalDecimal("0.785"), "0.785");
  }
  LocaleGuard comma("de_DE");
  EXPECT_EQ(ToLocalDecimal("0.785"), "0,785");
  EXPECT_EQ(ToLocalDecimal("1.2.3"), "1,2.3");
  EXPECT_EQ(ToLocalDecimal("12"), "12");
}

TEST(TextToSingle, LocaleNumbersOrZero) {
  {
    LocaleGuard point("en_US");
    EXPECT_EQ(TextToSingle(""), 0);
    EXPECT_EQ(TextToSingle("abc"), 0);
    EXPECT_FLOAT_EQ(TextToSingle("2.5"), 2.5f);
    EXPECT_FLOAT_EQ(TextToSingle(" -1E2 "), -100);
    EXPECT_EQ(TextToSingle("1E40"), 0);  // beyond a 32-bit float
  }
  LocaleGuard comma("de_DE");
  EXPECT_FLOAT_EQ(TextToSingle("1,5"), 1.5f);
  EXPECT_EQ(TextToSingle("2.5"), 0);  // a group separator is no decimal point
}

}  // namespace

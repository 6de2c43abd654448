#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>

#include "platform/testing/locale_guard.h"
#include "zephran/core/utilities.h"

using namespace zephran;
using platform::testing::LocaleGuard;

namespace {
std::string s(const QString& q) { return q.toStdString(); }
}  // namespace

TEST(FormatSF, Table) {
  LocaleGuard locale;
  struct Case {
    double v;
    int sf;
    const char* text;
  };
  const Case cases[] = {
      {123456.7, 6, "1.23457E+5"},   {0.000001234, 6, "1.23400E-6"},  {1234.5678, 6, "1234.57"},
      {2, 6, "2"},                   {0.5, 6, "0.5"},                 {0.000123456789, 6, "0.000123457"},
      {99999.97, 6, "100000"},       {100000, 6, "1.00000E+5"},       {0.00001, 6, "1.00000E-5"},
      {9.99e-9, 6, "0"},             {-9.99e-9, 6, "0"},              {1e-8, 6, "1.00000E-8"},
      {-0.00002, 6, "-0.00002"},     {1.00001e-5, 6, "0.0000100001"}, {99999.4, 3, "100000"},
      {-1234.5, 3, "-1230"},         {12345678, 8, "1.2345678E+7"},   {12345.678, 8, "12345.678"},
      {-123456.7, 6, "-1.23457E+5"}, {2.5e-7, 6, "2.50000E-7"},     {1.7e308, 3, "1.70E+308"},
      {0.125, 3, "0.125"},           {1.0625, 4, "1.063"},            {53.130102354156, 6, "53.1301"},
      {0, 6, "0"},                   {HUGE_VAL, 6, "Overflow"},
  };
  for (const Case& c : cases) EXPECT_EQ(s(FormatSF(c.v, c.sf)), c.text) << c.v << " at " << c.sf;
}

TEST(FormatSF, UsesTheLocaleDecimalSeparator) {
  LocaleGuard locale(QLocale(QLocale::German));
  EXPECT_EQ(s(FormatSF(1234.5678, 6)), "1234,57");
  EXPECT_EQ(s(FormatSF(123456.7, 6)), "1,23457E+5");
  EXPECT_DOUBLE_EQ(TextToDouble(QStringLiteral("0,5")), 0.5);
}

TEST(Conversions, RectToPolarGivesTheHalfOpenTurn) {
  struct Case {
    double x, y, mag, ang;
  };
  const Case degrees[] = {{-2, 0, 2, 180}, {0, -3, 3, -90}, {0, 0, 0, 0}, {3, 4, 5, 53.13010235415598},
                          {-1, -1, std::sqrt(2.0), -135}, {0, 2, 2, 90}};
  for (const Case& c : degrees) {
    ComplexNumber n;
    RectToPolar(Degrees, c.x, c.y, n);
    EXPECT_DOUBLE_EQ(n.mag, c.mag) << c.x << "," << c.y;
    EXPECT_NEAR(n.ang, c.ang, 1e-12) << c.x << "," << c.y;
  }
  ComplexNumber n;
  RectToPolar(Degrees, -2, 0, n);
  EXPECT_EQ(n.ang, 180);  // exactly, so a later reduction sees the half turn
  RectToPolar(Radians, -2, 0, n);
  EXPECT_EQ(n.ang, kPi);
}

TEST(Conversions, LargePartsKeepTheirMagnitude) {
  ComplexNumber n;
  RectToPolar(Degrees, 3e200, 4e200, n);
  EXPECT_DOUBLE_EQ(n.mag, 5e200);
  EXPECT_NEAR(n.ang, 53.1301023541560, 1e-9);
  RectToPolar(Degrees, 1e-300, 1e300, n);  // y / x beyond the range
  EXPECT_NEAR(n.ang, 90, 1e-12);
}

TEST(Conversions, PolarToRectTakesTheUnit) {
  ComplexNumber n;
  PolarToRect(Degrees, 2, 90, n);
  EXPECT_EQ(s(FormatSF(n.re, 6)), "0");
  EXPECT_EQ(n.im, 2);
  PolarToRect(Radians, 2, kPi, n);
  EXPECT_DOUBLE_EQ(n.re, -2);
  PolarToRect(Degrees, -1, 270, n);  // a typed magnitude and angle are taken as they are
  EXPECT_NEAR(n.im, 1, 1e-15);
}

TEST(Angles, NormalizeAngle) {
  struct Case {
    AngleUnit unit;
    double a, result;
  };
  const Case cases[] = {{Degrees, -180, 180}, {Degrees, 180, 180},  {Degrees, 540, 180},   {Degrees, 190, -170},
                        {Degrees, -190, 170}, {Degrees, 0, 0},      {Degrees, 360, 0},     {Degrees, -540, 180},
                        {Radians, -kPi, kPi}, {Radians, kTurn, 0},  {Radians, 4, 4 - kTurn}};
  for (const Case& c : cases) EXPECT_NEAR(NormalizeAngle(c.unit, c.a), c.result, 1e-12) << c.a;
  // Beyond the old 16-bit count of turns the angle is still reduced.
  EXPECT_NEAR(NormalizeAngle(Degrees, 360.0 * 40000 + 10), 10, 1e-9);
  EXPECT_NEAR(NormalizeAngle(Radians, kTurn * 1e6 - 1), -1, 1e-6);
  const double huge = NormalizeAngle(Degrees, 1e300);
  EXPECT_TRUE(huge > -180 && huge <= 180);
}

TEST(Angles, ReduceToOneTurnRoundsHalvesToEven) {
  struct Case {
    AngleUnit unit;
    double a, result;
  };
  const Case cases[] = {{Degrees, 540, 180},  {Degrees, -190, 170},   {Degrees, -180, 180}, {Degrees, 180, 180},
                        {Degrees, 900, 180},  {Degrees, 700, -20},    {Degrees, 32760.0 * 360 + 5, 5},
                        {Radians, -kPi, kPi}, {Radians, kTurn + 1, 1}, {Radians, 7, 7 - kTurn}};
  for (const Case& c : cases) EXPECT_NEAR(ReduceToOneTurn(c.unit, c.a), c.result, 1e-12) << c.a;
  EXPECT_EQ(ReduceToOneTurn(Degrees, -180), 180);
}

TEST(Tags, EncodeAndDecode) {
  LocaleGuard locale;
  ComplexNumber n{3, -4, 5, -53.13};
  EXPECT_EQ(s(EncodeTag(n, "1")), "3;-4;1");
  EXPECT_EQ(s(EncodeTag({0.5, -1.5e-20, 0, 0}, "5")), "0.5;-1.5E-20;5");
  ComplexNumber d{7, 7, 7, 7};
  DecodeTag(QStringLiteral("0.5;-1.5E-20;5"), d);
  EXPECT_EQ(d.re, 0.5);
  EXPECT_EQ(d.im, -1.5e-20);
  EXPECT_EQ(d.mag, 5);
  EXPECT_EQ(d.ang, 7);
  ComplexNumber kept{1, 2, 3, 4};
  DecodeTag(QString(), kept);
  EXPECT_EQ(kept.re, 1);
  EXPECT_EQ(kept.mag, 3);
  {
    LocaleGuard german(QLocale(QLocale::German));
    EXPECT_EQ(s(EncodeTag({-2.5, 0.125, 0, 0}, "3")), "-2,5;0,125;3");
    DecodeTag(QStringLiteral("-2,5;0,125;3"), d);
    EXPECT_EQ(d.re, -2.5);
    EXPECT_EQ(d.im, 0.125);
    EXPECT_EQ(d.mag, 3);
  }
  // Fifteen figures survive the round trip.
  DecodeTag(EncodeTag({1.0 / 3, -2.0 / 3, 0, 0}, "3"), d);
  EXPECT_NEAR(d.re, 1.0 / 3, 1e-15);
  EXPECT_NEAR(d.im, -2.0 / 3, 1e-15);
}

TEST(Letters, RunFromAToZAndAround) {
  EXPECT_EQ(s(NextLetter("z")), "a");
  EXPECT_EQ(s(NextLetter("a")), "b");
  EXPECT_EQ(s(NextLetter("y")), "z");
  EXPECT_EQ(s(Parenthesize("")), "()");
  EXPECT_EQ(s(Parenthesize("a+b")), "(a+b)");
}

namespace {
ComplexNumber rect(double re, double im, AngleUnit unit = Degrees) {
  ComplexNumber n{re, im, 0, 0};
  RectToPolar(unit, re, im, n);
  return n;
}
}  // namespace

TEST(Operations, ResultsInBothForms) {
  LocaleGuard locale;
  struct Case {
    int op;
    ComplexNumber L, R;
    const char* re;
    const char* im;
    const char* mag;
    const char* ang;
  };
  const Case cases[] = {
      {Add, rect(3, 4), rect(1, -2), "4", "2", "4.47214", "26.5651"},
      {Subtract, rect(3, 4), rect(1, -2), "2", "6", "6.32456", "71.5651"},
      {Multiply, rect(4, 2), rect(0, 1), "-2", "4", "4.47214", "116.565"},
      {Divide, rect(1, 1), rect(2, 0), "0.5", "0.5", "0.707107", "45"},
      {Reciprocal, rect(-2, 0), {}, "-0.5", "0", "0.5", "-180"},
      {Reciprocal, rect(-2, 4), {}, "-0.1", "-0.2", "0.223607", "-116.565"},
      {Raise, rect(0, 1), rect(0, 1), "0.20788", "0", "0.20788", "0"},
      {Raise, rect(-8, 0), rect(1.0 / 3, 0), "1", "1.73205", "2", "60"},
      {Raise, rect(-1, 0), rect(0.5, 0), "0", "1", "1", "90"},
      {Raise, rect(0, 0), rect(0, 0), "1", "0", "1", "0"},
      {Raise, rect(0, 0), rect(2, 1), "0", "0", "0", "0"},
      {Raise, rect(2, 0), rect(0.5, 0.5), "1.33013", "0.480376", "1.41421", "19.8572"},
      {Raise, rect(-2, 4), rect(-0.1, -0.2), "1.13299", "-0.623404", "1.29318", "-28.8208"},
  };
  for (const Case& c : cases) {
    ComplexNumber z{9, 9, 9, 9};
    ASSERT_EQ(Operate(c.op, Degrees, c.L, c.R, z), OpStatus::Ok) << c.op;
    EXPECT_EQ(s(FormatSF(z.re, 6)), c.re) << c.op << " re";
    EXPECT_EQ(s(FormatSF(z.im, 6)), c.im) << c.op << " im";
    EXPECT_EQ(s(FormatSF(z.mag, 6)), c.mag) << c.op << " mag";
    EXPECT_EQ(s(FormatSF(z.ang, 6)), c.ang) << c.op << " ang";
  }
}

TEST(Operations, ReciprocalKeepsATypedAngleUnreduced) {
  ComplexNumber typed{0, 0, 2, 270};
  PolarToRect(Degrees, 2, 270, typed);
  ComplexNumber z;
  ASSERT_EQ(Operate(Reciprocal, Degrees, typed, {}, z), OpStatus::Ok);
  EXPECT_EQ(z.ang, -270);
  EXPECT_EQ(z.mag, 0.5);
}

TEST(Operations, PowerInRadians) {
  ComplexNumber z;
  ASSERT_EQ(Operate(Raise, Radians, rect(-8, 0, Radians), rect(1.0 / 3, 0, Radians), z), OpStatus::Ok);
  EXPECT_NEAR(z.ang, kPi / 3, 1e-12);
  EXPECT_NEAR(z.mag, 2, 1e-12);
}

TEST(Operations, FailuresLeaveTheResultAlone) {
  struct Case {
    int op;
    ComplexNumber L, R;
    OpStatus status;
  };
  const Case cases[] = {
      {Divide, rect(1, 1), rect(0, 0), OpStatus::DivisionByZero},
      {Reciprocal, rect(0, 0), {}, OpStatus::DivisionByZero},
      {Raise, rect(0, 0), rect(-1, 0), OpStatus::DivisionByZero},
      {Raise, rect(0, 0), rect(0, 1), OpStatus::DivisionByZero},
      {Multiply, rect(1e200, 0), rect(1e200, 0), OpStatus::Overflow},
      {Add, rect(1.5e308, 0), rect(1.5e308, 0), OpStatus::Overflow},
      {Add, rect(1.5e308, 0), rect(0, 1.5e308), OpStatus::Overflow},  // a magnitude beyond the range
      {Raise, rect(10, 0), rect(400, 0), OpStatus::Overflow},
      {Divide, rect(1, 0), rect(1e-200, 0), OpStatus::Overflow},
  };
  for (const Case& c : cases) {
    ComplexNumber z{9, 9, 9, 9};
    EXPECT_EQ(Operate(c.op, Degrees, c.L, c.R, z), c.status) << c.op;
    EXPECT_EQ(z.re, 9);
    EXPECT_EQ(z.ang, 9);
  }
  EXPECT_EQ(s(OpMessage(OpStatus::DivisionByZero)), "     Division by zero!     ");
  EXPECT_EQ(s(OpMessage(OpStatus::Overflow)), "     Overflow!     ");
}

TEST(Operations, LargeButFinitePartsComputeAndLargeAnglesReduce) {
  ComplexNumber z;
  ASSERT_EQ(Operate(Add, Degrees, rect(1e200, 0), rect(0, 1e200), z), OpStatus::Ok);
  EXPECT_DOUBLE_EQ(z.mag, std::sqrt(2.0) * 1e200);
  // An exponent that winds the angle far beyond 32767 turns: still a result.
  ASSERT_EQ(Operate(Raise, Degrees, rect(0, 1), rect(1e6, 0), z), OpStatus::Ok);
  EXPECT_NEAR(z.ang, 0, 1e-6);
  EXPECT_NEAR(z.mag, 1, 1e-12);
}

TEST(Descriptions, BracketsByPrecedence) {
  struct Case {
    int op;
    const char* dy;
    int ly;
    const char* dx;
    int lx;
    const char* text;
    int level;
  };
  const Case cases[] = {
      {Add, "a", 1, "b+c", 5, "a+b+c", 5},     {Subtract, "a", 1, "b+c", 5, "a-(b+c)", 5},
      {Subtract, "a+b", 5, "c*d", 4, "a+b-c*d", 5}, {Multiply, "a+b", 5, "c", 1, "(a+b)*c", 4},
      {Multiply, "a", 1, "b-c", 5, "a*(b-c)", 4}, {Multiply, "a/b", 3, "c^d", 2, "a/b*c^d", 4},
      {Divide, "a*b", 4, "c*d", 4, "a*b/(c*d)", 3}, {Divide, "a+b", 5, "c^d", 2, "(a+b)/c^d", 3},
      {Divide, "a", 1, "b/c", 3, "a/(b/c)", 3},   {Reciprocal, "", 1, "a/b", 3, "1/(a/b)", 3},
      {Reciprocal, "", 1, "a^b", 2, "1/a^b", 3},  {Raise, "a", 1, "b^c", 2, "a^(b^c)", 2},
      {Raise, "a^b", 2, "c", 1, "a^b^c", 2},      {Raise, "a/b", 3, "c", 1, "(a/b)^c", 2},
      {Raise, "(a+b)*c", 4, "1/((a+b)*c)", 3, "((a+b)*c)^(1/((a+b)*c))", 2},
      {Divide, "", 1, "", 5, "/()", 3},
  };
  for (const Case& c : cases) {
    const Description d = Describe(c.op, c.dy, c.ly, c.dx, c.lx);
    EXPECT_EQ(s(d.text), c.text);
    EXPECT_EQ(d.level, c.level) << c.text;
  }
}

// Significant-figure and equation number texts.
#include "nodal/equations/number_text.h"
#include "nodal/equations/tests/qstring_print.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace nodal;

TEST(FormatSigFigs, PlainInsideTheRangeScientificOutside) {
  const struct {
    double value;
    int figs;
    const char* text;
  } cases[] = {
      {1230, 3, "1230"},          {0.0123, 3, "0.0123"},     {1.625, 3, "1.63"},      {-1.625, 3, "-1.63"},
      {13.333333, 3, "13.3"},     {6.3448275, 3, "6.34"},    {0.41666667, 3, "0.417"}, {-0.25, 3, "-0.25"},
      {20, 3, "20"},              {9999.6, 3, "10000"},      {10000, 3, "1.00E+4"},    {12345, 3, "1.23E+4"},
      {0.0001, 3, "1.00E-4"},     {0.00012345, 3, "0.000123"}, {5e-9, 3, "0"},         {-5e-9, 3, "0"},
      {1e-8, 3, "1.00E-8"},       {0, 3, "0"},               {2.0 / 3, 8, "0.66666667"}, {1e7, 8, "1.0000000E+7"},
      {-123456, 4, "-1.235E+5"},  {1.5e22, 3, "1.50E+22"},
  };
  for (const auto& k : cases) EXPECT_EQ(FormatSigFigs(k.value, k.figs), QString::fromLatin1(k.text)) << k.value;
}

TEST(FormatSigFigs, FollowsTheLocaleSeparator) {
  const QLocale previous;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  const QString plain = FormatSigFigs(13.333, 3);
  const QString sci = FormatSigFigs(12345, 3);
  QLocale::setDefault(previous);
  EXPECT_EQ(plain, "13,3");
  EXPECT_EQ(sci, "1,23E+4");
}

TEST(EquationNumbers, SingleGeneralTextAndEnDash) {
  EXPECT_EQ(GeneralNumberText(0.1f), "0.1");
  EXPECT_EQ(GeneralNumberText(1e7f), "1E+07");
  EXPECT_EQ(GeneralNumberText(1234567), "1234567");
  EXPECT_EQ(GeneralNumberText(1e-5f), "1E-05");
  EXPECT_EQ(GeneralNumberText(2.5e7f), "2.5E+07");
  EXPECT_EQ(GeneralNumberText(-12.5f), "-12.5");
  EXPECT_EQ(WithEnDash("-0.25"), QStringLiteral("\u20130.25"));
  EXPECT_EQ(WithEnDash("0.25"), "0.25");
}

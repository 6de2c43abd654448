#include <cmath>
#include <limits>

#include "fixture.h"
#include "simplex/core/number_text.h"

namespace simplex_test {
namespace {

class NumberText : public PointLocale {};

TEST_F(NumberText, FormatSigFigsTable) {
  struct Case {
    double value;
    int figures;
    const char* text;
  };
  const Case cases[] = {
      {1.0 / 3, 3, "0.333"},   {2.5, 3, "2.5"},          {1234.5, 3, "1230"},     {-7, 3, "-7"},
      {123456, 3, "1.23E+5"},  {1E-6, 3, "1.00E-6"},     {1E-5, 3, "1.00E-5"},    {5E-9, 3, "0"},
      {-5E-9, 3, "0"},         {1E-8, 3, "1.00E-8"},     {100000, 3, "1.00E+5"},  {99999.6, 3, "100000"},
      {1998, 3, "2000"},       {1.23E-5, 3, "1.23E-05"}, {12345.67, 7, "12345.67"}, {-0.5, 3, "-0.5"},
      {1.0 / 3, 7, "0.3333333"}, {-250000, 3, "-2.50E+5"}, {0, 3, "0"},          {-998.5, 3, "-999"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatSigFigs(c.value, c.figures), c.text) << c.value;
}

TEST_F(NumberText, NonFiniteValuesStillGetAText) {
  EXPECT_EQ(FormatSigFigs(std::numeric_limits<double>::infinity(), 3), "Infinity");
  EXPECT_EQ(FormatSigFigs(-std::numeric_limits<double>::infinity(), 3), "-Infinity");
  EXPECT_EQ(FormatSigFigs(std::nan(""), 3), "NaN");
}

TEST_F(NumberText, TextToDoubleReadsOnlyNumbers) {
  EXPECT_EQ(TextToDouble("2.5"), 2.5);
  EXPECT_EQ(TextToDouble(" -1E3 "), -1000);
  EXPECT_EQ(TextToDouble(""), 0);
  EXPECT_EQ(TextToDouble("abc"), 0);
  EXPECT_EQ(TextToDouble("1e400"), 0);
}

TEST_F(NumberText, DefaultTextReadsBackExactly) {
  for (double v : {0.1, 1.0 / 3, 12345.678901234567, 0.1 + 0.2, -1E-300, 6.02214076E23, 4.0}) {
    const QString t = DefaultText(v);
    EXPECT_EQ(TextToDouble(t), v) << t.toStdString();
  }
  EXPECT_EQ(DefaultText(0.1), "0.1");
  EXPECT_EQ(DefaultText(-1000), "-1000");
}

TEST(NumberTextComma, UsesTheLocaleSeparator) {
  const QLocale saved;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(FormatSigFigs(1.0 / 3, 3), "0,333");
  EXPECT_EQ(FormatSigFigs(123456, 3), "1,23E+5");
  EXPECT_EQ(TextToDouble("2,5"), 2.5);
  EXPECT_EQ(TextToDouble(DefaultText(0.1 + 0.2)), 0.1 + 0.2);
  QLocale::setDefault(saved);
}

}  // namespace
}  // namespace simplex_test

#include <gtest/gtest.h>

#include "shared/report_text.h"

namespace {

TEST(ReportText, FillUp) {
  struct Case {
    QString St;
    int Leng;
    QString expected;
  };
  const Case cases[] = {
      {"12", 5, "   12"}, {"123456", 4, "1234"}, {"", 2, "  "}, {"abc", 3, "abc"}, {"abc", 0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(shared::FillUp(c.St, c.Leng), c.expected) << c.St.toStdString();
}

TEST(ReportText, StripBlanksRemovesEveryBlankOnly) {
  EXPECT_EQ(shared::StripBlanks("  -1.5 E+3  "), "-1.5E+3");
  EXPECT_EQ(shared::StripBlanks("a\tb"), "a\tb");  // tabs are not blanks
  EXPECT_EQ(shared::StripBlanks(""), "");
}

}  // namespace

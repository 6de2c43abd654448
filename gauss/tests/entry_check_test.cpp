#include <gtest/gtest.h>

#include "gauss/tests/qt_printers.h"

#include "gauss/core/entry_check.h"
#include "platform/testing/locale_guard.h"

using namespace gauss;
using platform::testing::LocaleGuard;

TEST(CheckEntries, RewritesToTheGeneralTextOrZero) {
  LocaleGuard c;
  struct Case {
    const char* typed;
    const char* after;
    bool red;
  };
  const Case cases[] = {
      {"2", "2", false},         {"-1.5", "-1.5", false}, {"1E-05", "1E-05", false},
      {"", "0", true},           {"abc", "0", true},      {"1.50", "1.5", true},
      {"+3", "3", true},         {"-0", "0", true},       {" 2", "2", true},
      {"0.00001", "1E-05", true}, {"1e400", "0", true},  {"1,5", "0", true},
  };
  for (const Case& k : cases) {
    const EntryCheckResult r = CheckEntries({QString::fromLatin1(k.typed)});
    EXPECT_EQ(r.texts[0], k.after) << k.typed;
    EXPECT_EQ(r.rewritten[0], k.red) << k.typed;
    EXPECT_EQ(r.ChangesMade, k.red) << k.typed;
  }
}

TEST(CheckEntries, RewrittenTextsPassTheSecondTime) {
  LocaleGuard c;
  const EntryCheckResult first = CheckEntries({"1", "", "x", "2.50", "3", "4"});
  EXPECT_TRUE(first.ChangesMade);
  const EntryCheckResult second = CheckEntries(first.texts);
  EXPECT_FALSE(second.ChangesMade);
  EXPECT_EQ(second.texts, (QStringList{"1", "0", "0", "2.5", "3", "4"}));
}

TEST(CheckEntries, CommaLocale) {
  LocaleGuard de(QLocale(QLocale::German, QLocale::Germany));
  const EntryCheckResult r = CheckEntries({"0,5", "0.5", "1,50"});
  EXPECT_EQ(r.texts, (QStringList{"0,5", "0", "1,5"}));
  EXPECT_EQ(r.rewritten, (std::vector<bool>{false, true, true}));
}

TEST(DisplayCheck, GreenWhenTheTextIsRounded) {
  LocaleGuard c;
  const DisplayMark third = DisplayCheck("0.3333", 1.0 / 3);
  EXPECT_TRUE(third.green);
  EXPECT_EQ(third.toolTip, "0.333333333333333");
  EXPECT_FALSE(DisplayCheck("2", 2).green);
  EXPECT_TRUE(DisplayCheck("2", 2).toolTip.isEmpty());
  const DisplayMark residue = DisplayCheck("0", 1e-17);
  EXPECT_TRUE(residue.green);
  EXPECT_EQ(residue.toolTip, "1E-17");
}

TEST(AllCoefficientsBlank, OnlyEmptyAndZeroTextsCount) {
  EXPECT_TRUE(AllCoefficientsBlank({}));
  EXPECT_TRUE(AllCoefficientsBlank({"", "0", "", "0"}));
  EXPECT_FALSE(AllCoefficientsBlank({"", "0.0"}));
  EXPECT_FALSE(AllCoefficientsBlank({" ", ""}));
  EXPECT_FALSE(AllCoefficientsBlank({"0", "3"}));
}

// Number texts, the locale query and the drawing square.
#include <gtest/gtest.h>

#include "lessons/vector/core/drawing_square.h"
#include "lessons/vector/core/page_chain.h"
#include "lessons/vector/core/vector_numbers.h"
#include "platform/testing/locale_guard.h"

namespace {

using platform::testing::LocaleGuard;

TEST(DecimalSeparatorName, SecondCharacterDecides) {
  const struct {
    const char* formatted;
    const char* name;
  } cases[] = {{"1.2", "period"}, {"1,2", "comma"}, {"+1.2", "unknown"}, {"12", "unknown"}, {"", "unknown"}};
  for (const auto& c : cases)
    EXPECT_EQ(vector::DecimalSeparatorNameOf(QString::fromLatin1(c.formatted)), QString::fromLatin1(c.name))
        << c.formatted;
  {
    LocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(vector::DecimalSeparatorName(), "comma");
  }
  {
    // Digits of its own: neither separator is the second character.
    LocaleGuard arabic(QLocale(QLocale::Arabic, QLocale::Egypt));
    EXPECT_EQ(vector::DecimalSeparatorName(), "unknown");
    EXPECT_EQ(vector::LocaleVariant("3.14"), "3.14");
  }
  LocaleGuard english(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_EQ(vector::DecimalSeparatorName(), "period");
}

TEST(NumberTexts, PointTextFollowsTheLocaleAndRoundsHalvesAway) {
  {
    LocaleGuard c(QLocale::c());
    EXPECT_EQ(vector::PointText("  (", 2.46, -1.04), "  (2.5, -1.0)");
    EXPECT_EQ(vector::PointText("  = (", 0.25, -3), "  = (0.3, -3.0)");
    EXPECT_EQ(vector::Whole(-134.5), "-135");
  }
  LocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(vector::PointText("  (", 2.46, -1.04), "  (2,5, -1,0)");
}

TEST(NumberTexts, CommaVariantChangesOnlyPointsBetweenDigits) {
  EXPECT_EQ(vector::CommaVariant("(2.63, 1.44) is about 3.14. Done."), "(2,63, 1,44) is about 3,14. Done.");
  EXPECT_EQ(vector::CommaVariant("B = (-3.86, 2.32)."), "B = (-3,86, 2,32).");
  LocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(vector::LocaleVariant("3.14"), "3,14");
  LocaleGuard c(QLocale::c());
  EXPECT_EQ(vector::LocaleVariant("3.14"), "3.14");
}

TEST(DrawingSquare, CentredAlongTheLongerSide) {
  lessons::WorldWindow w;
  vector::SetDrawingSquare(w, 7110, 7755);  // the figure page at the design size
  EXPECT_FLOAT_EQ(w.ScreenLeft, 1066.5f);
  EXPECT_FLOAT_EQ(w.ScreenRight, 6043.5f);
  EXPECT_FLOAT_EQ(w.ScreenTop, 1389);
  EXPECT_FLOAT_EQ(w.ScreenBottom, 6366);
  vector::SetStandardUnits(w);
  EXPECT_FLOAT_EQ(w.WorldToScreenX(0), 3555);
  EXPECT_FLOAT_EQ(w.WorldToScreenY(0), 3877.5f);
  EXPECT_FLOAT_EQ(w.ScreenToWorldX(1066.5f), -5);
  EXPECT_TRUE(vector::HasDrawingRoom(w));

  vector::SetDrawingSquare(w, 10000, 6000);  // wider than high
  EXPECT_FLOAT_EQ(w.ScreenTop, 900);
  EXPECT_FLOAT_EQ(w.ScreenBottom, 5100);
  EXPECT_FLOAT_EQ(w.ScreenLeft, 2900);
  EXPECT_FLOAT_EQ(w.ScreenRight, 7100);

  for (float side : {0.0f, 10.0f}) {
    vector::SetDrawingSquare(w, side, 7000);
    EXPECT_FALSE(vector::HasDrawingRoom(w)) << side;
  }
}

TEST(PageChain, FirstPagesOfTheEntries) {
  EXPECT_EQ(vector::FirstPageOf(1), 100);
  EXPECT_EQ(vector::FirstPageOf(7), 1141);
  EXPECT_EQ(vector::FirstPageOf(19), 303);
  EXPECT_EQ(vector::FirstPageOf(0), 0);
  EXPECT_EQ(vector::FirstPageOf(20), 0);
}

}  // namespace

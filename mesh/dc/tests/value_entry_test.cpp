#include "circuit_fixture.h"
#include "mesh/dc/equation_texts.h"
#include "mesh/dc/loop_solver.h"
#include "mesh/dc/value_entry.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace mesh;

TEST(DcValueEntry, StoresKeepsOrRefuses) {
  const struct { const char* answer; EntryOutcome outcome; float value; } cases[] = {
      {"12", EntryOutcome::Stored, 12},   {" 4.7 ", EntryOutcome::Stored, 4.7f}, {"", EntryOutcome::Kept, 3},
      {"-5", EntryOutcome::Invalid, 3},   {" -5", EntryOutcome::Invalid, 3},     {"5V", EntryOutcome::Invalid, 3},
      {"1e39", EntryOutcome::Invalid, 3}, {"1E3", EntryOutcome::Stored, 1000},
  };
  for (const auto& k : cases) {
    CircuitElement e{kResistorH, 3, 0, 120, 40};
    const ValueEntry r = AcceptDcValue(e, QString::fromLatin1(k.answer));
    EXPECT_EQ(r.outcome, k.outcome) << k.answer;
    EXPECT_EQ(e.value, k.value) << k.answer;
  }
  CircuitElement battery{kSourceUp, 0, 0, 40, 120};
  EXPECT_EQ(DcValuePrompt(battery), "Enter the battery voltage in volts:");
  EXPECT_EQ(AcceptDcValue(battery, "10").caption, "10 V");
  EXPECT_EQ(OfferedDcValueText(battery, true), "0");
  EXPECT_EQ(OfferedDcValueText(battery, false), "10");
  CircuitElement resistor{kResistorV, 0, 0, 40, 120};
  EXPECT_EQ(DcValuePrompt(resistor), "Enter the resistance in ohms:");
  EXPECT_EQ(AcceptDcValue(resistor, "2.2").caption, QString::fromUtf8("2.2 Ω"));
}

TEST(DcValueEntry, FollowsTheDecimalCommaOfTheLocale) {
  const QLocale saved;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  CircuitElement e{kResistorH, 3, 0, 120, 40};
  EXPECT_EQ(AcceptDcValue(e, "4,7").outcome, EntryOutcome::Stored);
  EXPECT_EQ(e.value, 4.7f);
  EXPECT_EQ(AcceptDcValue(e, "4.7").outcome, EntryOutcome::Invalid);
  EXPECT_EQ(FormatSigFigs(3.4615, 3), "3,46");
  EXPECT_EQ(FormatSigFigs(12345.678, 3), "1,23E+4");
  // Values are taken as typed whatever the locale.
  CircuitState c;
  c.SigFigs = 8;
  mesh::testing::addLoop(c, 40, 80, 200, 160);
  mesh::testing::addElement(c, 40, 120, kSourceUp, 10);
  mesh::testing::addElement(c, 120, 80, kResistorH, 4.7f);
  EXPECT_EQ(ShowLoopEquations(c).answer[0][1], "2,1276596 ");
  QLocale::setDefault(saved);
}

#include "ac_fixture.h"
#include "mesh/ac/ac_texts.h"
#include "texts_fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace mesh;
using mesh::testing::addElement;
using mesh::testing::addLoop;

using mesh::testing::kDash;
using mesh::testing::u;

namespace {
QStringList captions(CircuitState& c, int view) { return mesh::testing::captionsIn(c, view, ShowPhasorLabels); }
}  // namespace

TEST(ComplexEquationGrids, OneLoopExample) {
  CircuitState c(acVariant());
  mesh::testing::buildOneLoopAC(c);
  const EquationGrids g = ShowComplexLoopEquations(c);
  EXPECT_EQ(g.eqn[0], (QStringList{"", "( 3 + 4 j )", "i1", "=", "+ 10 "}));
  EXPECT_EQ(g.answer[0], (QStringList{"i1 =", "2", u("∠"), kDash + u("53.1° ")}));
}

TEST(ComplexEquationGrids, TwoLoopExample) {
  CircuitState c(acVariant());
  mesh::testing::buildTwoLoopsAC(c);
  const EquationGrids g = ShowComplexLoopEquations(c);
  EXPECT_EQ(g.eqn[0], (QStringList{"", "( 4 " + kDash + " 2 j )", "i1", "+", "2 j", "i2", "=", "+ 10 "}));
  EXPECT_EQ(g.eqn[1], (QStringList{"", "2 j", "i1", "+", "( 2 + 1 j )", "i2", "=", "+ ( 4.33 + 2.5 j ) "}));
  EXPECT_EQ(g.answer[0], (QStringList{"i1 =", "1.79", u("∠"), u("3.07° ")}));
  EXPECT_EQ(g.answer[1], (QStringList{"i2 =", "2.08", u("∠"), kDash + u("39.9° ")}));
}

TEST(ComplexEquationGrids, SignsCleaningAndStatusTexts) {
  // A zero current, and a zero right-hand side.
  CircuitState c(acVariant());
  addLoop(c, 40, 40, 200, 200);
  addElement(c, 120, 40, kResistorH, 3);
  addElement(c, 40, 120, kSourceUp, 0, 0);
  EquationGrids g = ShowComplexLoopEquations(c);
  EXPECT_EQ(g.answer[0], (QStringList{"i1 =", "0 ", "", ""}));
  EXPECT_EQ(g.eqn[0][4], "+ 0 ");

  // A negative real coefficient in column 0 (a file may hold a negative
  // resistance): its sign and its inner minus are en dashes.
  CircuitState negative(acVariant());
  addLoop(negative, 40, 40, 200, 200);
  addElement(negative, 120, 40, kResistorH, -3);
  addElement(negative, 200, 120, kInductorV, 0, 4);
  g = ShowComplexLoopEquations(negative);
  EXPECT_EQ(g.eqn[0][0], kDash);
  EXPECT_EQ(g.eqn[0][1], "( 3 " + kDash + " 4 j )");

  CircuitState tiny(acVariant());
  addLoop(tiny, 40, 40, 200, 200);
  addElement(tiny, 120, 40, kResistorH, 2);
  addElement(tiny, 200, 120, kInductorV, 0, 5e-9f);
  addElement(tiny, 40, 120, kSourceUp, 4, 0);
  g = ShowComplexLoopEquations(tiny);
  EXPECT_EQ(g.eqn[0][1], "2");
  EXPECT_EQ(tiny.LoopMatrix[1][9], 0);
  EXPECT_EQ(g.answer[0], (QStringList{"i1 =", "2", u("∠"), u("0° ")}));

  CircuitState two(acVariant());
  addLoop(two, 40, 40, 200, 200);
  addLoop(two, 400, 40, 560, 200);
  addElement(two, 400, 120, kSourceUp, 10, 0);
  addElement(two, 480, 40, kInductorH, 0, 5);
  addElement(two, 560, 120, kCapacitorV, 0, -5);
  g = ShowComplexLoopEquations(two);
  EXPECT_EQ(g.answer[0], (QStringList{"i1 =", "indeterminate ", "", ""}));
  EXPECT_EQ(g.answer[1], (QStringList{"i2 =", "infinite ", "", ""}));
}

TEST(ComplexEquationGrids, ReactancesTypedInDecimalsCancelExactly) {
  // 30.3 = 10.1 + 20.2 in decimals but not in singles: a resonance, no solution.
  // Detuned by 0.1 ohm the current is exactly 100 A, to all eight figures.
  const struct { float inductor; const char* coefficient; const char* magnitude; } cases[] = {
      {30.3f, "0", "infinite "}, {30.4f, "0.1 j", "100"}};
  for (const auto& k : cases) {
    CircuitState c(acVariant());
    c.SigFigs = 8;
    addLoop(c, 40, 40, 200, 200);
    addElement(c, 40, 120, kSourceUp, 10, 0);
    addElement(c, 120, 40, kInductorH, 0, k.inductor);
    addElement(c, 200, 120, kCapacitorV, 0, -10.1f);
    addElement(c, 120, 200, kCapacitorH, 0, -20.2f);
    const EquationGrids g = ShowComplexLoopEquations(c);
    EXPECT_EQ(g.eqn[0][1], k.coefficient) << k.inductor;
    EXPECT_EQ(g.answer[0][1], k.magnitude) << k.inductor;
  }
}

TEST(PhasorLabels, OneLoopInEveryView) {
  CircuitState c(acVariant());
  mesh::testing::buildOneLoopAC(c);
  ShowComplexLoopEquations(c);
  EXPECT_EQ(captions(c, 0), (QStringList{u("10∠0°"), "3", "4j"}));
  EXPECT_EQ(captions(c, 1), (QStringList{u("2∠-53.1° ↑"), u("2∠-53.1° →"), u("2∠-53.1° ↓")}));
  EXPECT_EQ(captions(c, 2), (QStringList{u("10∠0° ↑"), u("6∠-53.1° ←"), u("8∠36.9° ↑")}));
  EXPECT_EQ(captions(c, 3), (QStringList{"12", "12", "0"}));
  c.ViewMode = 0;
  const auto labels = ShowPhasorLabels(c);
  EXPECT_EQ(labels[1].font, LabelFont::Symbol);
  EXPECT_EQ(labels[2].font, LabelFont::Arial);
}

TEST(PhasorLabels, SharedCapacitorAndPowers) {
  CircuitState c(acVariant());
  mesh::testing::buildTwoLoopsAC(c);
  ShowComplexLoopEquations(c);
  EXPECT_EQ(captions(c, 0)[2], "-2j");
  EXPECT_EQ(captions(c, 1)[2], u("1.44∠82.4° ↓"));
  EXPECT_EQ(captions(c, 2)[2], u("2.88∠-7.63° ↑"));
  // Generators, resistors, inductor, capacitor; the sources balance the resistors.
  EXPECT_EQ(captions(c, 3), (QStringList{"17.9", "12.8", "0", "0", "8.64", "3.57"}));
}

TEST(PhasorLabels, EightFiguresAreTheExactOnesInGridAndLabels) {
  // Exact: i1 = 1.788276618 at 3.067537292°, i1 - i2 = 1.44133526 at 82.36925979°.
  CircuitState c(acVariant());
  mesh::testing::buildTwoLoopsAC(c);
  c.SigFigs = 8;
  const EquationGrids g = ShowComplexLoopEquations(c);
  EXPECT_EQ(g.answer[0], (QStringList{"i1 =", "1.7882766", u("∠"), u("3.0675373° ")}));
  EXPECT_EQ(g.answer[1], (QStringList{"i2 =", "2.0780807", u("∠"), kDash + u("39.896091° ")}));
  EXPECT_EQ(captions(c, 1)[0], u("1.7882766∠3.0675373° ↑"));
  EXPECT_EQ(captions(c, 1)[2], u("1.4413353∠82.36926° ↓"));
  EXPECT_EQ(captions(c, 3), (QStringList{"17.857143", "12.791733", "0", "0", "8.6368384", "3.5714286"}));
}

TEST(PhasorLabels, ArrowsOfPurelyImaginaryPhasorsAndUnsolvedLoops) {
  // A horizontal inductor of 5 ohm and a vertical resistor in one loop whose
  // current is driven by a 90° generator.
  CircuitState c(acVariant());
  addLoop(c, 40, 40, 200, 200);
  addElement(c, 40, 120, kSourceUp, 2, 90);
  addElement(c, 200, 120, kResistorV, 1);
  ShowComplexLoopEquations(c);
  // The loop current is 0 + 2j: up the left edge, down the right edge.
  EXPECT_EQ(captions(c, 1), (QStringList{u("2∠90° ↑"), u("2∠90° ↓")}));

  CircuitState u2(acVariant());
  addLoop(u2, 40, 40, 200, 200);
  addElement(u2, 40, 120, kSourceUp, 2, 90);
  addElement(u2, 120, 40, kInductorH, 0, 5);
  addElement(u2, 120, 200, kCapacitorH, 0, -5);
  ShowComplexLoopEquations(u2);
  EXPECT_EQ(captions(u2, 1), (QStringList{"???", "???", "???"}));
  EXPECT_EQ(captions(u2, 2)[0], "???");
}

TEST(PhasorLabels, ReversalTurnsTheDisplayedAngle) {
  const struct { const char* in; const char* out; } cases[] = {
      {"2∠30° ↑", "2∠-150° ↓"}, {"2∠-150° ↓", "2∠30° ↑"}, {"3∠0° ←", "3∠180° →"},
      {"3∠180° →", "3∠0° ←"},   {"???", "???"},          {"0", "0"},
  };
  for (const auto& k : cases) EXPECT_EQ(ReversePhasorLabel(u(k.in), 3), u(k.out)) << k.in;
}

TEST(PhasorLabels, Placement) {
  EXPECT_EQ(PlaceElementLabelAC(CircuitElement{kInductorH, 0, 1, 120, 40}), QPointF(116, 53));
  EXPECT_EQ(PlaceElementLabelAC(CircuitElement{kSourceLeft, 1, 0, 120, 40}), QPointF(104, 53));
  EXPECT_EQ(PlaceElementLabelAC(CircuitElement{kCapacitorV, 0, -1, 40, 120}), QPointF(56, 110));
}

TEST(SplitValuePair, SplitsAtTheFirstBlank) {
  const struct { const char* in; const char* trimmed; const char* first; const char* second; } cases[] = {
      {"5 30", "5 30", "5", "30"}, {"5", "5", "5", "0"}, {"  5  30 ", "5  30", "5", " 30"}, {"", "", "0", "0"},
  };
  for (const auto& k : cases) {
    QString s = k.in, first, second;
    SplitValuePair(s, first, second);
    EXPECT_EQ(s, k.trimmed);
    EXPECT_EQ(first, k.first);
    EXPECT_EQ(second, k.second);
  }
}

TEST(ElementValueEntry, GeneratorsTakeMagnitudeAndPhase) {
  const struct { const char* answer; EntryOutcome outcome; float value, value2; } cases[] = {
      {"5 30", EntryOutcome::Stored, 5, 30},    {"5", EntryOutcome::Stored, 5, 0},
      {"  5  30 ", EntryOutcome::Stored, 5, 30}, {"5 -30", EntryOutcome::Stored, 5, -30},
      {"-5 30", EntryOutcome::Invalid, 1, 2},   {"5 x", EntryOutcome::Invalid, 1, 2},
      {"", EntryOutcome::Kept, 1, 2},           {"5 1e39", EntryOutcome::Invalid, 1, 2},
  };
  for (const auto& k : cases) {
    CircuitElement e{kSourceUp, 1, 2, 40, 120};
    const ValueEntry r = AcceptElementValue(e, QString::fromLatin1(k.answer));
    EXPECT_EQ(r.outcome, k.outcome) << k.answer;
    EXPECT_EQ(e.value, k.value) << k.answer;
    EXPECT_EQ(e.value2, k.value2) << k.answer;
  }
  CircuitElement e{kSourceUp, 5, 30, 40, 120};
  EXPECT_EQ(OfferedValueText(e), "5 30");
  EXPECT_TRUE(ElementValuePrompt(e).endsWith("separated by a space  [For example  5 30]  :"));
}

TEST(ElementValueEntry, ReactancesAndResistances) {
  CircuitElement cap{kCapacitorV, 0, 0, 40, 120};
  ValueEntry r = AcceptElementValue(cap, "5");
  EXPECT_EQ(cap.value2, -5);
  EXPECT_EQ(r.caption, "-5j");
  EXPECT_EQ(OfferedValueText(cap), "5");
  r = AcceptElementValue(cap, "0");
  EXPECT_EQ(cap.value2, 0);
  EXPECT_FALSE(std::signbit(cap.value2));
  EXPECT_EQ(r.caption, "0j");
  EXPECT_EQ(OfferedValueText(cap), "0");

  CircuitElement ind{kInductorH, 0, 0, 120, 40};
  EXPECT_EQ(AcceptElementValue(ind, "").outcome, EntryOutcome::Kept);
  EXPECT_EQ(ind.value2, 0);
  EXPECT_TRUE(ElementValuePrompt(ind).startsWith("Enter the inductive reactance in ohms:\r\n\r\n(This quantity"));

  CircuitElement res{kResistorH, 4.7f, 0, 120, 40};
  for (const char* bad : {"-5", " -5", "abc", "1e39"}) {
    EXPECT_EQ(AcceptElementValue(res, bad).outcome, EntryOutcome::Invalid) << bad;
    EXPECT_EQ(res.value, 4.7f);
  }
  EXPECT_EQ(AcceptElementValue(res, " 22 ").outcome, EntryOutcome::Stored);
  EXPECT_EQ(res.value, 22);
  EXPECT_EQ(InvalidEntryMessage(), "Warning: Invalid entry.");
}

TEST(AcCircuitFile, WritesFiveValuesAndReadsThemBack) {
  QTemporaryDir dir;
  CircuitState c(acVariant());
  mesh::testing::buildTwoLoopsAC(c);
  c.Elements[3].value2 = -12;
  const QByteArray text = CircuitFileText(c);
  EXPECT_TRUE(text.contains("\r\n280,200,3,5,30\r\n"));
  EXPECT_TRUE(text.contains("\r\n200,120,9,0,-12\r\n"));
  const QString path = dir.filePath("two.ac");
  ASSERT_TRUE(SaveCircuitFile(c, path));
  EXPECT_EQ(WindowCaption(c), "Quentor - " + path);
  EXPECT_FALSE(CircuitChangedAC(c));
  CircuitState back(acVariant());
  ASSERT_TRUE(OpenCircuitFile(back, path));
  EXPECT_EQ(CircuitFileText(back), text);
  EXPECT_EQ(back.Elements[3].value2, -12);
  c.Elements[6].value2 = 31;
  EXPECT_TRUE(CircuitChangedAC(c));
}

TEST(AcCircuitFile, DcFilesWithElementsDriftAndFail) {
  CircuitFileData d;
  const QByteArray loopsOnly = "1\r\n40,40,200,200,1,7,1\r\n0\r\n";
  EXPECT_TRUE(ParseCircuitText(loopsOnly, acVariant(), d));
  EXPECT_TRUE(ParseCircuitText(loopsOnly, dcVariant(), d));
  const QByteArray dc = "1\r\n40,40,200,200,1,7,1\r\n2\r\n40,120,1,10\r\n120,40,6,2\r\n";
  EXPECT_FALSE(ParseCircuitText(dc, acVariant(), d));
  EXPECT_FALSE(ParseCircuitText("1\r\n40,40,200,200,1,7,1\r\n1\r\n40,120,11,1,0\r\n", acVariant(), d));
  EXPECT_TRUE(ParseCircuitText("1\r\n40,40,200,200,1,7,1\r\n1\r\n40,120,10,0,-3\r\n", acVariant(), d));
}

TEST(MeshPrograms, EachProgramUsesItsOwnVariants) {
  const MeshProgram& dc = halvickProgram();
  const MeshProgram& ac = quentorProgram();
  EXPECT_EQ(dc.variant->title, "Halvick");
  EXPECT_EQ(ac.variant->title, "Quentor");
  CircuitState c(*ac.variant);
  mesh::testing::buildOneLoopAC(c);
  const EquationGrids g = ac.ShowEquations(c);
  EXPECT_EQ(g.answer[0].size(), ac.answerColumns);
  EXPECT_EQ(ac.ShowLabels(c)[3].caption, "4j");
  EXPECT_EQ(ac.PlaceLabel(c.Elements[2]), QPointF(116, 93));
  CircuitState d(*dc.variant);
  mesh::testing::buildTwoLoops(d);
  EXPECT_EQ(dc.ShowEquations(d).answer[0].size(), dc.answerColumns);
}

#include "circuit_fixture.h"
#include "mesh/dc/element_labels.h"
#include "mesh/dc/equation_texts.h"
#include "texts_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mesh;
using mesh::testing::addElement;
using mesh::testing::addLoop;

using mesh::testing::kDash;
using mesh::testing::u;

namespace {
QStringList captions(CircuitState& c, int view) { return mesh::testing::captionsIn(c, view, ShowElementLabels); }
}  // namespace

TEST(EquationGrids, OneLoopCellsAndTheBatteryOnTheRightEdge) {
  for (const bool rightEdge : {false, true}) {
    CircuitState c;
    addLoop(c, 40, 80, 200, 160);
    addElement(c, rightEdge ? 200 : 40, 120, kSourceUp, 10);
    addElement(c, 120, 80, kResistorH, 5);
    const EquationGrids g = ShowLoopEquations(c);
    const QString sign = rightEdge ? kDash : QString();
    EXPECT_EQ(g.eqn[0], (QStringList{"", "5", "i1", "=", sign + "10 "}));
    EXPECT_EQ(g.answer[0], (QStringList{" i1 =", sign + "2 "}));
  }
}

TEST(EquationGrids, TwoLoopsAtThreeFigures) {
  CircuitState c;
  mesh::testing::buildTwoLoops(c);
  const EquationGrids g = ShowLoopEquations(c);
  ASSERT_EQ(g.eqn.size(), 2);
  EXPECT_EQ(g.eqn[0], (QStringList{"", "6", "i1", kDash, "4", "i2", "=", "10 "}));
  EXPECT_EQ(g.eqn[1], (QStringList{kDash, "4", "i1", "+", "7", "i2", "=", "5 "}));
  EXPECT_EQ(g.answer[0], (QStringList{" i1 =", "3.46 "}));
  EXPECT_EQ(g.answer[1], (QStringList{" i2 =", "2.69 "}));
  c.SigFigs = 8;
  EXPECT_EQ(ShowLoopEquations(c).answer[0][1], "3.4615385 ");
}

TEST(EquationGrids, ThreeLoopsZeroCoefficientsAndStatusTexts) {
  CircuitState c;
  mesh::testing::buildThreeLoops(c);
  EquationGrids g = ShowLoopEquations(c);
  ASSERT_EQ(g.eqn.size(), 3);
  EXPECT_EQ(g.eqn[0].size(), 11);
  EXPECT_EQ(g.eqn[0].mid(6, 3), (QStringList{"+", "0", "i3"}));
  EXPECT_EQ(g.eqn[1][10], kDash + "6 ");
  EXPECT_EQ(g.answer[0][1], "1.21 ");
  EXPECT_EQ(g.answer[1][1], "0.012 ");
  EXPECT_EQ(g.answer[2][1], "0.371 ");

  CircuitState empty;
  addLoop(empty, 40, 40, 200, 200);
  addLoop(empty, 400, 40, 560, 200);
  addElement(empty, 400, 120, kSourceUp, 10);
  g = ShowLoopEquations(empty);
  EXPECT_EQ(g.answer[0][1], "indeterminate ");
  EXPECT_EQ(g.answer[1][1], "infinite ");

  CircuitState none;
  EXPECT_TRUE(ShowLoopEquations(none).eqn.isEmpty());
}

TEST(CoefficientExplanation, NamesTheLoopsOfTheClickedCell) {
  int toggle = 0;
  CoefficientExplanation e = ExplainCoefficient(1, 0, 3, toggle);
  EXPECT_EQ(e.text, " This coefficient = +/- the sum of the loads common to loops 2 and 1 ");
  EXPECT_EQ(ExplainCoefficient(1, 2, 3, toggle).text, e.text);
  // The two loops blink in the opposite order the second time.
  toggle = 0;
  e = ExplainCoefficient(1, 1, 3, toggle);
  const CoefficientExplanation again = ExplainCoefficient(1, 1, 3, toggle);
  EXPECT_EQ(e.loop1, again.loop2);
  EXPECT_EQ(e.loop2, again.loop1);
  for (const int col : {9, 10}) {
    e = ExplainCoefficient(0, col, 3, toggle);
    EXPECT_EQ(e.text, " This coefficient = the sum of the voltage sources in the direction of loop 1 ");
    EXPECT_EQ(e.loop1, 1);
    EXPECT_EQ(e.loop2, 0);
  }
  e = ExplainCoefficient(1, 3, 3, toggle);
  EXPECT_EQ(e.text, " This coefficient = the sum of the loads in loop 2 ");
}

TEST(LoopFlash, CounterSequences) {
  auto run = [](LoopFlash& f) {
    QStringList steps;
    for (int t = 0; t < 20; ++t) {
      const FlashStep s = f.Tick();
      steps << QStringLiteral("%1/%2%3").arg(s.showSlot).arg(s.hideSlot).arg(s.stop ? "!" : "");
      if (s.stop) break;
    }
    return steps.join(' ');
  };
  LoopFlash f;
  EXPECT_EQ(f.StartCoefficientBlink(3), 3);
  EXPECT_EQ(run(f), "3/0 0/3 3/0 0/3 3/0 0/0!");
  EXPECT_EQ(f.FlashCounter, 8);
  f.StartLegendBlink(2);
  EXPECT_EQ(run(f), "2/0 0/2 2/0 0/0!");
  f.StartTwoLoopBlink(1, 2);
  EXPECT_EQ(run(f), "1/2 2/1 1/2 2/1 1/2 2/1 1/0!");
  EXPECT_EQ(f.FlashCounter, 18);
  EXPECT_EQ(LegendLoopAt(45, 20, 3), 3);
  EXPECT_EQ(LegendLoopAt(61, 20, 3), 0);
}

TEST(ElementLabels, OneLoopInEveryView) {
  CircuitState c;
  addLoop(c, 40, 80, 200, 160);
  addElement(c, 40, 120, kSourceUp, 10);
  addElement(c, 120, 80, kResistorH, 5);
  ShowLoopEquations(c);
  EXPECT_EQ(captions(c, 0), (QStringList{"10 V", u("5 Ω")}));
  EXPECT_EQ(captions(c, 1), (QStringList{u("2 ↑"), u("2 →")}));
  EXPECT_EQ(captions(c, 2), (QStringList{u("10 ↑"), u("10 ←")}));
  EXPECT_EQ(captions(c, 3), (QStringList{"20", "20"}));
  c.ViewMode = 0;
  const auto labels = ShowElementLabels(c);
  EXPECT_EQ(labels[1].font, LabelFont::Arial);
  EXPECT_EQ(labels[2].font, LabelFont::Symbol);
}

TEST(ElementLabels, TwoLoopsSharingAResistor) {
  CircuitState c;
  mesh::testing::buildTwoLoops(c);
  ShowLoopEquations(c);
  // Slots: V1, R1, R3 (shared), R2, V2.
  EXPECT_EQ(captions(c, 1), (QStringList{u("3.46 ↑"), u("3.46 →"), u("0.769 ↓"), u("2.69 →"), u("2.69 ↓")}));
  EXPECT_EQ(captions(c, 2), (QStringList{u("10 ↑"), u("6.92 ←"), u("3.08 ↑"), u("8.08 ←"), u("5 ↓")}));
  EXPECT_EQ(captions(c, 3), (QStringList{"34.6", "24", "2.37", "21.7", "13.5"}));
}

TEST(ElementLabels, EightFiguresAreTheExactOnesInGridAndLabels) {
  // Exact: i1 = 45/13, i2 = 35/13; 10 V over 4.7 ohm is 2.12765957...
  CircuitState c;
  mesh::testing::buildTwoLoops(c);
  c.SigFigs = 8;
  const EquationGrids g = ShowLoopEquations(c);
  EXPECT_EQ(g.answer[0][1], "3.4615385 ");
  EXPECT_EQ(g.answer[1][1], "2.6923077 ");
  EXPECT_EQ(captions(c, 1), (QStringList{u("3.4615385 ↑"), u("3.4615385 →"), u("0.76923077 ↓"), u("2.6923077 →"),
                                         u("2.6923077 ↓")}));
  EXPECT_EQ(captions(c, 3), (QStringList{"34.615385", "23.964497", "2.3668639", "21.745562", "13.461538"}));

  CircuitState one;
  one.SigFigs = 8;
  addLoop(one, 40, 80, 200, 160);
  addElement(one, 40, 120, kSourceUp, 10);
  addElement(one, 120, 80, kResistorH, 4.7f);
  EXPECT_EQ(ShowLoopEquations(one).answer[0][1], "2.1276596 ");
  EXPECT_EQ(captions(one, 2)[1], u("10 ←"));
}

TEST(ElementLabels, EqualCurrentsOnASharedEdgeShowNoDirection) {
  // Mirror-image loops: the solve leaves the two currents a few units of
  // the last bit apart, which is no current through the shared resistor.
  CircuitState c;
  addLoop(c, 40, 40, 200, 200);
  addLoop(c, 200, 40, 360, 200);
  addElement(c, 40, 120, kSourceUp, 3.3f);
  addElement(c, 120, 40, kResistorH, 1);
  addElement(c, 200, 120, kResistorV, 1);
  addElement(c, 280, 40, kResistorH, 1);
  addElement(c, 360, 120, kSourceDown, 3.3f);
  ShowLoopEquations(c);
  for (int view = 1; view <= 3; ++view) EXPECT_EQ(captions(c, view)[2], "0") << view;
}

TEST(ElementLabels, ThreeLoopsWithABatteryDrivenBackwards) {
  CircuitState c;
  mesh::testing::buildThreeLoops(c);
  ShowLoopEquations(c);
  const QStringList currents = captions(c, 1);
  EXPECT_EQ(currents[4], u("0.382 ↓"));  // the 6 V battery on the shared edge
  EXPECT_EQ(currents[5], u("0.382 ↓"));  // the 3 ohm resistor below it
  EXPECT_EQ(captions(c, 3)[4], "-2.29");
}

TEST(ElementLabels, UnsolvedLoopsShowQuestionMarksAndNoCurrentShowsZero) {
  CircuitState c;
  addLoop(c, 40, 40, 200, 200);
  addLoop(c, 400, 40, 560, 200);
  addElement(c, 40, 120, kResistorV, 5);
  addElement(c, 120, 40, kSourceRight, 0);
  addElement(c, 400, 120, kSourceUp, 10);
  ShowLoopEquations(c);
  EXPECT_EQ(captions(c, 1), (QStringList{"0", "0", "???"}));
  EXPECT_EQ(captions(c, 2), (QStringList{"0", u("0 →"), "???"}));
  EXPECT_EQ(captions(c, 3), (QStringList{"0", "0", "???"}));
  EXPECT_EQ(captions(c, 0)[2], "10 V");
}

TEST(ElementLabels, Placement) {
  CircuitElement h{kResistorH, 1, 0, 120, 40};
  CircuitElement v{kSourceUp, 1, 0, 40, 120};
  EXPECT_EQ(PlaceElementLabel(h), QPointF(104, 53));
  EXPECT_EQ(PlaceElementLabel(v), QPointF(56, 110));
}

TEST(ElementLabels, CurrentsBeyondTheSingleRangeStillGiveTexts) {
  // Values a file may hold: the largest single voltage over a tiny resistance.
  CircuitState c;
  addLoop(c, 40, 80, 200, 160);
  addElement(c, 40, 120, kSourceUp, 3e38f);
  addElement(c, 120, 80, kResistorH, 1e-9f);
  ShowLoopEquations(c);
  EXPECT_EQ(c.SolutionStatus[1], kSolved);
  EXPECT_TRUE(std::isinf(SingleOf(c.LoopMatrix[1][2])));
  for (int view = 1; view <= 3; ++view) EXPECT_FALSE(captions(c, view)[0].isEmpty());
  EXPECT_EQ(SnapCoordinate(3e38f), 3e38f);
}

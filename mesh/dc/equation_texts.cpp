#include "mesh/dc/equation_texts.h"

#include "mesh/dc/loop_solver.h"

#include <cmath>

namespace mesh {

EquationGrids ShowLoopEquations(CircuitState& c) {
  EquationGrids g;
  const int n = c.LoopCount;
  g.n = n;
  if (n == 0) return g;
  BuildLoopEquations(c);
  for (int i = 1; i <= n; ++i) {
    QStringList row;
    for (int j = 1; j <= n; ++j) {
      const double v = c.LoopMatrix[i][j];
      QString sign = v < 0 ? QString(enDash()) : QStringLiteral("+");
      if (j == 1 && sign == QLatin1String("+")) sign.clear();
      row << sign << FormatSigFigs(std::fabs(v), c.SigFigs) << QStringLiteral("i%1").arg(j);
    }
    row << QStringLiteral("=") << withEnDash(FormatSigFigs(c.LoopMatrix[i][n + 1], c.SigFigs)) + QLatin1Char(' ');
    g.eqn << row;
  }
  SolveLoopSystem(c, n);
  RateLoopSolutions(c, n);
  for (int k = 1; k <= n; ++k) {
    QString value;
    switch (c.SolutionStatus[k]) {
      case kSolved: value = withEnDash(FormatSigFigs(c.LoopMatrix[k][n + 1], c.SigFigs)) + QLatin1Char(' '); break;
      case kInfinite: value = QStringLiteral("infinite "); break;
      default: value = QStringLiteral("indeterminate "); break;
    }
    g.answer << QStringList{QStringLiteral(" i%1 =").arg(k), value};
  }
  return g;
}

QString EquationGridHint() { return QStringLiteral(" Click on a coefficient to see how it is calculated "); }

CoefficientExplanation ExplainCoefficient(int row, int column, int n, int& flashOrderToggle) {
  CoefficientExplanation e;
  const int i = row + 1;
  const int k = static_cast<int>(std::lround((column + 2) / 3.0));
  if (k == n + 1) {
    e.text = QStringLiteral(" This coefficient = the sum of the voltage sources in the direction of loop %1 ").arg(i);
    e.loop1 = i;
  } else if (k == i) {
    e.text = QStringLiteral(" This coefficient = the sum of the loads in loop %1 ").arg(i);
    e.loop1 = i;
  } else {
    e.text = QStringLiteral(" This coefficient = +/- the sum of the loads common to loops %1 and %2 ").arg(i).arg(k);
    flashOrderToggle = 1 - flashOrderToggle;
    e.loop1 = flashOrderToggle == 1 ? i : k;
    e.loop2 = flashOrderToggle == 1 ? k : i;
  }
  return e;
}

int LegendLoopAt(double y, double rowHeight, int loopCount) {
  if (y < 0 || rowHeight <= 0) return 0;
  const int number = static_cast<int>(y / rowHeight) + 1;
  return number <= loopCount ? number : 0;
}

int LoopFlash::StartCoefficientBlink(int slot) {
  FlashSlot1 = slot;
  FlashCounter = 2;
  return slot;
}

int LoopFlash::StartLegendBlink(int slot) {
  FlashSlot1 = slot;
  FlashCounter = 4;
  return slot;
}

int LoopFlash::StartTwoLoopBlink(int slot1, int slot2) {
  FlashSlot1 = slot1;
  FlashSlot2 = slot2;
  FlashCounter = 11;
  return slot1;
}

FlashStep LoopFlash::Tick() {
  FlashStep s;
  switch (FlashCounter) {
    case 2: case 4: case 6: s.showSlot = FlashSlot1; break;
    case 3: case 5: s.hideSlot = FlashSlot1; break;
    case 7: s.stop = true; break;
    case 11: case 13: case 15: s.showSlot = FlashSlot1; s.hideSlot = FlashSlot2; break;
    case 12: case 14: case 16: s.showSlot = FlashSlot2; s.hideSlot = FlashSlot1; break;
    case 17: s.showSlot = FlashSlot1; s.stop = true; break;
    default: break;
  }
  ++FlashCounter;
  return s;
}

}  // namespace mesh

#pragma once
// What the equation and answer grids say, what a click on a coefficient
// explains, and the timer steps of the loop flash. The window measures and
// places the texts; nothing here knows a widget.
#include "mesh/dc/circuit.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace mesh {

// Cell texts, row by row. The equation grid has 3n + 2 columns: for unknown j
// the sign (3j-3), the value (3j-2) and the name (3j-1); then "=" and the
// right-hand side. The answer grid has 2 columns in DC, 4 in AC.
struct EquationGrids {
  int n = 0;
  QVector<QStringList> eqn;
  QVector<QStringList> answer;
};

// Builds, shows, solves and rates the DC loop equations.
EquationGrids ShowLoopEquations(CircuitState& c);

// The status-bar hint of the equation grid.
QString EquationGridHint();

// What a click on cell (row, column) of the equation grid explains and which
// loops (by number) blink: loop2 is 0 for a one-loop blink. The toggle
// alternates the order of two loops from one click to the next.
struct CoefficientExplanation {
  QString text;
  int loop1 = 0;
  int loop2 = 0;
};
CoefficientExplanation ExplainCoefficient(int row, int column, int n, int& flashOrderToggle);

// The loop number of a legend row under y, 0 below the last row.
int LegendLoopAt(double y, double rowHeight, int loopCount);

// One timer tick of the loop flash: the slot to show, the slot to hide (0 for
// none) and whether the timer stops.
struct FlashStep {
  int showSlot = 0;
  int hideSlot = 0;
  bool stop = false;
};

class LoopFlash {
 public:
  // A coefficient click blinks three times, a legend click twice. The caller
  // hides the returned slot at once and starts the 200 ms timer.
  int StartCoefficientBlink(int slot);
  int StartLegendBlink(int slot);
  int StartTwoLoopBlink(int slot1, int slot2);
  FlashStep Tick();

  int FlashCounter = 0;
  int FlashSlot1 = 0;
  int FlashSlot2 = 0;
};

}  // namespace mesh

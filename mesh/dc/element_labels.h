#pragma once
// The texts beside the elements in the four views, and where they stand.
// Symbols that the labels show in a symbol font are held as Unicode.
#include "mesh/dc/circuit.h"

#include <QPointF>
#include <QString>
#include <QVector>

namespace mesh {

enum ViewCode : int { kViewValues = 0, kViewCurrents = 1, kViewVoltages = 2, kViewPowers = 3 };

// The arrows and the ohm sign of the symbol font, as Unicode.
QChar arrowLeft();
QChar arrowUp();
QChar arrowRight();
QChar arrowDown();
QChar ohmSign();

// The font a label is written in; its symbols are already Unicode.
enum class LabelFont { Arial, Symbol };

struct ElementLabel {
  QString caption;
  LabelFont font = LabelFont::Symbol;
};

// The status-bar text of a view (panel 1).
QString ViewStatusText(int viewMode);

// Top-left corner of the label of a DC element.
QPointF PlaceElementLabel(const CircuitElement& e);

// The arrow of a source kind (up, down, left, right).
QChar SourceArrow(int kind);

// The arrow of a branch's reference direction (leftward on a horizontal
// edge, upward on a vertical one), or, unless `along`, the opposite one.
QChar BranchArrow(bool horizontal, bool along);

// Branch current of element `slot` in its reference direction (leftward on a
// horizontal edge, upward on a vertical one), summed in double from the
// solved loop currents; exactly 0 where the sum in single precision is 0, so
// currents equal but for rounding show no direction. False when a loop
// through it is not solved.
bool BranchCurrent(CircuitState& c, int slot, double& current);

// The labels of element slots 1..ElementSlotCount for ViewMode (index = slot;
// free slots get an empty caption). Reads the solved LoopMatrix.
QVector<ElementLabel> ShowElementLabels(CircuitState& c);

}  // namespace mesh

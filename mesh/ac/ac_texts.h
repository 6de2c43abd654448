#pragma once
// What the AC program shows: the complex equation and answer grids, the
// phasor labels of the four views, and the value entry of its elements.
#include "mesh/dc/circuit.h"
#include "mesh/dc/circuit_file.h"
#include "mesh/dc/element_labels.h"
#include "mesh/dc/mesh_program.h"
#include "mesh/dc/equation_texts.h"
#include "mesh/dc/value_entry.h"

#include <QPointF>
#include <QString>
#include <QVector>

namespace mesh {

// Builds, cleans, shows, solves and rates the complex loop equations. The
// answer grid has four columns: name, magnitude or status, angle sign, angle.
EquationGrids ShowComplexLoopEquations(CircuitState& c);

// Top-left corner of the label of an AC element (horizontal resistors,
// inductors and capacitors 4 px left of centre).
QPointF PlaceElementLabelAC(const CircuitElement& e);

// Complex branch current of element `slot` in its reference direction,
// summed in double, each part exactly 0 where its sum in single precision is
// 0; false when a loop through it is not solved.
bool ComplexBranchCurrent(CircuitState& c, int slot, double& re, double& im);

// The labels of element slots 1..ElementSlotCount for ViewMode.
QVector<ElementLabel> ShowPhasorLabels(CircuitState& c);

// A phasor label turned by 180 degrees with its arrow reversed, as the
// Reversal tool shows it; "???", "0" and texts without an angle stay.
QString ReversePhasorLabel(const QString& caption, int sigFigs);

// Splits a generator entry "magnitude phase" at its first blank; s is trimmed
// in place; both parts are "0" unless given.
void SplitValuePair(QString& s, QString& first, QString& second);

// The value prompt of an element and the text it offers.
QString ElementValuePrompt(const CircuitElement& e);
QString OfferedValueText(const CircuitElement& e);

// Takes the answer of the value prompt: an empty answer keeps the values, a
// refused one keeps them after the warning.
ValueEntry AcceptElementValue(CircuitElement& e, const QString& answer);

// The AC program's operations for the shared editor and window.
const MeshProgram& quentorProgram();

// The change test of the AC program: the DC one with the second value.
inline bool CircuitChangedAC(const CircuitState& c) { return CircuitChanged(c); }

}  // namespace mesh

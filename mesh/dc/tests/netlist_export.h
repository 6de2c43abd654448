#pragma once
// Test-only: a loop circuit as a SPICE netlist, to check the loop equations
// against an independent circuit simulator.
//
// Nodes are the loop corners (T-junctions included, since a corner on
// another loop's edge ends a collinear edge there) and the points between
// consecutive elements on an edge stretch; collinear stretches that loops
// share are one branch, and crossing edges away from corners do not connect.
// A zero-volt source on a stretch that only its loop uses reads each loop
// current. AC circuits are given at 1 rad/s: an inductive reactance X is an
// inductance of X henries, a capacitive one a capacitance of 1/X farads.
#include "mesh/dc/circuit.h"

#include <QString>
#include <QStringList>

namespace mesh::testing {

struct Netlist {
  bool ok = false;
  QString error;
  QString body;                // element lines, ground "0"
  QStringList currentVectors;  // "i(...)" of loop numbers 1..n, in order
};

// Names carry `prefix`, so several circuits can share one ngspice run.
Netlist ExportNetlist(const CircuitState& c, bool ac, const QString& prefix);

// The analysis command of an AC run at 1 rad/s, and the option that skips
// the DC operating point (inductor loops would make it singular).
QString acAnalysis();
QString acOptions();

// True when v lies within a millionth of its last digit of a half at
// `sigFigs` figures: there the two solvers' last bits decide the rounding,
// so their texts need not agree.
bool OnRoundingBoundary(double v, int sigFigs);

}  // namespace mesh::testing

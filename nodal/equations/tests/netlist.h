#pragma once
// Test-only: a solved circuit as a SPICE netlist, with the vectors that
// measure what the analysis found, for a cross-check against ngspice.
#include "nodal/equations/analysis.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace nodal::testing {

struct Netlist {
  QString body;               // element lines
  QStringList vectors;        // v(...) and i(...) names to print
  QMap<int, QString> nodeVector;    // node index -> "v(x)"; absent for ground
  QMap<int, QString> recordVector;  // exported branch record -> "i(vm...)", along its travel
};

// One record of each twin pair, walked from its start; its elements in travel
// order with internal nodes between them and a 0 V ammeter at its start. The
// node named "0" is ground, or else the node of the last unknown. `prefix`
// keeps names apart when several circuits share one run.
Netlist ExportNetlist(const Circuit& c, const Analysis& a, const QString& prefix);

}  // namespace nodal::testing

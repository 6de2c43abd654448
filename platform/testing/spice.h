#pragma once
// Test-only: runs ngspice in batch mode on a netlist and reads back the
// requested vectors, for cross-checks of the circuit solvers.
#include <QMap>
#include <QString>
#include <QStringList>
#include <complex>

namespace platform::testing {

struct SpiceResult {
  bool ok = false;          // ngspice ran and printed every vector
  QString log;              // what ngspice printed, for failure messages
  QMap<QString, std::complex<double>> values;  // lower-case vector name -> value
};

// `elements` is the netlist body (one element per line, node 0 is ground).
// `analysis` is a control command: "op" for DC, or "ac lin 1 F F" for one
// frequency. `vectors` are names such as "v(3)" or "i(vx1)".
SpiceResult runSpice(const QString& elements, const QString& analysis, const QStringList& vectors);

}  // namespace platform::testing

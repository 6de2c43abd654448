#pragma once
// Test helpers for the equation and label texts, also used by the AC tests.
#include "mesh/dc/circuit.h"
#include "mesh/dc/element_labels.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace mesh::testing {

// The texts' minus sign.
inline const QString kDash(QChar(0x2013));

inline QString u(const char* text) { return QString::fromUtf8(text); }

// The captions of element slots 1 on in `view`, as `show` labels them.
inline QStringList captionsIn(CircuitState& c, int view, QVector<ElementLabel> (*show)(CircuitState&)) {
  c.ViewMode = view;
  QStringList out;
  const auto labels = show(c);
  for (int s = 1; s < labels.size(); ++s) out << labels[s].caption;
  return out;
}

}  // namespace mesh::testing

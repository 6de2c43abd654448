#pragma once
// The operations in which the two loop analysers differ, gathered so one
// editor and window can serve both: the DC program's here, the AC program's
// in mesh/ac (quentorProgram).
#include "mesh/dc/circuit.h"
#include "mesh/dc/element_labels.h"
#include "mesh/dc/equation_texts.h"

#include <QPointF>
#include <QVector>

namespace mesh {

struct MeshProgram {
  const CircuitVariant* variant;
  int answerColumns;  // 2 in DC: name, value; 4 in AC: name, magnitude, angle sign, angle
  EquationGrids (*ShowEquations)(CircuitState&);
  QVector<ElementLabel> (*ShowLabels)(CircuitState&);
  QPointF (*PlaceLabel)(const CircuitElement&);
};

const MeshProgram& halvickProgram();

}  // namespace mesh

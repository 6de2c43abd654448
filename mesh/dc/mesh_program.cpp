#include "mesh/dc/mesh_program.h"

namespace mesh {

const MeshProgram& halvickProgram() {
  static const MeshProgram p{&dcVariant(), 2, &ShowLoopEquations, &ShowElementLabels, &PlaceElementLabel};
  return p;
}

}  // namespace mesh

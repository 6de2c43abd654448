#pragma once
// The AC program's part of the loop analysers' window.
#include "mesh/dc/ui/window_variant.h"

namespace mesh {

const MeshWindowVariant& quentorWindow();

}  // namespace mesh

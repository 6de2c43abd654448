#include "lessons/vector/ui/vectors_window.h"

namespace vector {

void RegisterCoordinatePages(Vectors&) {}

}  // namespace vector

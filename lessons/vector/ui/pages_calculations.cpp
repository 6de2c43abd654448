#include "lessons/vector/ui/vectors_window.h"

namespace vector {

void RegisterCalculationPages(Vectors&) {}

}  // namespace vector

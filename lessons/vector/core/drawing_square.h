#pragma once
// The drawing square of the figure page: 0.7 of its smaller side, centred
// along the larger one, showing world -5 to 5 on both axes.
#include "lessons/engine/world_window.h"

namespace vector {

// Sets the four screen fields from the figure page's outer size in twips.
void SetDrawingSquare(lessons::WorldWindow& world, float width, float height);
// The six unit fields of the tutorial's window: 10 units from -5 by 1.
void SetStandardUnits(lessons::WorldWindow& world);
// Whether the square is big enough to draw in and to take clicks: at least
// one pixel (15 twips) on a side.
bool HasDrawingRoom(const lessons::WorldWindow& world);

}  // namespace vector

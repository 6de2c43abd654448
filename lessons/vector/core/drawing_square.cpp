#include "lessons/vector/core/drawing_square.h"

namespace vector {

void SetDrawingSquare(lessons::WorldWindow& world, float w, float h) {
  if (w >= h) {
    world.ScreenTop = 0.15f * h;
    world.ScreenBottom = h - world.ScreenTop;
    world.ScreenLeft = (w - (world.ScreenBottom - world.ScreenTop)) / 2;
    world.ScreenRight = world.ScreenLeft + world.ScreenBottom - world.ScreenTop;
  } else {
    world.ScreenLeft = 0.15f * w;
    world.ScreenRight = w - world.ScreenLeft;
    world.ScreenTop = (h - (world.ScreenRight - world.ScreenLeft)) / 2;
    world.ScreenBottom = world.ScreenRight + world.ScreenTop - world.ScreenLeft;
  }
}

void SetStandardUnits(lessons::WorldWindow& world) {
  world.XUnits = 10;
  world.XMin = -5;
  world.XUnitValue = 1;
  world.YUnits = 10;
  world.YMin = -5;
  world.YUnitValue = 1;
}

bool HasDrawingRoom(const lessons::WorldWindow& world) {
  return world.ScreenRight - world.ScreenLeft >= 15 && world.ScreenBottom - world.ScreenTop >= 15;
}

}  // namespace vector

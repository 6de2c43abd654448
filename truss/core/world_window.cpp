#include "truss/core/world_window.h"

namespace truss {

namespace {
float linear(double from1, double to1, double from2, double to2, double v) {
  return static_cast<float>(to1 + (v - from1) * (to2 - to1) / (from2 - from1));
}
}  // namespace

void GraphWindow::SetGraphWindow(float pictureX1, float pictureX2, float pictureY1, float pictureY2, float worldX1,
                                 float worldX2, float worldY1, float worldY2) {
  PictureX1 = pictureX1;
  PictureX2 = pictureX2;
  PictureY1 = pictureY1;
  PictureY2 = pictureY2;
  WorldX1 = worldX1;
  WorldX2 = worldX2;
  WorldY1 = worldY1;
  WorldY2 = worldY2;
}

float GraphWindow::ScreenX(float x) const { return linear(WorldX1, PictureX1, WorldX2, PictureX2, x); }
float GraphWindow::ScreenY(float y) const { return linear(WorldY1, PictureY1, WorldY2, PictureY2, y); }
float GraphWindow::WorldX(float x) const { return linear(PictureX1, WorldX1, PictureX2, WorldX2, x); }
float GraphWindow::WorldY(float y) const { return linear(PictureY1, WorldY1, PictureY2, WorldY2, y); }

}  // namespace truss

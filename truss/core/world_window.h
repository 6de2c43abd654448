#pragma once
// The map between world units (the truss and its rulers, y upwards) and picture
// units (pixels, y downwards). Linear in each axis, computed in double and
// returned as single precision.
namespace truss {

class GraphWindow {
 public:
  float PictureX1 = 0, PictureX2 = 1, PictureY1 = 1, PictureY2 = 0;
  float WorldX1 = 0, WorldX2 = 1, WorldY1 = 0, WorldY2 = 1;

  // The main picture passes its bottom edge as PictureY1 with WorldY1 = MinY,
  // so world y grows upwards on the screen.
  void SetGraphWindow(float pictureX1, float pictureX2, float pictureY1, float pictureY2, float worldX1,
                      float worldX2, float worldY1, float worldY2);

  float ScreenX(float x) const;
  float ScreenY(float y) const;
  float WorldX(float x) const;
  float WorldY(float y) const;
};

}  // namespace truss

#pragma once
// The world window of a tutorial: a rectangle of world coordinates mapped onto
// a picture. World y grows upwards; YMin lies on ScreenBottom.
namespace lessons {

struct WorldWindow {
  float ScreenLeft = 500;
  float ScreenRight = 4000;
  float ScreenTop = 1000;
  float ScreenBottom = 4500;
  float XUnits = 10;
  float XMin = -5;
  float XUnitValue = 1;
  float YUnits = 10;
  float YMin = -5;
  float YUnitValue = 1;

  // The window every lesson starts from: world -5..5 on a 3500-twip square.
  void Reset();

  float ScreenToWorldX(float x) const;
  float WorldToScreenX(float x) const;
  float ScreenToWorldY(float y) const;
  float WorldToScreenY(float y) const;
};

}  // namespace lessons

#pragma once
// The figure primitives of the lesson pages: a polar grid, an arrow, an angle
// arc with a head, and a labelled axis. Coordinates are picture units of the
// surface; a caller converts world points through the WorldWindow first.
#include <QString>
#include <cstdint>

#include "lessons/engine/world_window.h"
#include "platform/surface.h"

namespace lessons {

// Circles, twelve spokes and the axes about the centre of a square world window
// centred on the origin; the radius of each circle is labelled under the +x axis.
void DrawPolarGrid(platform::Surface& pict, const WorldWindow& world, int16_t colour);

// A shaft with an open triangular head at (toX, toY); equal ends draw nothing.
// Ends with DrawWidth 1, ForeColor black and the cursor at the tip.
void DrawArrow(platform::Surface& pict, float fromX, float fromY, float toX, float toY, int16_t lineWidth,
               float headLength, int16_t colour);

// An arc counter-clockwise from startAngle to endAngle (radians) with a head at
// the start (headEnd 1) or the end. Ends with DrawWidth 1 and ForeColor black.
void DrawAngleArc(platform::Surface& pict, float centreX, float centreY, float radius, float startAngle,
                  float endAngle, int16_t headEnd, int16_t lineWidth, float headLength, int16_t colour);

// Orientation 1/2: horizontal to the right, ticks up/down; 3/4: vertical
// upwards, ticks left/right. Decimals -1 draws no tick labels; the value 0 is
// never labelled. Draws in the surface's ForeColor; ends with DrawWidth 1, not italic.
void DrawAxis(platform::Surface& pict, float originX, float originY, const QString& title, float length,
              float tickSize, int16_t orientation, float tickCount, float firstValue, float valueStep,
              int16_t decimals);

}  // namespace lessons

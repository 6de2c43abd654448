#pragma once
// The figure pieces of the vector pages that are not the engine's: the
// standard numbered axes, the unit grid and the rings of angle labels.
#include <cstdint>
#include <vector>

#include "lessons/engine/markup_renderer.h"
#include "lessons/engine/world_window.h"
#include "platform/surface.h"

namespace vector {

// Colour numbers of the figures.
constexpr int16_t kGreen = 2;
constexpr int16_t kMagenta = 5;
constexpr int16_t kGrey = 7;
constexpr int16_t kBlue = 9;
constexpr int16_t kRed = 12;
constexpr int16_t kPink = 13;
constexpr int16_t kWhite = 15;

// The vertical axis "y" through world x 0 and the horizontal axis "x"
// through world y 0 across the square; decimals -1 leaves out the numbers.
void DrawStandardAxes(platform::Surface& pict, const lessons::WorldWindow& world, int16_t decimals = 0);

// A line every world unit in the colour, square edges included, then the
// standard axes in black. Nothing is cleared first.
void DrawUnitGrid(platform::Surface& pict, const lessons::WorldWindow& world, int16_t colour);

// Angle labels just outside the outer circle, in the current fore colour:
// degrees (unit 1, values in degrees) or sixths of pi (unit 2).
void DrawAngleLabels(lessons::MarkupRenderer& renderer, int16_t index, const lessons::WorldWindow& world,
                     const std::vector<int>& values, int16_t unit);

// The degree ring of the force example: 0 to 180 and -30 to -150 by 30.
void DrawDegreeRing(lessons::MarkupRenderer& renderer, int16_t index, const lessons::WorldWindow& world);

// Twelve radian values i pi/6 as "0.0", at the same places, in the current fore colour.
void DrawRadianValueRing(platform::Surface& pict, const lessons::WorldWindow& world);

}  // namespace vector

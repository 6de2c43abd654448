#pragma once
// Screen units and the classic sixteen-colour palette.
#include <QColor>
#include <QRect>

namespace platform {

// Twips per logical pixel: 1440 twips per inch at 96 logical dpi.
constexpr int kTwipsPerPixel = 15;

constexpr double twipsToPixels(double twips) { return twips / kTwipsPerPixel; }
constexpr double pixelsToTwips(double pixels) { return pixels * kTwipsPerPixel; }
// Font sizes are given in points; 1 point = 20 twips.
constexpr double pointsToPixels(double points) { return points * 20.0 / kTwipsPerPixel; }

// Whole pixels of a twips measure, rounded as the drawing surfaces round.
int twipsToWholePixels(double twips);
// A rectangle given in twips (left, top, width, height) in whole pixels.
QRect twipsRect(double left, double top, double width, double height);

// Colour numbers 0 to 15; any other number gives black.
QColor paletteColor(int index);
// The palette index of a colour, or -1 when it is not one of the sixteen.
int paletteIndex(const QColor& color);

}  // namespace platform

#pragma once
// What the truss pictures paint: force arrows, the grid of dots, the four
// rulers, and the pictures of the supports and the tools. Used by the main
// drawing area and by the pictures of the printable report.
#include <QImage>
#include <QLineF>
#include <array>

#include "platform/drawn_ahead.h"
#include "platform/surface.h"
#include "truss/core/truss_model.h"
#include "truss/core/world_window.h"

namespace truss {

inline constexpr double kPi = 3.141592654;
// At most this many hatches are drawn on one ruler.
inline constexpr int kMaxHatches = 1000;
// More grid intervals than this on either axis draw no dots.
inline constexpr int kMaxGridIntervals = 500;

// The direction of an arrow from (x1, y1) to (x2, y2); nearly vertical
// arrows (|dx| x 1000 < |dy|) count as exactly vertical.
double ArrowAngle(double x1, double y1, double x2, double y2);
// Shaft and the three sides of the closed head (length l, half-width 0.2 l).
std::array<QLineF, 4> ArrowGeometry(double x1, double y1, double x2, double y2, double l);

// Paints a line with a closed triangular head at (x2, y2); nothing when the
// two points are equal. Leaves the pen black and 1 pixel wide.
void DrawForceArrow(platform::Surface& pict, double x1, double y1, double x2, double y2, int width, double l,
                    int colour);

// The grid intervals of the settings, truncated toward zero.
struct GridCount {
  double nx = 0;
  double ny = 0;
  bool tooDense() const { return nx > kMaxGridIntervals || ny > kMaxGridIntervals; }
};
GridCount GridIntervals(const TrussSettings& s);
// Paints the grid dots; false (and nothing painted) when the grid is too dense.
bool ShowGrid(platform::Surface& pict, const GraphWindow& g, const TrussSettings& s);
// Paints the four rulers of the world window.
void ShowRulers(platform::Surface& pict, const GraphWindow& g, const TrussSettings& s);
// The larger of the decimal-place counts of the general texts of a and b.
int MaxDecimals(float a, float b);

// A 32 x 32 support picture with its support point at the centre.
QImage SupportPicture(int type);
// A 32 x 32 tool picture, raised or pressed.
QImage ToolPicture(int tool, bool pressed);
// What the window opens with, to be drawn ahead: tools 1 to 8, raised.
platform::Pictures OpeningPictures();

}  // namespace truss

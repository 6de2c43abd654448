#pragma once
// Figures of the loop analysers' window layout, in pixels of the client area.

namespace mesh {

constexpr int kDesignWidth = 760;
constexpr int kDesignHeight = 560;
constexpr int kToolbarHeight = 40;
constexpr double kButtonPitch = 583.0 / 15;  // each toolbar button counts as 583 twips
constexpr int kStatusBar1Height = 25;
constexpr int kStatusBar2Height = 24;
constexpr int kLegendLeft = 8;
constexpr int kLegendWidth = 73;
constexpr int kEqnGridLeft = 96;
constexpr double kLabelPoints = 9.75;

}  // namespace mesh

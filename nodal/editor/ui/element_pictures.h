#pragma once
// The 32 x 32 pictures of the element kinds (batteries also in the red of a
// supernode) and the pictures of the eight toolbar buttons.
#include <QImage>

#include "platform/drawn_ahead.h"

namespace nodal {

constexpr int ElementPictureSize = 32;

// Kinds 1..10 (anything else gives a blank picture); red only for batteries.
QImage ElementPicture(int kind, bool red = false);
// Toolbar buttons 1..8.
QImage ToolPicture(int button);
// What the window opens with, to be drawn ahead: toolbar buttons 1 to 8.
platform::Pictures OpeningPictures();
// The picture of the About box.
QImage ProgramPicture();

}  // namespace nodal

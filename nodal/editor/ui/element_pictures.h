#pragma once
// The 32 x 32 pictures of the element kinds (batteries also in the red of a
// supernode) and the pictures of the eight toolbar buttons.
#include <QPixmap>
#include <QImage>

namespace nodal {

constexpr int ElementPictureSize = 32;

// Kinds 1..10 (anything else gives a blank picture); red only for batteries.
QImage ElementPicture(int kind, bool red = false);
// Toolbar buttons 1..8.
QPixmap ToolPicture(int button);
// The picture of the About box.
QImage ProgramPicture();

}  // namespace nodal

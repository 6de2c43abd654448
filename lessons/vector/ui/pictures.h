#pragma once
// The two fixed pictures of the tutorial, drawn at start-up.
#include <QImage>

#include "platform/drawn_ahead.h"

namespace vector {

// The cover: a block on an inclined plane at angle theta, axes tilted to the
// slope and the weight mg resolved along and across it (310 x 350 pixels).
QImage CoverPicture();
// The formulas of r and theta from x and y, black on white (100 x 80 pixels).
QImage FormulaPicture();
// What the window opens with, to be drawn ahead: the cover.
platform::Pictures OpeningPictures();

}  // namespace vector

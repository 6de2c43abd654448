#pragma once
// The pictures of the loop analysers: the 32 x 32 element pictures, the
// toolbar buttons and the program icon, drawn in the sixteen-colour palette.
#include <QImage>
#include <QPixmap>

#include "mesh/dc/ui/window_variant.h"
#include "platform/drawn_ahead.h"

namespace mesh {

constexpr int kElementPictureSize = 32;

// The picture of an element kind (batteries in DC, generators in AC for
// kinds 1 to 4); a null image for any other kind.
QImage ElementPicture(int kind, bool ac);

// A 24 x 24 toolbar button picture on a clear ground.
QImage ToolPicture(ToolRole role, bool ac);
// The pictures of a variant's toolbar buttons, in their order.
platform::Pictures ToolPictures(const MeshWindowVariant& variant);
QPixmap ProgramIcon(bool ac);

}  // namespace mesh

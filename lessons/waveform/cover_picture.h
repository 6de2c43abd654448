#pragma once
// The cover picture of the waveform tutorial: two rotating vectors i1 and i2
// and their sum iT on a polar grid, above the three waveforms they generate.
#include <QImage>

#include "platform/drawn_ahead.h"

namespace waveform {

QImage CoverPicture();  // 300 x 400 pixels
// What the window opens with, to be drawn ahead: the cover.
platform::Pictures OpeningPictures();

}  // namespace waveform

#pragma once
// The cover picture of the waveform tutorial: two rotating vectors i1 and i2
// and their sum iT on a polar grid, above the three waveforms they generate.
#include <QImage>

namespace waveform {

QImage CoverPicture();  // 300 x 400 pixels

}  // namespace waveform

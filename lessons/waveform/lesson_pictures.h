#pragma once
// The pictures of the waveform lessons, drawn by the program: the two
// positions of a vector with a given sine, the solution sets of lesson 3
// behind their brace, the brace pictures, the curved arrow, the pointing hand
// and the harmonic formulas.
#include <QImage>
#include <QSize>

namespace waveform {

// Image1(index) as its lesson shows it (0 to 14); an empty image for others.
QImage LessonPicture(int index);
// Its size, without drawing it.
QSize LessonPictureSize(int index);
// The hand pointing to the left, 32 x 32 pixels.
QImage HandPicture();

}  // namespace waveform

#pragma once
// Design positions of the shared forms are in twips.
#include <QRect>
#include <QSize>
#include <cmath>

#include "platform/palette.h"

namespace shared {

inline int twipsToPx(double twips) { return static_cast<int>(std::lround(platform::twipsToPixels(twips))); }
inline QRect twipsRect(double left, double top, double width, double height) {
  return QRect(twipsToPx(left), twipsToPx(top), twipsToPx(width), twipsToPx(height));
}
inline QSize twipsSize(double width, double height) { return QSize(twipsToPx(width), twipsToPx(height)); }

}  // namespace shared

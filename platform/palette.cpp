#include "palette.h"

#include "surface.h"

namespace platform {
namespace {
constexpr QRgb kPalette[16] = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
}

int twipsToWholePixels(double twips) { return roundPixel(twips / kTwipsPerPixel); }

QRect twipsRect(double left, double top, double width, double height) {
  return QRect(twipsToWholePixels(left), twipsToWholePixels(top), twipsToWholePixels(width),
               twipsToWholePixels(height));
}

QColor paletteColor(int index) {
  if (index < 0 || index > 15) return QColor(0, 0, 0);
  return QColor::fromRgb(kPalette[index]);
}

int paletteIndex(const QColor& color) {
  const QRgb rgb = color.rgb() & 0xFFFFFF;
  for (int i = 0; i < 16; ++i)
    if (kPalette[i] == rgb) return i;
  return -1;
}

}  // namespace platform

#include "truss/core/settings_check.h"

#include <algorithm>
#include <cmath>

#include "platform/numbers.h"

namespace truss {

namespace {
const int kFontSizes[] = {10, 12, 14, 16};
float number(const QString& text) { return platform::toSingle(text); }
}  // namespace

SettingsDialogValues SettingsToDialog(const TrussSettings& s) {
  SettingsDialogValues v;
  v.txtDim[1] = platform::generalSingle(s.MinX);
  v.txtDim[2] = platform::generalSingle(s.MaxX);
  v.txtDim[3] = platform::generalSingle(s.HatchSpacing);
  v.txtDim[4] = platform::generalSingle(s.GridSpacingX);
  v.txtDim[5] = platform::generalSingle(s.MinY);
  v.txtDim[8] = platform::generalSingle(s.GridSpacingY);
  v.txtDim[9] = platform::generalSingle(s.ForcePerRulerUnit);
  v.sigFigsIndex = s.SigFigs - 3;
  v.fontSizeIndex = static_cast<int>(std::lround((static_cast<double>(s.FontSize) - 10) / 2));
  v.SnapToObject = s.SnapToObject;
  v.SnapToGrid = s.SnapToGrid;
  v.ShowGrid = s.ShowGrid;
  v.ShowRulers = s.ShowRulers;
  return v;
}

SettingsDialogValues FactoryDialogValues() { return SettingsToDialog(TrussSettings()); }

SettingsCheck BadSettings(const SettingsDialogValues& v) {
  SettingsCheck c;
  auto fail = [&](const char* text, int field) {
    c.bad = true;
    c.message = QString::fromLatin1(text);
    c.focusField = field;
    return c;
  };
  // A number beyond single precision cannot be held: treated as no number.
  for (int i : kSettingsFields)
    if (!platform::isNumeric(v.txtDim[static_cast<size_t>(i)], true))
      return fail("Invalid input.  The setting must be numbers.", 0);
  const auto n = [&](int i) { return number(v.txtDim[static_cast<size_t>(i)]); };
  if (!(n(1) < n(2))) return fail("The maximum x coordinate must be bigger than the minimum x coordinate.", 2);
  if (!(n(3) > 0)) return fail("The hatch mark spacing must be a positive number.", 3);
  if (!(n(4) > 0)) return fail("The grid spacing in the x direction must be a positive number.", 4);
  if (!(n(8) > 0)) return fail("The grid spacing in the y direction must be a positive number.", 8);
  if (!(n(9) > 0)) return fail("One unit on the ruler must represent a positive force.", 9);
  return c;
}

TrussSettings DialogToSettings(const SettingsDialogValues& v, const TrussSettings& current, const DrawingRect& rect) {
  TrussSettings s = current;
  s.MinX = number(v.txtDim[1]);
  s.MaxX = number(v.txtDim[2]);
  s.HatchSpacing = number(v.txtDim[3]);
  s.GridSpacingX = number(v.txtDim[4]);
  s.MinY = number(v.txtDim[5]);
  s.GridSpacingY = number(v.txtDim[8]);
  s.ForcePerRulerUnit = number(v.txtDim[9]);
  s.SigFigs = 3 + std::max(0, std::min(4, v.sigFigsIndex));
  s.FontSize = static_cast<float>(kFontSizes[std::max(0, std::min(3, v.fontSizeIndex))]);
  s.SnapToObject = v.SnapToObject;
  s.SnapToGrid = v.SnapToGrid;
  s.ShowGrid = v.ShowGrid;
  s.ShowRulers = v.ShowRulers;
  s.deriveExtents(rect);
  return s;
}

bool SettingsAcceptable(const TrussSettings& s) {
  for (float f : {s.MinX, s.MaxX, s.HatchSpacing, s.GridSpacingX, s.MinY, s.GridSpacingY, s.ForcePerRulerUnit})
    if (!std::isfinite(f)) return false;
  return s.MinX < s.MaxX && s.HatchSpacing > 0 && s.GridSpacingX > 0 && s.GridSpacingY > 0 &&
         s.ForcePerRulerUnit > 0 && s.SigFigs >= 3 && s.SigFigs <= 7;
}

}  // namespace truss

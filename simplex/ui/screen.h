#pragma once
// The main window's units: its positions are twips, laid out in whole pixels;
// its texts are Arial.
#include <QFont>
#include <QRect>
#include <QRectF>

#include "platform/fonts.h"
#include "platform/palette.h"
#include "shared/forms/form_geometry.h"

namespace simplex {

inline int px(double twips) { return shared::twipsToPx(twips); }
inline QRect pxRect(const QRectF& t) { return QRect(px(t.left()), px(t.top()), px(t.width()), px(t.height())); }
inline double twips(int pixels) { return platform::pixelsToTwips(pixels); }

inline QFont arial(double points, bool bold = false) {
  return platform::makeFont(QStringLiteral("Arial"), points, bold);
}

// The client area as the window opens, twips.
inline constexpr double kDesignWidth = 12600;
inline constexpr double kDesignHeight = 8700;

// The instruction panels' heights as designed, twips.
inline constexpr double kHelpPanelHeight = 4320;
inline constexpr double kEqsPanelHeight = 4200;
inline constexpr double kVarsPanelHeight = 5400;
inline constexpr double kEntryPanelHeight = 1080;
inline constexpr double kColumnPanelHeight = 840;
inline constexpr double kRowPanelHeight = 960;

// The property of an instruction panel that keeps its size as designed, to
// which it returns when the window is wide enough again.
inline constexpr char kDesignSize[] = "designSize";

}  // namespace simplex

#pragma once
// The value entry panels without their widgets: what a panel shows for the
// selected member or force, the checks of what was typed, and applying it.
#include <QString>
#include <cstdint>

#include "platform/services.h"
#include "truss/core/truss_model.h"

namespace truss {

// Degrees with units 2, radians otherwise; pi is taken as 3.141592654.
void PolarToRect(int16_t units, float magnitude, float angle, float& x, float& y);
// Angle in (-pi, pi]; the zero vector gives magnitude 0 and angle 0.
void RectToPolar(int16_t units, float x, float y, float& magnitude, float& angle);

enum class PanelForm { Absolute, Rectangular, Polar };
inline constexpr int kMemberPanel = 1;
inline constexpr int kForcePanel = 2;

struct PanelContents {
  QString caption1, caption2;
  QString text1, text2;
};

// The edited end of a member is its second end when the pick fell beyond the
// middle (position > 0.5), else its first end.
int EditedEnd(float selectedPosition);

// Update_frNewCoords: panel 1 for member slot `index`, panel 2 for force slot `index`.
PanelContents Update_frNewCoords(const TrussModel& model, int panel, int index, float selectedPosition, PanelForm form);

struct InputCheck {
  bool bad = false;
  QString message;
  platform::MessageIcon icon = platform::MessageIcon::Critical;
};
InputCheck BadInput(const TrussModel& model, int panel, int index, float selectedPosition, PanelForm form,
                    const QString& text1, const QString& text2);

// Applies accepted texts (BadInput passed) to the member or force.
void ApplyNewCoords(TrussModel& model, int panel, int index, float selectedPosition, PanelForm form,
                    const QString& text1, const QString& text2);

}  // namespace truss

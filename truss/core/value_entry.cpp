#include "truss/core/value_entry.h"

#include <cmath>

#include "platform/numbers.h"

namespace truss {

namespace {
constexpr double kPi = 3.141592654;
constexpr const char* kTooLargeToDraw = "Invalid input.  The components are too large to draw.";

struct Ends {
  float ex, ey, ox, oy;
};
Ends memberEnds(const TrussMember& m, float selectedPosition) {
  if (EditedEnd(selectedPosition) == 2) return {m.X2, m.Y2, m.X1, m.Y1};
  return {m.X1, m.Y1, m.X2, m.Y2};
}

// Where the edited end lands for accepted numbers.
void newEnd(const Ends& e, PanelForm form, float a, float b, float& x, float& y) {
  if (form == PanelForm::Absolute) {
    x = a;
    y = b;
  } else if (form == PanelForm::Rectangular) {
    x = e.ox + a;
    y = e.oy + b;
  } else {
    float dx = 0, dy = 0;
    PolarToRect(2, a, b, dx, dy);
    x = e.ox + dx;
    y = e.oy + dy;
  }
}
}  // namespace

void PolarToRect(int16_t units, float magnitude, float angle, float& x, float& y) {
  double a = angle;
  if (units == 2) a = a * kPi / 180;
  x = static_cast<float>(magnitude * std::cos(a));
  y = static_cast<float>(magnitude * std::sin(a));
}

void RectToPolar(int16_t units, float x, float y, float& magnitude, float& angle) {
  if (x == 0 && y == 0) {
    magnitude = 0;
    angle = 0;
    return;
  }
  double a = 0;
  if (x == 0) {
    a = y < 0 ? -kPi / 2 : kPi / 2;
  } else {
    a = std::atan(static_cast<double>(y) / x);
    if (x < 0) a += y < 0 ? -kPi : kPi;
  }
  if (x == 0) magnitude = std::fabs(y);
  else if (y == 0) magnitude = std::fabs(x);
  else magnitude = static_cast<float>(std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y));
  if (units == 2) a = a * 180 / kPi;
  angle = static_cast<float>(a);
}

int EditedEnd(float selectedPosition) { return selectedPosition > 0.5f ? 2 : 1; }

PanelContents Update_frNewCoords(const TrussModel& model, int panel, int index, float selectedPosition, PanelForm form) {
  PanelContents p;
  auto texts = [&](float a, float b) {
    p.text1 = platform::generalSingle(a);
    p.text2 = platform::generalSingle(b);
  };
  float mag = 0, ang = 0;
  if (panel == kMemberPanel) {
    const Ends e = memberEnds(model.member(index), selectedPosition);
    if (form == PanelForm::Absolute) {
      p.caption1 = QStringLiteral("abs. x");
      p.caption2 = QStringLiteral("abs. y");
      texts(e.ex, e.ey);
    } else if (form == PanelForm::Rectangular) {
      p.caption1 = QStringLiteral("rel. x");
      p.caption2 = QStringLiteral("rel. y");
      texts(e.ex - e.ox, e.ey - e.oy);
    } else {
      p.caption1 = QStringLiteral("rel. magnitude");
      p.caption2 = QStringLiteral("rel. angle");
      RectToPolar(2, e.ex - e.ox, e.ey - e.oy, mag, ang);
      texts(mag, ang);
    }
  } else {
    const TrussForce& f = model.force(index);
    if (form == PanelForm::Rectangular) {
      p.caption1 = QStringLiteral("Fx");
      p.caption2 = QStringLiteral("Fy");
      texts(f.Fx, f.Fy);
    } else {
      p.caption1 = QStringLiteral("magnitude");
      p.caption2 = QStringLiteral("angle");
      RectToPolar(2, f.Fx, f.Fy, mag, ang);
      texts(mag, ang);
    }
  }
  return p;
}

InputCheck BadInput(const TrussModel& model, int panel, int index, float selectedPosition, PanelForm form,
                    const QString& text1, const QString& text2) {
  InputCheck c;
  auto fail = [&](const char* text) {
    c.bad = true;
    c.message = QString::fromLatin1(text);
    return c;
  };
  if (!platform::isNumeric(text1, true) || !platform::isNumeric(text2, true))
    return fail("Invalid input.  The components must be numbers.");
  const float a = platform::toSingle(text1);
  const float b = platform::toSingle(text2);
  if (panel == kForcePanel) {
    if (form != PanelForm::Polar && a == 0 && b == 0) return fail("Invalid input.  Erase the force instead.");
    if (form == PanelForm::Polar && a <= 0) return fail("Invalid input.  The magnitude must be positive.");
    const TrussForce& f = model.force(index);
    float fx = a, fy = b;
    if (form == PanelForm::Polar) PolarToRect(2, a, b, fx, fy);
    if (!model.Settings.forceDrawable(f.X, f.Y, fx, fy)) return fail(kTooLargeToDraw);
    return c;
  }
  const Ends e = memberEnds(model.member(index), selectedPosition);
  if (form == PanelForm::Absolute && a == e.ox && b == e.oy)
    return fail("Invalid input.  Erase the truss member instead.");
  if (form == PanelForm::Rectangular && a == 0 && b == 0) return fail("Invalid input.  Erase the truss member instead.");
  if (form == PanelForm::Polar && a <= 0) return fail("Invalid input.  The magnitude must be positive.");
  // An offset too small to move the end off the other one would leave a
  // member of zero length, which has no direction.
  float x = 0, y = 0;
  newEnd(e, form, a, b, x, y);
  if (!std::isfinite(x) || !std::isfinite(y)) return fail("Invalid input.  The components must be numbers.");
  if (x == e.ox && y == e.oy) return fail("Invalid input.  Erase the truss member instead.");
  if (!model.Settings.drawable(x, y)) return fail(kTooLargeToDraw);
  return c;
}

void ApplyNewCoords(TrussModel& model, int panel, int index, float selectedPosition, PanelForm form,
                    const QString& text1, const QString& text2) {
  const float a = platform::toSingle(text1);
  const float b = platform::toSingle(text2);
  if (panel == kForcePanel) {
    TrussForce& f = model.force(index);
    if (form == PanelForm::Polar) {
      PolarToRect(2, a, b, f.Fx, f.Fy);
    } else {
      f.Fx = a;
      f.Fy = b;
    }
    return;
  }
  TrussMember& m = model.member(index);
  const Ends e = memberEnds(m, selectedPosition);
  float x = 0, y = 0;
  newEnd(e, form, a, b, x, y);
  model.setMemberEnd(index, EditedEnd(selectedPosition), x, y);
}

}  // namespace truss

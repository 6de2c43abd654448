#include "ormandy/core/curves.h"

#include <cmath>

namespace ormandy {

namespace {

struct ButtonCurve {
  const char* toolTip;
  int N;
  float scaleY;
  float c;   // toolbar 2: value to height
  double k;  // toolbar 2: slider preset within the upper panel
};

const ButtonCurve kToolbar1[10] = {
    {"3 parabolas", 60, 0.5f, 0, 0},
    {"alternating slope 0 and slope 1", 6, 0.8f, 0, 0},
    {"y = 1/x^2", 29, 0.5f, 0, 0},
    {"y = x/(1+x^2)", 30, 0.7f, 0, 0},
    {"y = x^4 - x^2", 20, 0.6f, 0, 0},
    {"y = x^3 - x", 20, 0.8f, 0, 0},
    {"y = x^3", 20, 0.8f, 0, 0},
    {"y = x^3 + x", 20, 0.8f, 0, 0},
    {"y = sin x", 40, 0.5f, 0, 0},
    {"y = cos x", 40, 0.5f, 0, 0},
};

const ButtonCurve kToolbar2[10] = {
    {"sawtooth wave", 60, 0.9f, 0.25f, 0.35},
    {"square wave", 11, 0.8f, 0, 0.9},
    {"piecewise defined function", 5, 0.8f, 0, 0.6},
    {"y = - x^2 / (1 + x^2)^2", 30, 0.9f, 0.5f, 0.65},
    {"y = x^3 - x", 20, 1.0f, 0.11f, 0.35},
    {"y = x^2 - 1", 20, 0.9f, 0.014f, 0.6},
    {"y = x^2", 20, 0.9f, 0.014f, 0.75},
    {"y = x^2 + 1", 20, 0.9f, 0.014f, 0.95},
    {"y = cos x", 40, 0.7f, 0.5f, 0.55},
    {"y = - sin x", 40, 0.6f, 0.5f, 0.32},
};

const ButtonCurve& buttonCurve(int toolbar, int button) { return (toolbar == 1 ? kToolbar1 : kToolbar2)[button - 1]; }

constexpr float kPi = 3.14159f;

// Toolbar 1: the value of point i mapped onto 0 (top of the box) .. 1 (bottom).
float mapped1(int button, int i) {
  const float fi = static_cast<float>(i);
  switch (button) {
    case 1: {
      const float t = fi / 10;
      const float v = i <= 20 ? (t - 1) * (t - 1) : i <= 40 ? (t - 3) * (t - 3) : (t - 5) * (t - 5);
      return 1 - v;
    }
    case 2: return 1 - static_cast<float>((i + 1) / 2) / 3;
    case 3: {
      const float t = (fi - 14.5f) / 14.5f;
      return 1 - (1 / std::fabs(t)) / 29;
    }
    case 4: {
      const float t = (fi - 15) / 5;
      return 0.5f - 2 * (t / (4 * t * t + 1));
    }
    case 5: {
      const float t = (fi - 10) * 0.12f;
      const float v = 0.9f * (t * t * t * t - t * t);
      return (0.57f - v) / 0.795f;
    }
    case 6: {
      const float t = (fi - 10) / 5;
      return (5 - (t * t * t - 1.5f * t)) / 10;
    }
    case 7: {
      const float t = (fi - 10) / 5;
      return (8 - t * t * t) / 16;
    }
    case 8: {
      const float t = (fi - 10) / 5;
      return (11 - (t * t * t + 1.5f * t)) / 22;
    }
    case 9: return (1 - std::sin(fi * kPi / 10)) / 2;
    default: return (1 - std::cos(fi * kPi / 10)) / 2;
  }
}

// Toolbar 2: the value of point i, before scaling.
float value2(int button, int i) {
  const float fi = static_cast<float>(i);
  switch (button) {
    case 1: {
      const float t = fi / 10;
      return i <= 20 ? 2 * (t - 1) : i <= 40 ? 2 * (t - 3) : 2 * (t - 5);
    }
    case 4: {
      const float t = (fi - 15) / 7.5f;
      const float q = 1 + 4 * t * t;
      return (1 - 4 * t * t) / (q * q);
    }
    case 5: {
      const float t = (fi - 10) * 0.12f;
      return 4 * t * t * t - 2 * t;
    }
    case 6: {
      const float t = (fi - 10) / 5;
      return 3 * t * t - 2.2f;
    }
    case 7: {
      const float t = (fi - 10) / 5;
      return 3 * t * t;
    }
    case 8: {
      const float t = (fi - 10) / 5;
      return 3 * t * t + 2;
    }
    case 9: return std::cos(fi * kPi / 10);
    default: return -std::sin(fi * kPi / 10);
  }
}

}  // namespace

void Box(float ScaleX, float ScaleY, float& X1, float& DX, float& Y1, float& DY, const RectF& shape1,
         bool areaTask) {
  const float W = shape1.width, L = shape1.left, H = shape1.height, T = shape1.top;
  X1 = areaTask ? L + (1 - ScaleX) * W / 4 : L + (1 - ScaleX) * W / 2;
  DX = W * ScaleX;
  Y1 = T + (1 - ScaleY) * H / 2;
  DY = H * ScaleY;
}

QString curveToolTip(int toolbar, int button) {
  if (button == kPencil) return QStringLiteral("begin freehand sketch of function");
  return QString::fromLatin1(buttonCurve(toolbar, button).toolTip);
}

float curveScaleX(int toolbar) { return toolbar == 1 ? 0.7f : 0.6f; }
float curveScaleY(int toolbar, int button) { return buttonCurve(toolbar, button).scaleY; }

std::vector<PointF> curvePoints(int toolbar, int button, float X1, float DX, float Y1, float DY, float AxisY) {
  const ButtonCurve& s = buttonCurve(toolbar, button);
  std::vector<PointF> p;
  if (toolbar == 2 && button == 2) {
    const float u = DY / 6, w = DX / 12;
    for (int k = 0; k <= 8; k += 4) {
      const float fk = static_cast<float>(k);
      p.push_back({X1 + fk * w + 1, AxisY - u});
      p.push_back({X1 + (fk + 2) * w - 1, AxisY - u});
      p.push_back({X1 + (fk + 2) * w + 1, AxisY});
      p.push_back({X1 + (fk + 4) * w - 1, AxisY});
    }
    return p;
  }
  if (toolbar == 2 && button == 3) {
    const float u = DY / 4, w = DX / 3;
    p = {{X1, AxisY},           {X1 + w - 1, AxisY - 1.2f * u}, {X1 + w + 1, AxisY + u},
         {X1 + 2 * w - 1, AxisY + u}, {X1 + 2 * w + 1, AxisY},  {X1 + 3 * w, AxisY}};
    return p;
  }
  for (int i = 0; i <= s.N; ++i) {
    const float x = X1 + static_cast<float>(i) * DX / static_cast<float>(s.N);
    const float y = toolbar == 1 ? Y1 + DY * mapped1(button, i) : AxisY - s.c * DY * value2(button, i);
    p.push_back({x, y});
  }
  return p;
}

int curveSliderPreset(int button, const RectF& shape1) {
  return roundHalfEven(shape1.top + shape1.height * buttonCurve(2, button).k);
}

int pencilSliderPreset(int min, int max) { return roundHalfEven(min + (max - min) * 0.25); }

}  // namespace ormandy

#include "gauss/core/layout.h"

namespace gauss {

namespace {
constexpr float kFrHelpW = 5535, kFrHelpH = 3855;
constexpr float kEntryW = 4335, kEntryH = 1815;
constexpr float kErrorsW = 3855, kErrorsH = 2175;
constexpr float kManAutoW = 3855, kManAutoH = 2535;

TwipRect rect(float l, float t, float w, float h) { return {l, t, w, h}; }
}  // namespace

GaussLayout ComputeLayout(float clientWidth, float clientHeight, int n) {
  GaussLayout g;
  const float rw = clientWidth / kBaseClientWidth;
  const float rh = clientHeight / kBaseClientHeight;
  float s = rw <= rh ? rw : rh;
  if (!(s >= 1)) s = 1;
  g.ScaleFactor = s;

  g.frHelp = rect((clientWidth - kFrHelpW) / 2, (clientHeight - kFrHelpH) / 2, kFrHelpW, kFrHelpH);
  g.picEqs = rect(360, 240, 8895 * s, 3255 * s);
  const float belowEqs = g.picEqs.top + g.picEqs.height;
  g.picEntryDone = rect((clientWidth - kEntryW) / 2, belowEqs + 120 * s, kEntryW, kEntryH);
  g.picErrors = rect((clientWidth - kErrorsW) / 2, g.picEntryDone.top, kErrorsW, kErrorsH);
  g.picManAuto = rect((clientWidth - kManAutoW) / 2, g.picEntryDone.top, kManAutoW, kManAutoH);
  g.picManual = rect((clientWidth - 7455 * s) / 2, belowEqs + 360 * s, 7455 * s, 2175 * s);

  g.LineT = {240 * s, 120 * s, 120 * s, 240 * s};
  g.LineM = {g.LineT.x2, g.LineT.y2, 120 * s, ((n - 1) * 720 + 600) * s};
  g.LineB = {g.LineM.x2, g.LineM.y2, g.LineM.x2 + 120 * s, g.LineM.y2 + 120 * s};

  g.coeffFont = 10 * s;
  for (int k = 0; k < n * (n + 1) && k < 20; ++k) {
    const int r0 = k / (n + 1), c0 = k % (n + 1);
    g.Coeff[k] = rect((c0 * 1320 + 360) * s, (r0 * 720 + 240) * s, 855 * s, 360 * s);
    g.Temp[k] = rect(g.Coeff[k].left, g.Coeff[k].top + 360 * s, 855 * s, 360 * s);
  }
  for (int k = 0; k < n * n && k < 16; ++k)
    g.lblVar[k] = rect(((k % n) * 1320 + 1320) * s, ((k / n) * 720 + 300) * s, 0, 0);
  for (int r = 0; r < 4; ++r) {
    g.RowMess[r] = rect(((n + 1) * 1320 + 480) * s, (r * 720 + 600) * s, 0, 0);
    g.LArrow[r] = rect(((n + 1) * 1320 + 180) * s, g.RowMess[r].top, 0, 0);
  }

  g.Picture1 = rect(480, 360, 5175, 1695);
  g.Picture2 = rect(0, 120 * s, 4935 * s, 1815 * s);
  g.cmdAssist = rect(6120 * s, 840, kButtonWidth, kButtonHeight);
  g.frameFont = 8 * s;
  g.ERO1Fram = rect(120 * s, 0, 2652 * s, 1752 * s);
  g.ERO3Fram = g.ERO1Fram;
  g.ERO2Fram = rect(120 * s, 0, 3492 * s, 1752 * s);
  g.Frame1 = rect(120 * s, 240 * s, 732 * s, 1392 * s);
  g.Frame3 = g.Frame1;
  g.Frame8 = g.Frame1;
  g.Frame6 = rect(2640 * s, 240 * s, 732 * s, 1392 * s);
  g.Frame5 = rect(1800 * s, 240 * s, 732 * s, 1392 * s);
  g.Frame4 = rect(960 * s, 480 * s, 612 * s, 972 * s);
  g.ERO2pm = g.Frame4;
  g.ERO1Num = rect(1680 * s, 840 * s, 855 * s, 360 * s);
  g.ERO2Num = g.ERO1Num;

  // Before the first system the option rows take the spacing of four rows.
  float first = 180, step = 300;
  if (n == 2) {
    first = 420;
    step = 420;
  } else if (n == 3) {
    first = 240;
    step = 390;
  }
  g.optionFont = 9 * s;
  for (int r = 0; r < 4; ++r) {
    g.rowOption[r] = rect(90 * s, (r * step + first) * s, 600 * s, 252 * s);
    if (n >= 2 && r >= n) g.rowOption[r].top = kHiddenOptionTop;
  }
  for (int j = 0; j < 2; ++j) g.opOption[j] = rect(120 * s, (j * 360 + 240) * s, 372 * s, 252 * s);
  g.lablFont = 8 * s;
  for (int i = 0; i < 3; ++i) g.Labl[i] = rect(960 * s, (i * 240 + 600) * s, 732 * s, 225 * s);
  g.cmdGo = rect(3840 * s, 360 * s, kButtonWidth, kButtonHeight);
  g.cmdOK = g.cmdGo;
  // The buttons keep their size, so the gap between them does not scale either.
  g.cmdUndo = rect(g.cmdGo.left, g.cmdGo.top + 660, kButtonWidth, kButtonHeight);
  return g;
}

int HitTestBox(float x, float y, float s, int n) {
  int hit = -1;
  for (int k = 0; k < n * (n + 1); ++k) {
    const int c0 = k % (n + 1), r0 = k / (n + 1);
    const float l = s * (360 + 1320 * c0), t = s * (240 + 720 * r0);
    if (l < x && x < l + s * 855 && t < y && y < t + s * 315) hit = k;
  }
  return hit;
}

}  // namespace gauss

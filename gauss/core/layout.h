#pragma once
// Geometry of the main window in twips as a function of its client size: one
// factor scales the equation panel and the row-operation area; instruction
// panels, command buttons and the operation chooser keep their sizes.
namespace gauss {

struct TwipRect {
  float left = 0, top = 0, width = 0, height = 0;
};
struct TwipLine {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Sizes that never scale.
constexpr float kBaseClientWidth = 9675;
constexpr float kBaseClientHeight = 6690;
constexpr float kDesignClientWidth = 9555;
constexpr float kButtonWidth = 855, kButtonHeight = 495;
constexpr float kHiddenOptionTop = 9999;

struct GaussLayout {
  float ScaleFactor = 1;

  // Window level.
  TwipRect frHelp, picEqs, picEntryDone, picErrors, picManAuto, picManual;

  // Equation panel.
  TwipRect Coeff[20], Temp[20];
  float coeffFont = 10;         // also Temp, lblVar, RowMess, LArrow
  TwipRect lblVar[16];          // width and height are the label's own
  TwipRect RowMess[4], LArrow[4];
  TwipLine LineT, LineM, LineB;

  // Row-operation area (positions inside picManual and its children).
  TwipRect Picture1, Picture2, cmdAssist;
  TwipRect ERO1Fram, ERO2Fram, ERO3Fram;
  float frameFont = 8;
  TwipRect Frame1, Frame3, Frame8, Frame6, Frame5, Frame4, ERO2pm;
  TwipRect ERO1Num, ERO2Num;    // font coeffFont
  TwipRect rowOption[4];        // the same in each of the five row groups
  TwipRect opOption[2];
  float optionFont = 9;
  TwipRect Labl[3];             // "inter-", "change", "with"
  float lablFont = 8;
  TwipRect cmdGo, cmdOK, cmdUndo;
};

// N is the number of equations (0 before the first system).
GaussLayout ComputeLayout(float clientWidth, float clientHeight, int n);

// The box whose upper part holds the point (twips on the equation panel), or -1.
int HitTestBox(float x, float y, float scale, int n);

}  // namespace gauss

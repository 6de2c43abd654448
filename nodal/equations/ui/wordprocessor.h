#pragma once
// The equation window's small text renderer: plain text with two-character
// tags ("@" and a letter) laid out word by word on a drawing surface, wrapped
// at its right edge, with styles switched inside words. Sizes come from four
// font sets, one per font setting.
#include <QString>
#include <array>

#include "platform/surface.h"

namespace nodal {

struct FontSet {
  QString FontName;
  float NormalSize = 0;
  float LargeSize = 0;
  float SmallSize = 0;
  float SubscriptDrop = 0;
  float SuperscriptRise = 0;
  float LineSpacing = 0;
  // The renderer's state; shared by every picture drawn under this set.
  float BaselineShift = 0;
  int ScriptState = 0;  // 0 normal, -1 subscript, 1 superscript
};

struct SavedTextStyle {
  bool Bold = false, Italic = false, Underline = false;
  int ForeColor = 0;
  QString FontName;
  double FontSize = 0;
  double CurrentY = 0;
  float BaselineShift = 0;
  int ScriptState = 0;
};

class Wordprocessor {
 public:
  std::array<FontSet, 5> FontSets{};  // 1..4
  int FontIndex = 3;                  // the set in force
  SavedTextStyle SavedStyle;

  // The four sets' sizes and spacings; the state fields are kept.
  void InitFontSets();
  const FontSet& Set() const { return FontSets[Index()]; }

  // Mode 1 first moves to (x, y); any other mode starts at the current
  // position. The text is consumed: empty on return, or after "@e" what
  // followed that tag.
  void RenderText(platform::Surface& picture, int mode, float x, float y, QString& text);
  void SetNormalStyle(platform::Surface& picture);
  // Mode 1 saves the picture's style, any other mode restores it.
  void SaveTextStyle(platform::Surface& picture, int mode);
  void ApplyTag(platform::Surface& picture, QChar letter);

 private:
  int Index() const { return FontIndex >= 1 && FontIndex <= 4 ? FontIndex : 3; }
  FontSet& MutableSet() { return FontSets[Index()]; }
  void NewLine(platform::Surface& picture);
  // Walks a word: applies its style tags and measures (draw false) or draws its stretches.
  double WalkWord(platform::Surface& picture, const QString& word, bool draw);
};

}  // namespace nodal

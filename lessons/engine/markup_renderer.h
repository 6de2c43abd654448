#pragma once
// The lesson mark-up renderer: words separated by blanks, with "@"+letter tags
// for style (b i u c g s h l n) and layout (e p t x), laid out word by word on
// one of the two pages with wrapping at the page's right edge.
#include <QString>
#include <array>
#include <cstdint>

#include "platform/surface.h"

namespace lessons {

// The style record of one page.
struct TextStyle {
  QString FontName;
  float NormalSize = 0;
  float LargeSize = 0;
  float SmallSize = 0;
  float SubscriptDrop = 0;
  float SuperscriptRise = 0;  // negative: upwards
  float LineSpacing = 0;
  float BaselineShift = 0;
  int16_t ScriptState = 0;  // 0 normal, 1 superscript, -1 subscript
};

// The style of a page while one word is measured.
struct SavedStyle {
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  int ForeColor = 0;
  QString FontName;
  float FontSize = 0;
  float CurrentY = 0;
  float BaselineShift = 0;
  int16_t ScriptState = 0;
};

// Where the two tutorials' renderers differ.
struct RendererOptions {
  // Advance of "@p" and "@t" in line spacings (a wrap always advances one).
  float breakPitch = 0.8f;
  // Whether the saved style holds CurrentY, so a word's open shifts are undone.
  bool savesCurrentY = true;
  // Whether the wrap test comes before the style is restored after measuring.
  bool wrapBeforeRestore = false;
};

// The renderer of the waveform tutorial.
RendererOptions WaveformRendererOptions();
// The renderer of the vector tutorial: full-pitch breaks, CurrentY not saved,
// wrap test before the restore.
RendererOptions VectorRendererOptions();

// The page styles the tutorials start with: page 1 the text page, 2 the figure page.
TextStyle TextPageStyle();
TextStyle FigurePageStyle();

class MarkupRenderer {
 public:
  explicit MarkupRenderer(RendererOptions options = WaveformRendererOptions());

  // Page 1 or 2 and its style record.
  void setPage(int16_t index, platform::Surface* page, const TextStyle& style);
  TextStyle& style(int16_t index) { return styles_[slot(index)]; }
  platform::Surface* page(int16_t index) const { return pages_[slot(index)]; }

  // Renders Text on page Index; StartFlag 1 first puts the cursor at (X, Y).
  // On return Text holds what followed an "@e", or is empty.
  void RenderText(int16_t index, int16_t startFlag, float x, float y, QString& text);
  void SetNormalStyle(int16_t index);
  // Mode 1 saves the page's style, any other mode restores it.
  void SaveTextStyle(int16_t index, int16_t mode);
  void ApplyTag(int16_t index, const QString& letter);
  // Value then a degree mark (units 1) or "pi/6 rads"; ends the line.
  void PrintAngleLabel(int16_t index, const QString& value, int16_t units);
  // Magnitude, the angle sign, Angle; a degree mark and line end with units 1.
  void PrintPolarForm(int16_t index, const QString& magnitude, const QString& angle, int16_t units);

  const SavedStyle& savedStyle() const { return saved_; }

 private:
  static int slot(int16_t index) { return index == 2 ? 1 : 0; }
  // Runs the pieces of a word: tags are applied, text is measured or printed.
  double runWord(int16_t index, const QString& word, bool print);

  RendererOptions options_;
  std::array<platform::Surface*, 2> pages_{};
  std::array<TextStyle, 2> styles_{};
  SavedStyle saved_;
};

}  // namespace lessons

#include "lessons/engine/lesson_page.h"

namespace lessons {
namespace {

bool onlyBlanks(const QString& text) {
  for (QChar c : text)
    if (c != QLatin1Char(' ')) return false;
  return true;
}

}  // namespace

void LessonPage::doText(double x, double y, const QString& text, const platform::SurfaceFont& font, int color,
                        bool transparent, int backColor) {
  // Blanks over a transparent ground without an underline leave no pixels;
  // the cursor still advances by their width.
  if (transparent && !font.underline && onlyBlanks(text)) return;
  PictureBox::doText(x, y, text, font, color, transparent, backColor);
}

LessonPage::FontWidths& LessonPage::widthsOf(const platform::SurfaceFont& font) {
  const bool antialiased = textAntialiasing();
  for (FontWidths& f : fonts_)
    if (f.antialiased == antialiased && f.font.size == font.size && f.font.bold == font.bold &&
        f.font.italic == font.italic && f.font.underline == font.underline && f.font.name == font.name)
      return f;
  fonts_.push_back(FontWidths{font, antialiased, -1, {}});
  return fonts_.back();
}

double LessonPage::textWidthPx(const QString& text, const platform::SurfaceFont& font) {
  QHash<QString, double>& widths = widthsOf(font).widths;
  const auto known = widths.constFind(text);
  if (known != widths.constEnd()) return *known;
  // Lessons print a few thousand different words; a full table starts again.
  if (widths.size() >= 4096) widths.clear();
  const double w = PictureBox::textWidthPx(text, font);
  widths.insert(text, w);
  return w;
}

double LessonPage::lineHeightPx(const platform::SurfaceFont& font) {
  FontWidths& f = widthsOf(font);
  if (f.lineHeight < 0) f.lineHeight = PictureBox::lineHeightPx(font);
  return f.lineHeight;
}

}  // namespace lessons

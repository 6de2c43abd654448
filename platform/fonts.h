#pragma once
// Fonts by the names the programs use, and the "Symbol" font, which has no
// counterpart here: its characters are mapped to Unicode and drawn in a serif
// family with a fallback that has the mathematical signs (the angle sign too).
#include <QFont>
#include <QString>

namespace platform {

struct SurfaceFont {
  QString name = QStringLiteral("MS Sans Serif");
  double size = 8.25;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

// The family installed here for a font name: Arial and MS Sans Serif give
// Liberation Sans, Times New Roman Liberation Serif, Courier New Liberation
// Mono, Symbol Liberation Serif; other names are kept.
QString mapFontFamily(const QString& name);
// The family searched for characters the mapped family lacks: the second
// family of a serif or fixed-pitch font, the first of a sans-serif family's
// own fallbacks.
QString fallbackFontFamily();

bool isSymbolFont(const QString& name);
// One Symbol-font character as Unicode; characters without a mapping are kept.
QChar symbolToUnicode(QChar c);
QString symbolToUnicode(const QString& text);
// The text as it shows in a font: mapped when the font is Symbol.
QString textForFont(const QString& text, const QString& fontName);

// Point sizes become pixel sizes through the fixed twips factor, so a font
// is the same size on a screen and on an image of any resolution.
int fontPixelSize(double points);
QFont makeFont(const QString& name, double points, bool bold = false, bool italic = false,
               bool underline = false);
QFont makeFont(const SurfaceFont& font);
// The font with its family alone, for a text of the family's own characters:
// Qt need not look up the system's fallback fonts before drawing it.
QFont withoutFallbackFamily(QFont font);

}  // namespace platform

#include "platform/fonts.h"

#include <cmath>

#include "platform/palette.h"

namespace platform {

QString mapFontFamily(const QString& name) {
  const QString n = name.trimmed().toLower();
  if (n == QLatin1String("arial") || n == QLatin1String("ms sans serif") || n == QLatin1String("helvetica"))
    return QStringLiteral("Liberation Sans");
  if (n == QLatin1String("times new roman") || n == QLatin1String("symbol")) return QStringLiteral("Liberation Serif");
  if (n == QLatin1String("courier new") || n == QLatin1String("courier")) return QStringLiteral("Liberation Mono");
  return name.trimmed();
}

QString fallbackFontFamily() { return QStringLiteral("DejaVu Sans"); }

bool isSymbolFont(const QString& name) { return name.trimmed().compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0; }

namespace {

// Greek letters in the order of the Latin letters they sit on, A..Z and a..z.
const char16_t kUpper[26] = {u'Α', u'Β', u'Χ', u'Δ', u'Ε', u'Φ', u'Γ', u'Η', u'Ι', u'ϑ', u'Κ', u'Λ', u'Μ',
                             u'Ν', u'Ο', u'Π', u'Θ', u'Ρ', u'Σ', u'Τ', u'Υ', u'ς', u'Ω', u'Ξ', u'Ψ', u'Ζ'};
const char16_t kLower[26] = {u'α', u'β', u'χ', u'δ', u'ε', u'φ', u'γ', u'η', u'ι', u'φ', u'κ', u'λ', u'μ',
                             u'ν', u'ο', u'π', u'θ', u'ρ', u'σ', u'τ', u'υ', u'ϖ', u'ω', u'ξ', u'ψ', u'ζ'};

struct SymbolSign {
  char16_t code;
  char16_t unicode;
};
const SymbolSign kSigns[] = {
    {'"', u'∀'},  {'$', u'∃'},  {'\'', u'∋'}, {'*', u'∗'},  {'-', u'−'},  {'@', u'≅'},  {'\\', u'∴'},
    {'^', u'⊥'},  {161, u'ϒ'},  {162, u'′'},  {163, u'≤'},  {164, u'⁄'},  {165, u'∞'},  {166, u'ƒ'},
    {171, u'↔'},  {172, u'←'},  {173, u'↑'},  {174, u'→'},  {175, u'↓'},  {176, u'°'},  {177, u'±'},
    {178, u'″'},  {179, u'≥'},  {180, u'×'},  {181, u'∝'},  {182, u'∂'},  {183, u'•'},  {184, u'÷'},
    {185, u'≠'},  {186, u'≡'},  {187, u'≈'},  {188, u'…'},  {196, u'⊗'},  {197, u'⊕'},  {198, u'∅'},
    {199, u'∩'},  {200, u'∪'},  {208, u'∠'},  {209, u'∇'},  {214, u'√'},  {215, u'⋅'},  {216, u'¬'},
    {217, u'∧'},  {218, u'∨'},  {219, u'⇔'},  {220, u'⇐'},  {221, u'⇑'},  {222, u'⇒'},  {223, u'⇓'},
    {229, u'∑'},  {242, u'∫'},
};

}  // namespace

QChar symbolToUnicode(QChar c) {
  const char16_t u = c.unicode();
  if (u >= 'A' && u <= 'Z') return QChar(kUpper[u - 'A']);
  if (u >= 'a' && u <= 'z') return QChar(kLower[u - 'a']);
  for (const SymbolSign& s : kSigns)
    if (s.code == u) return QChar(s.unicode);
  return c;
}

QString symbolToUnicode(const QString& text) {
  QString out = text;
  for (QChar& c : out) c = symbolToUnicode(c);
  return out;
}

QString textForFont(const QString& text, const QString& fontName) {
  return isSymbolFont(fontName) ? symbolToUnicode(text) : text;
}

int fontPixelSize(double points) {
  const int px = static_cast<int>(std::lround(pointsToPixels(points)));
  return px < 1 ? 1 : px;
}

QFont makeFont(const QString& name, double points, bool bold, bool italic, bool underline) {
  QFont f;
  // A second family makes Qt look up the system's fallback fonts as soon as
  // the font is first used, for every style and size. A sans-serif family's
  // own fallbacks, looked up only when a character is missing, begin with
  // the fallback family: it needs no second family.
  const QString family = mapFontFamily(name);
  if (family == QLatin1String("Liberation Sans"))
    f.setFamilies({family});
  else
    f.setFamilies({family, fallbackFontFamily()});
  f.setPixelSize(fontPixelSize(points));
  f.setBold(bold);
  f.setItalic(italic);
  f.setUnderline(underline);
  return f;
}

QFont makeFont(const SurfaceFont& font) {
  return makeFont(font.name, font.size, font.bold, font.italic, font.underline);
}

QFont withoutFallbackFamily(QFont font) {
  font.setFamilies({font.families().value(0, font.family())});
  return font;
}

}  // namespace platform

#include "nodal/equations/ui/wordprocessor.h"

namespace nodal {

namespace {

constexpr int Black = 0;
constexpr int LightBlue = 9;

bool IsLayoutTag(const QString& word, int at) {
  if (at + 1 >= word.size() || word[at] != QLatin1Char('@')) return false;
  const QChar c = word[at + 1];
  return c == QLatin1Char('e') || c == QLatin1Char('p') || c == QLatin1Char('t') || c == QLatin1Char('x');
}

}  // namespace

void Wordprocessor::InitFontSets() {
  struct Sizes {
    const char* name;
    float normal, large, small, drop, line;
  };
  const Sizes sizes[5] = {{"", 0, 0, 0, 0, 0},
                          {"Arial", 10, 18, 8.25f, 105.0f / 15, 285.0f / 15},
                          {"Times New Roman", 10, 18, 8.25f, 105.0f / 15, 285.0f / 15},
                          {"Times New Roman", 12, 18, 8.25f, 120.0f / 15, 315.0f / 15},
                          {"Times New Roman", 16, 24, 12, 120.0f / 15, 405.0f / 15}};
  for (int i = 1; i <= 4; ++i) {
    FontSet& s = FontSets[i];
    s.FontName = QString::fromLatin1(sizes[i].name);
    s.NormalSize = sizes[i].normal;
    s.LargeSize = sizes[i].large;
    s.SmallSize = sizes[i].small;
    s.SubscriptDrop = sizes[i].drop;
    s.SuperscriptRise = -40.0f / 15;
    s.LineSpacing = sizes[i].line;
  }
}

void Wordprocessor::NewLine(platform::Surface& picture) {
  picture.CurrentX = 0;
  picture.CurrentY += Set().LineSpacing;
}

void Wordprocessor::RenderText(platform::Surface& picture, int mode, float x, float y, QString& text) {
  if (mode == 1) {
    picture.CurrentX = x;
    picture.CurrentY = y;
  }
  while (!text.isEmpty()) {
    if (text[0] == QLatin1Char(' ')) {
      picture.Print(QStringLiteral(" "), false);
      text.remove(0, 1);
      continue;
    }
    int end = text.indexOf(QLatin1Char(' '));
    if (end < 0) end = text.size();
    QString word = text.left(end);
    text.remove(0, end);
    for (int k = 1; k < word.size(); ++k) {
      if (IsLayoutTag(word, k)) {
        text.prepend(word.mid(k));
        word.truncate(k);
        break;
      }
    }
    if (IsLayoutTag(word, 0)) {
      const QChar tag = word[1];
      text.prepend(word.mid(2));
      if (tag == QLatin1Char('e')) return;
      if (tag == QLatin1Char('x')) {
        picture.Cls();
      } else {
        NewLine(picture);
        if (tag == QLatin1Char('t')) picture.Print(QStringLiteral("     "), false);
      }
      continue;
    }
    SaveTextStyle(picture, 1);
    const double w = picture.CurrentX + WalkWord(picture, word, false);
    // Restored before the new line, so that the restore of y does not undo it.
    SaveTextStyle(picture, 0);
    if (picture.ScaleLeft() + picture.ScaleWidth() < w) NewLine(picture);
    WalkWord(picture, word, true);
  }
}

double Wordprocessor::WalkWord(platform::Surface& picture, const QString& word, bool draw) {
  double width = 0;
  int k = 0;
  while (k < word.size()) {
    if (word[k] == QLatin1Char('@')) {
      if (k + 1 < word.size()) ApplyTag(picture, word[k + 1]);
      k += 2;
      continue;
    }
    int next = word.indexOf(QLatin1Char('@'), k);
    if (next < 0) next = word.size();
    const QString stretch = word.mid(k, next - k);
    if (draw)
      picture.Print(stretch, false);
    else
      width += picture.TextWidth(stretch);
    k = next;
  }
  return width;
}

void Wordprocessor::SetNormalStyle(platform::Surface& picture) {
  FontSet& s = MutableSet();
  picture.Font.name = s.FontName;
  picture.Font.size = s.NormalSize;
  picture.Font.bold = picture.Font.italic = picture.Font.underline = false;
  picture.ForeColor = Black;
  picture.CurrentY -= s.BaselineShift;
  s.BaselineShift = 0;
  s.ScriptState = 0;
}

void Wordprocessor::SaveTextStyle(platform::Surface& picture, int mode) {
  FontSet& s = MutableSet();
  SavedTextStyle& t = SavedStyle;
  if (mode == 1) {
    t.Bold = picture.Font.bold;
    t.Italic = picture.Font.italic;
    t.Underline = picture.Font.underline;
    t.ForeColor = picture.ForeColor;
    t.FontName = picture.Font.name;
    t.FontSize = picture.Font.size;
    t.CurrentY = picture.CurrentY;
    t.BaselineShift = s.BaselineShift;
    t.ScriptState = s.ScriptState;
  } else {
    picture.Font.bold = t.Bold;
    picture.Font.italic = t.Italic;
    picture.Font.underline = t.Underline;
    picture.ForeColor = t.ForeColor;
    picture.Font.name = t.FontName;
    picture.Font.size = t.FontSize;
    picture.CurrentY = t.CurrentY;
    s.BaselineShift = t.BaselineShift;
    s.ScriptState = t.ScriptState;
  }
}

void Wordprocessor::ApplyTag(platform::Surface& picture, QChar letter) {
  FontSet& s = MutableSet();
  platform::SurfaceFont& f = picture.Font;
  // A script move shifts the line's y and is remembered, so "@n" can undo it.
  auto script = [&](int state, float move) {
    if (s.ScriptState == state) {
      f.size = s.NormalSize;
      s.BaselineShift -= move;
      picture.CurrentY -= move;
      s.ScriptState = 0;
    } else {
      f.size = s.SmallSize;
      s.BaselineShift += move;
      picture.CurrentY += move;
      s.ScriptState = state;
    }
  };
  switch (letter.unicode()) {
    case 'b': f.bold = !f.bold; break;
    case 'i': f.italic = !f.italic; break;
    case 'u': f.underline = !f.underline; break;
    case 'n': SetNormalStyle(picture); break;
    case 'c': picture.ForeColor = picture.ForeColor == LightBlue ? Black : LightBlue; break;
    case 'g': f.name = f.name == QLatin1String("Symbol") ? s.FontName : QStringLiteral("Symbol"); break;
    case 's': f.size = f.size == s.LargeSize ? s.NormalSize : s.LargeSize; break;
    case 'h': script(1, s.SuperscriptRise); break;
    case 'l': script(-1, s.SubscriptDrop); break;
    default: break;
  }
}

}  // namespace nodal

#include "markup_renderer.h"

namespace lessons {
namespace {

const QString kSymbolFont = QStringLiteral("Symbol");
constexpr int kRed = 4;
constexpr int kBlack = 0;

}  // namespace

RendererOptions WaveformRendererOptions() { return RendererOptions(); }

RendererOptions VectorRendererOptions() {
  RendererOptions o;
  o.breakPitch = 1.0f;
  o.savesCurrentY = false;
  o.wrapBeforeRestore = true;
  return o;
}

TextStyle TextPageStyle() {
  TextStyle s;
  s.FontName = QStringLiteral("Times New Roman");
  s.NormalSize = 12;
  s.LargeSize = 18;
  s.SmallSize = 8.25f;
  s.SubscriptDrop = 120;
  s.SuperscriptRise = -40;
  s.LineSpacing = 285;
  return s;
}

TextStyle FigurePageStyle() {
  TextStyle s;
  s.FontName = QStringLiteral("Times New Roman");
  s.NormalSize = 8.25f;
  s.LargeSize = 12;
  s.SmallSize = 8.25f;
  s.SubscriptDrop = 60;
  s.SuperscriptRise = -50;
  s.LineSpacing = 190;
  return s;
}

MarkupRenderer::MarkupRenderer(RendererOptions options) : options_(options) {}

void MarkupRenderer::setPage(int16_t index, platform::Surface* page, const TextStyle& style) {
  pages_[slot(index)] = page;
  styles_[slot(index)] = style;
}

void MarkupRenderer::SetNormalStyle(int16_t index) {
  platform::Surface& p = *page(index);
  TextStyle& s = style(index);
  p.Font.name = s.FontName;
  p.Font.size = s.NormalSize;
  p.Font.bold = false;
  p.Font.italic = false;
  p.Font.underline = false;
  p.ForeColor = kBlack;
  p.CurrentY = static_cast<float>(p.CurrentY - s.BaselineShift);
  s.BaselineShift = 0;
  s.ScriptState = 0;
}

void MarkupRenderer::SaveTextStyle(int16_t index, int16_t mode) {
  platform::Surface& p = *page(index);
  TextStyle& s = style(index);
  if (mode == 1) {
    saved_.Bold = p.Font.bold;
    saved_.Italic = p.Font.italic;
    saved_.Underline = p.Font.underline;
    saved_.ForeColor = p.ForeColor;
    saved_.FontName = p.Font.name;
    saved_.FontSize = static_cast<float>(p.Font.size);
    if (options_.savesCurrentY) saved_.CurrentY = static_cast<float>(p.CurrentY);
    saved_.BaselineShift = s.BaselineShift;
    saved_.ScriptState = s.ScriptState;
  } else {
    p.Font.bold = saved_.Bold;
    p.Font.italic = saved_.Italic;
    p.Font.underline = saved_.Underline;
    p.ForeColor = saved_.ForeColor;
    p.Font.name = saved_.FontName;
    p.Font.size = saved_.FontSize;
    if (options_.savesCurrentY) p.CurrentY = saved_.CurrentY;
    s.BaselineShift = saved_.BaselineShift;
    s.ScriptState = saved_.ScriptState;
  }
}

void MarkupRenderer::ApplyTag(int16_t index, const QString& letter) {
  platform::Surface& p = *page(index);
  TextStyle& s = style(index);
  if (letter == QLatin1String("b")) {
    p.Font.bold = !p.Font.bold;
  } else if (letter == QLatin1String("i")) {
    p.Font.italic = !p.Font.italic;
  } else if (letter == QLatin1String("u")) {
    p.Font.underline = !p.Font.underline;
  } else if (letter == QLatin1String("n")) {
    SetNormalStyle(index);
  } else if (letter == QLatin1String("c")) {
    p.ForeColor = p.ForeColor != kRed ? kRed : kBlack;
  } else if (letter == QLatin1String("g")) {
    p.Font.name = p.Font.name == kSymbolFont ? s.FontName : kSymbolFont;
  } else if (letter == QLatin1String("s")) {
    p.Font.size = p.Font.size == static_cast<double>(s.LargeSize) ? s.NormalSize : s.LargeSize;
  } else if (letter == QLatin1String("h")) {
    if (s.ScriptState != 1) {
      p.Font.size = s.SmallSize;
      s.BaselineShift += s.SuperscriptRise;
      p.CurrentY = static_cast<float>(p.CurrentY + s.SuperscriptRise);
      s.ScriptState = 1;
    } else {
      p.Font.size = s.NormalSize;
      s.BaselineShift -= s.SuperscriptRise;
      p.CurrentY = static_cast<float>(p.CurrentY - s.SuperscriptRise);
      s.ScriptState = 0;
    }
  } else if (letter == QLatin1String("l")) {
    if (s.ScriptState != -1) {
      p.Font.size = s.SmallSize;
      s.BaselineShift += s.SubscriptDrop;
      p.CurrentY = static_cast<float>(p.CurrentY + s.SubscriptDrop);
      s.ScriptState = -1;
    } else {
      p.Font.size = s.NormalSize;
      s.BaselineShift -= s.SubscriptDrop;
      p.CurrentY = static_cast<float>(p.CurrentY - s.SubscriptDrop);
      s.ScriptState = 0;
    }
  }
}

double MarkupRenderer::runWord(int16_t index, const QString& word, bool print) {
  platform::Surface& p = *page(index);
  auto end = static_cast<float>(p.CurrentX);
  int at = 0;
  while (at < word.size()) {
    if (word[at] == QLatin1Char('@')) {
      ApplyTag(index, word.mid(at + 1, 1));
      at += 2;
      continue;
    }
    int next = word.indexOf(QLatin1Char('@'), at);
    if (next < 0) next = word.size();
    const QString piece = word.mid(at, next - at);
    if (print) p.Print(piece, false);
    else end = static_cast<float>(end + p.TextWidth(piece));
    at = next;
  }
  return end;
}

void MarkupRenderer::RenderText(int16_t index, int16_t startFlag, float x, float y, QString& text) {
  platform::Surface& p = *page(index);
  const TextStyle& s = style(index);
  if (startFlag == 1) {
    p.CurrentX = x;
    p.CurrentY = y;
  }
  static const char kLayoutTags[] = {'e', 'p', 't', 'x'};
  while (!text.isEmpty()) {
    const int blank = text.indexOf(QLatin1Char(' '));
    if (blank == 0) {
      p.Print(QStringLiteral(" "), false);
      text.remove(0, 1);
      continue;
    }
    QString word;
    if (blank > 0) {
      word = text.left(blank);
      text.remove(0, blank);
    } else {
      word = text;
      text.clear();
    }

    char layout = 0;
    for (char tag : kLayoutTags) {
      const int k = word.indexOf(QString(QLatin1Char('@')) + QLatin1Char(tag));
      if (k > 0) {
        text.prepend(word.mid(k));
        word.truncate(k);
      } else if (k == 0) {
        text.prepend(word.mid(2));
        layout = tag;
        break;
      }
    }
    if (layout == 'e') return;
    if (layout == 'p' || layout == 't') {
      p.CurrentX = 0;
      p.CurrentY = static_cast<float>(p.CurrentY + options_.breakPitch * s.LineSpacing);
      if (layout == 't') p.Print(QStringLiteral("     "), false);
      continue;
    }
    if (layout == 'x') {
      p.Cls();
      continue;
    }

    SaveTextStyle(index, 1);
    const auto end = static_cast<float>(runWord(index, word, false));
    const auto right = static_cast<float>(p.ScaleLeft() + p.ScaleWidth());
    const auto wrap = [&] {
      if (right < end) {
        p.CurrentX = 0;
        p.CurrentY = static_cast<float>(p.CurrentY + s.LineSpacing);
      }
    };
    if (options_.wrapBeforeRestore) {
      wrap();
      SaveTextStyle(index, 2);
    } else {
      SaveTextStyle(index, 2);
      wrap();
    }
    runWord(index, word, true);
  }
}

void MarkupRenderer::PrintAngleLabel(int16_t index, const QString& value, int16_t units) {
  platform::Surface& p = *page(index);
  p.Print(value, false);
  if (units == 1) {
    p.CurrentY -= 70;
    p.Print(QStringLiteral("o"), true);
  } else {
    const QString font = p.Font.name;
    p.Font.name = kSymbolFont;
    p.Print(QStringLiteral("p"), false);
    p.Font.name = font;
    p.Print(QStringLiteral("/6 rads"), true);
  }
}

void MarkupRenderer::PrintPolarForm(int16_t index, const QString& magnitude, const QString& angle, int16_t units) {
  platform::Surface& p = *page(index);
  p.Print(magnitude, false);
  const QString font = p.Font.name;
  p.Font.name = kSymbolFont;
  p.Print(QString(QChar(208)), false);
  p.Font.name = font;
  p.CurrentX += 30;
  p.Print(angle, false);
  if (units == 1) {
    p.CurrentY -= 70;
    p.Print(QStringLiteral("o"), true);
  }
}

}  // namespace lessons

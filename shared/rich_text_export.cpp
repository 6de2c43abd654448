#include "shared/rich_text_export.h"

#include <QBuffer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>
#include <cmath>

#include "platform/palette.h"

namespace shared {

namespace {

constexpr QChar kObjectReplacement(0xFFFC);

QString familyOf(const QTextCharFormat& f, const QTextDocument& doc) {
  const QStringList families = f.fontFamilies().toStringList();
  if (!families.isEmpty() && !families.first().isEmpty()) return families.first();
  return doc.defaultFont().family();
}

double pointsOf(const QTextCharFormat& f, const QTextDocument& doc) {
  if (f.fontPointSize() > 0) return f.fontPointSize();
  const QFont font = doc.defaultFont();
  if (font.pointSizeF() > 0) return font.pointSizeF();
  if (font.pixelSize() > 0) return font.pixelSize() * platform::kTwipsPerPixel / 20.0;
  return 9.75;
}

QColor colorOf(const QTextCharFormat& f) {
  if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
    return f.foreground().color();
  return Qt::black;
}

QImage pictureOf(const QTextImageFormat& f, const QTextDocument& doc) {
  const QVariant v = doc.resource(QTextDocument::ImageResource, QUrl(f.name()));
  if (v.canConvert<QImage>()) return v.value<QImage>();
  return QImage();
}

QByteArray pngOf(const QImage& image) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png;
}

// The families installed here and the names a word processor elsewhere knows.
QString windowsName(const QString& family) {
  if (family == QLatin1String("Liberation Sans")) return QStringLiteral("Arial");
  if (family == QLatin1String("Liberation Serif")) return QStringLiteral("Times New Roman");
  if (family == QLatin1String("Liberation Mono")) return QStringLiteral("Courier New");
  return QString();
}

bool isFixedPitch(const QString& family) {
  const QString f = family.toLower();
  return f.contains(QLatin1String("mono")) || f.contains(QLatin1String("courier")) ||
         f.contains(QLatin1String("fixed")) || f.contains(QLatin1String("console"));
}

bool isSerif(const QString& family) {
  const QString f = family.toLower();
  if (f.contains(QLatin1String("times"))) return true;
  return f.contains(QLatin1String("serif")) && !f.contains(QLatin1String("sans"));
}

// RTF text: 7-bit characters as they are, the rest as \uN with "?" for
// readers without Unicode. Runs of blanks (the padding of table columns) go
// as non-breaking spaces, which every reader keeps at full width; LibreOffice
// narrows every second blank of a plain run, and the columns would not align.
void appendRtfText(QByteArray& out, const QString& text) {
  for (int i = 0; i < text.size(); ++i) {
    const QChar ch = text[i];
    const ushort u = ch.unicode();
    if (ch == kObjectReplacement) continue;
    if (u == ' ') {
      const bool inRun = (i > 0 && text[i - 1] == QLatin1Char(' ')) ||
                         (i + 1 < text.size() && text[i + 1] == QLatin1Char(' '));
      out += inRun ? "\\~" : " ";
    } else if (u == '\\' || u == '{' || u == '}') {
      out += '\\';
      out += char(u);
    } else if (u == '\t') {
      out += "\\tab ";
    } else if (u == 0x2028) {
      out += "\\line ";
    } else if (u >= 0x20 && u < 0x80) {
      out += char(u);
    } else if (u >= 0x80) {
      out += "\\u" + QByteArray::number(int(static_cast<short>(u))) + '?';
    }
  }
}

// HTML text; runs of blanks as non-breaking spaces, because readers that
// ignore "white-space" would fold a table's padding into one blank.
QString htmlText(const QString& text) {
  QString out;
  for (int i = 0; i < text.size(); ++i) {
    const QChar ch = text[i];
    if (ch == QLatin1Char(' ')) {
      const bool inRun = (i > 0 && text[i - 1] == QLatin1Char(' ')) ||
                         (i + 1 < text.size() && text[i + 1] == QLatin1Char(' '));
      out += inRun ? QStringLiteral("&nbsp;") : QStringLiteral(" ");
    } else if (ch == QLatin1Char('&')) {
      out += QStringLiteral("&amp;");
    } else if (ch == QLatin1Char('<')) {
      out += QStringLiteral("&lt;");
    } else if (ch == QLatin1Char('>')) {
      out += QStringLiteral("&gt;");
    } else if (ch == QLatin1Char('"')) {
      out += QStringLiteral("&quot;");
    } else {
      out += ch;
    }
  }
  return out;
}

}  // namespace

std::vector<RichRun> CollectRuns(const QTextDocument& document, int from, int to) {
  std::vector<RichRun> runs;
  const int end = document.characterCount() - 1;  // the last block's separator is not text
  if (to < 0 || to > end) to = end;
  if (from < 0) from = 0;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block.position() >= to) break;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment frag = it.fragment();
      const int a = std::max(from, frag.position());
      const int b = std::min(to, frag.position() + frag.length());
      if (a >= b) continue;
      const QTextCharFormat format = frag.charFormat();
      const QString text = frag.text().mid(a - frag.position(), b - a);
      if (format.isImageFormat()) {
        const QTextImageFormat image = format.toImageFormat();
        for (int k = 0; k < text.size(); ++k) {
          RichRun run;
          run.kind = RichRun::Kind::Picture;
          run.format = format;
          run.picture = pictureOf(image, document);
          run.width = image.width() > 0 ? int(std::lround(image.width())) : run.picture.width();
          run.height = image.height() > 0 ? int(std::lround(image.height())) : run.picture.height();
          if (!run.picture.isNull()) runs.push_back(run);
        }
      } else {
        RichRun run;
        run.text = text;
        run.format = format;
        runs.push_back(run);
      }
    }
    const int separator = block.position() + block.length() - 1;
    if (separator >= from && separator < to) {
      RichRun run;
      run.kind = RichRun::Kind::Break;
      // The break carries the attributes it was inserted with, so empty lines keep their height.
      run.format = block.next().isValid() ? block.next().charFormat() : block.charFormat();
      runs.push_back(run);
    }
  }
  return runs;
}

QByteArray WriteRtf(const std::vector<RichRun>& runs, const QTextDocument& document) {
  // Font and colour tables in order of first use; the document's font is f0,
  // the sixteen palette colours come first.
  QStringList fonts{document.defaultFont().family()};
  QList<QColor> colors;
  for (int i = 0; i < 16; ++i) colors << platform::paletteColor(i);
  for (const RichRun& run : runs) {
    if (run.kind == RichRun::Kind::Picture) continue;
    const QString family = familyOf(run.format, document);
    if (!fonts.contains(family)) fonts << family;
    const QColor c = colorOf(run.format);
    if (!colors.contains(c)) colors << c;
  }

  QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\\deftab720\r\n{\\fonttbl";
  for (int i = 0; i < fonts.size(); ++i) {
    const QString& family = fonts[i];
    const char* kind = isFixedPitch(family) ? "\\fmodern\\fprq1" : isSerif(family) ? "\\froman\\fprq2" : "\\fswiss\\fprq2";
    out += "{\\f" + QByteArray::number(i) + kind + "\\fcharset0 ";
    appendRtfText(out, family);
    const QString alt = windowsName(family);
    if (!alt.isEmpty()) {
      out += "{\\*\\falt ";
      appendRtfText(out, alt);
      out += '}';
    }
    out += ";}";
  }
  out += "}\r\n{\\colortbl;";
  for (const QColor& c : colors)
    out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue" +
           QByteArray::number(c.blue()) + ';';
  out += "}\r\n\\pard\\plain ";

  for (const RichRun& run : runs) {
    switch (run.kind) {
      case RichRun::Kind::Break:
        out += "{\\f" + QByteArray::number(int(fonts.indexOf(familyOf(run.format, document)))) + "\\fs" +
               QByteArray::number(int(std::lround(pointsOf(run.format, document) * 2))) + "\\par}\r\n";
        break;
      case RichRun::Kind::Text: {
        if (run.text.isEmpty()) break;
        const QTextCharFormat& f = run.format;
        out += "{\\f" + QByteArray::number(int(fonts.indexOf(familyOf(f, document))));
        out += "\\fs" + QByteArray::number(int(std::lround(pointsOf(f, document) * 2)));
        if (f.fontWeight() >= QFont::Bold) out += "\\b";
        if (f.fontItalic()) out += "\\i";
        if (f.fontUnderline()) out += "\\ul";
        out += "\\cf" + QByteArray::number(int(colors.indexOf(colorOf(f))) + 1) + ' ';
        appendRtfText(out, run.text);
        out += '}';
        break;
      }
      case RichRun::Kind::Picture: {
        const QImage& p = run.picture;
        out += "{\\pict\\pngblip\\picw" + QByteArray::number(p.width()) + "\\pich" +
               QByteArray::number(p.height()) + "\\picwgoal" +
               QByteArray::number(run.width * platform::kTwipsPerPixel) + "\\pichgoal" +
               QByteArray::number(run.height * platform::kTwipsPerPixel) + "\r\n";
        const QByteArray hex = pngOf(p).toHex();
        for (int i = 0; i < hex.size(); i += 128) out += hex.mid(i, 128) + "\r\n";
        out += '}';
        break;
      }
    }
  }
  out += "}\r\n";
  return out;
}

QString WriteHtml(const std::vector<RichRun>& runs, const QTextDocument& document) {
  auto fontList = [](const QString& family) {
    QString list = QLatin1Char('\'') + family + QLatin1Char('\'');
    const QString alt = windowsName(family);
    if (!alt.isEmpty()) list += QStringLiteral(", '") + alt + QLatin1Char('\'');
    list += isFixedPitch(family) ? QStringLiteral(", monospace")
                                 : isSerif(family) ? QStringLiteral(", serif") : QStringLiteral(", sans-serif");
    return list;
  };
  auto points = [](double pt) { return QString::number(pt, 'g', 6) + QStringLiteral("pt"); };

  QString out = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>\n<div style=\"font-family:") +
                fontList(document.defaultFont().family()).toHtmlEscaped() + QStringLiteral("; white-space:pre-wrap\">");
  for (const RichRun& run : runs) {
    switch (run.kind) {
      case RichRun::Kind::Break:
        // No newline after it: under pre-wrap a reader would break twice.
        out += QStringLiteral("<br>");
        break;
      case RichRun::Kind::Text: {
        QString text = run.text;
        text.remove(kObjectReplacement);
        if (text.isEmpty()) break;
        const QTextCharFormat& f = run.format;
        QString style = QStringLiteral("font-family:") + fontList(familyOf(f, document)) +
                        QStringLiteral("; font-size:") + points(pointsOf(f, document)) +
                        QStringLiteral("; color:") + colorOf(f).name();
        if (f.fontWeight() >= QFont::Bold) style += QStringLiteral("; font-weight:bold");
        if (f.fontItalic()) style += QStringLiteral("; font-style:italic");
        if (f.fontUnderline()) style += QStringLiteral("; text-decoration:underline");
        out += QStringLiteral("<span style=\"") + style.toHtmlEscaped() + QStringLiteral("\">") + htmlText(text) +
               QStringLiteral("</span>");
        break;
      }
      case RichRun::Kind::Picture:
        out += QStringLiteral("<img src=\"data:image/png;base64,") +
               QString::fromLatin1(pngOf(run.picture).toBase64()) + QStringLiteral("\" width=\"") +
               QString::number(run.width) + QStringLiteral("\" height=\"") + QString::number(run.height) +
               QStringLiteral("\">");
        break;
    }
  }
  out += QStringLiteral("</div></body></html>");
  return out;
}

QString WritePlainText(const std::vector<RichRun>& runs) {
  QString out;
  for (const RichRun& run : runs) {
    if (run.kind == RichRun::Kind::Break) {
      out += QLatin1Char('\n');
    } else if (run.kind == RichRun::Kind::Text) {
      QString text = run.text;
      text.remove(kObjectReplacement);
      text.replace(QChar(0x2028), QLatin1Char('\n'));
      text.replace(QChar::Nbsp, QLatin1Char(' '));
      out += text;
    }
  }
  return out;
}

}  // namespace shared

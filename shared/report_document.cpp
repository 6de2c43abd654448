#include "shared/report_document.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <QVariant>

#include "platform/fonts.h"
#include "platform/palette.h"

namespace shared {

namespace {

const char* const kFormatProperty = "shared.insertionFormat";
const char* const kImageCountProperty = "shared.imageCount";
const char* const kWatchedProperty = "shared.watched";

QTextCharFormat defaultFormat(const QTextDocument& RTB) {
  QTextCharFormat f;
  const QFont font = RTB.defaultFont();
  f.setFontFamilies({font.family()});
  double points = font.pointSizeF();
  if (points <= 0 && font.pixelSize() > 0) points = font.pixelSize() * platform::kTwipsPerPixel / 20.0;
  f.setFontPointSize(points > 0 ? points : 9.75);
  f.setFontWeight(QFont::Normal);
  f.setFontItalic(false);
  f.setFontUnderline(false);
  f.setForeground(platform::paletteColor(0));
  return f;
}

QTextCursor endCursor(QTextDocument& RTB) {
  QTextCursor c(&RTB);
  c.movePosition(QTextCursor::End);
  return c;
}

}  // namespace

QTextCharFormat InsertionFormat(const QTextDocument& RTB) {
  const QVariant v = RTB.property(kFormatProperty);
  if (!v.isValid()) return defaultFormat(RTB);
  return qvariant_cast<QTextFormat>(v).toCharFormat();
}

void SetInsertionFormat(QTextDocument& RTB, const QTextCharFormat& format) {
  if (!RTB.property(kWatchedProperty).toBool()) {
    // However the text is emptied, the next report starts from the default font.
    QTextDocument* doc = &RTB;
    QObject::connect(doc, &QTextDocument::contentsChanged, doc, [doc] {
      if (doc->isEmpty()) doc->setProperty(kFormatProperty, QVariant());
    });
    RTB.setProperty(kWatchedProperty, true);
  }
  RTB.setProperty(kFormatProperty, QVariant::fromValue(QTextFormat(format)));
}

void SetInsertionFont(QTextDocument& RTB, const QString& fontName, double points) {
  QTextCharFormat f = InsertionFormat(RTB);
  f.setFontFamilies({platform::mapFontFamily(fontName)});
  f.setFontPointSize(points);
  SetInsertionFormat(RTB, f);
}

void AppendLineBreaks(QTextDocument& RTB, int count) {
  if (count <= 0) return;
  const QTextCharFormat f = InsertionFormat(RTB);
  QTextCursor c = endCursor(RTB);
  for (int i = 0; i < count; ++i) c.insertBlock(QTextBlockFormat(), f);
  SetInsertionFormat(RTB, f);
}

void AppendText(QTextDocument& RTB, const QString& text) {
  const QTextCharFormat f = InsertionFormat(RTB);
  QTextCursor c = endCursor(RTB);
  QString run;
  for (int i = 0; i < text.size(); ++i) {
    const QChar ch = text[i];
    if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n')) {
      if (ch == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
      if (!run.isEmpty()) c.insertText(run, f);
      run.clear();
      c.insertBlock(QTextBlockFormat(), f);
    } else {
      run += ch;
    }
  }
  if (!run.isEmpty()) c.insertText(run, f);
  SetInsertionFormat(RTB, f);
}

void ClearReport(QTextDocument& RTB) {
  RTB.clear();
  RTB.setProperty(kFormatProperty, QVariant());
}

ReportStyle ParseReportStyleCode(const QString& Code) {
  ReportStyle s;
  s.bold = Code.size() > 0 && Code[0] == QLatin1Char('T');
  s.italic = Code.size() > 1 && Code[1] == QLatin1Char('T');
  s.third = Code.size() > 2 && Code[2] == QLatin1Char('T');
  bool ok = false;
  const int color = Code.mid(3).trimmed().toInt(&ok);
  s.color = ok && color >= 0 && color <= 15 ? color : 0;
  return s;
}

void RTBTitle(QTextDocument& RTB, const QString& TitleStr, int LinesBefore, int LinesAfter, double FontSize) {
  AppendLineBreaks(RTB, LinesBefore);
  QTextCharFormat f = InsertionFormat(RTB);
  f.setFontPointSize(FontSize);
  f.setFontWeight(QFont::Bold);
  SetInsertionFormat(RTB, f);
  AppendText(RTB, TitleStr);
  AppendLineBreaks(RTB, 1);
  f.setFontPointSize(9.75);
  f.setFontWeight(QFont::Normal);
  SetInsertionFormat(RTB, f);
  AppendLineBreaks(RTB, LinesAfter);
}

void RTBText(QTextDocument& RTB, const QString& TextStr, int LFBefore, int LFAfter, const QString& Code) {
  AppendLineBreaks(RTB, LFBefore);
  const ReportStyle s = ParseReportStyleCode(Code);
  QTextCharFormat f = InsertionFormat(RTB);
  f.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
  f.setFontItalic(s.italic);
  f.setFontUnderline(s.third);
  f.setForeground(platform::paletteColor(s.color));
  SetInsertionFormat(RTB, f);
  if (!TextStr.isEmpty()) AppendText(RTB, TextStr);
  f.setFontWeight(QFont::Normal);
  f.setFontItalic(false);
  f.setFontUnderline(false);
  f.setForeground(platform::paletteColor(0));
  SetInsertionFormat(RTB, f);
  AppendLineBreaks(RTB, LFAfter);
}

bool RTBPicture(const QImage& Pict, QTextDocument& RTB, int LinesBefore, int LinesAfter) {
  AppendLineBreaks(RTB, LinesBefore);
  AppendText(RTB, QStringLiteral("\t"));
  if (Pict.isNull()) return false;
  const int n = RTB.property(kImageCountProperty).toInt() + 1;
  RTB.setProperty(kImageCountProperty, n);
  const QUrl name(QStringLiteral("report-picture:%1").arg(n));
  RTB.addResource(QTextDocument::ImageResource, name, QVariant(Pict));
  QTextImageFormat image;
  image.setName(name.toString());
  image.setWidth(Pict.width());
  image.setHeight(Pict.height());
  QTextCursor c = endCursor(RTB);
  c.insertImage(image);
  AppendLineBreaks(RTB, LinesAfter + 1);
  return true;
}

}  // namespace shared

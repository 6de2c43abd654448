#pragma once
// The composing operations of a rich-text report. The document is only ever
// appended to: each operation inserts at the end. A line break is one
// paragraph break. Character attributes set by one operation apply to what
// the next inserts (a title leaves 9.75 pt, not bold), so the insertion
// format is kept with the document; an empty document starts from its
// default font in black.
#include <QImage>
#include <QString>
#include <QTextCharFormat>

class QTextDocument;

namespace shared {

QTextCharFormat InsertionFormat(const QTextDocument& RTB);
void SetInsertionFormat(QTextDocument& RTB, const QTextCharFormat& format);
// Font by the programs' names ("Courier New" for tables), mapped to the
// family installed here.
void SetInsertionFont(QTextDocument& RTB, const QString& fontName, double points);

// Appends text in the insertion format; "\r\n", "\n" and "\r" become line breaks.
void AppendText(QTextDocument& RTB, const QString& text);
void AppendLineBreaks(QTextDocument& RTB, int count);
// Empties the document and forgets the insertion format.
void ClearReport(QTextDocument& RTB);

// LinesBefore breaks; TitleStr and one break in bold at FontSize points;
// then 9.75 pt, not bold; LinesAfter breaks.
void RTBTitle(QTextDocument& RTB, const QString& TitleStr, int LinesBefore, int LinesAfter, double FontSize);
// LFBefore breaks; TextStr in the style of Code (characters 1 to 3 "T" for
// bold, italic, underline; the rest a colour number 0..15); plain black
// again (the size stays); LFAfter breaks.
void RTBText(QTextDocument& RTB, const QString& TextStr, int LFBefore, int LFAfter, const QString& Code);
// LinesBefore breaks and a tab, the picture, LinesAfter + 1 breaks. The
// picture goes straight into the document; the clipboard is not touched.
// A null picture appends nothing after the tab and answers false.
bool RTBPicture(const QImage& Pict, QTextDocument& RTB, int LinesBefore, int LinesAfter);

// The attributes that a ReportStyleCode gives.
struct ReportStyle {
  bool bold = false;
  bool italic = false;
  bool third = false;
  int color = 0;
};
// Characters compare exactly ("t" is off); a missing or bad colour number is 0.
ReportStyle ParseReportStyleCode(const QString& Code);

}  // namespace shared

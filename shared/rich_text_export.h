#pragma once
// Writers of a report document (or a part of it) as RTF, HTML and plain text, for the
// clipboard. They cover what reports hold: runs with font family and size,
// bold, italic, underline, colour, tabs, line breaks and pictures.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QTextCharFormat>
#include <vector>

class QTextDocument;

namespace shared {

struct RichRun {
  enum class Kind { Text, Break, Picture };
  Kind kind = Kind::Text;
  QString text;            // Text: characters, tabs included
  QTextCharFormat format;  // Text and Picture
  QImage picture;          // Picture
  int width = 0;           // Picture: shown size in pixels
  int height = 0;
};

// The runs of the characters from position `from` up to `to` (exclusive);
// to < 0 means the end of the document.
std::vector<RichRun> CollectRuns(const QTextDocument& document, int from = 0, int to = -1);

QByteArray WriteRtf(const std::vector<RichRun>& runs, const QTextDocument& document);
QString WriteHtml(const std::vector<RichRun>& runs, const QTextDocument& document);
// The characters alone, for programs that paste no rich text; pictures are left out.
QString WritePlainText(const std::vector<RichRun>& runs);

}  // namespace shared

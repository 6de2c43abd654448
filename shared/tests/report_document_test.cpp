#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <gtest/gtest.h>

#include "platform/fonts.h"
#include "platform/palette.h"
#include "shared/report_document.h"
#include "shared/rich_text_export.h"

namespace {

// The character format at a 0-based position of the document.
QTextCharFormat formatAt(QTextDocument& doc, int position) {
  QTextCursor c(&doc);
  c.setPosition(position);
  c.setPosition(position + 1, QTextCursor::KeepAnchor);
  return c.charFormat();
}

class ReportDocument : public ::testing::Test {
 protected:
  ReportDocument() {
    QFont base(platform::mapFontFamily("Arial"));
    base.setPointSizeF(11.25);
    doc.setDefaultFont(base);
  }
  QTextDocument doc;
};

TEST_F(ReportDocument, TitleIsBoldAndWhatFollowsIsPlain975) {
  shared::RTBTitle(doc, "Circuit", 0, 0, 14);
  shared::RTBText(doc, "R1", 0, 0, "FFF0");
  EXPECT_EQ(doc.toPlainText(), "Circuit\nR1");
  const QTextCharFormat title = formatAt(doc, 0);
  EXPECT_EQ(title.fontWeight(), QFont::Bold);
  EXPECT_DOUBLE_EQ(title.fontPointSize(), 14);
  const QTextCharFormat text = formatAt(doc, 8);
  EXPECT_EQ(text.fontWeight(), QFont::Normal);
  EXPECT_DOUBLE_EQ(text.fontPointSize(), 9.75);
  EXPECT_EQ(text.fontFamilies().toStringList().value(0), "Liberation Sans");
}

TEST_F(ReportDocument, TitleLineCounts) {
  shared::RTBTitle(doc, "T", 2, 1, 12);
  EXPECT_EQ(doc.toPlainText(), "\n\nT\n\n");
}

TEST_F(ReportDocument, StyleCodes) {
  struct Case {
    const char* code;
    bool bold, italic, underline;
    int color;
  };
  const Case cases[] = {
      {"TFF4", true, false, false, 4},  {"FFF0", false, false, false, 0}, {"tFF0", false, false, false, 0},
      {"FTF12", false, true, false, 12}, {"FFT0", false, false, true, 0},  {"TTT", true, true, true, 0},
      {"FFF99", false, false, false, 0}, {"", false, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    shared::ClearReport(doc);
    shared::RTBText(doc, "x", 0, 0, c.code);
    const QTextCharFormat f = formatAt(doc, 0);
    EXPECT_EQ(f.fontWeight() == QFont::Bold, c.bold);
    EXPECT_EQ(f.fontItalic(), c.italic);
    EXPECT_EQ(f.fontUnderline(), c.underline);
    EXPECT_EQ(f.foreground().color(), platform::paletteColor(c.color));
  }
}

TEST_F(ReportDocument, TextContinuesOnTheSameLineInPlainBlack) {
  shared::RTBText(doc, "Answer: ", 0, 0, "TFF4");
  shared::RTBText(doc, "2.5 A", 0, 0, "FFF0");
  EXPECT_EQ(doc.toPlainText(), "Answer: 2.5 A");
  EXPECT_EQ(formatAt(doc, 0).fontWeight(), QFont::Bold);
  EXPECT_EQ(formatAt(doc, 0).foreground().color(), QColor(0x80, 0, 0));
  EXPECT_EQ(formatAt(doc, 9).fontWeight(), QFont::Normal);
  EXPECT_EQ(formatAt(doc, 9).foreground().color(), QColor(Qt::black));
}

TEST_F(ReportDocument, EmptyTextWithBreaksAfter) {
  shared::RTBText(doc, "", 0, 2, "TFF0");
  EXPECT_EQ(doc.toPlainText(), "\n\n");
}

TEST_F(ReportDocument, PictureGoesStraightIntoTheDocument) {
  QImage picture(20, 10, QImage::Format_RGB32);
  picture.fill(Qt::red);
  shared::RTBText(doc, "Fig", 0, 0, "FFF0");
  EXPECT_TRUE(shared::RTBPicture(picture, doc, 1, 0));
  EXPECT_EQ(doc.toPlainText(), QString("Fig\n\t") + QChar(0xFFFC) + "\n");
  const QTextCharFormat f = formatAt(doc, 5);
  ASSERT_TRUE(f.isImageFormat());
  EXPECT_EQ(f.toImageFormat().width(), 20);
  EXPECT_EQ(doc.resource(QTextDocument::ImageResource, QUrl(f.toImageFormat().name())).value<QImage>(), picture);
  // A second picture gets a resource of its own.
  QImage other(5, 5, QImage::Format_RGB32);
  other.fill(Qt::blue);
  shared::RTBPicture(other, doc, 0, 1);
  const QTextCharFormat g = formatAt(doc, doc.characterCount() - 4);
  ASSERT_TRUE(g.isImageFormat());
  EXPECT_NE(g.toImageFormat().name(), f.toImageFormat().name());
}

TEST_F(ReportDocument, NullPictureAddsNothingAfterTheTab) {
  EXPECT_FALSE(shared::RTBPicture(QImage(), doc, 1, 2));
  EXPECT_EQ(doc.toPlainText(), "\n\t");
}

TEST_F(ReportDocument, EmptyingForgetsTheInsertionFormat) {
  shared::RTBTitle(doc, "T", 0, 0, 14);
  doc.clear();
  shared::RTBText(doc, "x", 0, 0, "FFF0");
  EXPECT_DOUBLE_EQ(formatAt(doc, 0).fontPointSize(), 11.25);
  shared::SetInsertionFont(doc, "Courier New", 9.75);
  shared::ClearReport(doc);
  shared::SetInsertionFont(doc, "Courier New", 9.75);  // on an empty document too
  shared::AppendText(doc, "  1.5\r\n  2.0");
  EXPECT_EQ(doc.toPlainText(), "  1.5\n  2.0");
  EXPECT_EQ(formatAt(doc, 0).fontFamilies().toStringList().value(0), "Liberation Mono");
}

// A small RTF reader: the text that a word processor shows.
QString rtfText(const QByteArray& rtf) {
  QString out;
  std::vector<bool> skip{false};
  for (int i = 0; i < rtf.size(); ++i) {
    const char c = rtf[i];
    if (c == '{') {
      skip.push_back(skip.back());
    } else if (c == '}') {
      skip.pop_back();
    } else if (c == '\\') {
      const char n = rtf[i + 1];
      if (n == '\\' || n == '{' || n == '}') {
        if (!skip.back()) out += QChar(n);
        ++i;
        continue;
      }
      if (n == '~') {  // non-breaking space
        if (!skip.back()) out += ' ';
        ++i;
        continue;
      }
      if (n == '*') {
        skip.back() = true;
        ++i;
        continue;
      }
      int j = i + 1;
      while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j]))) ++j;
      const QByteArray word = rtf.mid(i + 1, j - i - 1);
      int k = j;
      if (k < rtf.size() && rtf[k] == '-') ++k;
      while (k < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[k]))) ++k;
      const int arg = rtf.mid(j, k - j).toInt();
      if (k < rtf.size() && rtf[k] == ' ') ++k;
      i = k - 1;
      if (word == "fonttbl" || word == "colortbl" || word == "pict") skip.back() = true;
      if (skip.back()) continue;
      if (word == "par") out += '\n';
      if (word == "tab") out += '\t';
      if (word == "u") {
        out += QChar(static_cast<ushort>(static_cast<short>(arg)));
        ++i;  // the "?" for readers without Unicode
      }
    } else if (c != '\r' && c != '\n' && !skip.back()) {
      out += QChar(c);
    }
  }
  return out;
}

TEST_F(ReportDocument, RtfHoldsTextFontsColoursAndPictures) {
  shared::RTBTitle(doc, "Report {1} \\ Ω", 0, 1, 14);
  shared::RTBText(doc, "I = 2.5 A", 0, 1, "TFF4");
  shared::SetInsertionFont(doc, "Courier New", 9.75);
  shared::AppendText(doc, "\t   12\t  3.5");
  QImage picture(8, 4, QImage::Format_RGB32);
  picture.fill(Qt::green);
  shared::RTBPicture(picture, doc, 1, 0);
  const QByteArray rtf = shared::WriteRtf(shared::CollectRuns(doc), doc);

  EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
  EXPECT_TRUE(rtf.contains("\\fswiss\\fprq2\\fcharset0 Liberation Sans{\\*\\falt Arial};"));
  EXPECT_TRUE(rtf.contains("\\fmodern\\fprq1\\fcharset0 Liberation Mono{\\*\\falt Courier New};"));
  EXPECT_TRUE(rtf.contains("\\red128\\green0\\blue0;"));
  EXPECT_TRUE(rtf.contains("{\\f0\\fs28\\b\\cf1 Report"));
  EXPECT_TRUE(rtf.contains("\\fs20\\b\\cf5 I = 2.5 A}"));
  EXPECT_TRUE(rtf.contains("\\u937?"));
  EXPECT_TRUE(rtf.contains("\\tab \\~\\~\\~12\\tab \\~\\~3.5}"));  // padding keeps its width
  EXPECT_TRUE(rtf.contains("{\\pict\\pngblip\\picw8\\pich4\\picwgoal120\\pichgoal60"));
  // What a reader shows is the document's text, break for break.
  QString expected = doc.toPlainText();
  expected.remove(QChar(0xFFFC));
  EXPECT_EQ(rtfText(rtf), expected);
}

TEST_F(ReportDocument, PartOfTheDocument) {
  shared::RTBText(doc, "first", 0, 1, "FFF0");
  shared::RTBText(doc, "second", 0, 0, "TFF0");
  const auto runs = shared::CollectRuns(doc, 2, 8);  // "rst", break, "se"
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].text, "rst");
  EXPECT_EQ(runs[1].kind, shared::RichRun::Kind::Break);
  EXPECT_EQ(runs[2].text, "se");
  EXPECT_EQ(rtfText(shared::WriteRtf(runs, doc)), "rst\nse");
  // The whole document ends without the block end that is not text.
  EXPECT_EQ(rtfText(shared::WriteRtf(shared::CollectRuns(doc), doc)), "first\nsecond");
}

TEST_F(ReportDocument, HtmlHoldsTheSameDocument) {
  shared::RTBText(doc, "a < b & c", 0, 1, "TFF4");
  shared::RTBText(doc, "  12", 0, 1, "FFF0");
  QImage picture(3, 3, QImage::Format_RGB32);
  picture.fill(Qt::white);
  shared::RTBPicture(picture, doc, 0, 0);
  const QString html = shared::WriteHtml(shared::CollectRuns(doc), doc);
  EXPECT_TRUE(html.contains("a &lt; b &amp; c</span><br>"));
  EXPECT_TRUE(html.contains(">&nbsp;&nbsp;12</span>"));
  EXPECT_TRUE(html.contains("font-weight:bold"));
  EXPECT_TRUE(html.contains("color:#800000"));
  EXPECT_TRUE(html.contains("<img src=\"data:image/png;base64,iVBOR"));
  EXPECT_TRUE(html.contains("width=\"3\" height=\"3\""));
}

TEST_F(ReportDocument, HtmlReadsBackLineForLine) {
  shared::RTBTitle(doc, "Report", 0, 1, 14);
  shared::RTBText(doc, "I = 2.5 A", 0, 1, "TFF4");
  shared::SetInsertionFont(doc, "Courier New", 9.75);
  shared::AppendText(doc, "  R1    10\r\n  R2   4.7");
  // Qt's HTML reader honours white-space as browsers do.
  QTextDocument reader;
  reader.setHtml(shared::WriteHtml(shared::CollectRuns(doc), doc));
  EXPECT_EQ(reader.toPlainText().toStdString(), doc.toPlainText().toStdString());
}

}  // namespace

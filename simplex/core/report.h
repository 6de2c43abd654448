#pragma once
// The running report of the student's work: the problem and its set-up, each
// accepted iteration with its tableau, and the closing line at the optimum.
#include <QString>
#include <functional>
#include <vector>

#include "status_display.h"

namespace simplex {

// The rich-text document the report is written into. The window connects the
// shared report window; tests record what was written.
class ReportDocument {
 public:
  virtual ~ReportDocument() = default;
  virtual void Clear() = 0;
  // At the end: linesBefore line breaks, the title in bold at fontSize points
  // and a line break, then linesAfter line breaks in the plain 9.75 pt style.
  virtual void Title(const QString& title, int linesBefore, int linesAfter, int fontSize) = 0;
  // At the end: lfBefore line breaks, the text in the style of code ("TFF0"
  // bold, "FFF0" plain), lfAfter line breaks.
  virtual void Text(const QString& text, int lfBefore, int lfAfter, const QString& code) = 0;
  // At the end, in the given font family, which stays in force afterwards.
  virtual void InsertWithFont(const QString& text, const QString& fontName) = 0;
  // The same with a text made only when needed: a document nobody reads yet
  // may keep the maker and call it when it is read.
  virtual void InsertWithFontLater(std::function<QString()> text, const QString& fontName) {
    InsertWithFont(text(), fontName);
  }
  // Text with a text made only when needed, in the same way.
  virtual void TextLater(std::function<QString()> text, int lfBefore, int lfAfter, const QString& code) {
    Text(text(), lfBefore, lfAfter, code);
  }
};

// Records the document as plain text and as styled runs.
class RecordedReport : public ReportDocument {
 public:
  struct Run {
    QString text;
    bool bold = false;
    QString font;  // empty: the document's own font
    int fontSize = 0;  // 0: the default size
  };
  void Clear() override;
  void Title(const QString& title, int linesBefore, int linesAfter, int fontSize) override;
  void Text(const QString& text, int lfBefore, int lfAfter, const QString& code) override;
  void InsertWithFont(const QString& text, const QString& fontName) override;

  QString PlainText() const;
  const std::vector<Run>& Runs() const { return runs_; }

 private:
  void add(const QString& text, bool bold, int size = 0);
  std::vector<Run> runs_;
  QString font_;
};

// The current tableau (names, constraints, objective) as a text table: four
// blanks before every line, columns right-aligned and three blanks apart,
// rules before the first constraint row and before the objective row.
QString TableauTableText(const StatusDisplay& display);
QString TableauTableText(const TableauGrids& grids, int nRows, int nCols);

// Appends the table in "Courier New", made from a copy of the display as it
// is now whenever the document asks for it.
void RTBTable(ReportDocument& rtb, const StatusDisplay& display);

class SimplexReport {
 public:
  SimplexReport(StatusDisplay& display, ReportDocument& document) : display_(display), doc_(document) {}

  // 1 the problem, its set-up and the initial tableau (a new report); 2 one
  // iteration; 3 the closing line. Any other code only updates the flag.
  void TableauText(int code);
  void Clear() { doc_.Clear(); }

  int IterationCount() const { return iterationCount_; }
  bool ShowExplanations() const { return showExplanations_; }
  ReportDocument& Document() { return doc_; }

 private:
  void text(const QString& t, int before, int after, const char* code);
  // The tableau as it is now, with its basic variables and objective row when
  // explanations are on, made when the report is read.
  void tableauWithBasis(const QString& basisHeading, const QString& objectiveHeading);
  StatusDisplay& display_;
  ReportDocument& doc_;
  int iterationCount_ = 0;
  bool showExplanations_ = false;
};

}  // namespace simplex

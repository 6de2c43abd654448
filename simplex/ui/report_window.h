#pragma once
// The running report in the shared rich-text report window. Its button hides
// it, and so does the close box: the report of the problem so far is kept and
// grows with every iteration until a new problem starts.
#include <functional>
#include <memory>
#include <vector>

#include "shared/forms/report_form.h"
#include "simplex/core/report.h"

namespace simplex {

class ReportWindow : public shared::frmReport, public ReportDocument {
  Q_OBJECT

 public:
  explicit ReportWindow(QWidget* parent = nullptr);

  void Clear() override;
  void Title(const QString& title, int linesBefore, int linesAfter, int fontSize) override;
  void Text(const QString& text, int lfBefore, int lfAfter, const QString& code) override;
  void InsertWithFont(const QString& text, const QString& fontName) override;
  void InsertWithFontLater(std::function<QString()> text, const QString& fontName) override;
  void TextLater(std::function<QString()> text, int lfBefore, int lfAfter, const QString& code) override;

  void cmdReportClose_Click();
  // The plain text of the report.
  QString PlainText() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Form_Resize();
  // While the window is hidden, what is written waits here and goes into the
  // document when the window shows or its text is read: every iteration adds
  // a whole tableau, and laying it out in the document is the slow part.
  void write(std::function<void()> op);
  void flush() const;
  void insertWithFont(const QString& text, const QString& fontName);
  mutable std::vector<std::function<void()>> pending_;
};

// What the tutor writes into the report, kept until the report window is
// first needed: building the window is no part of the start.
class DeferredReport : public ReportDocument {
 public:
  DeferredReport();
  ~DeferredReport() override;
  // The window, made with what was written so far at the first call.
  ReportWindow& window();
  // The window once made, or null.
  ReportWindow* made() const { return window_.get(); }

  void Clear() override;
  void Title(const QString& title, int linesBefore, int linesAfter, int fontSize) override;
  void Text(const QString& text, int lfBefore, int lfAfter, const QString& code) override;
  void InsertWithFont(const QString& text, const QString& fontName) override;
  void InsertWithFontLater(std::function<QString()> text, const QString& fontName) override;
  void TextLater(std::function<QString()> text, int lfBefore, int lfAfter, const QString& code) override;

 private:
  void write(std::function<void(ReportDocument&)> op);
  std::unique_ptr<ReportWindow> window_;
  std::vector<std::function<void(ReportDocument&)>> pending_;
};

}  // namespace simplex

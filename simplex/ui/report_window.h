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

class ReportWindow : public shared::frmReport {
  Q_OBJECT

 public:
  explicit ReportWindow(QWidget* parent = nullptr);

  void cmdReportClose_Click();
  // The plain text of the report.
  QString PlainText() const;
  // Puts what waits into the document before the window shows or is read.
  std::function<void()> beforeRead;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Form_Resize();
};

// What the tutor writes into the report. While the window is hidden, or not
// made yet, it waits here and goes into the document when the window shows or
// its text is read: every iteration adds a whole tableau, and laying it out in
// the document is the slow part; building the window is no part of the start.
class DeferredReport : public ReportDocument {
 public:
  DeferredReport();
  ~DeferredReport() override;
  // The window, made at the first call.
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
  void write(std::function<void(ReportWindow&)> op);
  void flush();
  std::unique_ptr<ReportWindow> window_;
  std::vector<std::function<void(ReportWindow&)>> pending_;
};

}  // namespace simplex

#pragma once
// The running report in the shared rich-text report window. Its button hides
// it, and so does the close box: the report of the problem so far is kept and
// grows with every iteration until a new problem starts.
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

  void cmdReportClose_Click();
  // The plain text of the report.
  QString PlainText() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Form_Resize();
};

}  // namespace simplex

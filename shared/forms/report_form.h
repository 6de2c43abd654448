#pragma once
// The rich-text report window. A program's report builder empties
// RichTextBox1, appends with RTBTitle, RTBText, its own table writer and
// RTBPicture (drawing pictures on the hidden Picture1 first), and shows the
// window; Copy puts the selection or the whole report on the clipboard as
// rich text and as plain text, Esc closes the window, and every close empties
// the document.
//
//   report_ = new shared::frmReport(title, this);
//   report_->ClearReport();
//   report_->RTBTitle(report_->RichTextBox1, "Circuit report", 0, 1, 14);
//   report_->RTBText(report_->RichTextBox1, "Loop currents", 0, 1, "TFF4");
//   // a table in a fixed-pitch font, numbers right-justified:
//   shared::SetInsertionFont(*report_->RichTextBox1->document(), "Courier New", 9.75);
//   report_->RTBText(report_->RichTextBox1, FillUp("R1", 4) + FillUp(value, 12), 0, 1, "FFF0");
//   shared::SetInsertionFont(*report_->RichTextBox1->document(), "Arial", 9.75);
//   report_->RTBPicture(*report_->Picture1, report_->RichTextBox1, 1, 1);
//   report_->show();
// A window that hides instead of closing reconnects cmdReportClose; one that
// keeps its document on close overrides closeEvent.
#include <QImage>
#include <QString>
#include <QWidget>

class QPushButton;
class QTextEdit;

namespace platform {
class PictureBox;
class Surface;
}  // namespace platform

namespace shared {

class frmReport : public QWidget {
  Q_OBJECT

 public:
  // programTitle titles the message boxes.
  explicit frmReport(const QString& programTitle, QWidget* parent = nullptr);

  QTextEdit* RichTextBox1;
  platform::PictureBox* Picture1;
  QPushButton* cmdCopyToClipboard;
  QPushButton* cmdReportClose;

  // The composing operations (shared/report_document.h) on a rich-text box;
  // each leaves the box's cursor at the end.
  void RTBTitle(QTextEdit* RTB, const QString& TitleStr, int LinesBefore, int LinesAfter, double FontSize);
  void RTBText(QTextEdit* RTB, const QString& TextStr, int LFBefore, int LFAfter, const QString& Code);
  // The persistent image of Pict goes straight into the document.
  void RTBPicture(const platform::Surface& Pict, QTextEdit* RTB, int LinesBefore, int LinesAfter);
  void RTBPicture(const QImage& Pict, QTextEdit* RTB, int LinesBefore, int LinesAfter);
  static QString FillUp(const QString& St, int Leng);

  // Empties the document, as a builder does before it starts.
  void ClearReport();

  void cmdCopyToClipboard_Click();
  void cmdReportClose_Click();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Form_Resize();

  QString programTitle_;
  bool placed_ = false;
};

}  // namespace shared

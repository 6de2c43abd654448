#include "simplex/ui/report_window.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QTextEdit>

#include "platform/fonts.h"
#include "shared/report_document.h"
#include "simplex/core/simplex_state.h"

namespace simplex {

ReportWindow::ReportWindow(QWidget* parent) : shared::frmReport(kTitle, parent) {
  setWindowTitle(QStringLiteral("Report"));
  QFont base(platform::mapFontFamily(QStringLiteral("Arial")));
  base.setPointSizeF(9.75);
  RichTextBox1->setFont(base);
  RichTextBox1->document()->setDefaultFont(base);
  cmdReportClose->setText(QStringLiteral("Hide"));
  cmdReportClose->disconnect(this);
  connect(cmdReportClose, &QPushButton::clicked, this, &ReportWindow::cmdReportClose_Click);
  cmdCopyToClipboard->resize(73, cmdCopyToClipboard->height());
  cmdReportClose->resize(73, cmdReportClose->height());
  RichTextBox1->setGeometry(16, 8, 633, 449);
  ClearReport();
  resize(664, 511);
  Form_Resize();
}

void ReportWindow::Clear() {
  pending_.clear();
  ClearReport();
}

void ReportWindow::write(std::function<void()> op) {
  if (isVisible()) {
    op();
    return;
  }
  pending_.push_back(std::move(op));
}

void ReportWindow::flush() const {
  std::vector<std::function<void()>> ops;
  ops.swap(pending_);
  for (const auto& op : ops) op();
}

void ReportWindow::Title(const QString& title, int linesBefore, int linesAfter, int fontSize) {
  write([=] { RTBTitle(RichTextBox1, title, linesBefore, linesAfter, fontSize); });
}

void ReportWindow::Text(const QString& text, int lfBefore, int lfAfter, const QString& code) {
  write([=] { RTBText(RichTextBox1, text, lfBefore, lfAfter, code); });
}

void ReportWindow::TextLater(std::function<QString()> text, int lfBefore, int lfAfter, const QString& code) {
  write([this, text = std::move(text), lfBefore, lfAfter, code] { RTBText(RichTextBox1, text(), lfBefore, lfAfter, code); });
}

void ReportWindow::InsertWithFont(const QString& text, const QString& fontName) {
  write([=] { insertWithFont(text, fontName); });
}

void ReportWindow::InsertWithFontLater(std::function<QString()> text, const QString& fontName) {
  write([this, text = std::move(text), fontName] { insertWithFont(text(), fontName); });
}

void ReportWindow::insertWithFont(const QString& text, const QString& fontName) {
  QTextDocument& doc = *RichTextBox1->document();
  const double size = shared::InsertionFormat(doc).fontPointSize();
  shared::SetInsertionFont(doc, fontName, size > 0 ? size : 9.75);
  shared::AppendText(doc, text);
  QTextCursor end(&doc);
  end.movePosition(QTextCursor::End);
  RichTextBox1->setTextCursor(end);
}

QString ReportWindow::PlainText() const {
  flush();
  return RichTextBox1->toPlainText();
}

void ReportWindow::showEvent(QShowEvent* event) {
  flush();
  shared::frmReport::showEvent(event);
}

void ReportWindow::cmdReportClose_Click() { hide(); }

void ReportWindow::closeEvent(QCloseEvent* event) {
  // Closed like hidden: the report is kept for the next iteration and view.
  event->accept();
}

void ReportWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Form_Resize();
}

void ReportWindow::Form_Resize() {
  const int w = width();
  const int h = height();
  if (w < 100 || h < 100) return;
  RichTextBox1->resize(w - 31, h - 62);
  cmdCopyToClipboard->move(w / 2 - 20 - 73, RichTextBox1->height() + 20);
  cmdReportClose->move(w / 2 + 20, RichTextBox1->height() + 20);
}

DeferredReport::DeferredReport() = default;
DeferredReport::~DeferredReport() = default;

ReportWindow& DeferredReport::window() {
  if (!window_) {
    window_ = std::make_unique<ReportWindow>(nullptr);
    std::vector<std::function<void(ReportDocument&)>> ops;
    ops.swap(pending_);
    for (const auto& op : ops) op(*window_);
  }
  return *window_;
}

void DeferredReport::write(std::function<void(ReportDocument&)> op) {
  if (window_) {
    op(*window_);
    return;
  }
  pending_.push_back(std::move(op));
}

void DeferredReport::Clear() {
  // A window not yet made starts empty.
  if (window_) window_->Clear();
  else pending_.clear();
}

void DeferredReport::Title(const QString& title, int linesBefore, int linesAfter, int fontSize) {
  write([=](ReportDocument& d) { d.Title(title, linesBefore, linesAfter, fontSize); });
}

void DeferredReport::Text(const QString& text, int lfBefore, int lfAfter, const QString& code) {
  write([=](ReportDocument& d) { d.Text(text, lfBefore, lfAfter, code); });
}

void DeferredReport::InsertWithFont(const QString& text, const QString& fontName) {
  write([=](ReportDocument& d) { d.InsertWithFont(text, fontName); });
}

void DeferredReport::InsertWithFontLater(std::function<QString()> text, const QString& fontName) {
  write([text = std::move(text), fontName](ReportDocument& d) { d.InsertWithFontLater(text, fontName); });
}

void DeferredReport::TextLater(std::function<QString()> text, int lfBefore, int lfAfter, const QString& code) {
  write([text = std::move(text), lfBefore, lfAfter, code](ReportDocument& d) { d.TextLater(text, lfBefore, lfAfter, code); });
}

}  // namespace simplex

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

QString ReportWindow::PlainText() const {
  if (beforeRead) beforeRead();
  return RichTextBox1->toPlainText();
}

void ReportWindow::showEvent(QShowEvent* event) {
  if (beforeRead) beforeRead();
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

namespace {

void insertWithFont(ReportWindow& w, const QString& text, const QString& fontName) {
  QTextDocument& doc = *w.RichTextBox1->document();
  const double size = shared::InsertionFormat(doc).fontPointSize();
  shared::SetInsertionFont(doc, fontName, size > 0 ? size : 9.75);
  shared::AppendText(doc, text);
  QTextCursor end(&doc);
  end.movePosition(QTextCursor::End);
  w.RichTextBox1->setTextCursor(end);
}

}  // namespace

DeferredReport::DeferredReport() = default;
DeferredReport::~DeferredReport() = default;

ReportWindow& DeferredReport::window() {
  if (!window_) {
    window_ = std::make_unique<ReportWindow>(nullptr);
    window_->beforeRead = [this] { flush(); };
  }
  return *window_;
}

void DeferredReport::write(std::function<void(ReportWindow&)> op) {
  if (window_ && window_->isVisible()) {
    op(*window_);
    return;
  }
  pending_.push_back(std::move(op));
}

void DeferredReport::flush() {
  std::vector<std::function<void(ReportWindow&)>> ops;
  ops.swap(pending_);
  ReportWindow& w = window();
  for (const auto& op : ops) op(w);
}

void DeferredReport::Clear() {
  pending_.clear();
  if (window_) window_->ClearReport();
}

void DeferredReport::Title(const QString& title, int linesBefore, int linesAfter, int fontSize) {
  write([=](ReportWindow& w) { w.RTBTitle(w.RichTextBox1, title, linesBefore, linesAfter, fontSize); });
}

void DeferredReport::Text(const QString& text, int lfBefore, int lfAfter, const QString& code) {
  write([=](ReportWindow& w) { w.RTBText(w.RichTextBox1, text, lfBefore, lfAfter, code); });
}

void DeferredReport::TextLater(std::function<QString()> text, int lfBefore, int lfAfter, const QString& code) {
  write([text = std::move(text), lfBefore, lfAfter, code](ReportWindow& w) {
    w.RTBText(w.RichTextBox1, text(), lfBefore, lfAfter, code);
  });
}

void DeferredReport::InsertWithFont(const QString& text, const QString& fontName) {
  write([=](ReportWindow& w) { insertWithFont(w, text, fontName); });
}

void DeferredReport::InsertWithFontLater(std::function<QString()> text, const QString& fontName) {
  write([text = std::move(text), fontName](ReportWindow& w) { insertWithFont(w, text(), fontName); });
}

}  // namespace simplex

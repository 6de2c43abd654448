#include "gauss/report/plain_report_window.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QTextCursor>

#include "gauss/report/report_blanks.h"
#include "platform/fonts.h"
#include "platform/scroll_bar.h"
#include "platform/services.h"
#include "shared/clipboard_retry.h"
#include "shared/forms/form_geometry.h"
#include "shared/forms/modal_runner.h"

namespace gauss {

frmReport::frmReport(TextSource source, QString programTitle, QWidget* parent)
    : QDialog(parent), source_(std::move(source)), programTitle_(std::move(programTitle)) {
  setWindowTitle(QStringLiteral("Report"));
  resize(shared::twipsSize(11190, 7665));

  txtReport = new QPlainTextEdit(this);
  platform::useKeptScrollBars(*txtReport);
  txtReport->setGeometry(shared::twipsRect(120, 120, 10935, 6855));
  txtReport->setFont(platform::makeFont(QStringLiteral("Courier New"), 9.75));
  txtReport->setLineWrapMode(QPlainTextEdit::NoWrap);
  txtReport->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The text can be typed in, but Tab goes on to the buttons.
  txtReport->setTabChangesFocus(true);

  cmdCopy = new QPushButton(QStringLiteral("Copy"), this);
  cmdCopy->setGeometry(shared::twipsRect(4200, 7080, 1095, 495));
  cmdCopy->setToolTip(
      QStringLiteral("copies the selected text or (if nothing selected) the entire report to the clipboard"));
  cmdClose = new QPushButton(QStringLiteral("Close"), this);
  cmdClose->setGeometry(shared::twipsRect(5880, 7080, 1095, 495));
  for (QPushButton* b : {cmdCopy, cmdClose}) {
    b->setFont(platform::makeFont(QStringLiteral("Arial"), 9));
    b->setAutoDefault(false);
  }
  setTabOrder(cmdClose, txtReport);
  setTabOrder(txtReport, cmdCopy);

  copyAction_ = [](frmReport& w) { w.copyToClipboard(); };
  connect(cmdCopy, &QPushButton::clicked, this, &frmReport::cmdCopy_Click);
  connect(cmdClose, &QPushButton::clicked, this, &frmReport::cmdClose_Click);
}

QString frmReport::Sp(int L) { return gauss::Sp(L); }

void frmReport::showModal() { shared::runModal(*this); }

void frmReport::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Form_Activate();
}

void frmReport::Form_Activate() {
  txtReport->setPlainText(source_ ? source_() : QString());
  QTextCursor c = txtReport->textCursor();
  c.movePosition(QTextCursor::End);
  txtReport->setTextCursor(c);
  txtReport->setFocus();
}

void frmReport::cmdCopy_Click() {
  if (copyAction_) copyAction_(*this);
}

void frmReport::copyToClipboard() {
  QString text = txtReport->textCursor().selectedText();
  if (text.isEmpty()) text = txtReport->toPlainText();
  text.remove(QLatin1Char('\r'));
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  platform::ClipboardContent content;
  content.plainText = text;
  shared::PutOnClipboard(content, programTitle_);
}

void frmReport::cmdClose_Click() { done(QDialog::Accepted); }

void frmReport::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  const int W = width(), H = height();
  if (W < 100 || H < 100) return;
  const int w = cmdCopy->width(), h = cmdCopy->height();
  cmdCopy->move(W / 2 - w - 20, H - h - 8);
  cmdClose->move(W / 2 + 20, H - h - 8);
  txtReport->resize(W - 16, H - h - 24);
}

}  // namespace gauss

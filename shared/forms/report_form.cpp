#include "shared/forms/report_form.h"

#include <QCloseEvent>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTextOption>

#include "platform/fonts.h"
#include "platform/keyboard.h"
#include "platform/picture_box.h"
#include "platform/qt_services.h"
#include "platform/scroll_bar.h"
#include "shared/clipboard_retry.h"
#include "shared/forms/form_geometry.h"
#include "shared/report_document.h"
#include "shared/report_text.h"
#include "shared/rich_text_export.h"

namespace shared {

namespace {

void toEnd(QTextEdit* RTB) {
  QTextCursor c = RTB->textCursor();
  c.movePosition(QTextCursor::End);
  RTB->setTextCursor(c);
}

// The selection, or the whole report when nothing is selected: rich text,
// and plain text for programs that paste no other.
platform::ClipboardContent reportContent(const QTextEdit& RTB) {
  const QTextDocument& doc = *RTB.document();
  const QTextCursor c = RTB.textCursor();
  const std::vector<RichRun> runs =
      c.hasSelection() ? CollectRuns(doc, c.selectionStart(), c.selectionEnd()) : CollectRuns(doc);
  platform::ClipboardContent content;
  content.rtf = WriteRtf(runs, doc);
  content.html = WriteHtml(runs, doc);
  content.plainText = WritePlainText(runs);
  return content;
}

// Ctrl+C, the context menu's Copy and dragging a selection out give what the
// Copy button gives; the box's own HTML would name the pictures by an
// internal resource that no other program can read.
class ReportTextBox : public QTextEdit {
 public:
  using QTextEdit::QTextEdit;

 protected:
  QMimeData* createMimeDataFromSelection() const override { return platform::createMimeData(reportContent(*this)); }
};

}  // namespace

frmReport::frmReport(const QString& programTitle, QWidget* parent)
    : QWidget(parent, Qt::Window), programTitle_(programTitle) {
  setObjectName(QStringLiteral("frmReport"));
  setWindowTitle(QStringLiteral("Report"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                 Qt::WindowCloseButtonHint);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  setAutoFillBackground(true);
  resize(twipsSize(9960, 7665));

  RichTextBox1 = new ReportTextBox(this);
  platform::useKeptScrollBars(*RichTextBox1);
  RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
  RichTextBox1->move(twipsToPx(240), twipsToPx(120));
  QFont base(platform::mapFontFamily(QStringLiteral("Arial")));
  base.setPointSizeF(11.25);
  RichTextBox1->setFont(base);
  RichTextBox1->document()->setDefaultFont(base);
  // Tab stops every 720 twips, as the RTF says.
  QTextOption option = RichTextBox1->document()->defaultTextOption();
  option.setTabStopDistance(twipsToPx(720));
  RichTextBox1->document()->setDefaultTextOption(option);
  RichTextBox1->setReadOnly(true);
  RichTextBox1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  RichTextBox1->setPlainText(QStringLiteral("RichTextBox1"));

  Picture1 = new platform::PictureBox(this);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->setGeometry(twipsRect(360, 6480, 1095, 855));
  Picture1->setAutoRedraw(true);
  Picture1->hide();

  const QFont buttonFont = platform::makeFont(QStringLiteral("Arial"), 9);
  cmdCopyToClipboard = new QPushButton(QStringLiteral("Copy"), this);
  cmdCopyToClipboard->setObjectName(QStringLiteral("cmdCopyToClipboard"));
  cmdCopyToClipboard->resize(twipsSize(1095, 495));
  cmdCopyToClipboard->setFont(buttonFont);
  cmdCopyToClipboard->setToolTip(
      QStringLiteral("copies the selected text or (if nothing selected) the entire report to the clipboard"));
  connect(cmdCopyToClipboard, &QPushButton::clicked, this, &frmReport::cmdCopyToClipboard_Click);

  cmdReportClose = new QPushButton(QStringLiteral("Close"), this);
  cmdReportClose->setObjectName(QStringLiteral("cmdReportClose"));
  cmdReportClose->resize(twipsSize(1095, 495));
  cmdReportClose->setFont(buttonFont);
  connect(cmdReportClose, &QPushButton::clicked, this, &frmReport::cmdReportClose_Click);
  platform::closeOnEscape(*this);

  Form_Resize();
}

void frmReport::RTBTitle(QTextEdit* RTB, const QString& TitleStr, int LinesBefore, int LinesAfter,
                         double FontSize) {
  shared::RTBTitle(*RTB->document(), TitleStr, LinesBefore, LinesAfter, FontSize);
  toEnd(RTB);
}

void frmReport::RTBText(QTextEdit* RTB, const QString& TextStr, int LFBefore, int LFAfter, const QString& Code) {
  shared::RTBText(*RTB->document(), TextStr, LFBefore, LFAfter, Code);
  toEnd(RTB);
}

void frmReport::RTBPicture(const platform::Surface& Pict, QTextEdit* RTB, int LinesBefore, int LinesAfter) {
  RTBPicture(Pict.persistentImage(), RTB, LinesBefore, LinesAfter);
}

void frmReport::RTBPicture(const QImage& Pict, QTextEdit* RTB, int LinesBefore, int LinesAfter) {
  shared::RTBPicture(Pict, *RTB->document(), LinesBefore, LinesAfter);
  toEnd(RTB);
}

QString frmReport::FillUp(const QString& St, int Leng) { return shared::FillUp(St, Leng); }

void frmReport::ClearReport() { shared::ClearReport(*RichTextBox1->document()); }

void frmReport::cmdCopyToClipboard_Click() { PutOnClipboard(reportContent(*RichTextBox1), programTitle_); }

void frmReport::cmdReportClose_Click() { close(); }

void frmReport::closeEvent(QCloseEvent* event) {
  // However the window goes, the next report starts from an empty document,
  // in a window centred afresh.
  ClearReport();
  placed_ = false;
  event->accept();
}

void frmReport::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Form_Resize();
}

void frmReport::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!placed_) {
    placed_ = true;
    if (const QScreen* s = screen()) move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  }
}

void frmReport::Form_Resize() {
  const int SW = width();
  const int SH = height();
  if (SW < 100 || SH < 100) return;  // minimised
  const int BW = cmdCopyToClipboard->width();
  const int BH = cmdCopyToClipboard->height();
  cmdCopyToClipboard->move(SW / 2 - BW - 20, SH - BH - 8);
  cmdReportClose->move(SW / 2 + 20, cmdCopyToClipboard->y());
  RichTextBox1->resize(SW - 16, SH - BH - 24);
}

}  // namespace shared

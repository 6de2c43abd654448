#include "host_window.h"

#include <QAction>
#include <QFile>
#include <QTextEdit>
#include <QMenuBar>
#include <QPainter>

#include "platform/services.h"
#include "shared/forms/about_form.h"
#include "shared/forms/custom_input_box.h"
#include "platform/picture_box.h"
#include "shared/forms/recent_file_menu.h"
#include "shared/forms/report_form.h"
#include "shared/report_document.h"
#include "shared/report_text.h"

namespace {
const QString kTitle = QStringLiteral("Host");
}

QPixmap hostIcon() {
  QPixmap icon(32, 32);
  icon.fill(Qt::white);
  QPainter p(&icon);
  p.setPen(Qt::blue);
  p.drawRect(4, 4, 23, 23);
  return icon;
}

HostWindow::HostWindow(const QString& programFolder) {
  setWindowTitle(kTitle);
  mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
  mnuFile->addAction(QStringLiteral("&Open..."), this, &HostWindow::mnuFileOpen);
  mnuFile->addAction(QStringLiteral("Save &As..."), this, &HostWindow::mnuFileSaveAs);
  recent = new shared::RecentFileMenu(QStringLiteral("HostApp"), kTitle, mnuFile, this, programFolder);
  connect(recent, &shared::RecentFileMenu::recentFileClicked, this, [this](int index) {
    if (refuseToLeave) return;
    const QString path = recent->ChosenFile(index);
    if (path.isEmpty()) return;
    if (readFile(path)) recent->AddRecentFile(path);
  });
  mnuFile->insertAction(recent->item(0), new QAction(QStringLiteral("&Print report"), mnuFile));
  connect(mnuFile->actions().at(2), &QAction::triggered, this, &HostWindow::mnuFilePrint);
  report = new shared::frmReport(kTitle, this);
  mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
  mnuHelp->addAction(QStringLiteral("&About"), this, &HostWindow::mnuHelpAbout);
}

void HostWindow::Form_Load() {
  recent->Form_Load();
  dialogFolder = recent->GetRecentFolder();
}

bool HostWindow::readFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return false;
  opened << path;
  return true;
}

void HostWindow::mnuFileOpen() {
  platform::FileDialogRequest request;
  request.initialFolder = dialogFolder;
  const QString path = platform::services().fileDialog->getOpenFileName(request);
  if (path.isEmpty()) return;
  if (readFile(path)) recent->AddRecentFile(path);
}

void HostWindow::mnuFileSaveAs() {
  platform::FileDialogRequest request;
  request.initialFolder = dialogFolder;
  const QString path = platform::services().fileDialog->getSaveFileName(request);
  if (path.isEmpty()) return;
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return;
  f.write("saved\n");
  f.close();
  recent->AddRecentFile(path);
}

void HostWindow::mnuHelpAbout() { shared::AboutForm::Show(this, kTitle, hostIcon()); }

QString HostWindow::askValue(const QString& prompt, const QString& def) {
  const QPoint at = mapToGlobal(QPoint(40, 30));
  return shared::CustomInputBox::InputBox2(kTitle, prompt, def, at.x() * 15.0f, at.y() * 15.0f, this);
}

void HostWindow::mnuFilePrint() {
  QTextEdit* rtb = report->RichTextBox1;
  report->ClearReport();
  report->RTBTitle(rtb, QStringLiteral("Host report"), 0, 1, 14);
  report->RTBText(rtb, QStringLiteral("Loop currents: "), 0, 0, QStringLiteral("TFF4"));
  report->RTBText(rtb, QStringLiteral("I1 = 2.5 A, Ω in ohms"), 0, 2, QStringLiteral("FFF0"));
  // A table of right-justified numbers in a fixed-pitch font.
  shared::SetInsertionFont(*rtb->document(), QStringLiteral("Courier New"), 9.75);
  const char* rows[][3] = {{"R1", "10", "2.5"}, {"R2", "4.7", "-12.25"}, {"R3", "1000", "0.001"}};
  for (const auto& row : rows) {
    QString line = shared::FillUp(row[0], 4) + shared::FillUp(row[1], 10) + shared::FillUp(row[2], 10);
    report->RTBText(rtb, line, 0, 1, QStringLiteral("FFF0"));
  }
  shared::SetInsertionFont(*rtb->document(), QStringLiteral("Arial"), 9.75);
  platform::PictureBox* pict = report->Picture1;
  pict->resize(120, 80);
  pict->Cls();
  pict->setScalePixels();
  pict->ForeColor = 12;
  pict->Box(10, 10, 110, 70);
  pict->ForeColor = 1;
  pict->Line(10, 70, 110, 10);
  report->RTBPicture(*pict, rtb, 1, 1);
  report->RTBText(rtb, QStringLiteral("End of report."), 0, 0, QStringLiteral("TFF0"));
  report->show();
}

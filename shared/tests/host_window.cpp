#include "host_window.h"

#include <QFile>
#include <QMenuBar>
#include <QPainter>

#include "platform/services.h"
#include "shared/forms/about_form.h"
#include "shared/forms/custom_input_box.h"
#include "shared/forms/recent_file_menu.h"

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

// The circuit as a document: the caption, the change test and the save
// question, and the File menu's new, open, recent, save, report and exit.
#include "mesh/dc/circuit_file.h"
#include "mesh/dc/ui/mesh_report.h"
#include "mesh/dc/ui/mesh_window.h"
#include "shared/forms/recent_file_menu.h"
#include "shared/forms/report_form.h"

namespace mesh {

void Form1::updateCaption() { setWindowTitle(WindowCaption(c)); }

platform::FileDialogRequest Form1::fileRequest() const {
  platform::FileDialogRequest r;
  r.filter = v_.fileFilter;
  r.filterIndex = 2;
  r.initialFolder = dialogFolder;
  r.fileName = dialogFileName;
  return r;
}

bool Form1::CircuitChanged() const { return mesh::CircuitChanged(c); }

bool Form1::AskSaveChanges() {
  const platform::MessageAnswer a = platform::services().messageBox->show(
      SaveQuestion(), title(), platform::MessageIcon::Information, platform::MessageButtons::YesNo);
  if (a != platform::MessageAnswer::Yes) return true;
  return c.FileName.isEmpty() ? mnuFileSaveAs_Click() : mnuFileSave_Click();
}

void Form1::mnuFileNew_Click() {
  if (CircuitChanged() && !AskSaveChanges()) return;
  const CircuitChange ch = c.NewCircuit();
  if (ch.any()) {
    mnuView_Click(kViewValues);
    refresh(true);
  }
  updateCaption();
}

void Form1::readCircuit(const QString& path) {
  CircuitFileData data;
  if (!ReadCircuitFile(path, *c.variant, data)) {
    warn(ReadFailureMessage());
    return;
  }
  ApplyCircuitFile(c, data, path);
  dialogFileName = path;
  mnuView_Click(kViewValues);
  refresh(true);
  setUndoAvailable(false);
  updateCaption();
  recentFiles->AddRecentFile(path);
}

void Form1::mnuFileOpen_Click() {
  if (CircuitChanged() && !AskSaveChanges()) return;
  const QString path = platform::services().fileDialog->getOpenFileName(fileRequest());
  if (path.isEmpty()) return;  // cancelled: nothing changes
  readCircuit(path);
}

void Form1::mnuRecentFile_Click(int Index) {
  if (CircuitChanged() && !AskSaveChanges()) return;
  const QString path = recentFiles->ChosenFile(Index);
  if (path.isEmpty()) return;
  readCircuit(path);
}

bool Form1::mnuFileSave_Click() {
  if (c.FileName.isEmpty()) return mnuFileSaveAs_Click();
  if (!SaveCircuitFile(c, c.FileName)) {
    warn(SaveFailureMessage());
    return false;
  }
  updateCaption();
  return true;
}

bool Form1::mnuFileSaveAs_Click() {
  const QString path = platform::services().fileDialog->getSaveFileName(fileRequest());
  if (path.isEmpty()) return false;
  dialogFileName = path;
  if (!SaveCircuitFile(c, path)) {
    warn(SaveFailureMessage());
    return false;
  }
  updateCaption();
  recentFiles->AddRecentFile(path);
  return true;
}

void Form1::mnuFilePrint_Click() {
  if (!report) report = new shared::frmReport(title(), this);
  report->setWindowFlag(Qt::Window);
  report->setWindowTitle(QStringLiteral("Report"));
  const int saved = c.ViewMode;
  report->show();
  BuildCircuitReport(*this, *report);
  mnuView_Click(saved);
}

void Form1::mnuFileExit_Click() {
  if (CircuitChanged() && !AskSaveChanges()) return;
  exited = true;
  close();
}

}  // namespace mesh

// The problem as a document: Open, the recent files, Save and Save As, the
// save question, and the settings dialog that the file keeps.
#include <QAction>

#include "platform/services.h"
#include "shared/forms/modal_runner.h"
#include "shared/forms/recent_file_menu.h"
#include "simplex/ui/dialogs.h"
#include "simplex/ui/form1.h"

namespace simplex {

namespace {

const QString kFileFilter = QStringLiteral("All Files (*);;Simplex Files (*.spx)");

}  // namespace

QString Form1::askFileName(bool save) {
  platform::FileDialogService* d = platform::services().fileDialog;
  if (!d) return QString();
  platform::FileDialogRequest req;
  req.filter = kFileFilter;
  req.filterIndex = 2;  // the problem files
  req.initialFolder = dialogFolder_;
  req.fileName = dialogFileName_;
  if (!save) return d->getOpenFileName(req);
  req.defaultSuffix = QStringLiteral("spx");
  return d->getSaveFileName(req);
}

bool Form1::AskSaveChanges() {
  platform::MessageBoxService* box = platform::services().messageBox;
  if (!box) return true;
  const Message q = SimplexTutor::SaveQuestion();
  if (box->show(q.text, kTitle, q.icon, platform::MessageButtons::YesNo) != platform::MessageAnswer::Yes) return true;
  if (state().CurrentFile.isEmpty()) {
    if (!mnuFileSaveAs_Click()) return false;
  } else {
    mnuFileSave_Click();
  }
  return !tutor_->NeedFileSave();
}

void Form1::mnuFileOpen_Click() {
  if (tutor_->NeedFileSave() && !AskSaveChanges()) return;
  const QString path = askFileName(false);
  if (path.isEmpty()) return;
  dialogFileName_ = path;
  apply(tutor_->OpenFile(path));
}

void Form1::mnuRecentFile_Click(int Index) {
  if (tutor_->NeedFileSave() && !AskSaveChanges()) return;
  const QString path = recentFiles->ChosenFile(Index);
  if (path.isEmpty()) return;
  dialogFileName_ = path;
  apply(tutor_->OpenFile(path));
}

void Form1::mnuFileSave_Click() { apply(tutor_->Save()); }

bool Form1::mnuFileSaveAs_Click() {
  const QString path = askFileName(true);
  if (path.isEmpty()) return false;
  dialogFileName_ = path;
  const StepResult r = tutor_->SaveAs(path);
  apply(r);
  return r.messages.empty();
}

void Form1::mnuSettings_Click() {
  OptionsDialog dialog(*tutor_, this);
  shared::runModal(dialog);
  if (dialog.result() == QDialog::Accepted) {
    apply(dialog.Result());
    refresh(ChangedGrids);
  }
}

}  // namespace simplex

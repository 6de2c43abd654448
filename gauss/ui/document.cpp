// The document of the main window: the equation file read and written, the
// question whether to save changes, and the printed report.
#include <QLineEdit>

#include "gauss/core/gj_file.h"
#include "gauss/core/report_text.h"
#include "gauss/report/plain_report_window.h"
#include "gauss/ui/form1.h"
#include "gauss/ui/form1_shared.h"
#include "gauss/ui/widgets.h"
#include "shared/forms/recent_file_menu.h"

namespace gauss {

namespace {

const QString kFileFilter = QStringLiteral("All Files (*);;Rennick (*.gj)");
const QString kSaveQuestion = QStringLiteral("The equations have changed.  Do you want to save the changes?");

}  // namespace

bool Form1::equationsChanged() const { return EquationsChanged(boxTexts(), FyleName, NumEquations, EntryText); }

bool Form1::AskSaveChanges() {
  platform::MessageBoxService* m = platform::services().messageBox;
  if (!m) return true;
  const platform::MessageAnswer a =
      m->show(kSaveQuestion, kTitle, platform::MessageIcon::Information, platform::MessageButtons::YesNo);
  if (a != platform::MessageAnswer::Yes) return true;
  return FyleName.isEmpty() ? mnuFileSaveAs_Click() : mnuFileSave_Click();
}

platform::FileDialogRequest Form1::fileRequest() const {
  platform::FileDialogRequest req;
  req.filter = kFileFilter;
  req.filterIndex = 2;
  req.initialFolder = dialogFolder_;
  req.fileName = dialogFileName_;
  return req;
}

QString Form1::chooseFileToOpen() {
  platform::FileDialogService* d = platform::services().fileDialog;
  if (!d) return QString();
  const QString path = d->getOpenFileName(fileRequest());
  if (!path.isEmpty()) dialogFileName_ = path;
  return path;
}

bool Form1::readFile(const QString& path) {
  GjContents c;
  if (!ReadGjFile(path, c)) {
    showMessage(QString::fromLatin1(kUnableToRead), platform::MessageIcon::Exclamation);
    return false;
  }
  buildSystemControls();
  NumEquations = c.n;
  FyleName = path;
  for (int k = 0; k < BoxCount(c.n); ++k) {
    const QString text = FieldBoxText(c.fields[k]);
    Coeff[k]->setText(text);
    EntryText[k] = text;
    Coeff[k]->setCursorPosition(0);
    Coeff[k]->setToolTip(QString());
    setBoxColour(k, blue());
  }
  setWindowTitle(QStringLiteral("Rennick - ") + path);
  return true;
}

bool Form1::mnuFileSave_Click() {
  const int b = boxCount();
  // Confirmed texts are saved. Before the first confirmation of a new system
  // the question can only come for typed boxes: those are saved then, and
  // count as the file's texts, as if the file had just been read.
  bool nothingConfirmed = true;
  for (int k = 0; k < b; ++k)
    if (!EntryText[k].isEmpty()) nothingConfirmed = false;
  const bool fromBoxes = Script == 1 && nothingConfirmed;
  const QStringList texts = fromBoxes ? boxTexts() : EntryText.mid(0, b);
  if (!SaveGjFile(FyleName, NumEquations, texts)) {
    showMessage(QString::fromLatin1(kUnableToSave), platform::MessageIcon::Exclamation);
    return false;
  }
  if (fromBoxes)
    for (int k = 0; k < b; ++k) EntryText[k] = texts[k];
  setWindowTitle(QStringLiteral("Rennick - ") + FyleName);
  return true;
}

bool Form1::mnuFileSaveAs_Click() {
  platform::FileDialogService* d = platform::services().fileDialog;
  if (!d) return false;
  platform::FileDialogRequest req = fileRequest();
  req.defaultSuffix = QStringLiteral("gj");
  const QString path = d->getSaveFileName(req);
  if (path.isEmpty()) return false;
  dialogFileName_ = path;
  FyleName = path;
  const bool saved = mnuFileSave_Click();
  recentFiles->AddRecentFile(FyleName);
  return saved;
}

QString Form1::reportText() const { return BuildReport(NumEquations, EntryText, Augmented); }

void Form1::mnuFilePrint_Click() {
  frmReport report([this] { return reportText(); }, kTitle, this);
  report.showModal();
}

}  // namespace gauss

#include "truss/ui/options_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "platform/fonts.h"
#include "platform/services.h"
#include "truss/ui/main_form.h"

namespace truss {

OptionsDialog::OptionsDialog(MainForm* form) : QDialog(form), form_(form) {
  setWindowTitle(QStringLiteral("Settings"));
  setFont(platform::makeFont(QStringLiteral("Arial"), 8.25));
  auto group = [&](const QString& title, QRect r) {
    auto* g = new QGroupBox(title, this);
    g->setGeometry(r);
    return g;
  };
  auto field = [&](QWidget* parent, int index, const QString& label, int top, const QString& label2 = QString()) {
    auto* l = new QLabel(label2.isEmpty() ? label : label + QLatin1Char('\n') + label2, parent);
    l->setGeometry(8, top, 150, label2.isEmpty() ? 20 : 30);
    auto* t = new QLineEdit(parent);
    t->setGeometry(160, top, 65, 21);
    t->installEventFilter(this);
    txtDim[static_cast<size_t>(index)] = t;
  };
  QGroupBox* gx = group(QStringLiteral("x coordinates"), QRect(8, 8, 240, 124));
  field(gx, 1, QStringLiteral("Minimum x coordinate"), 20);
  field(gx, 2, QStringLiteral("Maximum x coordinate"), 46);
  field(gx, 3, QStringLiteral("Hatch mark spacing on rulers"), 72);
  field(gx, 4, QStringLiteral("Grid spacing in x direction"), 98);
  QGroupBox* gy = group(QStringLiteral("y coordinates"), QRect(8, 140, 240, 110));
  field(gy, 5, QStringLiteral("Minimum y coordinate"), 20);
  field(gy, 8, QStringLiteral("Grid spacing in y direction"), 46);
  auto* note = new QLabel(QStringLiteral("Note:  maximum y coordinate set\nautomatically to preserve aspect ratio"), gy);
  note->setGeometry(8, 72, 224, 30);
  for (int k : {4, 8}) txtDim[static_cast<size_t>(k)]->setToolTip(QStringLiteral("Used with Snap to grid."));
  QGroupBox* gd = group(QStringLiteral("Display options"), QRect(256, 8, 240, 124));
  field(gd, 9, QStringLiteral("One unit on the ruler"), 20, QStringLiteral("represents this much force"));
  auto* ls = new QLabel(QStringLiteral("Number of significant\nfigures to display"), gd);
  ls->setGeometry(8, 56, 150, 30);
  cmbSigFigs = new QComboBox(gd);
  cmbSigFigs->setGeometry(160, 60, 65, 21);
  auto* lf = new QLabel(QStringLiteral("Font size"), gd);
  lf->setGeometry(8, 94, 150, 20);
  cmbFontSize = new QComboBox(gd);
  cmbFontSize->setGeometry(160, 94, 65, 21);
  QGroupBox* gc = group(QString(), QRect(256, 140, 240, 110));
  chkSnapObject = new QCheckBox(QStringLiteral("Snap to object"), gc);
  chkSnapGrid = new QCheckBox(QStringLiteral("Snap to grid"), gc);
  chkShowGrid = new QCheckBox(QStringLiteral("Show grid"), gc);
  chkShowRulers = new QCheckBox(QStringLiteral("Show rulers"), gc);
  int top = 12;
  for (QCheckBox* c : {chkSnapObject, chkSnapGrid, chkShowGrid, chkShowRulers}) {
    c->setGeometry(12, top, 200, 22);
    top += 23;
  }
  cmdClose = new QPushButton(QStringLiteral("OK"), this);
  cmdCancel = new QPushButton(QStringLiteral(" Cancel"), this);
  cmdFactory = new QPushButton(QStringLiteral("Factory settings"), this);
  cmdClose->setToolTip(QStringLiteral("Accept changes; close dialog box"));
  cmdCancel->setToolTip(QStringLiteral("Make no changes; close dialog box"));
  cmdFactory->setToolTip(QStringLiteral("Set all options to factory settings"));
  cmdClose->setGeometry(88, 262, 89, 27);
  cmdCancel->setGeometry(200, 262, 89, 27);
  cmdFactory->setGeometry(312, 262, 113, 27);
  // OK answers Return from the fields; a focused button answers it itself.
  cmdClose->setDefault(true);
  setFixedSize(504, 298);
  connect(cmdClose, &QPushButton::clicked, this, &OptionsDialog::cmdClose_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdFactory, &QPushButton::clicked, this, &OptionsDialog::cmdFactory_Click);

  for (const char* s : {"3", "4", "5", "6", "7"}) cmbSigFigs->addItem(QString::fromLatin1(s));
  for (const char* s : {"10", "12", "14", "16"}) cmbFontSize->addItem(QString::fromLatin1(s));
  fill(SettingsToDialog(form_->model().Settings));
}

void OptionsDialog::fill(const SettingsDialogValues& v) {
  for (int k : kSettingsFields) txtDim[static_cast<size_t>(k)]->setText(v.txtDim[static_cast<size_t>(k)]);
  cmbSigFigs->setCurrentIndex(v.sigFigsIndex);
  cmbFontSize->setCurrentIndex(v.fontSizeIndex);
  chkSnapObject->setChecked(v.SnapToObject);
  chkSnapGrid->setChecked(v.SnapToGrid);
  chkShowGrid->setChecked(v.ShowGrid);
  chkShowRulers->setChecked(v.ShowRulers);
}

SettingsDialogValues OptionsDialog::values() const {
  SettingsDialogValues v;
  for (int k : kSettingsFields) v.txtDim[static_cast<size_t>(k)] = txtDim[static_cast<size_t>(k)]->text();
  v.sigFigsIndex = cmbSigFigs->currentIndex();
  v.fontSizeIndex = cmbFontSize->currentIndex();
  v.SnapToObject = chkSnapObject->isChecked();
  v.SnapToGrid = chkSnapGrid->isChecked();
  v.ShowGrid = chkShowGrid->isChecked();
  v.ShowRulers = chkShowRulers->isChecked();
  return v;
}

void OptionsDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  txtDim[1]->setFocus();
}

bool OptionsDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn)
    if (auto* edit = qobject_cast<QLineEdit*>(watched))
      QTimer::singleShot(0, edit, &QLineEdit::selectAll);
  return QDialog::eventFilter(watched, event);
}

bool OptionsDialog::BadSettings() {
  const SettingsCheck c = truss::BadSettings(values());
  if (!c.bad) return false;
  if (platform::MessageBoxService* box = platform::services().messageBox) box->show(c.message, kProgramTitle, c.icon);
  if (c.focusField > 0) txtDim[static_cast<size_t>(c.focusField)]->setFocus();
  return true;
}

void OptionsDialog::cmdClose_Click() {
  if (BadSettings()) return;
  form_->applySettings(DialogToSettings(values(), form_->model().Settings, form_->session.Pix));
  accept();
}

void OptionsDialog::cmdFactory_Click() { fill(FactoryDialogValues()); }

}  // namespace truss

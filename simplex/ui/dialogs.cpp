#include "simplex/ui/dialogs.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/fonts.h"
#include "platform/services.h"
#include "simplex/core/number_text.h"
#include "platform/up_down.h"
#include "simplex/ui/screen.h"
#include "simplex/ui/widgets.h"

namespace simplex {

namespace {

QLabel* label(const QString& text, QWidget* parent, bool bold = false, double points = 9) {
  auto* l = new QLabel(text, parent);
  l->setFont(arial(points, bold));
  return l;
}

void showMessage(const Message& m) {
  if (platform::MessageBoxService* box = platform::services().messageBox)
    box->show(m.text, kTitle, m.icon, platform::MessageButtons::Ok);
}

}  // namespace

// ---------------------------------------------------------------------------

TableauSetup::TableauSetup(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Tableau Setup"));
  setFont(arial(9));
  auto* v = new QVBoxLayout(this);
  v->addWidget(label(QStringLiteral("1 - Choose the objective type"), this, true));
  auto* objective = new QHBoxLayout;
  optMax = new QRadioButton(QStringLiteral("Maximize Profit"), this);
  optMin = new QRadioButton(QStringLiteral("Minimize Cost"), this);
  objective->addSpacing(24);
  objective->addWidget(optMax);
  objective->addSpacing(24);
  objective->addWidget(optMin);
  objective->addStretch();
  v->addLayout(objective);

  auto countRow = [this, v](const QString& heading, QLineEdit*& box, platform::UpDown*& upDown) {
    v->addWidget(label(heading, this, true));
    auto* h = new QHBoxLayout;
    box = new QLineEdit(QStringLiteral("2"), this);
    box->setAlignment(Qt::AlignCenter);
    box->setFixedWidth(48);
    upDown = new platform::UpDown(this);
    upDown->setRange(1, kMaxConstraints);
    upDown->setValue(2);
    upDown->setBuddyControl(box, true);
    h->addSpacing(24);
    h->addWidget(box);
    h->addStretch();
    v->addLayout(h);
  };
  countRow(QStringLiteral("2 - Enter the number of variables appearing in the constraints"), txtVars, UpDown1);
  countRow(QStringLiteral("3 - Enter the number of constraints"), txtEqs, UpDown2);

  v->addWidget(label(QStringLiteral("4 - Choose the constraint type of each constraint"), this, true));
  v->addWidget(label(QStringLiteral("Constraint         Constraint type         Action taken by the Tabrin"), this));
  const QFont symbols = platform::makeFont(QStringLiteral("Arial"), 11);
  for (int i = 1; i <= 5; ++i) {
    frConstraint[i] = new QGroupBox(this);
    frConstraint[i]->setFlat(true);
    auto* h = new QHBoxLayout(frConstraint[i]);
    h->setContentsMargins(4, 0, 4, 0);
    lblEqn[i] = label(QString(), frConstraint[i]);
    lblEqn[i]->setFixedWidth(100);
    optLE[i] = new QRadioButton(QString(QChar(0x2264)), frConstraint[i]);
    optEQ[i] = new QRadioButton(QStringLiteral("="), frConstraint[i]);
    optGE[i] = new QRadioButton(QString(QChar(0x2265)), frConstraint[i]);
    groups_[i] = new QButtonGroup(this);
    for (QRadioButton* b : {optLE[i], optEQ[i], optGE[i]}) {
      b->setFont(symbols);
      groups_[i]->addButton(b);
    }
    lblExplanation[i] = label(QString(), frConstraint[i]);
    lblExplanation[i]->setMinimumWidth(300);
    h->addWidget(lblEqn[i]);
    h->addWidget(optLE[i]);
    h->addWidget(optEQ[i]);
    h->addWidget(optGE[i]);
    h->addSpacing(16);
    h->addWidget(lblExplanation[i], 1);
    v->addWidget(frConstraint[i]);
    connect(optLE[i], &QRadioButton::clicked, this, [this, i] { opt_Click(i, 1); });
    connect(optEQ[i], &QRadioButton::clicked, this, [this, i] { opt_Click(i, 2); });
    connect(optGE[i], &QRadioButton::clicked, this, [this, i] { opt_Click(i, 3); });
  }
  auto* sets = new QHBoxLayout;
  cmdPrev = new QPushButton(QStringLiteral("Previous 5"), this);
  cmdNext = new QPushButton(QStringLiteral("Next 5"), this);
  sets->addStretch();
  sets->addWidget(cmdPrev);
  sets->addWidget(cmdNext);
  sets->addStretch();
  v->addLayout(sets);
  auto* closing = new QHBoxLayout;
  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
  cmdOK->setDefault(true);
  closing->addStretch();
  closing->addWidget(cmdOK);
  closing->addSpacing(40);
  closing->addWidget(cmdCancel);
  closing->addStretch();
  v->addLayout(closing);
  for (QPushButton* b : {cmdPrev, cmdNext, cmdCancel}) b->setAutoDefault(false);

  connect(cmdPrev, &QPushButton::clicked, this, &TableauSetup::cmdPrev_Click);
  connect(cmdNext, &QPushButton::clicked, this, &TableauSetup::cmdNext_Click);
  connect(cmdOK, &QPushButton::clicked, this, &TableauSetup::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &TableauSetup::cmdCancel_Click);
  connect(txtEqs, &QLineEdit::textChanged, this, &TableauSetup::txtEqs_Change);

  // Form_Load
  RowKind.assign(3, 0);
  CurrentSet = 1;
  SetCount = 1;
  LastSetSize = 2;
  ButtonCheck();
  ShowSet();
  setFixedWidth(sizeHint().expandedTo(QSize(560, 0)).width());
  fitHeight();
}

void TableauSetup::fitHeight() {
  // Room for every line a set of this count can show, so that the lines keep
  // their height and the buttons below stay put from set to set.
  const int lines = std::min((SetCount - 1) * 5 + LastSetSize, 5);
  for (int i = 1; i <= 5; ++i) {
    QSizePolicy p = frConstraint[i]->sizePolicy();
    p.setRetainSizeWhenHidden(i <= lines);
    frConstraint[i]->setSizePolicy(p);
  }
  layout()->invalidate();
  setFixedHeight(layout()->totalSizeHint().height());
}

int TableauSetup::count(const QLineEdit* box) const { return static_cast<int>(std::nearbyint(TextToDouble(box->text()))); }

void TableauSetup::txtEqs_Change() {
  const int m = std::max(count(txtEqs), 1);
  RowKind.resize(m + 1, 0);
  SetCount = (m - 1) / 5 + 1;
  LastSetSize = (m - 1) % 5 + 1;
  ButtonCheck();
  ShowSet();
  fitHeight();
}

void TableauSetup::ButtonCheck() {
  cmdPrev->setVisible(SetCount != 1);
  cmdNext->setVisible(SetCount != 1);
  if (CurrentSet > SetCount) CurrentSet = SetCount;
  cmdPrev->setEnabled(CurrentSet != 1);
  cmdNext->setEnabled(CurrentSet != SetCount);
}

void TableauSetup::setKindButtons(int Index, int kind) {
  groups_[Index]->setExclusive(false);
  optLE[Index]->setChecked(kind == 1);
  optEQ[Index]->setChecked(kind == 2);
  optGE[Index]->setChecked(kind == 3);
  groups_[Index]->setExclusive(true);
}

void TableauSetup::ShowSet() {
  const int last = (SetCount - 1) * 5 + LastSetSize;
  for (int i = 1; i <= 5; ++i) {
    const int k = (CurrentSet - 1) * 5 + i;
    if (k > last) {
      frConstraint[i]->hide();
      continue;
    }
    frConstraint[i]->show();
    lblEqn[i]->setText(QStringLiteral("Constraint # ") + QString::number(k));
    const int kind = k < static_cast<int>(RowKind.size()) ? RowKind[k] : 0;
    setKindButtons(i, kind);
    if (kind == 0) lblExplanation[i]->clear();
    else opt_Click(i, kind);
  }
}

void TableauSetup::opt_Click(int Index, int kind) {
  const int k = (CurrentSet - 1) * 5 + Index;
  const QString n = QString::number(k);
  if (kind == 1) lblExplanation[Index]->setText(QStringLiteral("add slack variable s") + n);
  else if (kind == 2) lblExplanation[Index]->setText(QStringLiteral("add artificial variable a") + n);
  else lblExplanation[Index]->setText(QStringLiteral("add surplus variable s") + n +
                                      QStringLiteral(" and artificial variable a") + n);
  if (k < static_cast<int>(RowKind.size())) RowKind[k] = kind;
}

void TableauSetup::cmdPrev_Click() {
  CurrentSet = std::max(CurrentSet - 1, 1);
  cmdNext->setEnabled(true);
  cmdPrev->setEnabled(CurrentSet != 1);
  ShowSet();
}

void TableauSetup::cmdNext_Click() {
  CurrentSet = std::min(CurrentSet + 1, SetCount);
  cmdPrev->setEnabled(true);
  cmdNext->setEnabled(CurrentSet != SetCount);
  ShowSet();
}

WizardAnswers TableauSetup::Answers() const {
  WizardAnswers a;
  a.objective = optMax->isChecked() ? 1 : optMin->isChecked() ? 2 : 0;
  a.variables = count(txtVars);
  const int m = std::max(count(txtEqs), 1);
  a.constraintKinds.assign(m, 0);
  for (int k = 1; k <= m && k < static_cast<int>(RowKind.size()); ++k) a.constraintKinds[k - 1] = RowKind[k];
  return a;
}

void TableauSetup::cmdOK_Click() {
  if (const auto bad = SimplexTutor::WizardCheck(Answers())) {
    showMessage(*bad);
    return;
  }
  tag_ = QStringLiteral("ok");
  accept();
}

void TableauSetup::cmdCancel_Click() {
  tag_ = QStringLiteral("cancel");
  reject();
}

// ---------------------------------------------------------------------------

frmInstructions::frmInstructions(const QLabel* source, QWidget* parent) : QDialog(parent), source_(source) {
  setWindowTitle(QStringLiteral("Tableau Set-up Instructions"));
  setFont(arial(10));
  auto* v = new QVBoxLayout(this);
  v->setSpacing(8);
  auto wrapped = [this, v](const QString& text) {
    QLabel* l = label(text, this, false, 10);
    l->setWordWrap(true);
    v->addWidget(l);
    return l;
  };
  wrapped(QStringLiteral("Enter the variable names in the top grid,  the constraint coefficients in the middle grid, "
                         "the objective coefficients in the bottom grid and the names of the initially basic "
                         "variables in the left grid.              Leave the right grid blank."));
  wrapped(QStringLiteral("For example for this problem:"));
  Picture2 = new QLabel(this);
  if (source_) {
    Picture2->setPixmap(source_->pixmap());
    Picture2->setFixedSize(source_->pixmap().size());
  }
  v->addWidget(Picture2, 0, Qt::AlignHCenter);
  wrapped(QStringLiteral("you would make the entries shown below in blue:"));
  Picture3 = new QLabel(this);
  Picture3->setPixmap(QPixmap::fromImage(ExampleTableauPicture()));
  v->addWidget(Picture3, 0, Qt::AlignHCenter);
  wrapped(QStringLiteral("To turn on (the default) or turn off  context-sensitive help and info go to the Settings "
                         "menu.  For help to work properly you must follow this slack, surplus and artificial "
                         "variables naming convention:        a3 means artificial variable for constraint 3,    s4 "
                         "means slack or surplus variable for constraint 4, etc."));
  QLabel* f1 = wrapped(QStringLiteral("Press F1 at any time to make this screen reappear."));
  f1->setFont(arial(10, true));
  cmdOK = new QPushButton(QStringLiteral("Close"), this);
  cmdOK->setDefault(true);
  v->addWidget(cmdOK, 0, Qt::AlignHCenter);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  setFixedWidth(std::max(620, Picture3->pixmap().width() + 24));
  setFixedHeight(sizeHint().height());
}

void frmInstructions::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (source_) Picture2->setPixmap(source_->pixmap());
  cmdOK->setFocus();
}

// ---------------------------------------------------------------------------

OptionsDialog::OptionsDialog(SimplexTutor& tutor, QWidget* parent) : QDialog(parent), tutor_(tutor) {
  setWindowTitle(QStringLiteral("Settings"));
  setFont(arial(9));
  auto* g = new QGridLayout(this);
  txtBigM = new QLineEdit(QStringLiteral("-1000"), this);
  txtBigM->setFixedWidth(90);
  auto* bigMText = new QVBoxLayout;
  bigMText->addWidget(label(QStringLiteral("coefficient of artificial variables in objective function"), this));
  bigMText->addWidget(label(QStringLiteral("(must be a big negative number)"), this));
  g->addWidget(txtBigM, 0, 0);
  g->addLayout(bigMText, 0, 1);
  cmbSigFigs = new QComboBox(this);
  cmbSigFigs->addItems({"3", "4", "5", "6", "7"});
  g->addWidget(cmbSigFigs, 1, 0);
  g->addWidget(label(QStringLiteral("Number of significant figures shown in tableau"), this), 1, 1);
  cmbFontSize = new QComboBox(this);
  cmbFontSize->addItems({"10", "12", "14", "16", "18"});
  g->addWidget(cmbFontSize, 2, 0);
  g->addWidget(label(QStringLiteral("Font size shown in tableau"), this), 2, 1);
  auto* frSettings = new QGroupBox(QStringLiteral("Status panel help"), this);
  auto* fv = new QVBoxLayout(frSettings);
  optStatus[1] = new QRadioButton(QStringLiteral("display dialog for maximizing profit P"), frSettings);
  optStatus[2] = new QRadioButton(QStringLiteral("display dialog for minimizing cost C"), frSettings);
  optStatus[0] = new QRadioButton(QStringLiteral("display no dialog"), frSettings);
  fv->addWidget(optStatus[1]);
  fv->addWidget(optStatus[2]);
  fv->addWidget(optStatus[0]);
  g->addWidget(frSettings, 3, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdCancel = new QPushButton(QStringLiteral(" Cancel"), this);
  cmdOK->setDefault(true);
  cmdCancel->setAutoDefault(false);
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  buttons->addSpacing(30);
  buttons->addWidget(cmdCancel);
  buttons->addStretch();
  g->addLayout(buttons, 4, 0, 1, 2);
  connect(cmdOK, &QPushButton::clicked, this, &OptionsDialog::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

  // Form_Load
  const SimplexState& s = tutor_.state();
  txtBigM->setText(s.BigM);
  cmbSigFigs->setCurrentIndex(std::clamp(s.SigFigs - 3, 0, 4));
  cmbFontSize->setCurrentIndex(std::clamp((s.FontSize - 10) / 2, 0, 4));
  optStatus[std::clamp(s.HelpMode, 0, 2)]->setChecked(true);
  setFixedSize(sizeHint());
}

void OptionsDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  txtBigM->setFocus();
}

void OptionsDialog::cmdOK_Click() {
  if (const auto bad = SimplexTutor::BadSettings(txtBigM->text())) {
    showMessage(*bad);
    txtBigM->setFocus();
    return;
  }
  int help = 0;
  for (int k = 0; k < 3; ++k)
    if (optStatus[k]->isChecked()) help = k;
  result_ = tutor_.SettingsDialogOK(txtBigM->text(), cmbSigFigs->currentText().toInt(),
                                    cmbFontSize->currentText().toInt(), help);
  accept();
}

}  // namespace simplex

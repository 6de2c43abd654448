#include "ormandy/ui/options_dialog.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "ormandy/core/visualiser.h"
#include "platform/controls.h"

namespace ormandy {

namespace {

QGroupBox* optionPair(QWidget* parent, const QString& caption, const QRect& at, QRadioButton*& first,
                      const QString& firstText, QRadioButton*& second, const QString& secondText) {
  auto* frame = new QGroupBox(caption, parent);
  frame->setGeometry(at);
  first = new QRadioButton(firstText, frame);
  first->setGeometry(16, 24, at.width() - 24, 22);
  second = new QRadioButton(secondText, frame);
  second->setGeometry(16, 50, at.width() - 24, 22);
  return frame;
}

}  // namespace

frmOptions::frmOptions(Visualiser& flags, QWidget* parent) : QDialog(parent), flags_(flags) {
  setWindowTitle(QStringLiteral("Options"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(300, 200);
  frSpeed = optionPair(this, QStringLiteral("Animation Speed"), QRect(10, 8, 135, 84), optSlow, QStringLiteral("Slow"),
                       optFast, QStringLiteral("Fast"));
  frLabels = optionPair(this, QStringLiteral("Function Labels"), QRect(155, 8, 135, 84), optShow,
                        QStringLiteral("Show"), optHide, QStringLiteral("Hide"));
  frGridLines = optionPair(this, QStringLiteral("Grid Lines"), QRect(10, 104, 135, 84), optVisible,
                           QStringLiteral("Visible"), optInvisible, QStringLiteral("Invisible"));
  OKButton = new QPushButton(QStringLiteral("OK"), this);
  OKButton->setGeometry(185, 118, 90, 26);
  CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
  CancelButton->setGeometry(185, 154, 90, 26);
  auto* keys = new platform::ButtonKeys(this);
  keys->setDefaultButton(OKButton);
  keys->setCancelButton(CancelButton);
  connect(OKButton, &QPushButton::clicked, this, &frmOptions::OKButton_Click);
  connect(CancelButton, &QPushButton::clicked, this, &frmOptions::CancelButton_Click);

  // Form_Load
  optFast->setChecked(flags_.FastAnimation == -1);
  optSlow->setChecked(flags_.FastAnimation != -1);
  optShow->setChecked(flags_.LabelsVisible == -1);
  optHide->setChecked(flags_.LabelsVisible != -1);
  optVisible->setChecked(flags_.GridLinesVisible == -1);
  optInvisible->setChecked(flags_.GridLinesVisible != -1);
}

void frmOptions::OKButton_Click() {
  flags_.FastAnimation = optFast->isChecked() ? -1 : 0;
  flags_.LabelsVisible = optShow->isChecked() ? -1 : 0;
  flags_.GridLinesVisible = optVisible->isChecked() ? -1 : 0;
  accept();
}

void frmOptions::CancelButton_Click() { reject(); }

}  // namespace ormandy

#include "shared/forms/about_form.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include "platform/controls.h"
#include "platform/fonts.h"
#include "shared/forms/form_geometry.h"
#include "shared/forms/modal_runner.h"

namespace shared {

AboutForm::AboutForm(const QString& title, const QPixmap& icon, QWidget* parent, const QString& version,
                     const QString& caption)
    : QDialog(parent) {
  setObjectName(QStringLiteral("AboutForm"));
  setWindowTitle(caption.isEmpty() ? QStringLiteral("About ") + title : caption);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
  setFixedSize(twipsSize(5370, 2865));

  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(twipsRect(480, 840, 480, 480));
  Image1->setPixmap(icon);
  Image1->setAlignment(Qt::AlignCenter);

  Label1 = new QLabel(title, this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(twipsRect(1680, 240, 3060, 285));
  Label1->setFont(platform::makeFont(QStringLiteral("Arial"), 12, false, true));

  Label5 = new QLabel(version, this);
  Label5->setObjectName(QStringLiteral("Label5"));
  Label5->setGeometry(twipsRect(1680, 540, 825, 240));
  Label5->setFont(platform::makeFont(QStringLiteral("Arial"), 9.75));

  for (QLabel* l : {Label1, Label5}) platform::widenToText(l, width());

  Command1 = new QPushButton(QStringLiteral("OK"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setGeometry(twipsRect(1680, 2160, 855, 375));
  Command1->setFont(platform::makeFont(QStringLiteral("Arial"), 9));
  Command1->setDefault(true);
  connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Command1->setFocus(Qt::OtherFocusReason);
}

void AboutForm::Show(QWidget* parent, const QString& title, const QPixmap& icon, const QString& version,
                     const QString& caption) {
  AboutForm form(title, icon, parent, version, caption);
  const QWidget* owner = parent ? parent->window() : nullptr;
  const QRect area = owner ? owner->frameGeometry()
                           : (form.screen() ? form.screen()->availableGeometry() : QRect());
  if (area.isValid()) form.move(area.center() - QPoint(form.width() / 2, form.height() / 2));
  runModal(form);
}

}  // namespace shared

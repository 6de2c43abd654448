#include "shared/forms/custom_input_box.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <cmath>

#include "platform/fonts.h"
#include "platform/on_screen.h"
#include "shared/forms/form_geometry.h"
#include "shared/forms/modal_runner.h"

namespace shared {

CustomInputBox::CustomInputBox(const QString& title, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("CustomInputBox"));
  setWindowTitle(title);
  // No control box: the buttons (or Enter and Esc) close it.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(twipsSize(5565, 2010));

  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(twipsRect(240, 240, 4125, 1095));
  Label1->setFont(platform::makeFont(QStringLiteral("Arial"), 8.25));
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label1->setWordWrap(true);
  Label1->setTextFormat(Qt::PlainText);

  txtInput = new QLineEdit(this);
  txtInput->setObjectName(QStringLiteral("txtInput"));
  txtInput->setGeometry(twipsRect(240, 1560, 5055, 360));
  txtInput->setFont(platform::makeFont(QStringLiteral("Arial"), 9.75));

  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setGeometry(twipsRect(4560, 120, 855, 375));
  cmdOK->setFont(platform::makeFont(QStringLiteral("Arial"), 9));
  cmdOK->setDefault(true);

  cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  cmdCancel->setGeometry(twipsRect(4560, 600, 855, 375));
  cmdCancel->setFont(platform::makeFont(QStringLiteral("Arial"), 9.75));

  connect(cmdOK, &QPushButton::clicked, this, &CustomInputBox::accept);
  connect(cmdCancel, &QPushButton::clicked, this, &CustomInputBox::reject);
}

void CustomInputBox::accept() {
  Tag = QStringLiteral("OK");
  QDialog::accept();
}

void CustomInputBox::reject() {
  Tag = QStringLiteral("Cancel");
  QDialog::reject();
}

void CustomInputBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Typing at once replaces the default.
  txtInput->setFocus(Qt::OtherFocusReason);
  txtInput->selectAll();
}

QString CustomInputBox::InputBox2(const QString& title, const QString& Prompt, const QString& Default,
                                  float XPos, float YPos, QWidget* parent) {
  CustomInputBox box(title, parent);
  box.Label1->setText(Prompt);
  box.txtInput->setText(Default);
  if (std::isfinite(XPos) && std::isfinite(YPos)) {
    QPoint at(twipsToPx(XPos), twipsToPx(YPos));
    // Beside a control near the screen's edge the box would hang off it,
    // its buttons out of reach: it is kept whole on that screen.
    QScreen* screen = QGuiApplication::screenAt(at);
    if (!screen) screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen) {
      // The window's title bar, not yet known, comes above the box.
      const QSize framed = box.size() + QSize(0, box.style()->pixelMetric(QStyle::PM_TitleBarHeight));
      at = platform::fitOnScreen(QRect(at, framed), framed, screen->availableGeometry()).topLeft();
    }
    box.move(at);
  }
  runModal(box);
  return box.Tag == QLatin1String("OK") ? box.txtInput->text() : QString();
}

}  // namespace shared

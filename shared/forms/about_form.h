#pragma once
// The about box: the program's icon, title and version, and an OK button.
// Shown modally from the Help menu:
//   shared::AboutForm::Show(this, title, makeProgramIcon());
#include <QDialog>
#include <QPixmap>
#include <QString>

class QLabel;
class QPushButton;

namespace shared {

class AboutForm : public QDialog {
  Q_OBJECT

 public:
  // caption: empty gives "About " + title.
  AboutForm(const QString& title, const QPixmap& icon, QWidget* parent = nullptr,
            const QString& version = QStringLiteral("Version 5"), const QString& caption = QString());

  // Loads the box, shows it modally centred on parent, and unloads it.
  static void Show(QWidget* parent, const QString& title, const QPixmap& icon,
                   const QString& version = QStringLiteral("Version 5"), const QString& caption = QString());

  QLabel* Image1;
  QLabel* Label1;
  QLabel* Label5;
  QPushButton* Command1;

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace shared

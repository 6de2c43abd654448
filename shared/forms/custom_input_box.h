#pragma once
// The modal input box that asks for one value at a screen position:
//   const QString text = shared::CustomInputBox::InputBox2(title, "Enter the resistance in ohms:",
//                                                          "0", xTwips, yTwips, this);
// The result is what was typed after OK (possibly empty), else an empty text;
// the caller checks it.
#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace shared {

class CustomInputBox : public QDialog {
  Q_OBJECT

 public:
  // title: the program's title, the box's caption.
  explicit CustomInputBox(const QString& title, QWidget* parent = nullptr);

  // Loads a fresh box with Prompt and Default, puts its top-left corner at
  // (XPos, YPos) screen twips, shows it modally and unloads it.
  static QString InputBox2(const QString& title, const QString& Prompt, const QString& Default, float XPos,
                           float YPos, QWidget* parent = nullptr);

  QLabel* Label1;
  QLineEdit* txtInput;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  // The button that closed the box: "OK" or "Cancel".
  QString Tag;

 public slots:
  void accept() override;
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace shared

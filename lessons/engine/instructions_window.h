#pragma once
// frmInstructions: the modal window that explains the buttons of a tutorial.
#include <QDialog>

class QPushButton;

namespace lessons {

class FrmInstructions : public QDialog {
  Q_OBJECT
 public:
  explicit FrmInstructions(QWidget* parent = nullptr);
  QPushButton* okButton() const { return cmdOK_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QPushButton* cmdOK_ = nullptr;
};

}  // namespace lessons

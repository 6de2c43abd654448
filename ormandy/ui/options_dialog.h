#pragma once
// The options: animation speed, function labels and grid lines, each a pair
// of option buttons read from and written to the window's flags.
#include <QDialog>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace ormandy {

class Visualiser;

class frmOptions : public QDialog {
  Q_OBJECT

 public:
  explicit frmOptions(Visualiser& flags, QWidget* parent = nullptr);

  QGroupBox* frSpeed;
  QRadioButton* optSlow;
  QRadioButton* optFast;
  QGroupBox* frLabels;
  QRadioButton* optShow;
  QRadioButton* optHide;
  QGroupBox* frGridLines;
  QRadioButton* optVisible;
  QRadioButton* optInvisible;
  QPushButton* OKButton;
  QPushButton* CancelButton;

  void OKButton_Click();
  void CancelButton_Click();

 private:
  Visualiser& flags_;
};

}  // namespace ormandy

#pragma once
// The basic window: two operands x and y and the result z, each shown in
// rectangular and polar form; typing a part of x or y converts the number
// into the other form and empties z, an operation button computes z, and
// "z => x" carries the result into x.
#include <QMainWindow>
#include <array>

#include "zephran/core/utilities.h"
#include "zephran/ui/widgets.h"

class QAction;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zephran {

class Calculator;

class Form1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit Form1(Calculator& calculator, QWidget* parent = nullptr);

  ComplexNumber XNumber, YNumber, ZNumber;
  bool AutoConvert = false;

  // Boxes by part, index 1 real part to 4 angle (index 0 unused).
  std::array<QLineEdit*, 5> XT{}, YT{}, ZT{};
  std::array<QPushButton*, 6> Op{};
  QPushButton* cmdZtoX;
  QPushButton* cmdClearAll;
  QRadioButton* optDegs;
  QRadioButton* optRads;
  QGroupBox* frX;
  QGroupBox* frY;
  QGroupBox* frZ;

  QAction* mnuView;
  SigFigsMenu mnuSigFigs;
  HelpMenu mnuHelp;

  void Form_Load();
  void Form_Activate();
  void mnuSF_Click(int Index);
  void XT_Change(int Index);
  void YT_Change(int Index);
  void Op_Click(int Index);
  void cmdZtoX_Click();
  void cmdClearAll_Click();
  void optDegs_Click();
  void optRads_Click();
  void mnuView_Click();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QGroupBox* numberRow(const QString& name, double top, std::array<QLineEdit*, 5>& boxes, const QString& whose);
  void operandChanged(ComplexNumber& n, std::array<QLineEdit*, 5>& boxes, int Index);
  void convertAngles(bool toDegrees);

  Calculator& calculator_;
};

}  // namespace zephran

#pragma once
// The tutor's modal windows: the set-up wizard, the instructions window and
// the settings dialog.
#include <QDialog>
#include <array>
#include <vector>

#include "simplex/core/tutor.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class UpDown;
}

namespace simplex {

class TableauSetup : public QDialog {
  Q_OBJECT

 public:
  explicit TableauSetup(QWidget* parent = nullptr);

  // "ok" after OK, "cancel" after Cancel or any other close.
  QString Tag() const { return tag_; }
  WizardAnswers Answers() const;

  QRadioButton* optMax;
  QRadioButton* optMin;
  QLineEdit* txtVars;
  QLineEdit* txtEqs;
  platform::UpDown* UpDown1;
  platform::UpDown* UpDown2;
  std::array<QGroupBox*, 6> frConstraint{};  // 1..5
  std::array<QLabel*, 6> lblEqn{};
  std::array<QRadioButton*, 6> optLE{}, optEQ{}, optGE{};
  std::array<QLabel*, 6> lblExplanation{};
  QPushButton* cmdPrev;
  QPushButton* cmdNext;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;

  int CurrentSet = 1;
  int SetCount = 1;
  int LastSetSize = 2;
  std::vector<int> RowKind;  // 1..m: 0 not chosen, 1 "<", 2 "=", 3 ">"

  void txtEqs_Change();
  void ButtonCheck();
  void ShowSet();
  void opt_Click(int Index, int kind);
  void cmdPrev_Click();
  void cmdNext_Click();
  void cmdOK_Click();
  void cmdCancel_Click();

 private:
  void setKindButtons(int Index, int kind);
  void fitHeight();
  int count(const QLineEdit* box) const;
  std::array<QButtonGroup*, 6> groups_{};
  QString tag_ = QStringLiteral("cancel");
};

class frmInstructions : public QDialog {
  Q_OBJECT

 public:
  // source: the main window's example picture, copied in each time the window
  // is activated.
  frmInstructions(const QLabel* source, QWidget* parent = nullptr);
  QLabel* Picture2;
  QLabel* Picture3;
  QPushButton* cmdOK;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  const QLabel* source_;
};

class OptionsDialog : public QDialog {
  Q_OBJECT

 public:
  OptionsDialog(SimplexTutor& tutor, QWidget* parent = nullptr);
  QLineEdit* txtBigM;
  QComboBox* cmbSigFigs;
  QComboBox* cmbFontSize;
  std::array<QRadioButton*, 3> optStatus{};
  QPushButton* cmdOK;
  QPushButton* cmdCancel;

  void cmdOK_Click();
  // What OK applied, for the main window to show.
  StepResult Result() const { return result_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  SimplexTutor& tutor_;
  StepResult result_;
};

}  // namespace simplex

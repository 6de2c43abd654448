#pragma once
// The settings dialog: the switches, extents, spacings, force scale,
// significant figures and report font size. Nothing changes until OK passes
// the checks; then the truss is drawn again with the new settings.
#include <QDialog>
#include <array>

#include "truss/core/settings_check.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace truss {

class MainForm;

class OptionsDialog : public QDialog {
  Q_OBJECT

 public:
  explicit OptionsDialog(MainForm* form);

  std::array<QLineEdit*, 10> txtDim{};  // 1..5, 8, 9
  QComboBox* cmbSigFigs;
  QComboBox* cmbFontSize;
  QCheckBox* chkSnapObject;
  QCheckBox* chkSnapGrid;
  QCheckBox* chkShowGrid;
  QCheckBox* chkShowRulers;
  QPushButton* cmdClose;
  QPushButton* cmdCancel;
  QPushButton* cmdFactory;

  bool BadSettings();
  void cmdClose_Click();
  void cmdFactory_Click();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  SettingsDialogValues values() const;
  void fill(const SettingsDialogValues& v);
  MainForm* form_;
};

}  // namespace truss

#pragma once
// The stack window: an edit area for one number in both forms with its
// description, a stack of every number entered and every result, and the
// operations on its last two rows, each result described by the expression
// that produced it.
#include <QMainWindow>
#include <QTreeWidget>
#include <array>

#include "zephran/core/stack.h"
#include "zephran/core/utilities.h"
#include "zephran/ui/widgets.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zephran {

class Calculator;

// The stack list: a report view that tells which mouse button pressed, which
// row a press and release picked, and the Delete key.
class StackList : public QTreeWidget {
  Q_OBJECT

 public:
  explicit StackList(QWidget* parent = nullptr);
  // The row (from 1) shown by an item.
  int rowOf(const QTreeWidgetItem* item) const { return indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item)) + 1; }

 signals:
  void MouseDown(Qt::MouseButton button);
  void ItemClick(int row);
  void DeleteKey();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QTreeWidgetItem* pressed_ = nullptr;
};

class Form2 : public QMainWindow {
  Q_OBJECT

 public:
  explicit Form2(Calculator& calculator, QWidget* parent = nullptr);

  // Window state.
  Stack stack;
  ComplexNumber XNumber;
  bool AutoConvert = false;
  int EditMode = 0;                   // 0 push; -k updates row k
  Qt::MouseButton PressedButton = Qt::NoButton;  // of the last press in the list
  QString LastLetter;
  QString LevelText;                  // the edit area's level

  // Controls; XT index 1 real part, 2 imaginary part, 3 magnitude, 4 angle, 5 description.
  StackList* ListView;
  QLabel* lblStack;
  QLabel* lblY;
  QLabel* lblX;
  QGroupBox* frEdit;
  std::array<QLineEdit*, 6> XT{};
  QRadioButton* optDegs;
  QRadioButton* optRads;
  QPushButton* cmdEnter;
  std::array<QPushButton*, 6> Op{};
  QPushButton* cmdDeleteX;
  QPushButton* cmdClearAll;

  QAction* mnuView;
  QAction* mnuPrint;
  SigFigsMenu mnuSigFigs;
  QMenu* mnuTracking;
  QAction* mnuTrackingOn;
  QAction* mnuTrackingOff;
  HelpMenu mnuHelp;

  void ResetNumber();
  void ResetStack();
  void RegenerateStack();

  void Form_Load();
  void Form_Activate();
  void mnuSF_Click(int Index);
  void XT_Change(int Index);
  void optDegs_Click();
  void optRads_Click();
  void ListView_MouseDown(Qt::MouseButton button);
  void ListView_ItemClick(int row);
  void ListView_KeyDown_Delete();
  void cmdEnter_Click();
  void cmdDeleteX_Click();
  void cmdClearAll_Click();
  void Op_Click(int Index);
  void mnuView_Click();
  void mnuPrint_Click();

  // The stack report as the report window shows it.
  QString reportText() const;
  AngleUnit unit() const { return unitOf(optDegs); }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Brings the list in line with the stack, keeping rows that stay.
  void showStack();
  void scrollToLast();
  void convertAngle(bool toDegrees);

  Calculator& calculator_;
};

}  // namespace zephran

#pragma once
// The main window of the row-operation trainer: the equation panel with its
// coefficient boxes, the entry, check and choice panels, the manual
// row-operation area and the menus. The arithmetic, texts, file and layout
// live in gauss_core; this class shows them and routes the events. Its code
// is in form1.cpp (the window, menus and steps), document.cpp (the file, the
// save question, the report), row_operation_editor.cpp (the operations, the
// clicks on the boxes, the assistant) and equation_panels.cpp (the panels
// built and laid out, the matrix shown in the boxes).
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <array>

#include "gauss/core/layout.h"
#include "gauss/core/matrix.h"
#include "gauss/core/row_operations.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

namespace platform {
struct FileDialogRequest;
}
namespace shared {
class RecentFileMenu;
}

namespace gauss {

class Assist;
class CoeffBox;
class NumberBox;
class NumberLabel;
class EquationPanel;
class ClickableImage;

extern const char* const kProgramTitle;  // "Rennick": title, settings application name

class Form1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit Form1(QWidget* parent = nullptr);
  ~Form1() override;

  // System state.
  int NumEquations = 0;
  AugmentedMatrix Augmented;
  QStringList EntryText;  // 20 texts
  float ScaleFactor = 1;

  // Window state.
  QString FyleName;
  int Script = 0;
  std::array<QString, 4> VarLabel;
  bool ChangesMade = false;
  RowOperations Ops;

  // Menus.
  QMenu* mnuFile;
  QAction* mnuFileOpen;
  QAction* mnuFileSave;
  QAction* mnuFileSaveAs;
  QAction* mnuFilePrint;
  QAction* mnuFileExit;
  QMenu* mnuNumber;
  QAction* mnuNumber2;
  QAction* mnuNumber3;
  QAction* mnuNumber4;
  QAction* mnuRestart;
  QMenu* mnuHelp;
  QAction* mnuHelpProgram;
  QAction* mnuHelpMath;
  QAction* mnuAbout;
  shared::RecentFileMenu* recentFiles;

  // Panels and controls.
  QWidget* client;
  QGroupBox* frHelp;
  EquationPanel* picEqs;
  std::array<CoeffBox*, 20> Coeff{};
  std::array<NumberLabel*, 20> Temp{};
  std::array<QLabel*, 16> lblVar{};
  std::array<QLabel*, 4> LArrow{};
  std::array<QLabel*, 4> RowMess{};
  QWidget* picEntryDone = nullptr;
  QPushButton* cmdEntryDone = nullptr;
  QWidget* picErrors = nullptr;
  QPushButton* cmdChangesOK = nullptr;
  QPushButton* cmdChangesNotOK = nullptr;
  QWidget* picManAuto = nullptr;
  QPushButton* cmdManual = nullptr;
  QPushButton* cmdAutomatic = nullptr;
  QWidget* picManual;
  QWidget* Picture1 = nullptr;
  QLabel* Picture1Label = nullptr;
  ClickableImage* imgERO1 = nullptr;
  ClickableImage* imgERO2 = nullptr;
  ClickableImage* imgERO3 = nullptr;
  QPushButton* cmdAssist = nullptr;
  QWidget* Picture2 = nullptr;
  QGroupBox* ERO1Fram = nullptr;
  QGroupBox* ERO2Fram = nullptr;
  QGroupBox* ERO3Fram = nullptr;
  QGroupBox* Frame1 = nullptr;
  QGroupBox* Frame3 = nullptr;
  QGroupBox* Frame4 = nullptr;
  QGroupBox* Frame5 = nullptr;
  QGroupBox* Frame6 = nullptr;
  QGroupBox* Frame8 = nullptr;
  QGroupBox* ERO2pm = nullptr;
  std::array<QRadioButton*, 4> ERO1{}, ERO2a{}, ERO2b{}, ERO3a{}, ERO3b{};
  std::array<QRadioButton*, 2> ERO1Op{}, ERO2Op{};
  NumberBox* ERO1Num = nullptr;
  NumberBox* ERO2Num = nullptr;
  std::array<QLabel*, 3> Labl15to17{};
  QPushButton* cmdGo = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdUndo = nullptr;
  Assist* assistWindow = nullptr;

  // Handlers.
  void Form_Load();
  void Form_Resize();
  void mnuNumber_Click(int n);
  void mnuRestart_Click();
  void cmdEntryDone_Click();
  void cmdChangesOK_Click();
  void cmdChangesNotOK_Click();
  void TextBoxWidthCheck();
  void cmdAutomatic_Click();
  void cmdManual_Click();
  void imgERO1_Click();
  void imgERO2_Click();
  void imgERO3_Click();
  void Coeff_Click(int Index);
  void picEqs_MouseDown(float X, float Y);
  void cmdGo_Click();
  void cmdOK_Click();
  void cmdUndo_Click();
  void cmdAssist_Click();
  void mnuFile_Click();
  void mnuFileOpen_Click();
  void mnuRecentFile_Click(int Index);
  // True when the file was written.
  bool mnuFileSave_Click();
  bool mnuFileSaveAs_Click();
  void mnuFilePrint_Click();
  void mnuAbout_Click();
  void mnuHelpProgram_Click();
  void mnuHelpMath_Click();
  void mnuFileExit_Click();

  // The save question; false when the student asked for a save that did not
  // happen, so the action that asked must not go on.
  bool AskSaveChanges();
  bool equationsChanged() const;
  QStringList boxTexts() const;
  // The report text as the report window shows it.
  QString reportText() const;
  const GaussLayout& layout() const { return layout_; }

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The window.
  void buildMenus();
  void connectControls();
  void SetUpSystem(int Mode);
  void LoadMatrixFromEntries();
  void openFile(const QString& path);
  // The document.
  platform::FileDialogRequest fileRequest() const;
  QString chooseFileToOpen();  // empty: none chosen
  bool readFile(const QString& path);
  // The row-operation editor.
  void openingSteps();
  void closingSteps();
  void showOperationFrame(QGroupBox* shown);  // nullptr: none
  void enableRowOperationMenus(bool on);
  // The panels.
  void buildStartPanel();
  void buildEquationPanel();
  void buildSmallPanels();
  void buildManualArea();
  // The boxes of the equations, the small panels and the controls of the
  // manual steps, built with the first system: the first window shows none.
  void buildSystemControls();
  void buildEquationBoxes();
  void buildManualControls();
  void connectSystemControls();
  void applyLayout();
  void showBoxesFromMatrix();
  void setBoxColour(int k, const QColor& colour);

  int boxCount() const { return BoxCount(NumEquations); }

  GaussLayout layout_;
  QString dialogFolder_;
  QString dialogFileName_;
  bool closing_ = false;
  bool iconAsked_ = false;
};

}  // namespace gauss

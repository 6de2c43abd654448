#pragma once
// The calculus visualiser's window: the task menus, the two curve toolbars,
// the plot panels with the x axis, the instructions with their buttons, the
// strips and their copies, the slider, the labels and formulas. The state
// lives in the Visualiser; every handler runs it and then shows it.
#include <QMainWindow>
#include <array>

#include "ormandy/core/visualiser.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;

namespace platform {
class ImageList;
class Slider;
class Timer;
class Toolbar;
}  // namespace platform

namespace ormandy {

class Form1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit Form1(QWidget* parent = nullptr);
  ~Form1() override;

  Visualiser model;

  QMenu* mnuTask;
  QAction* mnuTaskDifferentiation;
  QAction* mnuTaskIntegration;
  QAction* mnuTaskArea;
  QAction* mnuTaskExit;
  QAction* mnuOptions;
  QMenu* mnuHelp;
  QAction* mnuHelpTopics;
  QAction* mnuHelpAbout;

  QWidget* client;  // the client area: the window's own drawing and its line and shape controls
  platform::ImageList* ImageList1;
  platform::Toolbar* Toolbar1;
  platform::Toolbar* Toolbar2;
  platform::Slider* Slider1;
  std::array<QWidget*, 26> Strip{};  // strips, copies, the piece and the bar
  std::array<QLabel*, 7> Label4{};  // 1..6
  std::array<QLabel*, 3> Image3{};  // 1..2
  std::array<QLabel*, 2> Label3{};
  std::array<QLabel*, 2> Image1{};
  std::array<QLabel*, 2> Label2{};  // the direction captions
  QLabel* Label1;
  QFrame* frInstruct;
  std::array<QFrame*, 6> picInstruct{};  // 1, 2, 3, 5; 0 and 4 are the braces
  QPushButton* cmdDigitize;
  QPushButton* cmdDiff;
  QPushButton* cmdClear;
  QPushButton* cmdTrapezoid;
  QPushButton* cmdInt;
  QPushButton* cmdClear2;
  platform::Timer* Timer1;
  platform::Timer* Timer2;

  // The window at a client size (the area below the menu bar).
  void setClientSize(int width, int height);

  void mnuTaskDifferentiation_Click();
  void mnuTaskIntegration_Click();
  void mnuTaskArea_Click();
  void mnuTaskExit_Click();
  void mnuOptions_Click();
  void mnuHelpTopics_Click();
  void mnuHelpAbout_Click();
  void Toolbar1_ButtonClick(int index);
  void Toolbar2_ButtonClick(int index);
  void cmdDigitize_Click();
  void cmdTrapezoid_Click();
  void cmdDiff_Click();
  void cmdInt_Click();
  void cmdClear_Click();
  void cmdClear2_Click();
  void Timer1_Timer();
  void Timer2_Timer();
  void Slider1_Change();
  void GetOptions();
  void HelpTopic(int id);

  // Called by the client area.
  void Form_Resize();
  void Form_MouseDown(int buttons, float x, float y);
  void Form_MouseMove(int buttons, float x, float y);
  void Form_MouseUp(float x, float y);

 protected:
  // Closing the window ends the program, an open help window too.
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildMenus();
  void buildToolbars();
  void drawButtonPictures();
  void buildPanels();
  QFrame* instructions(const QStringList& lines, const QList<QPushButton*>& buttons, int braceFrom, int braceTo);
  void place(QWidget* w, float left, float top, bool visible);
  void sync();
  bool syncing_ = false;
};

}  // namespace ormandy

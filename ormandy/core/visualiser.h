#pragma once
// The calculus visualiser's window without its widgets: the task menus, the
// curve on the window, the pencil, digitizing, both animations, the slider,
// clearing and the options. Every handler changes the state below and the
// window shows it.
#include <QString>
#include <array>
#include <vector>

#include "ormandy/core/curves.h"
#include "ormandy/core/geometry.h"
#include "ormandy/core/layout.h"
#include "ormandy/core/strips.h"

namespace ormandy {

enum class Task { None, Differentiation, Integration, Area };

// The control a handler gives the keyboard focus to.
enum class Focus { None, Digitize, Diff, Clear, Trapezoid, Int, Clear2 };

// Mouse buttons as the window reports them: 1 left, 2 right, 4 middle.
constexpr int kNoButton = 0;

struct PlacedControl {
  float left = 0;
  float top = 0;
  bool visible = false;
  // Held above the window until the end of the area animation places it.
  bool parkedTop = false;
};

class Visualiser {
 public:
  explicit Visualiser(const ControlSizes& sizes = ControlSizes());

  // The sizes of the controls the layout places.
  ControlSizes sizes;

  // Option flags, shared with the options dialog: -1 true, 0 false.
  short FastAnimation = 0;
  short LabelsVisible = -1;
  short GridLinesVisible = 0;

  // Curve capture.
  Curve curve;
  short Sketching = 0;
  short PenDown = 0;
  short RedrawCurve = 0;
  short CurrentTopic = 99;
  // The x axis and the upper panel's right edge of the layout, which what is
  // built from a curve stands on.
  float AxisY = 0;
  float PanelRight = 0;
  // What is drawn on the window itself, and the drawing position.
  std::vector<SegmentF> drawn;
  float CurrentX = 0;
  float CurrentY = 0;

  // Digitizing.
  Samples SampleX{};
  Samples SampleY{};
  std::array<StripState, 26> Strip{};
  std::array<SegmentF, 15> GridLine{};
  std::array<bool, 15> gridLineVisible{};

  // Animations.
  short AnimStep = 0;
  float InitialHeight = 0;
  float RunningHeight = 0;
  float SlideStep = 0;
  bool timer1Enabled = false;
  bool timer2Enabled = false;

  // Controls the handlers show, hide, place, enable.
  Layout layout;
  Task task = Task::None;
  QString title = QStringLiteral("Ormandy");
  bool taskMenuEnabled = true;
  bool optionsEnabled = true;
  bool toolbarVisible[3] = {false, false, false};
  bool toolbarEnabled[3] = {true, true, true};
  bool startVisible = true;              // frInstruct
  bool instructVisible[6] = {};          // picInstruct(1..5)
  int panelsMode = 0;                    // SetPanels
  std::array<PlacedControl, 7> Label4{};  // 1..6
  std::array<PlacedControl, 3> Image3{};  // 1..2
  float label3Top[2] = {};
  bool label3Visible = false;
  bool sliderVisible = false;
  int sliderMin = 0;
  int sliderMax = 10;
  int sliderValue = 0;
  bool cmdDigitizeEnabled = false, cmdDiffEnabled = false, cmdClearEnabled = false;
  bool cmdTrapezoidEnabled = false, cmdIntEnabled = false, cmdClear2Enabled = false;
  Focus focus = Focus::None;  // the window takes it and sets None

  // The window's handlers.
  void Form_Resize(float clientWidth, float clientHeight);
  void chooseTask(Task t);
  void toolbarClick(int toolbar, int button);
  void Form_Paint();
  void mouseDown(int buttons, float x, float y);
  void mouseMove(int buttons, float x, float y);
  void mouseUp(float x, float y);
  void cmdDigitize_Click();
  void cmdTrapezoid_Click();
  void cmdDiff_Click();
  void cmdInt_Click();
  void Timer1_Timer();
  void Timer2_Timer();
  // A new slider value (from code or the user): Slider1_Change.
  void setSliderValue(int value);
  void cmdClear_Click();
  void cmdClear2_Click();
  void GetOptions();
  void ShowLabels(const QString& St);

  // Both timers tick at this interval.
  int timerInterval() const { return FastAnimation == -1 ? 25 : 50; }
  // The label task name of the checked task: "Diff", "Int", "Area", or empty.
  QString taskName() const;
  // The topic of CurrentTopic under the program's folder.
  QString helpTopic(const QString& folder) const;

  // Ticks of one animation.
  static constexpr int kTimer1Ticks = 48;
  static constexpr int kTimer2Ticks = 96;

 private:
  bool OutsidePanel(float x, float y) const;
  void followLayout();
  // What both "clear screen" buttons do: the menus and the toolbar back, the strips gone.
  void endExercise(int toolbar);
  void lineTo(float x, float y);
  void clearDrawing();
  void storePoint(float x, float y);
  void penDownMove(float x, float y);
  void Slider1_Change();
  void UpdateAreaBar(int k, float& A, float& B);
  void setSliderRange(int min, int max);
};

// The topic of a help id: 99 the index, 11..20 and 21..30 the curve pages.
QString HelpTopicPath(const QString& folder, int id);

}  // namespace ormandy

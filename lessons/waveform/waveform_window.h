#pragma once
// frmMain of the waveform tutorial: its cover and contents page on the lesson
// window, the controls of the waveform pages (scroll-bar panels, input boxes,
// pictures, the clock and its control grid, the timers), the page reset of
// StartLesson, the page-step dispatch into the three lesson scripts, and the
// figures, clicks and animation the pages share.
#include <QString>
#include <array>
#include <functional>
#include <map>

#include "lessons/engine/lesson_window.h"
#include "lessons/waveform/core/waveform_core.h"
#include "platform/controls.h"

class QGroupBox;
#include <QLabel>
class QLineEdit;
class QRadioButton;

namespace platform {
class VScrollBar;
}

namespace waveform {

class FrmMain;
class ControlGrid;

// One page step of a lesson script.
using PageStep = std::function<void(FrmMain&)>;

// LessonScriptA runs steps below 400, LessonScriptC from 1200 up, B the rest.
enum class LessonScript { A = 0, B = 1, C = 2 };
LessonScript ScriptForStep(int16_t step);

class FrmMain : public lessons::LessonWindow {
  Q_OBJECT
 public:
  explicit FrmMain(QWidget* parent = nullptr);
  ~FrmMain() override;

  // Start-up: separator, text styles, the first layout; shows the window.
  void Form_Load();

  void StartLesson(int16_t lesson) override;
  void cmdOKLesson_Click() override;
  void LessonScriptA();
  void LessonScriptB();
  void LessonScriptC();

  // The lesson pages register their steps here; a step with no page does nothing.
  void setPageStep(LessonScript script, int16_t step, PageStep page);
  // A page that rejected an input and set an earlier StepNumber runs the
  // selection again within the same click.
  void runSelectionAgain() { rerunSelection_ = true; }

  // The hidden page indicator: LessonNumber "-" StepNumber after each page step.
  QString ScriptNumber() const { return scriptNumber_; }

  // Pictures 1 (text page) to 8: the panels 3, 4, 5, 7 and 8 on the text
  // page, the pointing hand 6 on the figure page.
  platform::PictureBox* Pict(int index) const;

  // --- Page state ---
  PhasorSet phasors;
  AnimationClock clock;
  bool ScrollEventsEnabled = true;
  int16_t ActiveRateBar = 0;
  int16_t LastImageIndex = 14;
  std::array<QString, 3> PageText;  // one per script
  struct {
    float ClickX = 0, ClickY = 0, ClickRadius = 0, ClickAngle = 0, ClickTipX = 0, ClickTipY = 0;
  } click;
  struct {
    float PrevX = 0, PrevY = 0, NewX = 0, NewY = 0;
  } trace;
  int16_t BlinkCount = 0;
  // Lesson 12's texts carried between its steps.
  QString PhaseTextRad, PhaseTextDeg, RatioText, UpperNText, LowerNText;
  // Lesson 19's.
  QString PhaseText1, PhaseText2, SumAngleSign, SumPhaseJoin, SumPhaseText, SumDegreeMark;

  // The page text of a script: set and render on the text page ("shows"),
  // or render what an "@e" left ("continues").
  void showText(LessonScript script, const QString& text);
  void continueText(LessonScript script);
  // Renders a label on the figure page at (x, y).
  void label(const QString& text, float x, float y);
  // Picture k centred on the text page at the line where printing stopped.
  void showPictureAtCursor(int k);
  // The world transforms of the current window.
  float X(float x) const { return world_.WorldToScreenX(x); }
  float Y(float y) const { return world_.WorldToScreenY(y); }
  // Presets bar values with the change handlers held off.
  void presetBars(const std::function<void()>& write);
  // The random source of the exercise (the platform's, never seeded here).
  std::function<float()> random;

  // --- Controls ---
  platform::VScrollBar* W() const { return barPanels().W_; }
  platform::VScrollBar* Freq() const { return barPanels().Freq_; }
  platform::VScrollBar* Period() const { return barPanels().Period_; }
  platform::VScrollBar* Amp() const { return barPanels().Amp_; }
  platform::VScrollBar* Phi() const { return barPanels().Phi_; }
  QLabel* lblW() const { return barPanels().lblW_; }
  QLabel* lblF() const { return barPanels().lblF_; }
  QLabel* lblT() const { return barPanels().lblT_; }
  QLabel* lblA() const { return barPanels().lblA_; }
  QLabel* Label6_11() const;  // the caption of the amplitude panel
  QLabel* lblPhi(int i) const { return barPanels().lblPhi_.at(static_cast<size_t>(i)); }
  // The input line of lessons 3 and 4, built when first asked for: its font
  // costs start-up and it is hidden until those lessons.
  QLineEdit* Text1() const;
  QWidget* picOption0() const { return picOption0_; }
  QRadioButton* Degrees(int i) const { return degrees_.at(static_cast<size_t>(i)); }
  // Lessons 0 to 14's pictures are drawn when first asked for, not at start-up.
  QLabel* Image1(int i) const;
  QLabel* loadImage1(int i);
  void unloadImage1(int i) { image1_.unload(i); }
  platform::Timer* Timer1() const { return timer1_; }
  platform::Timer* Timer2() const { return timer2_; }
  QPushButton* cmdPause() const { return cmdPause_; }
  // The clock is built when first asked for, like Text1.
  QGroupBox* ClockFrame() const { return clockPanel().clockFrame_; }
  QLabel* ClockLabel() const { return clockPanel().clockLabel_; }
  QLabel* Label4() const { return label4_; }
  QWidget* controlGrid() const;
  // Lesson 12's input panel.
  QLineEdit* AVal() const { return inputPanels().aVal_; }
  QLineEdit* WVal() const { return inputPanels().wVal_; }
  QLineEdit* PhiVal() const { return inputPanels().phiVal_; }
  QLineEdit* YVal() const { return inputPanels().yVal_; }
  QRadioButton* PhiRads() const { return inputPanels().phiRads_; }
  QRadioButton* PhiDegs() const { return inputPanels().phiDegs_; }
  // Lesson 19's example panel.
  QLineEdit* A1Val() const { return inputPanels().a1Val_; }
  QLineEdit* A2Val() const { return inputPanels().a2Val_; }
  QLineEdit* Phi1Val() const { return inputPanels().phi1Val_; }
  QLineEdit* Phi2Val() const { return inputPanels().phi2Val_; }
  QRadioButton* PhiDeg() const { return inputPanels().phiDeg_; }
  QRadioButton* PhiRad() const { return inputPanels().phiRad_; }

  // --- Bars ---
  void W_Change();
  void Freq_Change();
  void Period_Change();
  void Amp_Change();
  void Phi_Change();
  void RedrawWaveformDisplay();
  void MakeRandomExercise(float& amplitude, float& angularVelocity, float& phase);

  // --- Animation ---
  void Timer1_Timer();
  void Timer2_Timer();
  void cmdPause_Click();
  // Clears the figure page; frame 1 shows the clock and its control grid.
  void ShowClockFrame(int16_t frame);
  void DrawPhasorAxes();
  // The world window of the first two animations: -6 to 6 on the control grid's square.
  void SetControlGridWindow();
  void DrawTwoPhasors();
  void DrawThreePhasors();
  // Starts Timer1 for a traced-waveform page: Pause shown and focused, OK off.
  void startTracedAnimation(int interval);
  // Hides "Right !!!" and ends its blink.
  void hideRight();
  void writeClockText();

  // --- Figures ---
  void DrawSineDefinitionFigure();
  void DrawSineGraph(const QString& units, float periods);
  void MarkSinePoint(const QString& units, float angle, const QString& angleLabel, const QString& valueLabel,
                     float angleShift, float valueShift);
  // The degree graph above the radian graph over `periods` cycles from -360
  // degrees and -2 pi; leaves the lower band with x in radians from -2 pi.
  void DrawSineGraphPair(float periods);
  void DrawArcsineFigure08();
  void DrawArcsineFigure065();
  void ShowArcsineSolution();
  // Shows the picture "θ = {" before the two lines that start at the print position.
  void ShowSolutionBrace();
  void Pict_MouseDown(int index, int button, int shift, float x, float y);
  void DrawWaveformAxes();
  void PlotWaveform();
  void DrawNaturalScaleFigure();
  void DrawShiftedNaturalScaleFigure();
  void ShowAdditionExample(QString& phaseText1, QString& phaseText2);
  void DrawPhaseShiftNotes();
  // Lesson 3's recurring figure actions.
  void yellowRegion(float a, float b);
  void upperBand();
  void lowerBand();
  void letterAt(const QString& letter, float x);
  void letterAbove(const QString& letter, float x);

 protected:
  void placeFigureControls() override;

 private:
  void buildCover();
  void buildContents() override;
  void buildControls();
  void buildBarPanels();
  // The bar panels and lessons 12 and 19's input panels are built when first asked for.
  const FrmMain& barPanels() const;
  const FrmMain& inputPanels() const;
  void buildInputPanels();
  void buildText1();
  void buildClock();
  const FrmMain& clockPanel() const;
  void placeClock();
  void runPageFrame(LessonScript script);
  void noteScriptNumber();
  void drawHand();
  void drawMode5Vector(float amplitude, float angle);
  void drawMode4Items(float phase);

  std::array<std::map<int16_t, PageStep>, 3> pages_;
  bool rerunSelection_ = false;
  QString scriptNumber_;

  platform::PictureBox* pict3_ = nullptr;
  platform::PictureBox* pict4_ = nullptr;
  platform::PictureBox* pict5_ = nullptr;
  platform::PictureBox* pict6_ = nullptr;
  bool handDrawn_ = false;  // for pict6_'s current size
  platform::PictureBox* pict7_ = nullptr;
  platform::PictureBox* pict8_ = nullptr;
  platform::VScrollBar* W_ = nullptr;
  platform::VScrollBar* Freq_ = nullptr;
  platform::VScrollBar* Period_ = nullptr;
  platform::VScrollBar* Amp_ = nullptr;
  platform::VScrollBar* Phi_ = nullptr;
  QLabel* lblW_ = nullptr;
  QLabel* lblF_ = nullptr;
  QLabel* lblT_ = nullptr;
  QLabel* lblA_ = nullptr;
  std::array<QLabel*, 2> lblPhi_{};
  QLineEdit* text1_ = nullptr;
  QWidget* picOption0_ = nullptr;
  std::array<QRadioButton*, 2> degrees_{};
  platform::ControlArray<QLabel> image1_;
  mutable std::array<bool, 15> pictureDrawn_{};
  platform::Timer* timer1_ = nullptr;
  platform::Timer* timer2_ = nullptr;
  QPushButton* cmdPause_ = nullptr;
  QGroupBox* clockFrame_ = nullptr;
  QLabel* clockLabel_ = nullptr;
  QLabel* label4_ = nullptr;
  ControlGrid* grid_ = nullptr;
  QPoint clockAt_{1515, 4395};  // twips of the figure page
  QLineEdit* aVal_ = nullptr;
  QLineEdit* wVal_ = nullptr;
  QLineEdit* phiVal_ = nullptr;
  QLineEdit* yVal_ = nullptr;
  QRadioButton* phiRads_ = nullptr;
  QRadioButton* phiDegs_ = nullptr;
  QLineEdit* a1Val_ = nullptr;
  QLineEdit* a2Val_ = nullptr;
  QLineEdit* phi1Val_ = nullptr;
  QLineEdit* phi2Val_ = nullptr;
  QRadioButton* phiDeg_ = nullptr;
  QRadioButton* phiRad_ = nullptr;
};

// The pages of the three lesson scripts.
void RegisterScriptA(FrmMain& w);
void RegisterScriptB(FrmMain& w);
void RegisterScriptC(FrmMain& w);

}  // namespace waveform

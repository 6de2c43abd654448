#pragma once
// frmMain of the waveform tutorial: its cover and contents page on the lesson
// window, the page reset of StartLesson and the page-step dispatch into the
// three lesson scripts.
#include <QString>
#include <array>
#include <functional>
#include <map>

#include "lessons/engine/lesson_window.h"

namespace waveform {

class FrmMain;

// One page step of a lesson script.
using PageStep = std::function<void(FrmMain&)>;

// LessonScriptA runs steps below 400, LessonScriptC from 1200 up, B the rest.
enum class LessonScript { A = 0, B = 1, C = 2 };
LessonScript ScriptForStep(int16_t step);

class FrmMain : public lessons::LessonWindow {
  Q_OBJECT
 public:
  explicit FrmMain(QWidget* parent = nullptr);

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

  // Clears the figure page; frame 1 is the clock of the animated pages.
  void ShowClockFrame(int16_t frame);

 private:
  void buildCover();
  void buildContents();
  void runPageFrame(LessonScript script);

  std::array<std::map<int16_t, PageStep>, 3> pages_;
  bool rerunSelection_ = false;
  QString scriptNumber_;
};

}  // namespace waveform

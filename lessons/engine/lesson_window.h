#pragma once
// The lesson window of a tutorial: three screens over one another in the
// client area (cover, contents page, lesson page with its text page, figure
// page and navigation buttons), the instructions window on F1 from anywhere,
// and the navigation between lessons. A tutorial adds its cover, its contents
// entries, the reset of its lesson page and its page steps.
#include <QPointer>
#include <QWidget>
#include <array>
#include <map>

#include "lessons/engine/instructions_window.h"
#include "lessons/engine/lesson_layout.h"
#include "lessons/engine/lesson_state.h"
#include "lessons/engine/markup_renderer.h"
#include "lessons/engine/world_window.h"

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace platform {
class ButtonKeys;
class PictureBox;
}

namespace lessons {

class LessonPageFrame;

class LessonWindow : public QWidget {
  Q_OBJECT
 public:
  explicit LessonWindow(QWidget* parent = nullptr);
  ~LessonWindow() override;

  // The window's controls, for the tutorial's pages and for tests.
  QFrame* picCover() const { return picCover_; }
  QFrame* picContents() const {
    ensureContents();
    return picContents_;
  }
  QWidget* lessonPage() const;  // Pict(0)
  platform::PictureBox* textPage() const { return pict1_; }    // Pict(1)
  platform::PictureBox* figurePage() const { return pict2_; }  // Pict(2)
  platform::PictureBox* Pict(int index) const;
  QPushButton* cmdOK() const { return cmdOK_; }  // the cover's OK
  QPushButton* cmdContentsOK() const { return cmdContentsOK_; }
  QPushButton* cmdContentsExit() const { return cmdContentsExit_; }
  QPushButton* cmdOKLesson() const { return cmdOKLesson_; }
  QPushButton* cmdExitLesson() const { return cmdExitLesson_; }
  QPushButton* cmdContents() const { return cmdContents_; }
  QPushButton* cmdPrev() const { return cmdPrev_; }
  QPushButton* cmdNext() const { return cmdNext_; }
  QRadioButton* optLesson(int index) const {
    ensureContents();
    return optLesson_.at(index);
  }
  // The instructions window while it is open.
  FrmInstructions* instructions() const { return instructions_; }

  LessonState& state() { return state_; }
  WorldWindow& worldWindow() { return world_; }
  MarkupRenderer& renderer() { return renderer_; }
  const LessonLayout& layout() const { return layout_; }

  // Lays every control out for the current client size.
  void FormLoadSizeChange();

  // Navigation handlers.
  void cmdOK_Click();
  void cmdContentsOK_Click();
  void optLesson_DblClick(int index);
  void cmdContentsExit_Click();
  void cmdExitLesson_Click();
  void cmdContents_Click();
  void cmdPrev_Click();
  void cmdNext_Click();
  // Shows the instructions window modally over the current screen.
  void showInstructions();

  // Resets the lesson page and runs the lesson's first page step.
  virtual void StartLesson(int16_t lesson) = 0;
  // Runs the page step StepNumber.
  virtual void cmdOKLesson_Click() = 0;

 protected:
  // The tutorial's entries and labels of the contents page. Made when the
  // page or an entry is first asked for, not while the cover is shown first.
  virtual void buildContents() {}
  // Design sizes of the window and the cover, in twips.
  void setDesignSizes(float clientWidth, float clientHeight, float coverWidth, float coverHeight);
  // The layout for a client size; a tutorial may add to it.
  virtual LessonLayout computeLayout(float clientWidth, float clientHeight) const;
  // Whether the figure page gets the layout's uniform scale; otherwise it stays in twips.
  virtual bool scalesFigurePage() const { return true; }
  // Puts the tutorial's controls inside the figure page back at their places.
  virtual void placeFigureControls() {}
  // The window's resize handling: new layout and a restart of the current lesson.
  virtual void Form_Resize();

  // What sets the two tutorials apart on the shared screens.
  void setInstructionsOrder(FrmInstructions::TopicOrder order) { instructionsOrder_ = order; }
  // Esc on the contents page ends the program.
  void setEscEndsProgram(bool on);
  // The lesson page's Contents button leaves the focus on the chosen entry
  // rather than on the contents OK, and Return there starts it.
  void setContentsFocusOnEntry(bool on) { contentsFocusOnEntry_ = on; }

  // Contents entries and labels, positions in twips of the contents page.
  QRadioButton* addContentsEntry(int index, const QString& caption, float left, float top, float width = -1);
  // A label that belongs to the caption of entry index (a second line, a
  // formula): a click on it selects the entry, a double click opens it.
  void addContentsCaptionPart(int index, QWidget* part);
  QLabel* addLabel(QWidget* parent, const QString& text, float left, float top, const QString& fontName,
                   double points, bool bold = false);

  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

  LessonState state_;
  WorldWindow world_;
  MarkupRenderer renderer_;

 private:
  void ensureContents() const;
  void handleSizeChange();
  void instructionsClosed();
  // The smallest window in which every control of every page stays in reach.
  void keepEverythingInReach();
  // Entry index takes the focus and the choice.
  void selectContentsEntry(int index);
  int contentsEntryOf(QObject* watched) const;

  QFrame* picCover_ = nullptr;
  QFrame* picContents_ = nullptr;
  LessonPageFrame* pict0_ = nullptr;
  platform::PictureBox* pict1_ = nullptr;
  platform::PictureBox* pict2_ = nullptr;
  QPushButton* cmdOK_ = nullptr;
  QPushButton* cmdContentsOK_ = nullptr;
  QPushButton* cmdContentsExit_ = nullptr;
  QPushButton* cmdOKLesson_ = nullptr;
  QPushButton* cmdExitLesson_ = nullptr;
  QPushButton* cmdContents_ = nullptr;
  QPushButton* cmdPrev_ = nullptr;
  QPushButton* cmdNext_ = nullptr;
  std::array<QRadioButton*, kLessonCount + 1> optLesson_{};
  mutable bool contentsBuilt_ = false;
  std::map<QObject*, int> captionParts_;
  QPointer<FrmInstructions> instructions_;
  FrmInstructions::TopicOrder instructionsOrder_ = FrmInstructions::TopicOrder::ContentsFirst;
  QPointer<QWidget> focusBeforeInstructions_;
  platform::ButtonKeys* keys_ = nullptr;
  bool contentsFocusOnEntry_ = false;
  LessonLayout layout_;
  float coverWidth_ = kCoverWidth;
  float coverHeight_ = kCoverHeight;
  QSize laidOutSize_;  // the client size of the last layout; empty before the first
  bool wasMinimized_ = false;
};

// Twips to the nearest pixel.
int twipsToPx(double twips);

}  // namespace lessons

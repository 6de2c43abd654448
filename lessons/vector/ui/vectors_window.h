#pragma once
// Vectors, the window of the vector tutorial: cover, contents page and
// lesson page on the lesson engine, the drawing square of its figure page,
// the option pairs and the formula picture of its text page, the page frame
// that runs one registered page per OK click, and the click exercises.
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <map>
#include <memory>

#include "lessons/engine/lesson_window.h"
#include "lessons/vector/ui/click_exercises.h"

class QLabel;
class QRadioButton;

namespace vector {

class Vectors;
using Page = std::function<void(Vectors&)>;

class Vectors : public lessons::LessonWindow {
  Q_OBJECT
 public:
  explicit Vectors(QWidget* parent = nullptr);
  ~Vectors() override;

  // Start-up: text styles, the first layout and the world window; shows the window.
  void Form_Load();

  void StartLesson(int16_t entry) override;
  void cmdOKLesson_Click() override;
  // A click on a picture of the array; only the figure page (2) takes it.
  void Pict_MouseDown(int index, int button, int shift, float x, float y);

  // The page registry: one page per page number.
  void setPage(int16_t number, Page page);
  bool hasPage(int16_t number) const { return pages_.count(number) != 0; }
  // Runs one page now (page 210 runs page 212 this way).
  void runPage(int16_t number);

  // Controls of the text page, built when first asked for: hidden until a
  // lesson shows them, and their captions are costly to measure at start-up.
  QWidget* picOption(int index) const { return pageControls().picOption_.at(index); }
  QRadioButton* Degrees(int index) const { return pageControls().degrees_.at(index); }
  // The formulas' picture is drawn when a page first asks for it, not at start-up.
  QLabel* Pict5() const;

  // What the pages draw on: the renderer's text page (1) and figure page (2);
  // the figure page is a sink that keeps nothing while the window has no
  // room for the drawing square.
  platform::Surface& txt() { return *renderer().page(1); }
  platform::Surface& fig() { return *renderer().page(2); }
  bool hasDrawingRoom() const;

  // The text the next RenderText call on the text page prints; a rest after
  // "@e" stays for the next page.
  QString PageText;

  // Page helpers, in world coordinates of the drawing square unless named twips.
  float X(float worldX) const { return world_.WorldToScreenX(worldX); }
  float Y(float worldY) const { return world_.WorldToScreenY(worldY); }
  void render();
  void selectLesson(int16_t lesson);
  void arrow(float x1, float y1, float x2, float y2, int16_t width, int16_t colour);
  void arrowTwips(float x1, float y1, float x2, float y2, int16_t width, int16_t colour);
  // From the print position an arrow left at its tip: dx right, up higher.
  void tipLabel(const QString& text, float up, float dx = 0);
  void labelAt(const QString& text, float worldX, float worldY);
  // "  A" up 250 from the tip, the letter 50 lower.
  void tipComponentLabel(const QString& letter);
  // The vector letter at a place, the component letter 50 lower.
  void componentLabelAt(const QString& vectorLetter, const QString& letter, float worldX, float worldY);
  void standardAxes(int16_t decimals = 0);
  void unitGrid(int16_t colour = 7);
  void polarGrid(int16_t colour = 7);
  void axisLetters(bool x, bool y);
  // 5 at 60 degrees with its polar form above the tip.
  void polarExample();
  void dottedLine(float x1, float y1, float x2, float y2);

 protected:
  void placeFigureControls() override;
  bool scalesFigurePage() const override { return false; }

 private:
  void buildCover();
  void buildContents() override;
  void buildTextPageControls();
  const Vectors& pageControls() const;
  void hidePageControls();
  ExerciseOptions exerciseOptions() const;

  std::map<int16_t, Page> pages_;
  std::array<QWidget*, 4> picOption_{};
  std::array<QRadioButton*, 8> degrees_{};
  QLabel* pict5_ = nullptr;
  // The last control before the page controls on Tab when they are built late.
  QPointer<QWidget> beforePageControls_;
  mutable bool pict5Drawn_ = false;
  std::unique_ptr<platform::Surface> noRoom_;
  ClickExercises exercises_;
};

// Registers the pages of each part of the tutorial.
void RegisterGeometricPages(Vectors& window);    // lessons 1 to 9
void RegisterCoordinatePages(Vectors& window);   // lessons 10 to 15
void RegisterCalculationPages(Vectors& window);  // lessons 16 to 19

}  // namespace vector

#pragma once
// The click exercises of the figure page: what a click does depends on
// PageMode, which the multi-click exercises move on by themselves.
#include <cstdint>

#include "lessons/engine/lesson_state.h"
#include "lessons/engine/markup_renderer.h"
#include "lessons/engine/world_window.h"

namespace vector {

// The option buttons the exercises read, as they stand at the click.
struct ExerciseOptions {
  bool useRadians = true;      // "use radians" (else "use degrees")
  bool pToR = true;            // "P to R" (else "R to P")
  bool angleInRadians = false;  // "angle in radians" (else "angle in degrees")
};

class ClickExercises {
 public:
  // Draws on the renderer's figure page (index 2).
  ClickExercises(lessons::LessonState& state, const lessons::WorldWindow& world, lessons::MarkupRenderer& renderer)
      : state_(state), world_(world), renderer_(renderer) {}

  // A mouse-down at (x, y) twips of the figure page; any button.
  void Pict_MouseDown(float x, float y, const ExerciseOptions& options);

 private:
  struct Point {
    float x = 0;
    float y = 0;
  };

  platform::Surface& pict() const { return *renderer_.page(2); }
  float sx(float wx) const { return world_.WorldToScreenX(wx); }
  float sy(float wy) const { return world_.WorldToScreenY(wy); }
  void arrowTo(float toX, float toY, int16_t width, int16_t colour);  // from the origin, twips
  void worldArrow(Point from, Point to, int16_t width, int16_t colour);
  void label(const QString& text, float up);
  void componentLabel(const QString& letter);
  void axes();
  void polarForm(const QString& magnitudePrefix, bool radians);
  void placeVector(float x, float y, int16_t colour, Point& into, const QString& name, int16_t next);
  void resolve(Point a);
  void conversionTask(float x, float y, const ExerciseOptions& options);
  void conversionAnswer();

  lessons::LessonState& state_;
  const lessons::WorldWindow& world_;
  lessons::MarkupRenderer& renderer_;
  Point vectorA_;
  Point vectorB_;  // the second vector, or magnitude and angle of A
  Point firstClick_;
  // Fixed at the first click of a conversion, so the answer matches its task.
  bool taskPToR_ = true;
  bool taskRadians_ = false;
};

}  // namespace vector

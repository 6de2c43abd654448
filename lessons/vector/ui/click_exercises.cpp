#include "lessons/vector/ui/click_exercises.h"

#include "lessons/engine/figures.h"
#include "lessons/engine/number_utils.h"
#include "lessons/vector/core/vector_numbers.h"
#include "lessons/vector/ui/vector_figures.h"

namespace vector {
namespace {

constexpr float kHead = 150;

}  // namespace

void ClickExercises::arrowTo(float toX, float toY, int16_t width, int16_t colour) {
  lessons::DrawArrow(pict(), sx(0), sy(0), toX, toY, width, kHead, colour);
}

void ClickExercises::worldArrow(Point from, Point to, int16_t width, int16_t colour) {
  lessons::DrawArrow(pict(), sx(from.x), sy(from.y), sx(to.x), sy(to.y), width, kHead, colour);
}

void ClickExercises::label(const QString& text, float up) {
  pict().CurrentY -= up;
  pict().Print(text, true);
}

void ClickExercises::componentLabel(const QString& letter) {
  pict().CurrentY -= 250;
  pict().Print(QStringLiteral("  A"), false);
  pict().CurrentY += 50;
  pict().Print(letter, true);
}

void ClickExercises::axes() {
  pict().Cls();
  DrawStandardAxes(pict(), world_, 0);
}

// Magnitude and angle of A from vectorB_, radians to one decimal or whole degrees.
void ClickExercises::polarForm(const QString& magnitudePrefix, bool radians) {
  const QString magnitude = magnitudePrefix + OneDecimal(vectorB_.x);
  if (radians) renderer_.PrintPolarForm(2, magnitude, OneDecimal(vectorB_.y), 0);
  else renderer_.PrintPolarForm(2, magnitude, Whole(vectorB_.y), 1);
}

// The first or second vector of an addition or subtraction.
void ClickExercises::placeVector(float x, float y, int16_t colour, Point& into, const QString& name, int16_t next) {
  arrowTo(x, y, 2, colour);
  into = {world_.ScreenToWorldX(x), world_.ScreenToWorldY(y)};
  label(name, 150);
  state_.PageMode = next;
}

void ClickExercises::resolve(Point a) {
  axes();
  vectorA_ = a;
  worldArrow({0, 0}, a, 2, kRed);
  label(QStringLiteral("  A"), 150);
  worldArrow({0, 0}, {a.x, 0}, 2, kBlue);
  componentLabel(QStringLiteral("x"));
  worldArrow({0, 0}, {0, a.y}, 2, kGreen);
  componentLabel(QStringLiteral("y"));
  pict().DrawStyle = platform::kDrawStyleDot;
  pict().Line(sx(0), sy(a.y), sx(a.x), sy(a.y));
  pict().Line(sx(a.x), sy(0), sx(a.x), sy(a.y));
  pict().DrawStyle = platform::kDrawStyleSolid;
}

void ClickExercises::conversionTask(float x, float y, const ExerciseOptions& options) {
  arrowTo(x, y, 2, kBlue);
  firstClick_ = {x, y};
  vectorA_ = {world_.ScreenToWorldX(x), world_.ScreenToWorldY(y)};
  taskRadians_ = options.angleInRadians;
  taskPToR_ = options.pToR;
  lessons::RectToPolar(taskRadians_ ? 1 : 2, vectorA_.x, vectorA_.y, vectorB_.x, vectorB_.y);
  pict().CurrentY -= 100;
  if (!taskPToR_) pict().Print(PointText(QStringLiteral("  ("), vectorA_.x, vectorA_.y), true);
  else polarForm(QStringLiteral("  "), taskRadians_);
  state_.PageMode = 14;
}

void ClickExercises::conversionAnswer() {
  pict().CurrentX = firstClick_.x;
  pict().CurrentY = firstClick_.y + 100;
  if (taskPToR_) pict().Print(PointText(QStringLiteral("  = ("), vectorA_.x, vectorA_.y), true);
  else polarForm(QStringLiteral("  = "), taskRadians_);
  state_.PageMode = 13;
}

void ClickExercises::Pict_MouseDown(float x, float y, const ExerciseOptions& options) {
  if (renderer_.page(2) == nullptr) return;
  const Point w{world_.ScreenToWorldX(x), world_.ScreenToWorldY(y)};
  const Point sum{vectorA_.x + vectorB_.x, vectorA_.y + vectorB_.y};
  const Point difference{vectorA_.x - vectorB_.x, vectorA_.y - vectorB_.y};
  switch (state_.PageMode) {
    case 1:
      arrowTo(x, y, 2, kBlue);
      break;
    case 2:
      arrowTo(x, y, 2, kBlue);
      pict().CurrentY -= 150;
      vectorA_ = w;
      pict().Print(PointText(QStringLiteral("  ("), vectorA_.x, vectorA_.y), true);
      break;
    case 3:
      placeVector(x, y, kBlue, vectorA_, QStringLiteral("  A"), 4);
      break;
    case 4:
      placeVector(x, y, kGreen, vectorB_, QStringLiteral("  B"), 5);
      break;
    case 5:
      worldArrow(vectorA_, sum, 1, kGreen);
      worldArrow(vectorB_, sum, 1, kBlue);
      worldArrow({0, 0}, sum, 2, kRed);
      label(QStringLiteral("  A+B"), 150);
      state_.PageMode = 6;
      break;
    case 6:
      axes();
      state_.PageMode = 3;
      break;
    case 7:
      placeVector(x, y, kRed, vectorA_, QStringLiteral("  A"), 8);
      break;
    case 8:
      placeVector(x, y, kBlue, vectorB_, QStringLiteral("  B"), 9);
      break;
    case 9:
      worldArrow(vectorB_, vectorA_, 1, kGreen);
      pict().CurrentX = sx((vectorA_.x + vectorB_.x) / 2);
      pict().CurrentY = sy((vectorA_.y + vectorB_.y) / 2) - 150;
      pict().Print(QStringLiteral("  A-B"), true);
      worldArrow({0, 0}, difference, 2, kGreen);
      label(QStringLiteral("  A-B"), 150);
      state_.PageMode = 10;
      break;
    case 10:
      axes();
      state_.PageMode = 7;
      break;
    case 11:
      resolve(w);
      break;
    case 12:
      arrowTo(x, y, 2, kBlue);
      pict().CurrentY -= 100;
      vectorA_ = w;
      lessons::RectToPolar(options.useRadians ? 1 : 2, vectorA_.x, vectorA_.y, vectorB_.x, vectorB_.y);
      polarForm(QStringLiteral("  "), options.useRadians);
      break;
    case 13:
      conversionTask(x, y, options);
      break;
    case 14:
      conversionAnswer();
      break;
    default:
      break;
  }
}

}  // namespace vector

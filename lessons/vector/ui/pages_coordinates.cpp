// Lessons 10 to 15: rectangular and polar coordinates, angle measure in
// degrees and radians, the polar-form exercise, conversion between the two
// forms with the skip-ahead choice, and the conversion exercise.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "lessons/engine/figures.h"
#include "lessons/vector/core/vector_numbers.h"
#include "lessons/vector/ui/vector_figures.h"
#include "lessons/vector/ui/vectors_window.h"
#include "platform/palette.h"

namespace vector {
namespace {


QString S(const char* text) { return QString::fromUtf8(text); }

// The angle arcs about the origin at radius 4.5: counter-clockwise above the
// +x axis (positive) or clockwise below it (negative).
void angleArc(Vectors& v, bool positive) {
  const float radius = v.X(4.5f) - v.X(0);
  if (positive) lessons::DrawAngleArc(v.fig(), v.X(0), v.Y(0), radius, 0.2f, 1.2f, 2, 2, 150, kMagenta);
  else lessons::DrawAngleArc(v.fig(), v.X(0), v.Y(0), radius, 5.08f, 6.08f, 1, 2, 150, kMagenta);
}

void angleLabels(Vectors& v, int first, int step, int count, int16_t unit) {
  std::vector<int> values;
  for (int i = 0; i < count; ++i) values.push_back(first + i * step);
  DrawAngleLabels(v.renderer(), 2, v.worldWindow(), values, unit);
}

void zeroRads(Vectors& v) {
  v.fig().CurrentX = v.X(5.2f);
  v.fig().CurrentY = v.Y(0) - 100;
  v.fig().Print(QStringLiteral("0 rads"), true);
}

void page200(Vectors& v) {
  v.selectLesson(10);
  v.fig().Cls();
  v.txt().Cls();
  v.PageText = S(
      "@s2 - Vectors in Rectangular and Polar Coordinates@s  @p@pTwo different coordinate systems are commonly used "
      "to specify the location of a vector.@p@p@b@uThe rectangular coordinate system@u@b@p@pIn this system a "
      "rectangular grid covers the @ix y@i plane. Any vector is denoted by stating how far its tip is to the right of "
      "the origin and how far it is above the origin, inside brackets and separated by a comma. The vector shown is "
      "denoted:@p(3, 4).");
  v.unitGrid();
  v.arrow(0, 0, 3, 4, 2, kBlue);
  v.fig().CurrentY -= 150;
  v.fig().Print(QStringLiteral("  (3, 4)"), false);
  v.render();
  v.state().StepNumber = 2001;
}

void page2001(Vectors& v) {
  v.selectLesson(11);
  v.fig().Cls();
  v.unitGrid();
  v.PageText = S(
      "@x@p@p@b@uTry your own examples@u@b@p@pClick the mouse anywhere near the axes to see other vectors expressed "
      "in rectangular coordinates.");
  v.render();
  v.state().PageMode = 2;
  v.state().StepNumber = 201;
}

void page201(Vectors& v) {
  v.selectLesson(12);
  v.fig().Cls();
  v.txt().Cls();
  v.PageText = S(
      "@b@uThe polar coordinate system@u@b@p@pIn this system a polar grid covers the @ix y@i plane as shown. Any "
      "vector is described by stating how far its head is from the origin and what its angle about the origin "
      "is.@p@pNotice how the vector is denoted. The notation will be explained after a look at how angles are "
      "measured.");
  v.polarGrid();
  v.polarExample();
  v.render();
  v.axisLetters(true, true);
  v.state().StepNumber = 202;
}

void page202(Vectors& v) {
  v.fig().Cls();
  v.txt().Cls();
  v.PageText = S(
      "@b@uHow angles are measured@u@b@p@pThe positive part of the @ix@i axis, shown as the heavy line, is defined "
      "to be at angle zero. From there, positive angles are measured counter-clockwise and negative angles "
      "clockwise.");
  v.polarGrid();
  v.fig().DrawWidth = 2;
  v.fig().Line(v.X(0), v.Y(0), v.X(5), v.Y(0));
  angleArc(v, true);
  angleArc(v, false);
  v.fig().Font.size = 9.75;
  const struct {
    float x, y;
    const char* text;
  } words[] = {{5.4f, 0.7f, "angle"},  {5.4f, 0.1f, "zero"},      {4.5f, 3.25f, "positive"},
               {4.5f, 2.5f, " angles"}, {4.5f, -2, " negative"}, {4.5f, -2.75f, "angles"}};
  for (const auto& w : words) v.labelAt(QString::fromLatin1(w.text), w.x, w.y);
  v.fig().Font.size = 8.25;
  v.fig().DrawWidth = 1;
  v.render();
  v.axisLetters(false, true);
  v.state().StepNumber = 203;
}

void page203(Vectors& v) {
  v.PageText = S(
      "@xTwo systems of units are commonly used to measure angles. In the @bdegree system@b, a rotation of one full "
      "circle equals 360 degrees, written 360@ho@h.@p@pThis picture shows angles measured with positive "
      "degrees.@e@xThis picture shows angles measured with negative degrees.");
  v.PageText += S(
      "@p@pThe angles 90@ho@h (previous picture) and -270@ho@h (this picture) give the same direction, straight up. "
      "So do 450@ho@h and 810@ho@h, since adding any multiple of 360@ho@h does not change the direction.@p@pAn angle "
      "greater than 360@ho@h can also indicate multiple revolutions: a 720@ho@h in aerial skiing means two "
      "revolutions in the air.");
  v.fig().Cls();
  v.polarGrid();
  angleArc(v, true);
  angleLabels(v, 0, 30, 12, 1);
  v.render();
  v.state().StepNumber = 204;
}

void page204(Vectors& v) {
  v.fig().Cls();
  v.polarGrid();
  angleArc(v, false);
  angleLabels(v, 0, -30, 12, 1);
  v.render();
  v.state().StepNumber = 205;
}

void page205(Vectors& v) {
  v.PageText = LocaleVariant(S(
      "@xIn the @bradian system@b, a rotation of one full circle equals 2@gp@g radians, where @gp@g is approximately "
      "3.14.@p@pThis picture shows angles measured with positive radians. A handy conversion factor to remember is "
      "that @gp@g radians equals 180@ho@h.@p@pIt is often convenient, but not necessary, to express radian angles in "
      "multiples of @gp@g, as the picture does.@e@xThis picture shows angles measured with negative radians."));
  v.PageText += S(
      "@p@p@p@b@uNote:@u@b From now on, unless an angle has the degree symbol (@ho@h) attached,@b it is understood "
      "to be expressed in radians.@b");
  v.fig().Cls();
  v.polarGrid();
  angleArc(v, true);
  zeroRads(v);
  angleLabels(v, 1, 1, 11, 2);
  v.render();
  v.state().StepNumber = 206;
}

void page206(Vectors& v) {
  v.fig().Cls();
  v.polarGrid();
  angleArc(v, false);
  zeroRads(v);
  angleLabels(v, -11, 1, 11, 2);
  v.render();
  v.state().StepNumber = 2061;
}

void page2061(Vectors& v) {
  v.fig().Cls();
  v.polarGrid();
  v.axisLetters(true, true);
  v.polarExample();
  v.PageText = S(
      "@x@p@pA vector is expressed in the polar coordinate system with the notation@p@t@i            length @i "
      "@gÐ@g@i angle@i,@p@pwhere @ilength@i is the length of the vector, the sign @gÐ@g is called the angle symbol, "
      "and @iangle@i is the angle of the vector. The angle can be expressed in degrees or radians.");
  v.render();
  v.state().StepNumber = 207;
}

void page207(Vectors& v) {
  v.state().LessonNumber = 13;
  v.PageText = S(
      "@x@p@p@b@uTry your own examples@u@b@p@pClick the mouse near the axes to see vectors expressed using the polar "
      "coordinate system.");
  v.optLesson(13)->setChecked(true);
  v.fig().Cls();
  v.polarGrid();
  v.picOption(0)->show();
  v.state().PageMode = 12;
  v.render();
  v.axisLetters(true, true);
  v.state().StepNumber = 208;
}

void page208(Vectors& v) {
  v.selectLesson(14);
  v.fig().Cls();
  v.polarGrid();
  v.unitGrid();
  v.PageText = S(
      "@x@bPolar to Rectangular (P@g®@gR) and Rectangular to Polar (R@g®@gP) Conversion@b@p@pMany problems with "
      "vectors require converting vectors from polar to rectangular coordinates or back. Most scientific calculators "
      "are programmed to make this easy.@p@pFor a P@g®@gR conversion, enter the length @ir@i and the angle @gq@g, "
      "press the P@g®@gR button, and out come the @ix@i and @iy@i coordinates.");
  v.render();
  v.state().PageMode = 0;
  v.state().StepNumber = 209;
}

void page209(Vectors& v) {
  v.PageText = S(
      "@xIf your calculator lacks this feature, the conversion must be done by trigonometry.@p@pChoose the "
      "appropriate button to either @bskip ahead@b or @bshow the trig method@b of doing the conversions, then press "
      "@bOK@b.");
  v.render();
  v.picOption(1)->show();
  v.state().StepNumber = 210;
}

void page210(Vectors& v) {
  if (v.Degrees(2)->isChecked()) {
    v.runPage(212);
    return;
  }
  v.PageText = S(
      "@x@b@uThe trigonometric method of converting from Polar to Rectangular@u@b@p@pGiven the length @ir@i and the "
      "angle @gq@g of a vector, its @ix@i and @iy@i coordinates follow from the two formulas@p@t          @ix = r@i "
      "cos (@gq@g)@p@t          @iy = r@i sin (@gq@g)");
  v.render();
  v.state().StepNumber = 211;
}

void page211(Vectors& v) {
  v.PageText = S(
      "@x@b@uThe trigonometric method of converting from Rectangular to Polar@u@b@p@pGiven the @ix@i and @iy@i "
      "coordinates of a vector, its length @ir@i and angle @gq@g follow from the formulas@t     ");
  v.render();
  QLabel* formulas = v.Pict5();
  formulas->move(lessons::twipsToPx(v.txt().CurrentX), lessons::twipsToPx(v.txt().CurrentY));
  formulas->show();
  v.txt().CurrentY += platform::pixelsToTwips(formulas->height());
  v.txt().CurrentX = 0;
  v.PageText = S(
      "The arctan operation of a calculator always returns an angle in the first or fourth quadrant, but the vector "
      "may lie in the second or third quadrant. Then 180@ho@h (or @gp@g radians) must be added to or subtracted from "
      "the calculator's angle to get the correct answer.");
  v.render();
  v.state().StepNumber = 212;
}

void page212(Vectors& v) {
  v.selectLesson(15);
  v.fig().Cls();
  v.polarGrid();
  v.unitGrid();
  v.PageText = S(
      "@x@b@uTry a few of your own examples of P/R conversions@u@b@p@pClick anywhere near the axes to define a "
      "vector. A second click anywhere near the axes converts the vector from one coordinate system to the "
      "other.@p@pChoose either the @bP to R@b or the @bR to P@b option button, and either the @bangle in degrees@b "
      "or the @bangle in radians@b option button.");
  v.render();
  v.picOption(2)->show();
  v.picOption(3)->show();
  v.state().PageMode = 13;
  v.state().StepNumber = 300;
}

}  // namespace

void RegisterCoordinatePages(Vectors& v) {
  v.setPage(200, page200);
  v.setPage(2001, page2001);
  v.setPage(201, page201);
  v.setPage(202, page202);
  v.setPage(203, page203);
  v.setPage(204, page204);
  v.setPage(205, page205);
  v.setPage(206, page206);
  v.setPage(2061, page2061);
  v.setPage(207, page207);
  v.setPage(208, page208);
  v.setPage(209, page209);
  v.setPage(210, page210);
  v.setPage(211, page211);
  v.setPage(212, page212);
}

}  // namespace vector

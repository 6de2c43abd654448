// Lessons 16 to 19: addition by components, a worked example, addition of
// vectors given in polar form with three worked examples, and the end page.
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "lessons/vector/core/vector_numbers.h"
#include "lessons/vector/ui/vector_figures.h"
#include "lessons/vector/ui/vectors_window.h"

namespace vector {
namespace {

constexpr double kPi = 3.14159265;

QString S(const char* text) { return QString::fromUtf8(text); }

void page300(Vectors& v) {
  v.selectLesson(16);
  v.fig().Cls();
  v.PageText = S(
      "@x@s3 - Vector Addition Calculations@p@p@s@b@uwith vectors in rectangular@u@b@p@pSuppose that two vectors "
      "@iA@i and @iB@i, when added, produce the vector @iC@i as shown, and that @iA@i and @iB@i are expressed in "
      "rectangular coordinates as@t          @iA@i = (@iA@lx@l@i, @iA@ly@l@i)@t          @iB@i = (@iB@lx@l@i, "
      "@iB@ly@l@i)@p@pThen the picture shows that@t          @iC@i = (@iA@lx@l@i+@iB@lx@l@i, "
      "@iA@ly@l@i+@iB@ly@l@i)");
  v.PageText += S(
      "@p@pIn other words, the @ix@i component of @iC@i is found by adding the @ix@i components of @iA@i and @iB@i, "
      "and the @iy@i component of @iC@i by adding the @iy@i components of @iA@i and @iB@i.");
  v.standardAxes(-1);
  v.arrow(0, 0, 3, 2, 2, kBlue);
  v.arrow(0, 0, 1.5f, 3, 2, kGreen);
  v.arrow(0, 0, 4.5f, 5, 2, kRed);
  v.arrow(3, 2, 4.5f, 5, 1, kGreen);
  platform::Surface& f = v.fig();
  f.DrawStyle = platform::kDrawStyleDot;
  f.Line(v.X(0), v.Y(-0.03f), v.X(3), v.Y(-0.03f));
  f.LineTo(v.X(3), v.Y(2));
  f.LineTo(v.X(4.5f), v.Y(2));
  f.LineTo(v.X(4.5f), v.Y(5));
  f.DrawStyle = platform::kDrawStyleSolid;
  v.labelAt(QStringLiteral("  A"), 1.4f, 1.0f);
  v.labelAt(QStringLiteral("  B"), 0.3f, 1.9f);
  v.labelAt(QStringLiteral("  B"), 3.6f, 3.3f);
  v.labelAt(QStringLiteral("  C"), 2.0f, 3.1f);
  v.componentLabelAt(QStringLiteral("A"), QStringLiteral("x"), 1.3f, -0.1f);
  v.componentLabelAt(QStringLiteral("A"), QStringLiteral("y"), 3.2f, 1.2f);
  v.componentLabelAt(QStringLiteral("B"), QStringLiteral("x"), 3.6f, 1.9f);
  v.componentLabelAt(QStringLiteral("B"), QStringLiteral("y"), 4.7f, 3.6f);
  v.render();
  v.state().PageMode = 0;
  v.state().StepNumber = 301;
}

void page301(Vectors& v) {
  v.selectLesson(17);
  v.PageText = S(
      "@x@bExample:@b@p@pIf @iA@i = (1, 5) and @iB@i = (2, -3) and @iA@i + @iB@i = @iC@i, then what is "
      "@iC@i?@e@p@p@bSolution:@b@t@iC@i = @iA@i + @iB@i@por:@t@iC@i = (1, 5) + (2, -3)@por:@t@iC@i = ( 1+2,  "
      "5+(-3) )@por:@t@iC@i = (3, 2)@p@pas shown.");
  v.fig().Cls();
  v.unitGrid();
  v.arrow(0, 0, 1, 5, 2, kBlue);
  v.tipLabel(QStringLiteral("  A = (1, 5)"), 150);
  v.arrow(0, 0, 2, -3, 2, kGreen);
  v.tipLabel(QStringLiteral("  B = (2, -3)"), 150);
  v.render();
  v.state().PageMode = 0;
  v.state().StepNumber = 3011;
}

void page3011(Vectors& v) {
  v.arrow(0, 0, 3, 2, 2, kRed);
  v.tipLabel(QStringLiteral("  C = A + B = (3, 2)"), 150);
  v.arrow(2, -3, 3, 2, 1, kBlue);
  v.arrow(1, 5, 3, 2, 1, kGreen);
  v.render();
  v.state().StepNumber = 302;
}

void page302(Vectors& v) {
  v.selectLesson(18);
  v.PageText = S(
      "@x@b@uVector addition calculations with vectors in polar@u@b@p@pWhen the vectors to be added are expressed "
      "in @bpolar coordinates@b, they generally cannot be added directly. They must be added indirectly by three "
      "steps:@p@g·@g     converting to rectangular coordinates,@p@g·@g     adding in rectangular coordinates,@p@g·@g"
      "     converting back to polar coordinates.@p@pThere is one exception: vectors that point along the same line "
      "can be added directly. Some examples follow.");
  v.fig().Cls();
  v.polarGrid();
  v.unitGrid();
  v.render();
  v.state().PageMode = 0;
  v.state().StepNumber = 303;
}

// Example 1 of lesson 19: A and B from the origin, then C = A + B and the
// two copies that close the parallelogram.
void additionFigure(Vectors& v, bool withSum) {
  v.arrow(0, 0, 2.63f, 1.44f, 2, kBlue);
  v.tipLabel(QStringLiteral("  A"), 150);
  v.arrow(0, 0, -3.86f, 2.32f, 2, kGreen);
  v.tipLabel(QStringLiteral("B"), 250, -100);
  if (!withSum) return;
  v.arrow(0, 0, -1.22f, 3.76f, 2, kRed);
  const QString sum = QStringLiteral("C = A + B");
  v.fig().CurrentX = v.X(-1.5f) - v.fig().TextWidth(sum);
  v.tipLabel(sum, 200);
  v.arrow(2.63f, 1.44f, -1.22f, 3.76f, 1, kGreen);
  v.arrow(-3.86f, 2.32f, -1.22f, 3.76f, 1, kBlue);
}

void radianRing(Vectors& v, int16_t colour) {
  v.fig().ForeColor = colour;
  DrawRadianValueRing(v.fig(), v.worldWindow());
}

void page303(Vectors& v) {
  v.selectLesson(19);
  v.cmdNext()->setEnabled(false);
  v.PageText = LocaleVariant(S(
      "@x@bExample:@b  Two vectors @iA@i and @iB@i add to give @iC@i. If @iA@i = 3.00 @gÐ@g 0.50 and@p@iB@i = 4.50 "
      "@gÐ@g 2.60, find @iC@i. (All angles are expressed in radians.)@e@p@p@bSolution:@b@p@g·@g Convert both vectors to "
      "rectangular:@p@t@iA@i = 3.00 @gÐ@g 0.50   @g®@g   (2.63, 1.44)@t@iB@i = 4.50 @gÐ@g 2.60   @g®@g   (-3.86, "
      "2.32)@p@p@g·@g sum them up:@p               @iC@i = @iA@i + @iB@i = (-1.22, 3.76)@e@p@p@g·@g Convert back to "
      "polar:@p               @iC@i = 3.95 @gÐ@g 1.89@p@pSo the sum is @iC@i = 3.95 @gÐ@g 1.89."));
  v.fig().Cls();
  v.polarGrid(kGrey);
  radianRing(v, kGrey);
  additionFigure(v, false);
  v.render();
  v.state().StepNumber = 3031;
}

void page3031(Vectors& v) {
  v.polarGrid(kWhite);
  radianRing(v, kWhite);
  v.unitGrid(kGrey);
  additionFigure(v, true);
  v.render();
  v.state().StepNumber = 3032;
}

void page3032(Vectors& v) {
  v.unitGrid(kWhite);
  radianRing(v, kGrey);
  v.polarGrid(kGrey);
  additionFigure(v, true);
  v.render();
  v.state().StepNumber = 304;
}

// Example 2: the balance of three forces, B = 0 - A - C, tip to tail.
void forceFigure(Vectors& v, bool withB) {
  v.arrow(0, 0, 1.93f, -2.3f, 2, kBlue);
  v.tipLabel(QStringLiteral("  A"), 50);
  v.arrow(0, 0, -3.62f, -1.69f, 2, kRed);
  v.fig().CurrentX = v.X(-4.0f);
  v.tipLabel(QStringLiteral("C"), 100);
  if (!withB) return;
  v.arrow(0, 0, 1.7f, 3.99f, 2, kGreen);
  v.tipLabel(QStringLiteral(" B"), 250, -50);
  v.arrow(0, 0, -1.93f, 2.3f, 1, kBlue);
  v.arrow(-1.93f, 2.3f, 1.7f, 3.99f, 1, kRed);
}

void degreeRing(Vectors& v, int16_t colour) {
  v.fig().ForeColor = colour;
  DrawDegreeRing(v.renderer(), 2, v.worldWindow());
}

void page304(Vectors& v) {
  v.PageText = LocaleVariant(S(
      "@x@bExample:@b@p@pThree forces @iA@i, @iB@i and @iC@i are in balance, that is, they cancel or add up to "
      "zero. If@p@t@iA@i = 3 @gÐ@g -50@ho@h  and  @iC@i = 4 @gÐ@g -155@ho@h,@p@pfind @iB@i.@e@x@bSolution:@b@pSolving "
      "@iA@i + @iB@i + @iC@i = 0 for @iB@i gives@p@t@iB@i = 0 - @iA@i - @iC@i  @por:@t@iB@i = 0 - (3 @gÐ@g "
      "-50@ho@h) - (4 @gÐ@g -155@ho@h)  @e@p@pSubtraction of vectors, like addition, is done in rectangular "
      "form:@p@t@iB@i = (0, 0) - (1.93, -2.30) - (-3.63, -1.69)  @por:  @t@iB@i = (1.70, 3.99)  @e@p@pConverting back "
      "to polar form gives@p@t@iB@i = 4.33 @gÐ@g 67@ho@h  @p@pThe force sought is @iB@i = 4.33 @gÐ@g 67@ho@h."));
  v.fig().Cls();
  v.polarGrid(kGrey);
  degreeRing(v, kGrey);
  forceFigure(v, false);
  v.render();
  v.state().StepNumber = 3041;
}

void page3041(Vectors& v) {
  v.render();
  v.state().StepNumber = 3042;
}

void page3042(Vectors& v) {
  v.polarGrid(kWhite);
  degreeRing(v, kWhite);
  v.unitGrid(kGrey);
  forceFigure(v, true);
  v.render();
  v.state().StepNumber = 3043;
}

void page3043(Vectors& v) {
  v.unitGrid(kWhite);
  degreeRing(v, kGrey);
  v.polarGrid(kGrey);
  forceFigure(v, true);
  v.render();
  v.state().StepNumber = 305;
}

// Example 3: three vectors along one line, tips from their polar forms.
void polarArrow(Vectors& v, double magnitude, double angle, int16_t colour) {
  v.arrow(0, 0, static_cast<float>(magnitude * std::cos(angle)), static_cast<float>(magnitude * std::sin(angle)), 2,
          colour);
}

void page305(Vectors& v) {
  v.PageText = LocaleVariant(S(
      "@x@bExample:@b@p@pAdd the three vectors @iA@i, @iB@i and @iC@i where@t          @iA@i = 2.5 @gÐ@g "
      "60@ho@h,@t          @iB@i = 1.5 @gÐ@g 60@ho@h, and@t          @iC@i = 5.0 @gÐ@g -120@ho@h.@e@p@p"
      "@bSolution:@b@pThis is very simple: no converting to rectangular form is needed, because the vectors all lie "
      "along one line.@p@p@iA@i and @iB@i add to give 4.0 @gÐ@g 60@ho@h. @iC@i points the opposite way and is longer "
      "than @iA@i + @iB@i by 1.0, so the resultant points in the direction of @iC@i and has length 1.0. Thus we "
      "get:@p               @iA@i + @iB@i + @iC@i = 1.0 @gÐ@g -120@ho@h."));
  v.fig().Cls();
  v.polarGrid(kGrey);
  polarArrow(v, 2.5, kPi / 3, kBlue);
  v.tipLabel(QStringLiteral("  A"), 100);
  polarArrow(v, 1.5, kPi / 3, kGreen);
  v.tipLabel(QStringLiteral("B"), 100, -200);
  polarArrow(v, 5.0, 12.5663706 / 3, kRed);
  v.tipLabel(QStringLiteral("C"), -50, -50);
  v.render();
  v.state().StepNumber = 3051;
}

void page3051(Vectors& v) {
  v.render();
  v.state().StepNumber = 306;
}

void page306(Vectors& v) {
  v.PageText = S(
      "@xThis is the end of the tutorial.  @p@pClick on @bContents@b to return to the Contents Page or "
      "@bPrevious@b to go to the previous lesson or @bExit@b to exit the program.");
  v.render();
  // Disabling OK would hand the focus on to Exit, which a student reading on
  // with Return would press.
  if (v.focusWidget() == v.cmdOKLesson()) v.cmdContents()->setFocus();
  v.cmdOKLesson()->setEnabled(false);
}

}  // namespace

void RegisterCalculationPages(Vectors& v) {
  v.setPage(300, page300);
  v.setPage(301, page301);
  v.setPage(3011, page3011);
  v.setPage(302, page302);
  v.setPage(303, page303);
  v.setPage(3031, page3031);
  v.setPage(3032, page3032);
  v.setPage(304, page304);
  v.setPage(3041, page3041);
  v.setPage(3042, page3042);
  v.setPage(3043, page3043);
  v.setPage(305, page305);
  v.setPage(3051, page3051);
  v.setPage(306, page306);
}

}  // namespace vector

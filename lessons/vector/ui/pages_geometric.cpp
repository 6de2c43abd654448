// Lessons 1 to 9: definition, scalar multiple, addition, subtraction and
// resolution of vectors, with their click exercises.
#include <QPushButton>

#include "lessons/engine/figures.h"
#include "lessons/vector/core/drawing_square.h"
#include "lessons/vector/ui/vector_figures.h"
#include "lessons/vector/ui/vectors_window.h"
#include "platform/picture_box.h"

namespace vector {
namespace {


QString S(const char* text) { return QString::fromUtf8(text); }

// The middle of the figure page, in twips.
float middleX(Vectors& v) { return v.layout().figurePage.width / 2; }
float middleY(Vectors& v) { return v.layout().figurePage.height / 2; }

// World x 0 to 6 across the square, with a small circle at 0; the page puts
// the -5 to 5 window back after its text.
void numberLine(Vectors& v) {
  lessons::WorldWindow& w = v.worldWindow();
  w.XUnits = 6;
  w.XMin = 0;
  w.XUnitValue = 1;
  lessons::DrawAxis(v.fig(), w.ScreenLeft, v.Y(0), QString(), w.ScreenRight - w.ScreenLeft, 150, 1, w.XUnits,
                    w.XMin, w.XUnitValue, 0);
  v.fig().Circle(v.X(0), v.Y(0), 50);
}

void clearToAxes(Vectors& v) {
  v.fig().Cls();
  v.standardAxes();
}

void page100(Vectors& v) {
  v.fig().Cls();
  v.txt().Cls();
  const float cx = middleX(v), cy = middleY(v);
  v.arrowTwips(cx - 1000, cy, cx, cy - 800, 2, kBlue);
  v.PageText = S(
      "@n@s1 - Geometric Properties of Vectors@s@p@p@b@uDefinition of a vector:@u@b@p@pA @bvector@b is a quantity "
      "that has both @imagnitude@i and @idirection@i. In contrast, a @bscalar@b has magnitude only.@p@pA force is an "
      "example of a vector: it is applied in a certain direction. Temperature is an example of a scalar: it does not "
      "point in any direction.");
  v.render();
  v.state().StepNumber = 101;
}

void page101(Vectors& v) {
  v.PageText = S(
      "@xA vector is represented by an arrow. The length of the arrow represents the magnitude of the vector, and "
      "the direction of the arrow represents the direction of the vector.");
  v.PageText += S(
      "@p@pIf @iA@i represents a force of 100 newtons, then @iB@i represents a force of 200 newtons in the same "
      "direction, and @iC@i represents a force of the same magnitude as @iA@i in the opposite direction.");
  const float cx = middleX(v), cy = middleY(v);
  v.arrowTwips(cx - 1000, cy - 500, cx + 1000, cy - 2100, 2, kRed);
  v.arrowTwips(cx, cy - 1800, cx - 1000, cy - 1000, 2, kPink);
  platform::Surface& f = v.fig();
  f.Font.size = 12;
  f.Font.italic = true;
  const char* letters[3] = {"A", "B", "C"};
  for (int i = 0; i < 3; ++i) {
    f.CurrentX = cx - 1400;
    f.CurrentY = cy - 100 - 500 * i;
    f.Print(QString::fromLatin1(letters[i]), true);
  }
  f.Font.size = 8.25;
  f.Font.italic = false;
  v.render();
  v.state().StepNumber = 102;
}

void page102(Vectors& v) {
  v.PageText = S(
      "@xDepending on the application, one can define a space of any number of dimensions for vectors. In this "
      "tutorial we will study only vectors in a 2-dimensional plane.");
  v.render();
  v.state().StepNumber = 103;
}

void page103(Vectors& v) {
  v.PageText = S(
      "@xTo indicate where we are in the plane, we draw a horizontal @ix@i axis and a vertical @iy@i axis. The point "
      "where they cross is called the @borigin@b.");
  clearToAxes(v);
  v.render();
  v.state().StepNumber = 104;
}

void page104(Vectors& v) {
  v.PageText = S(
      "@xVectors are usually drawn with the tail at the origin. This is called @bstandard position@b. Then only the "
      "tip, or head, of the vector needs to be given for complete information about the vector.");
  v.PageText += S("@p@pClick the mouse anywhere near the axes to see other vectors in standard position.");
  clearToAxes(v);
  v.arrow(0, 0, 3, 4, 2, kBlue);
  v.render();
  v.state().PageMode = 1;
  v.state().StepNumber = 107;
}

void page107(Vectors& v) {
  v.selectLesson(2);
  v.cmdPrev()->setEnabled(true);
  v.state().PageMode = 0;
  v.PageText = S(
      "@x@u@bScalar multiplication of a vector@b@u@p@pA vector can be multiplied by a number, called a scalar. "
      "Multiplying a vector by a scalar is defined to multiply the length of the vector by that number.");
  v.PageText += S(
      "@p@pA negative multiple of a vector points in the @uopposite@u direction. The picture shows the vectors @iA@i, "
      "2@iA@i and -2@iA@i.");
  clearToAxes(v);
  v.arrow(-0.1f, 0.1f, 3.9f, 4.1f, 2, kRed);
  v.tipLabel(QStringLiteral("  2A"), 0);
  v.arrow(0, 0, -4, -3.99f, 2, kGreen);
  v.tipLabel(QStringLiteral("  -2A"), 0);
  v.arrow(0, 0, 2, 2.01f, 2, kBlue);
  v.tipLabel(QStringLiteral("  A"), 0);
  v.render();
  v.state().StepNumber = 108;
}

void page108(Vectors& v) {
  v.selectLesson(3);
  v.PageText = S(
      "@x@b@uVector addition@u@b@p@pTwo vectors can be added geometrically in much the same way as two numbers are "
      "added on the real number line.@p@pSuppose that the two arrows shown represent the numbers 2 and 3.");
  v.fig().Cls();
  numberLine(v);
  v.arrow(0, 0, 3, 0, 2, kGreen);
  v.arrow(0, 0.15f, 2, 0.15f, 2, kBlue);
  v.render();
  SetStandardUnits(v.worldWindow());
  v.state().StepNumber = 109;
}

void page109(Vectors& v) {
  v.PageText = S(
      "@xTo add them, put a copy of one of the arrows with its tail at the tip of the other.@p@pWhichever arrow is "
      "copied to the end of the other, the result is the number 5.");
  v.fig().Cls();
  numberLine(v);
  v.arrow(0, 0.15f, 1.95f, 0.15f, 2, kBlue);
  v.arrow(2.05f, 0.15f, 5, 0.15f, 1, kGreen);
  v.arrow(0, 0.3f, 2.95f, 0.3f, 2, kGreen);
  v.arrow(3.05f, 0.3f, 5, 0.3f, 1, kBlue);
  v.arrow(0, 0.45f, 5, 0.45f, 2, kRed);
  v.render();
  SetStandardUnits(v.worldWindow());
  v.state().StepNumber = 110;
}

void page110(Vectors& v) {
  v.PageText = S(
      "@xSimilarly, to add two vectors @iA@i and @iB@i ....@e@p@p.... we put a copy of one of the vectors with its "
      "tail at the tip of the other vector.");
  v.PageText += S(
      "@p@pThe same @bresultant vector@b, @iA@i+@iB@i, comes out no matter which vector is copied to the end of the "
      "other.");
  v.PageText += S(
      "@p@pThe two vectors and their copies make a parallelogram, which is why this method is called @bparallelogram "
      "construction@b.@p@pNotice that the resultant also starts at the origin.");
  clearToAxes(v);
  v.arrow(0, 0, 2, -2, 2, kBlue);
  v.tipLabel(QStringLiteral("  B"), 0);
  v.arrow(0, 0, 3, 5, 2, kGreen);
  v.tipLabel(QStringLiteral(" A"), 200);
  v.render();
  v.state().StepNumber = 111;
}

void page111(Vectors& v) {
  v.arrow(3, 5, 5, 3, 1, kBlue);
  v.arrow(2, -2, 5, 3, 1, kGreen);
  v.arrow(0, 0, 5, 3, 2, kRed);
  v.tipLabel(QStringLiteral("  A+B"), 0);
  v.render();
  v.state().StepNumber = 112;
}

// Lessons 4 to 9: each page is its lesson's only page.
void openLesson(Vectors& v, int16_t lesson) {
  v.selectLesson(lesson);
  clearToAxes(v);
}

// The figure cleared to the axes, the instructions, and the exercise switched on.
void exercisePage(Vectors& v, int16_t lesson, const char* text, int16_t mode, int16_t next) {
  openLesson(v, lesson);
  v.PageText = S(text);
  v.render();
  v.state().PageMode = mode;
  v.state().StepNumber = next;
}

// A and B, and A-B from the origin; the arrow between shows how A-B is found.
struct MiddleArrow {
  float fromX, fromY, toX, toY;
  int16_t colour;
  const char* label;
  float labelX, labelY;
};

void subtractionFigure(Vectors& v, const MiddleArrow& m) {
  v.arrow(0, 0, 2, 2, 2, kRed);
  v.tipLabel(QStringLiteral("  A"), 200);
  v.arrow(0, 0, 4, -2, 2, kBlue);
  v.tipLabel(QStringLiteral("  B"), 150);
  v.arrow(m.fromX, m.fromY, m.toX, m.toY, 1, m.colour);
  v.labelAt(QString::fromLatin1(m.label), m.labelX, m.labelY);
  v.arrow(0, 0, -2, 4, 2, kGreen);
  v.tipLabel(QStringLiteral("  A-B"), 200);
}

void page112(Vectors& v) {
  exercisePage(v, 4,
               "@x@b@uTry your own examples of vector addition@u@b@p@pClick the mouse near the axes four times. The "
               "first two clicks draw two vectors. The third click adds them. The fourth click clears the picture so "
               "that you can try another example.",
               3, 113);
}

void page113(Vectors& v) {
  openLesson(v, 5);
  subtractionFigure(v, {4, -2, 2, 2, kGreen, "A-B", 2.9f, 0.8f});  // from the tip of B to the tip of A
  v.PageText = S(
      "@x@u@bVector subtraction@b@u@p@pTo draw the vector @iA@i-@iB@i, draw a vector with its tip at the tip of "
      "@iA@i and its tail at the tip of @iB@i. Then copy it so that its tail is at the origin. This copy is "
      "@iA@i-@iB@i.");
  v.PageText += S(
      "@p@pThe reason is that if we write:@p@t          @iB@i + (@iA@i-@iB@i) = @iA@i@p@pthen @iA@i-@iB@i is the "
      "vector that must be added to @iB@i to get @iA@i.");
  v.render();
  v.state().PageMode = 0;
  v.state().StepNumber = 114;
}

void page114(Vectors& v) {
  exercisePage(v, 6,
               "@x@b@uTry your own examples of vector subtraction@u@b@p@pClick the mouse near the axes four times. The "
               "first two clicks draw two vectors. The third click subtracts the second vector from the first. The "
               "fourth click clears the picture for another example.",
               7, 1141);
}

void page1141(Vectors& v) {
  openLesson(v, 7);
  subtractionFigure(v, {2, 2, -2, 4, kBlue, "-B", 0.7f, 3.1f});  // -B from the tip of A
  v.PageText = S(
      "@x@b@uAnother point of view of vector subtraction@u@b@p@pThe subtraction @iA@i - @iB@i can be looked at "
      "through the identity@p@t          @iA@i - @iB@i = @iA@i + (-@iB@i)@p@pInstead of subtracting the vector @iB@i "
      "from the vector @iA@i, we can add @iA@i and the negative of @iB@i and get the same result.");
  v.render();
  v.state().PageMode = 0;
  v.state().StepNumber = 115;
}

void page115(Vectors& v) {
  openLesson(v, 8);
  v.arrow(0, 0, 3, 4, 2, kRed);
  v.tipLabel(QStringLiteral("  A"), 150);
  v.arrow(0, 0, 3, 0, 2, kBlue);
  v.tipComponentLabel(QStringLiteral("x"));
  v.arrow(0, 0, 0, 4, 2, kGreen);
  v.tipComponentLabel(QStringLiteral("y"));
  v.dottedLine(0, 4, 3, 4);
  v.dottedLine(3, 0, 3, 4);
  v.PageText = S(
      "@x@u@bResolution of a vector into components@b@u@p@pTo resolve a vector @iA@i into its components means to "
      "find a vector @iA@lx@l@i parallel to the @ix@i axis and a vector @iA@ly@l@i parallel to the @iy@i axis whose "
      "sum equals @iA@i.@p@pThe picture shows an example.");
  v.render();
  v.state().StepNumber = 116;
}

void page116(Vectors& v) {
  exercisePage(v, 9,
               "@x@b@uTry your own examples of vector resolution@u@b@p@pEach click of the mouse near the axes draws a "
               "new vector and resolves it into its components.",
               11, 200);
}

}  // namespace

void RegisterGeometricPages(Vectors& v) {
  v.setPage(100, page100);
  v.setPage(101, page101);
  v.setPage(102, page102);
  v.setPage(103, page103);
  v.setPage(104, page104);
  v.setPage(107, page107);
  v.setPage(108, page108);
  v.setPage(109, page109);
  v.setPage(110, page110);
  v.setPage(111, page111);
  v.setPage(112, page112);
  v.setPage(113, page113);
  v.setPage(114, page114);
  v.setPage(1141, page1141);
  v.setPage(115, page115);
  v.setPage(116, page116);
}

}  // namespace vector

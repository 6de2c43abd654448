// Lessons 1 to 3: angular measure, the sine function and the arcsine.
#include <QLabel>
#include <QRadioButton>
#include <cmath>

#include "lessons/engine/figures.h"
#include "lessons/waveform/scripts.h"
#include "lessons/waveform/waveform_window.h"
#include "platform/picture_box.h"

namespace waveform {
namespace {

constexpr double kPi = 3.14159265;
constexpr float kPiF = 3.1415927f;
const LessonScript A = LessonScript::A;

void show(FrmMain& w, const QString& text) { w.showText(A, text); }

// The italic x and y at the ends of the polar grid's axes.
void axisLabels(FrmMain& w, bool x = true) {
  platform::PictureBox* f = w.figurePage();
  if (x) w.label(QStringLiteral("@n@ix@i"), w.X(5.3f), static_cast<float>(w.Y(0) - f->TextHeight(QStringLiteral("x")) / 2));
  w.label(QStringLiteral("@n@iy@i"), static_cast<float>(w.X(0) - f->TextWidth(QStringLiteral("y")) / 2),
          static_cast<float>(w.Y(5.4f) - f->TextHeight(QStringLiteral("y")) / 2));
}

void polarGrid(FrmMain& w) {
  w.figurePage()->Cls();
  lessons::DrawPolarGrid(*w.figurePage(), w.worldWindow(), 7);
}

float arcRadius(FrmMain& w) { return w.X(4.5f) - w.X(0); }
void positiveArc(FrmMain& w) { lessons::DrawAngleArc(*w.figurePage(), w.X(0), w.Y(0), arcRadius(w), 0.2f, 1.2f, 2, 2, 150, 5); }
void negativeArc(FrmMain& w) { lessons::DrawAngleArc(*w.figurePage(), w.X(0), w.Y(0), arcRadius(w), 5.08f, 6.08f, 1, 2, 150, 5); }

void printAt(FrmMain& w, const QString& text, float x, float y) {
  platform::PictureBox* f = w.figurePage();
  f->CurrentX = x;
  f->CurrentY = y;
  f->Print(text);
}

void degreeLabels(FrmMain& w, int from, int to, int step) {
  platform::PictureBox* f = w.figurePage();
  for (int a = from; step > 0 ? a <= to : a >= to; a += step) {
    const double r = a * kPi / 180;
    f->CurrentX = w.X(static_cast<float>(5.4 * std::cos(r))) - 100;
    f->CurrentY = w.Y(static_cast<float>(5.4 * std::sin(r))) - 100;
    w.renderer().PrintAngleLabel(2, QString::number(a), 1);
  }
}

void radianLabels(FrmMain& w, int from, int to) {
  platform::PictureBox* f = w.figurePage();
  printAt(w, QStringLiteral("0 rads"), w.X(5.2f), w.Y(0) - 100);
  for (int k = from; k <= to; ++k) {
    const double r = k * kPi / 6;
    f->CurrentX = w.X(static_cast<float>(5.4 * std::cos(r))) - 200;
    f->CurrentY = w.Y(static_cast<float>(5.4 * std::sin(r))) - 100;
    w.renderer().PrintAngleLabel(2, QString::number(k), 2);
  }
}

void lesson1(FrmMain& w) {
  w.setPageStep(A, 100, [](FrmMain& w) {
    show(w, QStringLiteral(
                "@x@s1 - The Sine Curve@s@p@p@b@uReview of angular measure@u@b@p@pA vector is a quantity that "
                "has both a magnitude (its length) and a direction.  We draw vectors starting at the origin of "
                "the axes.@p@pIn polar coordinates a vector is written with its length, the angle sign and its "
                "angle:@p@p@i            length @i @g\u00D0@g@i angle@i@p@pThe vector in the picture has a length "
                "of 5 and an angle of 60@ho@h, so in polar form it is written  5 @g\u00D0@g 60@ho@h.@p@p@p"
                "Click on OK for a reminder on how angles are measured or Next to skip ahead."));
    polarGrid(w);
    platform::PictureBox* f = w.figurePage();
    lessons::DrawArrow(*f, w.X(0), w.Y(0), w.X(2.5f), w.Y(4.33f), 2, 150, 5);
    f->CurrentY -= 150;
    w.renderer().PrintPolarForm(2, QStringLiteral("  5"), QStringLiteral("60"), 1);
    axisLabels(w);
    w.state().StepNumber = 101;
  });
  w.setPageStep(A, 101, [](FrmMain& w) {
    show(w, QStringLiteral(
                "@x@b@uHow angles are measured@u@b@p@pAngles are measured from the positive @ix@i axis, drawn "
                "heavy in the picture: it is the direction of angle 0.@p@p@bPositive@b angles turn from it "
                "counter-clockwise.@p@p@bNegative@b angles turn from it clockwise."));
    polarGrid(w);
    platform::PictureBox* f = w.figurePage();
    f->DrawWidth = 2;
    f->Line(w.X(0), w.Y(0), w.X(5), w.Y(0));
    positiveArc(w);
    negativeArc(w);
    f->Font.size = 9.75;
    printAt(w, QStringLiteral("zero"), w.X(5.4f), w.Y(0.7f));
    printAt(w, QStringLiteral("angle"), w.X(5.4f), w.Y(0.1f));
    printAt(w, QStringLiteral("positive"), w.X(4.5f), w.Y(3.25f));
    printAt(w, QStringLiteral(" angles"), w.X(4.5f), w.Y(2.5f));
    printAt(w, QStringLiteral(" negative"), w.X(4.5f), w.Y(-2));
    printAt(w, QStringLiteral("angles"), w.X(4.5f), w.Y(-2.75f));
    f->Font.size = 8.25;
    f->DrawWidth = 1;
    axisLabels(w, false);
    w.state().StepNumber = 102;
  });
  w.setPageStep(A, 102, [](FrmMain& w) {
    const QString note = QStringLiteral(
        "@p@p@p@b@uImportant Note:@u@b@p@pThe angles 90@ho@h and @g-@g270@ho@h point in the same direction, "
        "and so do 450@ho@h and 810@ho@h.  Adding or subtracting any multiple of 360@ho@h to an angle keeps "
        "its direction.@p@pAngles larger than 360@ho@h count more than one turn: a 720 in aerial skiing is "
        "two full turns in the air.");
    show(w, QStringLiteral(
                "@xTwo system of units are commonly used to measure angles.@p@pIn the "
                "degree system a full turn is 360@ho@h.@p@pThis picture shows angles measured with positive "
                "degrees.@e@xThis picture shows angles measured with negative degrees.") +
                note);
    polarGrid(w);
    positiveArc(w);
    degreeLabels(w, 0, 330, 30);
    w.state().StepNumber = 103;
  });
  w.setPageStep(A, 103, [](FrmMain& w) {
    w.continueText(A);
    polarGrid(w);
    negativeArc(w);
    degreeLabels(w, 0, -330, -30);
    w.state().StepNumber = 104;
  });
  w.setPageStep(A, 104, [](FrmMain& w) {
    const QString pi = CommaLocale() ? QStringLiteral("3,14") : QStringLiteral("3.14");
    const QString note = QStringLiteral(
        "@p@p@p@b@uNote:@u@b@p@pFrom now on an angle written without the degree sign is in radians.");
    show(w, QStringLiteral(
                "@xThe second system is the radian system: a full turn is 2@gp@g radians, where @gp@g is "
                "approximately ") +
                pi +
                QStringLiteral(
                    ".@p@pThis picture shows angles measured with positive radians.@p@p@gp@g radians equal "
                    "180@ho@h.  Angles in radians are often written as multiples of @gp@g, such as @gp@g/6 or "
                    "2@gp@g/3.@e@xThis picture shows angles measured with negative radians.") +
                note);
    polarGrid(w);
    positiveArc(w);
    radianLabels(w, 1, 11);
    w.state().StepNumber = 105;
  });
  w.setPageStep(A, 105, [](FrmMain& w) {
    w.continueText(A);
    polarGrid(w);
    negativeArc(w);
    radianLabels(w, -11, -1);
    w.state().StepNumber = 106;
  });
  w.setPageStep(A, 106, [](FrmMain& w) {
    show(w, QStringLiteral(
                "@x@b@uTry your own examples@u@b@p@pClick near the axes to see vectors expressed using the polar "
                "coordinate system.@p@pChoose below whether the angles are shown in radians or in degrees."));
    polarGrid(w);
    axisLabels(w);
    w.picOption0()->show();
    w.state().PageMode = 12;
    w.state().StepNumber = 200;
  });
}

struct Example {
  int16_t step;
  const char* line;
  const char* units;
  float angle;
  const char* angleLabel;
  const char* valueLabel;
  bool negative;
};

void lesson2(FrmMain& w) {
  w.setPageStep(A, 200, [](FrmMain& w) {
    BeginLesson(w, 2);
    w.cmdPrev()->setEnabled(true);
    w.picOption0()->hide();
    w.DrawSineDefinitionFigure();
    show(w, QStringLiteral(
                "@x@b@uDefinition of the sine function@u@b@p@pLook at the circle on the left.  Vectors of length "
                "1 drawn at various angles all have their tips on the dashed circle of radius @ir@i = 1.@p@pOne "
                "vector, with @gq@g = 45@ho@h, is drawn.  The graph below plots the vertical component of the "
                "vector against the angle @gq@g; the point for 45@ho@h is already there.@p@pClick in a few "
                "places around the circle to show other vectors on the circle and to have their vertical "
                "components plotted on the graph."));
    w.state().PageMode = 1;
    w.state().StepNumber = 201;
  });
  w.setPageStep(A, 201, [](FrmMain& w) {
    show(w, QStringLiteral("@x@p@p@p@p@p@p@p@p@p@pIf enough vectors were plotted, their tips all touch the curve "
                           "shown in blue.  This curve is the @bsine curve@b or @bsine function@b.@p@pThe process "
                           "just shown is @igenerating a sine curve by rotating a vector.@i"));
    platform::PictureBox* f = w.figurePage();
    f->DrawWidth = 2;
    for (int i = 0; i <= 128; ++i) {
      const float x = static_cast<float>(i * kPi / 64);
      const float y = static_cast<float>(std::sin(x));
      if (i == 0) {
        f->CurrentX = w.X(x);
        f->CurrentY = w.Y(y);
      } else {
        f->LineTo(w.X(x), w.Y(y), 9);
      }
    }
    f->DrawWidth = 1;
    w.Pict(6)->show();
    w.state().PageMode = 0;
    w.state().StepNumber = 202;
  });
  w.setPageStep(A, 202, [](FrmMain& w) {
    show(w, QStringLiteral("@x@p@p@p@p@p@p@p@b@uDefinition:@u@b@p@pThe @bsine function@b of the angle @gq@g, "
                           "written sin (@gq@g), is the vertical component of a vector with length 1 and angle "
                           "@gq@g."));
    w.state().StepNumber = 203;
  });
  w.setPageStep(A, 203, [](FrmMain& w) {
    w.Pict(6)->hide();
    w.figurePage()->Cls();
    lessons::WorldWindow& ww = w.worldWindow();
    w.upperBand();
    ww.XUnits = 4;
    ww.XMin = 0;
    ww.XUnitValue = 90;
    w.DrawSineGraph(QStringLiteral("degs"), 1);
    const QString bullet = QStringLiteral("@p@p@g\u00B7@g  ");
    show(w, QStringLiteral("@xKey features of the sine function are:") + bullet +
                QStringLiteral("The curve is a smooth wave.") + bullet +
                QStringLiteral("It starts at 0 at 0@ho@h, reaches +1 at 90@ho@h, crosses 0 at 180@ho@h, drops to "
                               "@g-@g1 at 270@ho@h and returns to 0 at 360@ho@h.") +
                bullet +
                QStringLiteral("It is @bperiodic@b: it repeats itself for angles outside 0@ho@h to 360@ho@h, "
                               "which matter when the vector turns more than once.@e@p@p@pIf the angle is "
                               "measured in radians we get the second graph."));
    w.state().StepNumber = 204;
  });
  w.setPageStep(A, 204, [](FrmMain& w) {
    lessons::WorldWindow& ww = w.worldWindow();
    w.lowerBand();
    ww.XUnits = 4;
    ww.XMin = 0;
    ww.XUnitValue = static_cast<float>(kPi / 2);
    w.DrawSineGraph(QStringLiteral("rads"), 1);
    w.continueText(A);
    w.state().StepNumber = 205;
  });
  w.setPageStep(A, 205, [](FrmMain& w) {
    w.figurePage()->Cls();
    w.DrawSineGraphPair(3);
    w.upperBand();
    show(w, QStringLiteral("@xThese graphs show 3 cycles of the sine curve.@p@pA calculator computes the sine of "
                           "any angle.  Check the following examples on your calculator.@p@pFinding the sine of "
                           "an angle means finding the height of the sine curve at that angle.@p"));
    w.state().StepNumber = 206;
  });
  static const Example examples[] = {
      {206, "@p@tangle: 60@ho@h            sin(60@ho@h) = 0.866", "degs", 60, "60", "0.866", false},
      {207, "@p@tangle: 495@ho@h          sin(495@ho@h) = 0.707", "degs", 495, " 495 ", "0.707", false},
      {208, "@p@tangle: -52@ho@h           sin(-52@ho@h) = -0.788", "degs", -52, "-52", "-0.788", true},
      {209, "@p@tangle: 1.1 rads          sin(1.1) = 0.891", "rads", 1.1f, "1.1", "0.891", false},
      {210, "@p@tangle: 4.3 rads          sin(4.3) = -0.916", "rads", 4.3f, " 4.3 ", "-0.916", false},
      {211, "@p@tangle: -2.1 rads        sin(-2.1) = -0.863", "rads", -2.1f, " -2.1 ", "-0.863", true},
  };
  for (const Example& e : examples) {
    w.setPageStep(A, e.step, [&e](FrmMain& w) {
      platform::PictureBox* f = w.figurePage();
      if (e.step == 206) {
        f->DrawStyle = platform::kDrawStyleDot;
        f->setAutoRedraw(false);
        f->FontTransparent = false;
        f->FillStyle = platform::kFillSolid;
      } else {
        f->Cls();
      }
      const QString line = Dec(QString::fromUtf8(e.line));
      if (e.step == 209) {
        show(w, QStringLiteral("@xIf the angle is in radians then we must use the lower graph.  @p@pCheck the "
                               "following examples on your calculator.") +
                    line);
        w.lowerBand();
      } else {
        show(w, line);
      }
      const QString value = Dec(QString::fromLatin1(e.valueLabel));
      const float shift = e.negative ? static_cast<float>(f->TextWidth(value) + 120) : 0;
      w.MarkSinePoint(QString::fromLatin1(e.units), e.angle, Dec(QString::fromLatin1(e.angleLabel)), value,
                      e.negative ? -30 : 0, shift);
      w.state().StepNumber = static_cast<int16_t>(e.step == 211 ? 300 : e.step + 1);
    });
  }
}

void lesson3(FrmMain& w) {
  w.setPageStep(A, 300, [](FrmMain& w) {
    BeginLesson(w, 3);
    w.figurePage()->DrawStyle = platform::kDrawStyleSolid;
    w.figurePage()->setAutoRedraw(true);
    w.DrawArcsineFigure08();
    show(w, Dec(QStringLiteral(
                "@x@b@uThe arcsine function - solving for the angle@u@b@p@pWe want to find all the angles "
                "@gq@g whose sine equals 0.8, that is all the solutions of@p@t     sin (@gq@g) = 0.8@p@pThe "
                "upper graph shows them in degrees, the lower graph in radians.@p@pThere are infinitely many "
                "such angles, one pair in each cycle of the sine curve.")));
    w.state().StepNumber = 301;
  });
  const auto pairPage = [](int16_t step, int picture, int16_t next) {
    return [=](FrmMain& w) {
      show(w, QStringLiteral("@xThe angles occur in pairs because the rotating vector can be in these two "
                             "positions:@p@p"));
      w.showPictureAtCursor(picture);
      show(w, QStringLiteral("@p@p@p@p@pThe different pairs come from the vector turning a different number of "
                             "times before it reaches these positions."));
      w.state().StepNumber = next;
      Q_UNUSED(step);
    };
  };
  w.setPageStep(A, 301, pairPage(301, 0, 302));
  w.setPageStep(A, 302, [](FrmMain& w) {
    w.yellowRegion(static_cast<float>(-kPi / 2), static_cast<float>(kPi / 2));
    w.Image1(0)->hide();
    show(w, QStringLiteral("@xThe calculator finds one of these angles: the one in the yellow region between "
                           "@g-@g90@ho@h and +90@ho@h (between @g-p@g/2 and +@gp@g/2 rads).@p@pIt is called the "
                           "@bprincipal angle@b or @bprincipal value@b."));
    w.state().StepNumber = 303;
  });
  w.setPageStep(A, 303, [](FrmMain& w) {
    show(w, QStringLiteral("@p@pThe other angles are found from it by symmetry and by shifts of whole cycles, as "
                           "explained later."));
    w.state().StepNumber = 304;
  });
  w.setPageStep(A, 304, [](FrmMain& w) {
    show(w, QStringLiteral("@p@pThe function that gives the principal angle is the @barcsine function@b or the "
                           "@bsin@h-1@h function@b.@p@p@bNote:@b  the superscript @g-@g1 means the inverse of the "
                           "sine function, not its reciprocal 1 / sin (@gq@g)."));
    w.state().StepNumber = 305;
  });
  w.setPageStep(A, 305, [](FrmMain& w) {
    w.figurePage()->DrawStyle = platform::kDrawStyleDot;
    w.upperBand();
    w.MarkSinePoint(QStringLiteral("degs"), 53.13f, Dec(QStringLiteral(" 53.1 ")), QString(), 0, 0);
    show(w, Dec(QStringLiteral("@xTry it now.@p@pIn degree mode the calculator gives@p@t     sin@h-1@h(0.8) = "
                               "53.1@ho@h   or   arcsin(0.8) = 53.1@ho@h")));
    w.state().StepNumber = 306;
  });
  w.setPageStep(A, 306, [](FrmMain& w) {
    w.lowerBand();
    w.MarkSinePoint(QStringLiteral("rads"), 0.9273f, Dec(QStringLiteral("  0.927  ")), QString(), 0, 0);
    show(w, Dec(QStringLiteral("@p@pIn radian mode it gives@p@t     sin@h-1@h(0.8) = 0.927 rads   or   "
                               "arcsin(0.8) = 0.927 rads")));
    w.state().StepNumber = 307;
  });
  w.setPageStep(A, 307, [](FrmMain& w) {
    show(w, Dec(QStringLiteral(
                "@xThe second member of the pair follows from the symmetry of the sine curve.@p@pIt is as far "
                "from 180@ho@h as the principal angle is from 0@ho@h, so it is@p@t     180@ho@h @g-@g 53.1@ho@h "
                "= 126.9@ho@h@p@pIn radians it is as far from @gp@g as the principal angle is from 0, so it "
                "is@p@t     3.14 @g-@g 0.93 = 2.21 rads")));
    platform::PictureBox* f = w.figurePage();
    lessons::WorldWindow& ww = w.worldWindow();
    f->DrawStyle = platform::kDrawStyleSolid;
    f->FontTransparent = true;
    f->Cls();
    w.upperBand();
    ww.XUnits = 2;
    ww.XMin = 0;
    ww.XUnitValue = 90;
    w.DrawSineGraph(QStringLiteral("degs"), 0.5f);
    w.lowerBand();
    ww.XUnits = 2;
    ww.XMin = 0;
    ww.XUnitValue = static_cast<float>(kPi / 2);
    w.DrawSineGraph(QStringLiteral("rads"), 0.5f);
    ww.XUnits = 4;
    ww.XMin = 0;
    ww.XUnitValue = static_cast<float>(kPi / 4);
    f->DrawStyle = platform::kDrawStyleDot;
    f->FontTransparent = false;
    f->FillStyle = platform::kFillSolid;
    const QString v = Dec(QStringLiteral("0.8"));
    w.upperBand();
    w.MarkSinePoint(QStringLiteral("degs"), 53.13f, Dec(QStringLiteral("   53.1   ")), v, 0, 0);
    w.MarkSinePoint(QStringLiteral("degs"), 126.87f, Dec(QStringLiteral("   126.9   ")), QString(), 0, 0);
    w.lowerBand();
    w.MarkSinePoint(QStringLiteral("rads"), 0.9273f, Dec(QStringLiteral("    0.93    ")), v, 0, 0);
    w.MarkSinePoint(QStringLiteral("rads"), 2.214f, Dec(QStringLiteral("   2.21   ")), QString(), 0, 0);
    w.yellowRegion(0, static_cast<float>(kPi / 2));
    for (int band = 0; band < 2; ++band) {
      band == 0 ? w.upperBand() : w.lowerBand();
      lessons::DrawArrow(*f, w.X(0), w.Y(0), w.X(0.9273f), w.Y(0), 2, 150, 3);
      lessons::DrawArrow(*f, w.X(3.14159f), w.Y(0), w.X(2.214f), w.Y(0), 2, 150, 3);
    }
    w.state().StepNumber = 308;
  });
  w.setPageStep(A, 308, [](FrmMain& w) {
    w.DrawArcsineFigure08();
    show(w, QStringLiteral(
                "@xOnce the pair in the first cycle is known, the angles of the other cycles follow.@p@pAdd "
                "360@ho@h to move one cycle to the right, or subtract 360@ho@h to move one cycle to the left; "
                "add or subtract a multiple of 360@ho@h to move several cycles.@p@pIn radians add or subtract "
                "2@gp@g for each cycle."));
    w.state().StepNumber = 309;
  });
  w.setPageStep(A, 309, [](FrmMain& w) {
    show(w, Dec(QStringLiteral("@xSince@p@t     A = 53.1@ho@h  and  B = 126.9@ho@h@p@pthe angles in the next "
                               "cycle are:@p@t     C = 53.1@ho@h + 360@ho@h = 413.1@ho@h@p@t     D = 126.9@ho@h "
                               "+ 360@ho@h = 486.9@ho@h")));
    platform::PictureBox* f = w.figurePage();
    f->DrawStyle = platform::kDrawStyleSolid;
    f->setAutoRedraw(false);
    f->FontTransparent = false;
    w.upperBand();
    lessons::DrawArrow(*f, w.X(0.9273f), w.Y(0.6f), w.X(7.2104853f), w.Y(0.6f), 1, 150, 3);
    lessons::DrawArrow(*f, w.X(2.214f), w.Y(0.3f), w.X(8.4971853f), w.Y(0.3f), 1, 150, 3);
    f->ForeColor = 12;
    w.label(QStringLiteral(" +360@ho@h "), w.X(0.9273f) + 350, w.Y(0.6f) - 60);
    w.label(QStringLiteral(" +360@ho@h "), w.X(2.2114f) + 250, w.Y(0.3f) - 60);
    w.letterAt(QStringLiteral(" A "), 0.9273f);
    w.letterAt(QStringLiteral(" B "), 2.214f);
    w.letterAt(QStringLiteral(" C "), 7.2104853f);
    w.letterAt(QStringLiteral(" D "), 8.4971853f);
    w.state().StepNumber = 310;
  });
  w.setPageStep(A, 310, [](FrmMain& w) {
    show(w, Dec(QStringLiteral("@p@p@p... and the angles in the previous cycle are:@p@tE = 53.1@ho@h @g-@g "
                               "360@ho@h = @g-@g306.9@ho@h@p@tF = 126.9@ho@h @g-@g 360@ho@h = @g-@g233.1@ho@h")));
    platform::PictureBox* f = w.figurePage();
    f->Cls();
    w.upperBand();
    lessons::DrawArrow(*f, w.X(0.9273f), w.Y(0.6f), w.X(-5.3558853f), w.Y(0.6f), 1, 150, 3);
    lessons::DrawArrow(*f, w.X(2.214f), w.Y(0.3f), w.X(-4.0691853f), w.Y(0.3f), 1, 150, 3);
    f->ForeColor = 12;
    w.label(QStringLiteral(" @g-@g360@ho@h "), w.X(-5.3558853f) + 350, w.Y(0.6f) - 60);
    w.label(QStringLiteral(" @g-@g360@ho@h "), w.X(-4.0717853f) + 250, w.Y(0.3f) - 60);
    w.letterAbove(QStringLiteral(" A "), 0.9273f);
    w.letterAbove(QStringLiteral(" B "), 2.214f);
    w.letterAbove(QStringLiteral(" E "), -5.3558853f);
    w.letterAbove(QStringLiteral(" F "), -4.0691853f);
    w.state().StepNumber = 311;
  });
  w.setPageStep(A, 311, [](FrmMain& w) {
    show(w, Dec(QStringLiteral(
                "@xRadians work alike, with multiples of 2@gp@g.@p@pSince A = 0.927 rads and B = 2.21 rads, the "
                "next cycle gives@p@t     C = 0.927 + 2@gp@g = 7.21 rads@p@t     D = 2.21 + 2@gp@g = 8.50 "
                "rads@p@pand the previous cycle gives@p@t     E = 0.927 @g-@g 2@gp@g = @g-@g5.36 rads@p@t     F "
                "= 2.21 @g-@g 2@gp@g = @g-@g4.07 rads")));
    platform::PictureBox* f = w.figurePage();
    f->Cls();
    w.lowerBand();
    lessons::DrawArrow(*f, w.X(0.9273f), w.Y(0.6f), w.X(7.2104853f), w.Y(0.6f), 1, 150, 3);
    lessons::DrawArrow(*f, w.X(2.214f), w.Y(0.3f), w.X(8.4971853f), w.Y(0.3f), 1, 150, 3);
    f->ForeColor = 12;
    w.label(QStringLiteral(" +2@gp@g rads "), w.X(0.9273f) + 250, w.Y(0.6f) - 60);
    w.label(QStringLiteral(" +2@gp@g rads "), w.X(2.2114f) + 250, w.Y(0.3f) - 60);
    const std::pair<const char*, float> letters[] = {{" A ", 0.9273f},     {" B ", 2.214f},
                                                     {" C ", 7.2104853f},  {" D ", 8.4971853f},
                                                     {" E ", -5.3558853f}, {" F ", -4.0691853f}};
    for (const auto& [l, x] : letters) w.letterAbove(QString::fromLatin1(l), x);
    w.state().StepNumber = 312;
  });
  w.setPageStep(A, 312, [](FrmMain& w) {
    const bool comma = CommaLocale();
    show(w, comma ? QStringLiteral("@xWe can express the set of all angles for which sin (@gq@g) = 0,8 as:@p@p")
                  : QStringLiteral("@xWe can express the set of all angles for which sin (@gq@g ) = 0.8 as:@p@p"));
    w.showPictureAtCursor(comma ? 11 : 1);
    show(w, QStringLiteral("@p@p@p@pwhere @in@i is any integer.@p@pIn the case of radians the set of angles can "
                           "be written as:@p@p"));
    w.showPictureAtCursor(comma ? 12 : 2);
    show(w, QStringLiteral("@p@p@p@pwhere @in@i is any integer."));
    w.state().StepNumber = 313;
  });
  w.setPageStep(A, 313, [](FrmMain& w) {
    for (int i : {0, 1, 2, 11, 12}) w.Image1(i)->hide();
    w.figurePage()->setAutoRedraw(true);
    w.DrawArcsineFigure065();
    show(w, Dec(QStringLiteral(
                "@xHere is one more example, slightly different because the sine is negative.@p@pWe want all the "
                "angles @gq@g whose sine equals @g-@g0.65:@p@t     sin (@gq@g) = @g-@g0.65@p@pThe upper graph "
                "shows them in degrees, the lower graph in radians.  Again there are infinitely many, one pair in "
                "each cycle.")));
    w.state().StepNumber = 314;
  });
  w.setPageStep(A, 314, pairPage(314, 3, 315));
  w.setPageStep(A, 315, [](FrmMain& w) {
    w.yellowRegion(static_cast<float>(-kPi / 2), static_cast<float>(kPi / 2));
    w.Image1(3)->hide();
    show(w, QStringLiteral("@xAs before, the arcsine or sin@h-1@h function of the calculator finds one of these "
                           "angles, the @bprincipal angle@b, in the yellow region between @g-@g90@ho@h and "
                           "+90@ho@h (between @g-p@g/2 and +@gp@g/2 rads)."));
    w.state().StepNumber = 317;
  });
  w.setPageStep(A, 317, [](FrmMain& w) {
    w.figurePage()->DrawStyle = platform::kDrawStyleDot;
    w.upperBand();
    w.MarkSinePoint(QStringLiteral("degs"), -40.54f, Dec(QStringLiteral(" -40.5 ")), QString(), 0, 0);
    w.lowerBand();
    w.MarkSinePoint(QStringLiteral("rads"), -0.7076f, Dec(QStringLiteral("  -0.708  ")), QString(), 0, 0);
    show(w, Dec(QStringLiteral(
                "@p@pIn degree mode:@p@t     sin@h-1@h(@g-@g0.65) = @g-@g40.5@ho@h   or   arcsin(@g-@g0.65) = "
                "@g-@g40.5@ho@h@p@pIn radian mode:@p@t     sin@h-1@h(@g-@g0.65) = @g-@g0.708 rads   or   "
                "arcsin(@g-@g0.65) = @g-@g0.708 rads")));
    w.state().StepNumber = 319;
  });
  w.setPageStep(A, 319, [](FrmMain& w) {
    show(w, QStringLiteral("@xThe second angle lies as far to the right of 180@ho@h as the principal angle lies "
                           "to the left of 0@ho@h, so it is@p@t     180@ho@h + ") +
                L("40.5") + QStringLiteral("@ho@h = ") + L("220.5") +
                QStringLiteral("@ho@h@p@pIn radians it lies as far to the right of @gp@g as the principal angle "
                               "lies to the left of 0, so it is@p@t     ") +
                L("3.14") + QStringLiteral(" + ") + L("0.708") + QStringLiteral(" = ") + L("3.85") +
                QStringLiteral(" rads"));
    platform::PictureBox* f = w.figurePage();
    f->DrawStyle = platform::kDrawStyleSolid;
    f->FontTransparent = true;
    f->Cls();
    w.DrawSineGraphPair(2);
    f->DrawStyle = platform::kDrawStyleDot;
    f->FontTransparent = false;
    f->FillStyle = platform::kFillSolid;
    const QString value = L("  -0.65  ");
    const float shift = static_cast<float>(f->TextWidth(value) + 120);
    w.upperBand();
    w.MarkSinePoint(QStringLiteral("degs"), 220.54f, L("   220.5   "), QString(), 0, 0);
    w.MarkSinePoint(QStringLiteral("degs"), -40.54f, L("  -40.5  "), value, -30, shift);
    w.lowerBand();
    w.MarkSinePoint(QStringLiteral("rads"), 3.849f, L("   3.85   "), QString(), 0, 0);
    w.MarkSinePoint(QStringLiteral("rads"), -0.7076f, L("  -0.708  "), value, -30, shift);
    w.yellowRegion(static_cast<float>(-kPi / 2), static_cast<float>(kPi / 2));
    for (int band = 0; band < 2; ++band) {
      band == 0 ? w.upperBand() : w.lowerBand();
      lessons::DrawArrow(*f, w.X(0), w.Y(0), w.X(-0.7076f), w.Y(0), 2, 120, 3);
      lessons::DrawArrow(*f, w.X(3.14159f), w.Y(0), w.X(3.849f), w.Y(0), 2, 120, 3);
    }
    w.state().StepNumber = 320;
  });
  w.setPageStep(A, 320, [](FrmMain& w) {
    w.DrawArcsineFigure065();
    w.figurePage()->ForeColor = 12;
    for (int band = 0; band < 2; ++band) {
      band == 0 ? w.upperBand() : w.lowerBand();
      w.figurePage()->ForeColor = 12;
      w.letterAt(QStringLiteral(" A "), -0.7076f);
      w.letterAt(QStringLiteral(" B "), 3.849f);
    }
    show(w, QStringLiteral("@xAngles A and B are now found.@p@pThe angles of the other cycles follow by adding "
                           "360@ho@h for each cycle to the right, or subtracting 360@ho@h for each cycle to the "
                           "left.@p@pIn radians add or subtract 2@gp@g."));
    w.state().StepNumber = 321;
  });
  w.setPageStep(A, 321, [](FrmMain& w) {
    platform::PictureBox* f = w.figurePage();
    f->DrawStyle = platform::kDrawStyleSolid;
    const float th = static_cast<float>(f->TextHeight(QStringLiteral(" A ")));
    for (int band = 0; band < 2; ++band) {
      band == 0 ? w.upperBand() : w.lowerBand();
      lessons::DrawArrow(*f, w.X(-0.7076f), w.Y(-0.4f), w.X(5.5755853f), w.Y(-0.4f), 2, 150, 3);
      f->ForeColor = 12;
      w.letterAt(QStringLiteral(" C "), 5.576f);
      w.label(band == 0 ? QStringLiteral(" +360@ho@h ") : QStringLiteral(" +2@gp@g rads "), w.X(-0.7076f) + 250,
              w.Y(-0.4f) - th / 2);
    }
    show(w, QStringLiteral("@xFor example, since A = ") + L("-40.5") + QStringLiteral("@ho@h,@p@t     C = ") +
                L("-40.5") + QStringLiteral("@ho@h + 360@ho@h = ") + L("319.5") +
                QStringLiteral("@ho@h@p@pIn radians, since A = ") + L("-0.708") +
                QStringLiteral(" rads,@p@t     C = ") + L("-0.708") + QStringLiteral(" + 2@gp@g = ") + L("5.58") +
                QStringLiteral(" rads"));
    w.state().StepNumber = 322;
  });
  w.setPageStep(A, 322, [](FrmMain& w) {
    show(w, QStringLiteral("@xUsing angles B and C in the first positive cycle as our basic angles to be shifted, ") +
                QStringLiteral("we can write the set of all angles for which sin (@gq@g) = ") + L("-0.65") +
                QStringLiteral(" as:@p@p"));
    const int k = lessons::DecimalSeparator() == QLatin1String(".") ? 4 : 13;
    w.showPictureAtCursor(k);
    show(w, QStringLiteral("@p@p@p@pwhere @in@i is any integer.@p@pIn the case of radians the set of angles can "
                           "be written as:@p@p"));
    w.showPictureAtCursor(k + 1);
    show(w, QStringLiteral("@p@p@p@pwhere @in@i is any integer."));
    w.state().StepNumber = 400;
  });
}

}  // namespace

void RegisterScriptA(FrmMain& w) {
  lesson1(w);
  lesson2(w);
  lesson3(w);
}

}  // namespace waveform

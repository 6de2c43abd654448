// Lessons 12 to 19: solving for the time t, the natural scale, adding
// rotating vectors and the student's own example of waveform addition.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <limits>

#include "lessons/engine/figures.h"
#include "lessons/waveform/scripts.h"
#include "lessons/waveform/waveform_window.h"
#include "platform/numbers.h"
#include "platform/picture_box.h"

namespace waveform {
namespace {

constexpr double kPi = 3.14159265;
constexpr double kTwoPi = 6.2831853;
constexpr float kPiF = 3.1415927f;
const LessonScript C = LessonScript::C;

QString& text(FrmMain& w) { return w.PageText[2]; }
void show(FrmMain& w, const QString& t) { w.showText(C, t); }
// Renders the page text segment by segment, in the colours given for the
// segments after the first; the text colour ends black.
void showColoured(FrmMain& w, const QString& t, std::initializer_list<int> colours, int first = -1) {
  if (first >= 0) w.textPage()->ForeColor = first;
  show(w, t);
  for (int colour : colours) {
    w.textPage()->ForeColor = colour;
    w.continueText(C);
  }
  w.textPage()->ForeColor = 0;
}

QString v4(double x) { return lessons::FormatValue4(x); }
QString v3(double x) { return lessons::FormatValue3(x); }
const QString kBullet = QStringLiteral("@p@p@g\u00B7@g  ");

// --- Lesson 12 ---

const char* const kExample[4] = {"4.5", "2.5", "-2.09", "-2.25"};

void unloadBraces(FrmMain& w) {
  for (int i = 15; i <= w.LastImageIndex; ++i) w.unloadImage1(i);
  w.LastImageIndex = 14;
}

// A left side, then two solutions one above the other behind a brace.
void braceBlock(FrmMain& w, const QString& left, const QString& upper, const QString& lower, bool firstBrace,
                const QString& after = QString()) {
  show(w, left);
  platform::PictureBox* t = w.textPage();
  const float cx = static_cast<float>(t->CurrentX), cy = static_cast<float>(t->CurrentY);
  QLabel* brace = w.Image1(8);
  if (!firstBrace) {
    w.LastImageIndex = static_cast<int16_t>(w.LastImageIndex + 1);
    QLabel* copy = w.loadImage1(w.LastImageIndex);
    copy->setPixmap(brace->pixmap());
    copy->resize(brace->size());
    brace = copy;
  }
  brace->move(lessons::twipsToPx(cx), lessons::twipsToPx(cy - 285));
  brace->show();
  const float x = cx + 250;
  QString u = upper;
  w.renderer().RenderText(1, 1, x, cy - 215, u);
  const float cy2 = static_cast<float>(t->CurrentY);
  QString l = lower + after;
  w.renderer().RenderText(1, 1, x, cy2 + 390, l);
}

QString equationText(FrmMain& w, const QString& phase) {
  return QStringLiteral("@iy = @i") + w.AVal()->text() + QStringLiteral(" sin (") + w.WVal()->text() +
         QStringLiteral(" @it@i") + phase + QStringLiteral(")");
}

QString pagePhase(FrmMain& w) { return w.PhiRads()->isChecked() ? w.PhaseTextRad : w.PhaseTextDeg; }

// A number beyond the 32-bit float, which every figure is drawn in.
bool tooLargeToDraw(const QString& text) {
  return platform::isNumeric(text) && platform::toDouble(text) > std::numeric_limits<float>::max();
}

// The amplitude axis of lesson 12 spans three scale steps each way.
bool axisHolds(float amplitude) {
  float start = 0, step = 0;
  int16_t decimals = 0, minor = 0;
  lessons::ChooseAxisScale(0, amplitude, 3, start, step, decimals, minor);
  return std::isfinite(-3 * step);
}

const QString kAmplitudeTooLarge =
    QStringLiteral("@p@p@g\u00B7@g  must have an amplitude @iA@i small enough to draw.");

void lesson12(FrmMain& w) {
  w.setPageStep(C, 1200, [](FrmMain& w) {
    BeginLesson(w, 12);
    platform::PictureBox* f = w.figurePage();
    f->setAutoRedraw(true);
    f->Cls();
    w.DrawWaveformAxes();
    QLineEdit* boxes[] = {w.AVal(), w.WVal(), w.PhiVal(), w.YVal()};
    for (int i = 0; i < 4; ++i) boxes[i]->setText(L(kExample[i]));
    w.PhiRads()->setChecked(true);
    w.phasors.Amplitude[1] = 4.5f;
    w.phasors.AngularVelocity[1] = 2.5f;
    w.phasors.Phase[1] = static_cast<float>(-kTwoPi / 3);
    w.phasors.Amplitude[2] = -2.25f;
    w.Pict(5)->show();
    w.PlotWaveform();
    show(w, QStringLiteral("@x@b@uSolving for the time @it@i@u@b@p@pSuppose we must find all the times @it@i at "
                           "which the waveform@p@t     @iy = @i") +
                L("4.5") + QStringLiteral(" sin (") + L("2.5") + QStringLiteral(" @it@i @g-@g ") + L("2.09") +
                QStringLiteral(")  @p@phas the value @g-@g") + L("2.25") +
                QStringLiteral(".  Some of these points are shown in the graph."));
    w.state().StepNumber = 1201;
  });
  w.setPageStep(C, 1201, [](FrmMain& w) {
    QLineEdit* boxes[] = {w.AVal(), w.WVal(), w.PhiVal(), w.YVal()};
    static const char* const notNumeric[] = {
        "@p@p@g\u00B7@g  must have amplitude @iA@i @g>@g 0.",
        "@p@p@g\u00B7@g  must have angular velocity @gw@g @g>@g 0.",
        "@p@p@g\u00B7@g  must have phase shift @i@gj@g@i between @g-p@g and +@gp@g radians or between "
        "@g-@g180@ho@h and +180@ho@h.",
        "@p@p@g\u00B7@g must have the @iy@i value between @g-@g@iA@i and +@iA@i or the waveform never reaches "
        "this value."};
    QString errors;
    // A value must also be a finite 32-bit float.
    for (int i = 0; i < 4; ++i) {
      if (platform::isNumeric(boxes[i]->text(), true)) continue;
      errors += i == 0 && tooLargeToDraw(boxes[i]->text()) ? kAmplitudeTooLarge : QString::fromUtf8(notNumeric[i]);
    }
    if (!errors.isEmpty()) {
      w.textPage()->Cls();
      show(w, QStringLiteral("@x@b@uError:@u@b") + errors);
      return;
    }
    PhasorSet& s = w.phasors;
    float* values[] = {&s.Amplitude[1], &s.AngularVelocity[1], &s.Phase[1], &s.Amplitude[2]};
    for (int i = 0; i < 4; ++i) {
      *values[i] = lessons::TextToSingle(boxes[i]->text());
      boxes[i]->setText(platform::generalSingle(*values[i]));
    }
    if (w.PhiDegs()->isChecked()) s.Phase[1] = static_cast<float>(s.Phase[1] * kPi / 180);
    w.PhaseTextRad = QStringLiteral(" @g-@g ") + L("2.09");
    bool changed = !w.PhiRads()->isChecked();
    for (int i = 0; i < 4; ++i) changed = changed || boxes[i]->text() != L(kExample[i]);
    const float a = s.Amplitude[1], om = s.AngularVelocity[1], phi = s.Phase[1], y = s.Amplitude[2];
    if (changed) {
      QString range;
      if (!(a > 0)) range += QString::fromUtf8(notNumeric[0]);
      else if (!axisHolds(a)) range += kAmplitudeTooLarge;
      if (!(om > 0)) range += QString::fromUtf8(notNumeric[1]);
      else if (!std::isfinite(12.5663706f / om))
        range += QStringLiteral("@p@p@g\u00B7@g  must have an angular velocity @gw@g large enough to draw two "
                                "periods.");
      if (!(phi >= -3.1415927f && phi <= 3.1415927f))
        range += QStringLiteral("@p@p@g\u00B7@g  must have phase shift @i@gj@g@i between @g-p@g and +@gp@g "
                                "radians or between @g-@g180@ho@h and +180@ho@h.");
      if (std::fabs(a) < std::fabs(y))
        range += QStringLiteral("@p@p@g\u00B7@g must have the @iy@i value between @g-@g@iA@i and +@iA@i or the "
                                "waveform never reaches this value.");
      if (!range.isEmpty()) {
        w.textPage()->Cls();
        show(w, QStringLiteral("@x@b@uError:@u@b  Note these restrictions:") + range);
        return;
      }
      platform::PictureBox* f = w.figurePage();
      lessons::WorldWindow& ww = w.worldWindow();
      f->Cls();
      ww.XUnits = 6;
      ww.YUnits = 6;
      int16_t xDec = 0, yDec = 0, minor = 0;
      float start = 0, step = 0;
      lessons::ChooseAxisScale(0, 12.5663706f / om, ww.XUnits, start, step, xDec, minor);
      ww.XMin = start;
      ww.XUnitValue = step;
      lessons::ChooseAxisScale(0, a, 3, start, step, yDec, minor);
      ww.YUnitValue = step;
      ww.YMin = -3 * step;
      const auto xAxis = [&](float tick, int16_t dec, float count, float first, float stepValue) {
        lessons::DrawAxis(*f, ww.ScreenLeft, w.Y(0), QString(), ww.ScreenRight - ww.ScreenLeft, tick, 1, count,
                          first, stepValue, dec);
      };
      f->ForeColor = 5;
      xAxis(100, xDec, ww.XUnits, ww.XMin, ww.XUnitValue);
      f->ForeColor = 0;
      xAxis(200, -1, ww.XUnits, ww.XMin, ww.XUnitValue);
      xAxis(100, -1, 30, 0, 0.2f);
      for (int pass = 0; pass < 2; ++pass) {
        f->ForeColor = pass == 0 ? 9 : 0;
        lessons::DrawAxis(*f, w.X(0), ww.ScreenBottom, QString(), ww.ScreenBottom - ww.ScreenTop, 100, 4, ww.YUnits,
                          ww.YMin, ww.YUnitValue, pass == 0 ? yDec : -1);
      }
      f->ForeColor = 9;
      w.label(QStringLiteral("@iy@i"), 400, 1450);
      f->ForeColor = 5;
      w.label(QStringLiteral("time @it@i (s)"), 4100, 2880);
      f->ForeColor = 0;
      w.PlotWaveform();
      // The phase terms of the equations.
      w.PhaseTextRad.clear();
      w.PhaseTextDeg.clear();
      const QString box = w.PhiVal()->text();
      if (phi != 0) {
        const QString sign = phi < 0 ? QStringLiteral(" @g-@g ") : QStringLiteral(" + ");
        const QString boxMagnitude = phi < 0 ? box.mid(1) : box;
        if (w.PhiRads()->isChecked()) {
          w.PhaseTextRad = sign + boxMagnitude;
        } else {
          w.PhaseTextRad = sign + v4(std::fabs(phi));
          w.PhaseTextDeg = sign + boxMagnitude + QStringLiteral("@ho@h");
        }
      }
      show(w, QStringLiteral("@x@b@uSolving for the time @it@i@u@b@p@pOK then suppose that we are required to find "
                             "all the times @it@i when the waveform@p@t     ") +
                  equationText(w, pagePhase(w)) + QStringLiteral("  @p@phas the value ") + w.YVal()->text() +
                  QStringLiteral(".  Some of these points are shown in the graph."));
    }
    w.Pict(5)->hide();
    show(w, QStringLiteral("@p@p@b@uSolution:@u@b  We will use algebra to solve the equation@p@t     ") +
                w.AVal()->text() + QStringLiteral(" sin (") + w.WVal()->text() + QStringLiteral(" @it@i") +
                pagePhase(w) + QStringLiteral(")  =  ") + w.YVal()->text() + QStringLiteral("@p@pfor @it@i."));
    w.state().StepNumber = (w.PhiDegs()->isChecked() && phi != 0) ? 1202 : 1203;
  });
  w.setPageStep(C, 1202, [](FrmMain& w) {
    const QString lhs = w.AVal()->text() + QStringLiteral(" sin (") + w.WVal()->text() + QStringLiteral(" @it@i");
    show(w, QStringLiteral("@xIn the equation@p@t     ") + lhs + w.PhaseTextDeg + QStringLiteral(")  =  ") +
                w.YVal()->text() +
                QStringLiteral("@p@pthe quantity inside the brackets has mixed units: ") + w.WVal()->text() +
                QStringLiteral(" @it@i is in radians but the phase shift is in degrees.  Convert the phase shift to "
                               "radians by multiplying by @gp@g and dividing by 180@ho@h.  The equation "
                               "becomes@p@t     ") +
                lhs + w.PhaseTextRad + QStringLiteral(")  =  ") + w.YVal()->text());
    w.state().StepNumber = 1203;
  });
  w.setPageStep(C, 1203, [](FrmMain& w) {
    show(w, QStringLiteral("@xLet's define @i@gq@g@i as@p@t     @i@gq@g@i  @g\u00BA@g  ") + w.WVal()->text() +
                QStringLiteral(" @it@i") + w.PhaseTextRad + QStringLiteral("@p@pThen the equation reads@p@t     ") +
                w.AVal()->text() + QStringLiteral(" sin (@i@gq@g@i )  =  ") + w.YVal()->text());
    w.state().StepNumber = 1204;
  });
  w.setPageStep(C, 1204, [](FrmMain& w) {
    w.RatioText = platform::formatPattern(w.phasors.Amplitude[2] / w.phasors.Amplitude[1], QStringLiteral("0.0000"));
    show(w, QStringLiteral("@p@pNow divide both sides by ") + w.AVal()->text() +
                QStringLiteral(" to isolate the sine function:@p@t     sin (@i@gq@g@i )  =  ") + w.RatioText +
                QStringLiteral("."));
    w.state().StepNumber = 1205;
  });
  w.setPageStep(C, 1205, [](FrmMain& w) {
    show(w, QStringLiteral("@p@pWe must solve this equation for @i@gq@g@i.  This is done with the sin@h-1@h or "
                           "arcsine function, as in lessons 3 and 4."));
    w.state().StepNumber = 1206;
  });
  w.setPageStep(C, 1206, [](FrmMain& w) {
    w.textPage()->Cls();
    QString t = QStringLiteral("Taking the sin@h-1@h of both sides gives@p@t     @i@gq@g@i  =  sin@h-1@h ( ") +
                w.RatioText +
                QStringLiteral(" )@p@pThe right-hand side is evaluated as in lessons 3 and 4.");
    text(w) = t;
    w.renderer().RenderText(1, 1, 0, 400, text(w));
    w.state().StepNumber = 1207;
  });
  w.setPageStep(C, 1207, [](FrmMain& w) {
    PhasorSet& s = w.phasors;
    const float ratio = s.Amplitude[2] / s.Amplitude[1];
    double p;
    if (ratio == 1.0f) p = kPi / 2;
    else if (ratio == -1.0f) p = -kPi / 2;
    else p = std::atan(ratio / std::sqrt(1.0 - static_cast<double>(ratio) * ratio));
    show(w, QStringLiteral("@p@pThe calculator gives the principal value@p@t     @i@gq@g@i  =  ") + v4(p) +
                QStringLiteral(" radians"));
    double t1 = p, t2 = kPi - p;
    if (t1 < 0) t1 += kTwoPi;
    if (t1 > t2) std::swap(t1, t2);
    s.AngularVelocity[2] = static_cast<float>(t1);
    s.AngularVelocity[3] = static_cast<float>(t2);
    show(w, QStringLiteral("@p@pThe two basic values between 0 and 2@gp@g rads are @i@gq@g@i = ") +
                v4(s.AngularVelocity[2]) + QStringLiteral(" rads and @i@gq@g@i = ") + v4(s.AngularVelocity[3]) +
                QStringLiteral(" rads, so the set of all values is@p@t"));
    w.ShowSolutionBrace();
    show(w, QString(10, QLatin1Char(' ')) + v4(s.AngularVelocity[2]) + QStringLiteral(" + 2 @gp@g @in@i  rads") +
                QStringLiteral("@p@t") + QString(10, QLatin1Char(' ')) + v4(s.AngularVelocity[3]) +
                QStringLiteral(" + 2 @gp@g @in@i  rads  @p@pwhere @in@i is any integer."));
    w.state().StepNumber = 1208;
  });
  const auto twoPiN = QStringLiteral(" + 2 @gp@g @in@i");
  w.setPageStep(C, 1208, [twoPiN](FrmMain& w) {
    w.Image1(6)->hide();
    const QString wt = w.WVal()->text() + QStringLiteral(" @it@i") + w.PhaseTextRad;
    braceBlock(w,
               QStringLiteral("@xNow substitute back @i@gq@g@i  = ") + wt +
                   QStringLiteral(" and this becomes@p@p@p@t     ") + wt + QStringLiteral("  =  "),
               v4(w.phasors.AngularVelocity[2]) + twoPiN, v4(w.phasors.AngularVelocity[3]) + twoPiN, true);
    w.state().StepNumber = w.phasors.Phase[1] == 0 ? 1210 : 1209;
  });
  w.setPageStep(C, 1209, [twoPiN](FrmMain& w) {
    PhasorSet& s = w.phasors;
    const float phi = s.Phase[1];
    const QString how = phi < 0 ? QStringLiteral("@p@pNow add") + w.PhaseTextRad.mid(6) + QStringLiteral(" to both sides")
                                : QStringLiteral("@p@pNow subtract") + w.PhaseTextRad.mid(2) +
                                      QStringLiteral(" from both sides");
    s.AngularVelocity[2] = static_cast<float>(s.AngularVelocity[2] - phi);
    s.AngularVelocity[3] = static_cast<float>(s.AngularVelocity[3] - phi);
    braceBlock(w, how + QStringLiteral(":@p@p@p@t     ") + w.WVal()->text() + QStringLiteral(" @it@i  =  "),
               v4(s.AngularVelocity[2]) + twoPiN, v4(s.AngularVelocity[3]) + twoPiN, false);
    w.state().StepNumber = 1210;
  });
  w.setPageStep(C, 1210, [twoPiN](FrmMain& w) {
    const QString om = w.WVal()->text();
    braceBlock(w, QStringLiteral("@p@pNow divide both sides by ") + om +
                      QStringLiteral(" and we get:  @p@p@p       @it@i  =  "),
               QStringLiteral("( ") + v4(w.phasors.AngularVelocity[2]) + twoPiN + QStringLiteral(" ) / ") + om,
               QStringLiteral("( ") + v4(w.phasors.AngularVelocity[3]) + twoPiN + QStringLiteral(" ) / ") + om,
               false);
    w.state().StepNumber = 1211;
  });
  w.setPageStep(C, 1211, [](FrmMain& w) {
    w.Image1(8)->hide();
    unloadBraces(w);
    const PhasorSet& s = w.phasors;
    const double om = s.AngularVelocity[1];
    const QString period = QStringLiteral(" + ") + v4(kTwoPi / om) + QStringLiteral(" @g\u00D7@g @in@i");
    braceBlock(w, QStringLiteral("@x... or simplifying:@p@p@p       @it@i  =  "), v4(s.AngularVelocity[2] / om) + period,
               v4(s.AngularVelocity[3] / om) + period, false,
               QStringLiteral("@p@p@pThis is the solution.  The different times at which the waveform equals ") +
                   w.YVal()->text() + QStringLiteral(" are picked by choosing the integer @in@i."));
    w.state().StepNumber = 1212;
  });
  w.setPageStep(C, 1212, [](FrmMain& w) {
    PhasorSet& s = w.phasors;
    QString* texts[] = {&w.UpperNText, &w.LowerNText};
    for (int k = 2; k <= 3; ++k) {
      float& theta = s.AngularVelocity[k];
      QString& n = *texts[k - 2];
      if (theta < 0) {
        theta = static_cast<float>(theta + kTwoPi);
        n = QStringLiteral("1");
      } else if (theta > 6.2831853f) {
        theta = static_cast<float>(theta - kTwoPi);
        n = QStringLiteral("@g-@g1");
      } else {
        n = QStringLiteral("0");
      }
    }
    const double om = s.AngularVelocity[1];
    braceBlock(w,
               QStringLiteral("@p@pTo get the first two positive times at which the waveform equals ") +
                   w.YVal()->text() +
                   QStringLiteral(", choose the @in@i that makes each solution the smallest but still positive.  "
                                  "In this case choose @in@i = ") +
                   w.UpperNText + QStringLiteral(" in the upper solution and @in@i = ") + w.LowerNText +
                   QStringLiteral(" in the lower solution.  This gives:@p@p@p       @it@i  =  "),
               v4(s.AngularVelocity[2] / om), v4(s.AngularVelocity[3] / om), false);
    w.state().StepNumber = 1300;
  });
}

// --- Lesson 13 ---

void rect(FrmMain& w, float l, float r, float t, float b) {
  lessons::WorldWindow& ww = w.worldWindow();
  ww.ScreenLeft = l;
  ww.ScreenRight = r;
  ww.ScreenTop = t;
  ww.ScreenBottom = b;
}

void graphLabels(FrmMain& w, const QString& axis, const QString& title, float yLeft = 400) {
  const lessons::WorldWindow& ww = w.worldWindow();
  platform::PictureBox* f = w.figurePage();
  f->ForeColor = 9;
  w.label(QStringLiteral("@iy@i"), yLeft, ww.ScreenTop - 350);
  f->ForeColor = 5;
  w.label(axis, ww.ScreenRight + 150, (ww.ScreenTop + ww.ScreenBottom) / 2 - 120);
  if (!title.isEmpty()) w.label(title, 2000, ww.ScreenTop + 200);
  f->ForeColor = 0;
}

void markValues(FrmMain& w, std::initializer_list<std::pair<float, const char*>> marks) {
  platform::PictureBox* f = w.figurePage();
  f->ForeColor = 12;
  for (const auto& [v, literal] : marks) {
    const QString t = L(literal);
    w.label(t, static_cast<float>(w.X(v) - f->TextWidth(t) / 2), w.Y(-2.2f));
  }
  for (const auto& m : marks)
    lessons::DrawArrow(*f, w.X(m.first), w.Y(-2), w.X(m.first), w.Y(-0.4f), 1, 150, 12);
  f->ForeColor = 0;
}

void spanArrow(FrmMain& w, float a, float b, int16_t colour) {
  platform::PictureBox* f = w.figurePage();
  lessons::DrawArrow(*f, w.X(a), w.Y(-5), w.X(b), w.Y(-5), 1, 150, colour);
  lessons::DrawArrow(*f, w.X(b), w.Y(-5), w.X(a), w.Y(-5), 1, 150, colour);
}

void placeHand(FrmMain& w, float left, float top) {
  QLabel* hand = w.Image1(9);
  w.figurePage()->placeChild(hand, left, top, 480, 480);
  hand->setProperty("left", left);
  hand->setProperty("top", top);
  hand->show();
}

void lesson13(FrmMain& w) {
  const QString title50 = QStringLiteral("@s@iy@i = 4 sin (50 @it@i)@s");
  w.setPageStep(C, 1300, [](FrmMain& w) {
    BeginLesson(w, 13);
    w.figurePage()->Cls();
    unloadBraces(w);
    show(w, QStringLiteral("@x@b@uThe natural scale for sinusoidal waveforms@u@b@p@pPlotting a waveform @iy@i = "
                           "@iA@i sin (@i@gw@g t@i + @i@gj@g@i) on the @bnatural scale@b means plotting it as a "
                           "function of @i@gw@g t@i rather than of @it@i."));
    w.state().StepNumber = 1301;
  });
  w.setPageStep(C, 1301, [title50](FrmMain& w) {
    rect(w, 400, 3600, 900, 2900);
    w.DrawNaturalScaleFigure();
    graphLabels(w, QStringLiteral("50 @it@i (rads)"), title50);
    show(w, QStringLiteral("@p@pHere's a plot of @iy@i = 4 sin (50 @it@i) using the natural scale.@p@pNote the "
                           "following points:"));
    w.state().StepNumber = 1302;
  });
  w.setPageStep(C, 1302, [](FrmMain& w) {
    show(w, kBullet + QStringLiteral("We could imagine plotting @iy@i = 4 sin (@i@gq@g@i) against @i@gq@g@i in "
                                     "radians, and then replacing @i@gq@g@i by 50 @it@i."));
    rect(w, 400, 3600, 3500, 5500);
    w.figurePage()->setAutoRedraw(false);
    w.DrawNaturalScaleFigure();
    graphLabels(w, QStringLiteral("@i@gq@g@i (rads)"), QStringLiteral("@s@iy@i = 4 sin (@i@gq@g@i )@s"));
    lessons::DrawArrow(*w.figurePage(), 3850, 4300, 3850, 2100, 2, 150, 5);
    w.state().StepNumber = 1303;
  });
  w.setPageStep(C, 1303, [](FrmMain& w) {
    w.figurePage()->Cls();
    w.figurePage()->setAutoRedraw(true);
    rect(w, 400, 3600, 900, 2900);
    placeHand(w, 3620, 2100);
    show(w, QStringLiteral("@x") + kBullet.mid(4) + QStringLiteral("the label on the horizontal axis is 50 @it@i"));
    w.state().StepNumber = 1304;
  });
  w.setPageStep(C, 1304, [](FrmMain& w) {
    show(w, kBullet + QStringLiteral("50 @it@i has units of radians because@p@t     (50 rads/sec) @g\u00D7@g (@it@i "
                                     "sec) = 50 @it@i radians"));
    placeHand(w, 3960, 2100);
    w.state().StepNumber = 1305;
  });
  w.setPageStep(C, 1305, [](FrmMain& w) {
    w.Image1(9)->hide();
    rect(w, 400, 3600, 900, 2900);
    spanArrow(w, 0, 6.28f, 12);
    show(w, QStringLiteral("@x") + kBullet.mid(4) +
                QStringLiteral("The sine wave begins its cycle when 50 @it@i = 0 radians and ends it when 50 @it@i "
                               "= 2@gp@g radians."));
    w.state().StepNumber = 1306;
  });
  w.setPageStep(C, 1306, [](FrmMain& w) {
    show(w, QStringLiteral("@p@pDividing both equations by 50 rads/sec, the cycle begins at @it@i = 0 sec and "
                           "ends at@p@t     @it@i = 2@gp@g / 50 = ") +
                L("0.126") +
                QStringLiteral(" sec@p@pwhich agrees with the formula for the period, @iT@i = 2@gp@g / @i@gw@g@i."));
    w.state().StepNumber = 1307;
  });
  w.setPageStep(C, 1307, [title50](FrmMain& w) {
    show(w, QStringLiteral("@x") + kBullet.mid(4) +
                QStringLiteral("Any sinusoidal waveform drawn on the natural scale is 2@gp@g radians wide.") +
                kBullet +
                QStringLiteral("To convert from the natural scale to the real time scale, divide everything on the "
                               "horizontal axis (label and values) by @i@gw@g@i, here 50 rads/sec."));
    spanArrow(w, 0, 6.28f, 15);
    rect(w, 400, 3600, 3500, 5500);
    platform::PictureBox* f = w.figurePage();
    f->setAutoRedraw(false);
    w.DrawNaturalScaleFigure();
    const lessons::WorldWindow& ww = w.worldWindow();
    f->ForeColor = 15;
    for (float dx : {0.0f, -6.0f, 6.0f})
      lessons::DrawAxis(*f, ww.ScreenLeft + dx, w.Y(0), QString(), ww.ScreenRight - ww.ScreenLeft, 100, 1, ww.XUnits,
                        ww.XMin, ww.XUnitValue, 2);
    f->ForeColor = 5;
    lessons::DrawAxis(*f, ww.ScreenLeft, w.Y(0), QString(), ww.ScreenRight - ww.ScreenLeft, 100, 1, 4, 0,
                      static_cast<float>(kPi / 100), 4);
    f->ForeColor = 0;
    lessons::DrawAxis(*f, ww.ScreenLeft, w.Y(0), QString(), ww.ScreenRight - ww.ScreenLeft, 200, 1, 4, 0,
                      static_cast<float>(kPi / 100), -1);
    graphLabels(w, QStringLiteral("@it@i (secs)"), title50);
    lessons::DrawArrow(*f, 3850, 2100, 3850, 4300, 2, 150, 5);
    w.state().StepNumber = 1308;
  });
  w.setPageStep(C, 1308, [](FrmMain& w) {
    show(w, QStringLiteral("@xSuppose the waveform has a phase shift.@p@pHere's a plot of @iy@i = 4 sin (50 @it@i "
                           "@g-@g 1) on the natural scale.@p@pNote that:"));
    platform::PictureBox* f = w.figurePage();
    f->setAutoRedraw(true);
    f->Cls();
    rect(w, 400, 3600, 900, 2900);
    w.DrawShiftedNaturalScaleFigure();
    graphLabels(w, QStringLiteral("50 @it@i (rads)"), QStringLiteral("@s@iy@i = 4 sin (50 @it@i @g-@g 1)@s"));
    w.state().StepNumber = 1309;
  });
  w.setPageStep(C, 1309, [](FrmMain& w) {
    show(w, kBullet + QStringLiteral("The cycle begins when 50 @it@i = 1 radian and ends when 50 @it@i = ") +
                L("7.28") + QStringLiteral(" radians.  As before, one cycle is 2@gp@g radians wide."));
    markValues(w, {{1.0f, "1.0"}, {7.28f, "7.28"}});
    spanArrow(w, 1, 7.28f, 12);
    w.state().StepNumber = 1310;
  });
  w.setPageStep(C, 1310, [](FrmMain& w) {
    show(w, kBullet + QStringLiteral("Since the phase shift is @g-@g1 radian, the wave is shifted one radian to the "
                                     "right.  On the natural scale the phase shift can be read off the horizontal "
                                     "axis (except for a minus sign)."));
    lessons::DrawArrow(*w.figurePage(), w.X(0), w.Y(0), w.X(1), w.Y(0), 2, 150, 12);
    spanArrow(w, 1, 7.28f, 15);
    w.state().StepNumber = 1311;
  });
  w.setPageStep(C, 1311, [](FrmMain& w) {
    platform::PictureBox* f = w.figurePage();
    lessons::WorldWindow& ww = w.worldWindow();
    f->Cls();
    rect(w, 800, 3600, 900, 2900);
    ww.XUnits = 4;
    ww.XMin = 0;
    ww.XUnitValue = static_cast<float>(kPi / 2);
    ww.YUnits = 4;
    ww.YMin = -4;
    ww.YUnitValue = 2;
    for (int pass = 0; pass < 2; ++pass) {
      f->ForeColor = pass == 0 ? 9 : 0;
      lessons::DrawAxis(*f, w.X(0), ww.ScreenBottom, QString(), ww.ScreenBottom - ww.ScreenTop, 100, 4, ww.YUnits,
                        ww.YMin, ww.YUnitValue, pass == 0 ? 0 : -1);
      f->ForeColor = pass == 0 ? 5 : 0;
      lessons::DrawAxis(*f, ww.ScreenLeft, w.Y(0), QString(), ww.ScreenRight - ww.ScreenLeft, pass == 0 ? 100 : 200, 1,
                        ww.XUnits, ww.XMin, ww.XUnitValue, pass == 0 ? 2 : -1);
    }
    f->ForeColor = 0;
    f->Line(w.X(-0.85f), w.Y(0), w.X(0), w.Y(0));
    graphLabels(w, QStringLiteral("225 @it@i (rads)"), QString(), 800);
    for (int i = 0; i <= 32; ++i) {
      const float theta = static_cast<float>(i * kPi / 16 - 0.85);
      const float y = static_cast<float>(4 * std::sin(theta + 0.85));
      if (i == 0) {
        f->CurrentX = w.X(theta);
        f->CurrentY = w.Y(y);
      } else {
        f->LineTo(w.X(theta), w.Y(y), 9);
      }
    }
    markValues(w, {{-0.85f, "-0.85"}, {5.43f, "5.43"}});
    show(w, QStringLiteral("@x@b@uExample:@u@b  What is the formula for the waveform shown?"));
    w.state().StepNumber = 1312;
  });
  w.setPageStep(C, 1312, [](FrmMain& w) {
    show(w, QStringLiteral("@p@p@b@uSolution:@u@b  The formula has the form@p@t     @iy@i = @iA@i sin (@i@gw@g "
                           "t@i + @i@gj@g@i)@p@pwith @iA@i, @i@gw@g@i and @i@gj@g@i to be found.  Clearly the "
                           "amplitude is @iA@i = 4."));
    w.state().StepNumber = 1313;
  });
  w.setPageStep(C, 1313, [](FrmMain& w) {
    show(w, QStringLiteral("@p@pTo find @i@gw@g@i and @i@gj@g@i, first verify that the waveform is plotted on the "
                           "natural scale by making sure that one cycle is 2@gp@g or ") +
                L("6.28") + QStringLiteral(" radians wide.  It is, so the following are true:"));
    w.figurePage()->ForeColor = 12;
    w.label(QStringLiteral("2@gp@g"), w.X(2), w.Y(-5.2f));
    spanArrow(w, -0.85f, 5.43f, 12);
    w.figurePage()->ForeColor = 0;
    w.state().StepNumber = 1314;
  });
  w.setPageStep(C, 1314, [](FrmMain& w) {
    show(w, kBullet + QStringLiteral("The angular velocity @i@gw@g@i can be read off the horizontal axis: @i@gw@g@i "
                                     "= 225 rads/sec."));
    placeHand(w, 3620, 2100);
    w.state().StepNumber = 1315;
  });
  w.setPageStep(C, 1315, [](FrmMain& w) {
    show(w, QStringLiteral("@x") + kBullet.mid(4) +
                QStringLiteral("The phase shift @i@gj@g@i can also be read off the horizontal axis.  The cycle is "
                               "advanced by ") +
                L("0.85") + QStringLiteral(" radians, so the phase shift is @i@gj@g@i = + ") + L("0.85") +
                QStringLiteral(" rads."));
    placeHand(w, 150, 2730);
    w.state().StepNumber = 1316;
  });
  w.setPageStep(C, 1316, [](FrmMain& w) {
    w.Image1(9)->hide();
    show(w, QStringLiteral("@p@pWith these values the formula is@p@t     @iy@i = 4 sin (225 @it@i + ") + L("0.85") +
                QStringLiteral(")"));
    w.state().StepNumber = 1400;
  });
}

// --- Lessons 14 to 18 ---

struct Vector {
  float amplitude, omega, phaseDeg;
};

void setVectors(FrmMain& w, std::initializer_list<Vector> vectors, bool atFifthSecond) {
  PhasorSet& s = w.phasors;
  int k = 1;
  const int sum = static_cast<int>(vectors.size()) + 1;
  s.TipX[sum] = s.TipY[sum] = 0;
  for (const Vector& v : vectors) {
    s.Amplitude[k] = v.amplitude;
    s.AngularVelocity[k] = v.omega;
    s.Phase[k] = static_cast<float>(v.phaseDeg * kPi / 180);
    s.Angle[k] = atFifthSecond ? static_cast<float>(v.omega * 0.2) : s.Phase[k];
    s.TipX[k] = static_cast<float>(s.Amplitude[k] * std::cos(s.Angle[k]));
    s.TipY[k] = static_cast<float>(s.Amplitude[k] * std::sin(s.Angle[k]));
    s.TipX[sum] += s.TipX[k];
    s.TipY[sum] += s.TipY[k];
    ++k;
  }
}

void setUp(FrmMain& w, int16_t lesson, const QString& page, std::initializer_list<Vector> vectors, int intervalOf) {
  BeginLesson(w, lesson);
  if (lesson == 18) w.Image1(10)->hide();
  show(w, page);
  w.figurePage()->Cls();
  w.DrawPhasorAxes();
  const bool three = vectors.size() == 3;
  setVectors(w, vectors, three);
  w.clock.ElapsedMs = three ? 200 : 0;
  w.clock.TimerIntervalMs = TimerInterval(6283.1853 / (20.0 * w.phasors.AngularVelocity[intervalOf]));
  if (three) {
    w.ClockLabel()->setText(QStringLiteral("time: t = ") + L("0.2") + QStringLiteral(" s"));
    w.DrawThreePhasors();
  } else {
    w.DrawTwoPhasors();
  }
  w.state().StepNumber = static_cast<int16_t>(lesson * 100 + 1);
}

void clockStart(FrmMain& w, int16_t lesson) {
  const int interval = lesson == 16 ? 2 * w.clock.TimerIntervalMs : w.clock.TimerIntervalMs;
  w.state().PageMode = lesson == 17 ? 7 : 6;
  w.startTracedAnimation(interval);
  w.state().StepNumber = static_cast<int16_t>(lesson * 100 + 2);
}

QString yColoured(const char* colour) {
  return QStringLiteral("@iy@l") + QString::fromLatin1(colour) + QStringLiteral("@l@i");
}

// y(green) = ... in colour 2, "and", y(blue) = ... in colour 1, as segments.
QString formulaPair(const QString& green, const QString& blue, const QString& lead) {
  return lead + QStringLiteral("@e@p@t     ") + yColoured("green") + QStringLiteral(" = ") + green +
         QStringLiteral("@e@p@pand@e@p@t     ") + yColoured("blue") + QStringLiteral(" = ") + blue;
}

void lessons14to18(FrmMain& w) {
  w.setPageStep(C, 1400, [](FrmMain& w) {
    BeginLesson(w, 14);
    show(w, QStringLiteral("@x@s4 - Addition of Sinusoidal Waveforms@s@p@p@b@uRepresented by addition of rotating "
                           "vectors@u@b@p@pWe have seen that sinusoidal waveforms are the vertical components of "
                           "rotating vectors.@p@pSo the addition of two sinusoidal waveforms can be seen as the "
                           "addition of their rotating vectors."));
    platform::PictureBox* f = w.figurePage();
    f->Cls();
    f->FillStyle = platform::kFillTransparent;
    w.DrawPhasorAxes();
    setVectors(w, {{3, kPiF, 10}, {4, kPiF, 80}}, false);
    const PhasorSet& s = w.phasors;
    const float x0 = w.X(6), y0 = w.Y(14);
    const auto tx = [&](int k) { return static_cast<float>(x0 + 200.0 * s.TipX[k]); };
    const auto ty = [&](int k) { return static_cast<float>(y0 - 200.0 * s.TipY[k]); };
    f->Line(tx(3), y0, tx(3), ty(3), 12);
    lessons::DrawArrow(*f, x0, y0, tx(2), ty(2), 1, 150, 1);
    f->Line(tx(2), ty(2), tx(3), ty(3), 2);
    lessons::DrawArrow(*f, x0, y0, tx(1), ty(1), 1, 150, 2);
    lessons::DrawArrow(*f, tx(1), ty(1), tx(3), ty(3), 1, 150, 1);
    lessons::DrawArrow(*f, x0, y0, tx(3), ty(3), 1, 150, 12);
    w.state().StepNumber = 1401;
  });
  w.setPageStep(C, 1401, [](FrmMain& w) {
    show(w, QStringLiteral("@xIn this picture and in the following pictures the blue and the green vectors add to "
                           "give the red resultant vector.@p@pSee the tutorial on vectors, @c@iAmbrel@i@c, for a "
                           "review of vector addition.@p@pThe blue vector has been copied to the end of the green "
                           "one to show the parallelogram construction."));
    w.state().StepNumber = 1402;
  });
  w.setPageStep(C, 1402, [](FrmMain& w) {
    show(w, QStringLiteral("@xThe green and blue vectors will rotate at constant angular velocities once the clock "
                           "starts.@p@pThe graph at the bottom plots the vertical components of all three vectors: "
                           "the red resultant waveform is the sum of the blue and the green ones."));
    w.state().StepNumber = 1500;
  });
  const QString clickToStart = QStringLiteral("@p@pClick on OK to start the clock.@p@p");
  w.setPageStep(C, 1500, [clickToStart](FrmMain& w) {
    setUp(w, 15,
          QStringLiteral("@x@b@uRotating vectors with very different angular velocities@u@b") + clickToStart +
              QStringLiteral("The blue vector turns fast and the green one slowly, so the resultant shows a "
                             "high-frequency wave riding on a low-frequency one."),
          {{4.5f, static_cast<float>(kPi / 3), 20}, {1.5f, 6.2831853f, 50}}, 2);
  });
  w.setPageStep(C, 1501, [](FrmMain& w) { clockStart(w, 15); });
  w.setPageStep(C, 1502, [](FrmMain& w) {
    showColoured(w,
                 formulaPair(L("4.5") + QStringLiteral(" sin (") + L("1.047") + QStringLiteral(" @it@i + 20@ho@h)"),
                             L("1.5") + QStringLiteral(" sin (") + L("6.28") + QStringLiteral(" @it@i + 50@ho@h)"),
                             QStringLiteral("@p@p@pThe green and blue waveforms have the formulas:")),
                 {2, 0, 1});
    w.state().StepNumber = 1600;
  });
  w.setPageStep(C, 1600, [clickToStart](FrmMain& w) {
    setUp(w, 16,
          QStringLiteral("@x@b@uRotating vectors with similar angular velocities@u@b") + clickToStart +
              QStringLiteral("The two angular velocities differ only slightly, so the vectors alternately point the "
                             "same way, giving a large resultant, and opposite ways, giving a small one.  This is the "
                             "@c@ibeat phenomenon@i@c of acoustics."),
          {{3, static_cast<float>(62.831853 / 6), 10}, {3, static_cast<float>(50.2654824 / 6), 160}}, 1);
  });
  w.setPageStep(C, 1601, [](FrmMain& w) { clockStart(w, 16); });
  w.setPageStep(C, 1602, [](FrmMain& w) {
    showColoured(w,
                 formulaPair(QStringLiteral("3 sin (") + L("10.47") + QStringLiteral(" @it@i + 10@ho@h)"),
                             QStringLiteral("3 sin (") + L("8.38") + QStringLiteral(" @it@i + 160@ho@h)"),
                             QStringLiteral("@p@p@pThe green and blue waveforms have the formulas:")),
                 {2, 0, 1});
    w.state().StepNumber = 1700;
  });
  w.setPageStep(C, 1700, [clickToStart](FrmMain& w) {
    const double fundamental = kPi / 1.5;
    setUp(w, 17,
          QStringLiteral("@x@b@uFourier Series:  Harmonics@u@b") + clickToStart +
              QStringLiteral("Here are three rotating vectors.  The green and purple ones turn at 3 and 5 times the "
                             "angular velocity of the blue one: they are its @bharmonics@b, so the resultant is "
                             "periodic.  Their amplitudes and phases make the resultant approximate a periodic square "
                             "wave."),
          {{static_cast<float>(12 / kPi), static_cast<float>(fundamental), 0},
           {static_cast<float>(12 / (3 * kPi)), static_cast<float>(3 * fundamental), 0},
           {static_cast<float>(12 / (5 * kPi)), static_cast<float>(5 * fundamental), 0}},
          2);
  });
  w.setPageStep(C, 1701, [](FrmMain& w) { clockStart(w, 17); });
  w.setPageStep(C, 1702, [](FrmMain& w) {
    showColoured(w,
                 QStringLiteral("@x@p@p@p@p@pThe blue, green and purple waveforms have the formulas:@e@p@p") +
                     QString(8, QLatin1Char(' ')),
                 {1, 2, 5});
    platform::PictureBox* t = w.textPage();
    w.Image1(10)->move(lessons::twipsToPx(t->CurrentX), lessons::twipsToPx(t->CurrentY));
    w.Image1(10)->show();
    w.state().StepNumber = 1800;
  });
  w.setPageStep(C, 1800, [clickToStart](FrmMain& w) {
    setUp(w, 18,
          QStringLiteral("@x@b@uRotating vectors with the same angular velocity@u@b") + clickToStart +
              QStringLiteral("Both vectors have the same angular velocity, so the red resultant has it too, and all "
                             "three vectors turn as one."),
          {{3, kPiF, 10}, {4, kPiF, 80}}, 1);
  });
  w.setPageStep(C, 1801, [](FrmMain& w) { clockStart(w, 18); });
  w.setPageStep(C, 1802, [](FrmMain& w) {
    showColoured(w,
                 formulaPair(QStringLiteral("3 sin (") + L("3.14") + QStringLiteral(" @it@i + 10@ho@h)"),
                             QStringLiteral("4 sin (") + L("3.14") + QStringLiteral(" @it@i + 80@ho@h)"),
                             QStringLiteral("@xThe green and blue waveforms have these formulas:")),
                 {2, 0, 1});
    w.figurePage()->placeChild(w.Pict(6), 4100, 3850);
    w.Pict(6)->show();
    w.state().StepNumber = 1803;
  });
  const auto vectorName = [](const char* colour) {
    return QStringLiteral("@ivector@l") + QString::fromLatin1(colour) + QStringLiteral("@l@i");
  };
  w.setPageStep(C, 1803, [vectorName](FrmMain& w) {
    w.ClockLabel()->setText(QStringLiteral("time: t = ") + L("0.0") + QStringLiteral(" s"));
    showColoured(w,
                 QStringLiteral("@p@p@pAt time @it@i = 0 the rotating vectors, in polar coordinates, were at these "
                                "positions:@e@p@t     ") +
                     vectorName("green") + QStringLiteral(" = 3 @g\u00D0@g 10@ho@h@e@p@pand@e@p@t     ") +
                     vectorName("blue") + QStringLiteral(" = 4 @g\u00D0@g 80@ho@h"),
                 {2, 0, 1});
    w.figurePage()->placeChild(w.Pict(6), 2800, 800);
    w.state().StepNumber = 1804;
  });
  w.setPageStep(C, 1804, [](FrmMain& w) {
    show(w, QStringLiteral("@p@p@p@pCompare these two sets of formulas and notice the similarities!"));
    w.state().StepNumber = 1805;
  });
  w.setPageStep(C, 1805, [](FrmMain& w) {
    show(w, QStringLiteral("@xIn general, in any problem where all the angular velocities are the same, each "
                           "waveform@p@t     @iA@i sin (@i@gw@g t@i + @i@gj@g@i)@p@pis represented uniquely by the "
                           "vector@p@t     @iA@i @g\u00D0@g @i@gj@g@i@p@pThis vector is called a @bphasor@b: it is the "
                           "rotating vector at the moment @it@i = 0."));
    w.state().StepNumber = 1806;
  });
  w.setPageStep(C, 1806, [](FrmMain& w) {
    const QString pr = QStringLiteral("@p") + QString(40, QLatin1Char(' ')) + QStringLiteral("@g\u00DC@g   P @g\u00AE@g R");
    const QString rp = QStringLiteral("@p") + QString(40, QLatin1Char(' ')) + QStringLiteral("@g\u00DC@g   R @g\u00AE@g P");
    showColoured(w,
                 QStringLiteral("@xWe can do vector addition on the green phasor and the blue phasor to calculate "
                                "the red resultant phasor:@e@p@t3 @g\u00D0@g 10@ho@h@n + @e4 @g\u00D0@g 80@ho@h@n = ") +
                     pr,
                 {2, 1});
    showColoured(w,
                 QStringLiteral("@p@t(") + L("2.954") + QStringLiteral(", ") + L("0.521") +
                     QStringLiteral(")@n + @e(") + L("0.695") + QStringLiteral(", ") + L("3.939") +
                     QStringLiteral(") =@p@p@p@e@t(") + L("3.649") + QStringLiteral(", ") + L("4.460") +
                     QStringLiteral(")@n = ") + rp,
                 {1, 12}, 2);
    w.textPage()->ForeColor = 12;
    show(w, QStringLiteral("@p@t") + L("5.76") + QStringLiteral(" @g\u00D0@g ") + L("50.7") + QStringLiteral("@ho@h"));
    w.textPage()->ForeColor = 0;
    w.state().StepNumber = 1807;
  });
  w.setPageStep(C, 1807, [](FrmMain& w) {
    showColoured(w,
                 QStringLiteral("@p@pThis immediately means that the corresponding waveform is:@e@p@t     ") +
                     yColoured("red") + QStringLiteral(" = ") + L("5.76") + QStringLiteral(" sin (") + L("3.14") +
                     QStringLiteral(" @it@i + ") + L("50.7") + QStringLiteral("@ho@h)"),
                 {12});
    w.figurePage()->placeChild(w.Pict(6), 4100, 3850);
    w.state().StepNumber = 1900;
  });
}

// --- Lesson 19 ---

const char* const kAmplitudeLine[2] = {"@p@p@g\u00B7@g  must have amplitude @iA@i@l1@l @g>@g 0.",
                                       "@p@p@g\u00B7@g  must have amplitude @iA@i@l2@l @g>@g 0."};

QString phaseLine(int k, const char* ending) {
  return QStringLiteral("@p@p@g\u00B7@g  must have phase shift @i@gj@g@i@l %1@l ").arg(k) + QString::fromUtf8(ending);
}

void lesson19(FrmMain& w) {
  w.setPageStep(C, 1900, [](FrmMain& w) {
    BeginLesson(w, 19);
    w.cmdNext()->setEnabled(false);
    w.ClockFrame()->hide();
    w.Pict(6)->hide();
    w.figurePage()->setAutoRedraw(true);
    w.figurePage()->Cls();
    w.ShowAdditionExample(w.PhaseText1, w.PhaseText2);
    w.Pict(8)->show();
    w.state().PageMode = 0;
    w.state().StepNumber = 1901;
  });
  w.setPageStep(C, 1901, [](FrmMain& w) {
    QLineEdit* boxes[] = {w.A1Val(), w.A2Val(), w.Phi1Val(), w.Phi2Val()};
    QString errors;
    for (int i = 0; i < 4; ++i) {
      // A value must also be a finite 32-bit float.
      if (platform::isNumeric(boxes[i]->text(), true)) continue;
      if (i < 2 && tooLargeToDraw(boxes[i]->text())) {
        errors += QStringLiteral("@p@p@g\u00B7@g  must have an amplitude @iA@i@l%1@l small enough to draw.").arg(i + 1);
        continue;
      }
      errors += i < 2 ? QString::fromUtf8(kAmplitudeLine[i])
                      : phaseLine(i - 1, "between @g-p@g and +@gp@g radians or between @g-@g180@ho@h and +180@ho@h.");
    }
    if (!errors.isEmpty()) {
      w.textPage()->Cls();
      show(w, QStringLiteral("@x@b@uError:@u@b") + errors);
      return;
    }
    float v[4];
    for (int i = 0; i < 4; ++i) v[i] = platform::toSingle(boxes[i]->text());
    const bool degrees = w.PhiDeg()->isChecked();
    for (int i = 0; i < 2; ++i)
      if (v[i] <= 0) errors += QString::fromUtf8(kAmplitudeLine[i]);
    for (int k = 1; k <= 2; ++k) {
      const float phi = v[k + 1];
      if (degrees && (phi < -180 || phi > 180)) errors += phaseLine(k, "between @g-@g180@ho@h and +180@ho@h.");
      if (!degrees && (phi < -3.1415927f || phi > 3.1415927f))
        errors += phaseLine(k, "between @g-p@g and +@gp@g radians.");
    }
    if (errors.isEmpty() && !std::isfinite(static_cast<float>(static_cast<double>(v[0]) + v[1])))
      errors += QStringLiteral("@p@p@g\u00B7@g  must have amplitudes whose sum is a number the calculator can hold.");
    if (!errors.isEmpty()) {
      text(w) = QStringLiteral("@x@b@uError:@u@b") + errors;
      w.textPage()->Cls();
      w.continueText(C);
      return;
    }
    w.Pict(8)->hide();
    w.ShowAdditionExample(w.PhaseText1, w.PhaseText2);
    for (QString* t : {&w.PhaseText1, &w.PhaseText2}) {
      *t = t->mid(1);
      if (t->startsWith(QLatin1Char('+'))) *t = t->mid(2);
    }
    showColoured(w,
                 QStringLiteral("@p@p@b@uSolution:@u@b  The phasors for @iy@i@l1@l and @iy@i@l2@l are as "
                                "follows:@e@p@t     @iy@i@l1@l = ") +
                     w.A1Val()->text() + QStringLiteral(" @g\u00D0@g ") + w.PhaseText1 +
                     QStringLiteral("@e@p@pand@e@p@t     @iy@i@l2@l = ") + w.A2Val()->text() +
                     QStringLiteral(" @g\u00D0@g ") + w.PhaseText2,
                 {2, 0, 1});
    w.state().StepNumber = 1902;
  });
  w.setPageStep(C, 1902, [](FrmMain& w) {
    PhasorSet& s = w.phasors;
    const QString pr = QStringLiteral("@p") + QString(40, QLatin1Char(' ')) + QStringLiteral("@g\u00DC@g   P @g\u00AE@g R");
    const QString rp = QStringLiteral("@p") + QString(40, QLatin1Char(' ')) + QStringLiteral("@g\u00DC@g   R @g\u00AE@g P");
    showColoured(w,
                 QStringLiteral("@xConvert the phasors to rectangular coordinates, add them, and convert the sum back "
                                "to polar form:@e@p@t     @iy@i@l1@l + @e@iy@i@l2@l@n = @e@p@t") +
                     w.A1Val()->text() + QStringLiteral(" @g\u00D0@g ") + w.PhaseText1 +
                     QStringLiteral("@n + @e") + w.A2Val()->text() + QStringLiteral(" @g\u00D0@g ") + w.PhaseText2 +
                     QStringLiteral("@n = ") + pr,
                 {2, 1, 2, 1});
    const int16_t unit = w.PhiRad()->isChecked() ? 1 : 2;
    for (int k = 1; k <= 2; ++k) {
      lessons::PolarToRect(unit, s.Amplitude[k], s.Phase[k], s.TipX[k], s.TipY[k]);
      // On an axis the other component is rounding only (sin 180 degrees as a
      // float): it is 0, as the sum of cancelling phasors is.
      for (float* c : {&s.TipX[k], &s.TipY[k]})
        if (std::fabs(static_cast<double>(*c)) <= 1e-6 * std::fabs(s.Amplitude[k])) *c = 0;
    }
    s.TipX[3] = s.TipX[2] + s.TipX[1];
    s.TipY[3] = s.TipY[2] + s.TipY[1];
    // Phasors that cancel leave only rounding: the sum is 0 at angle 0.
    const double scale = std::fabs(s.Amplitude[1]) + std::fabs(s.Amplitude[2]);
    if (std::hypot(static_cast<double>(s.TipX[3]), static_cast<double>(s.TipY[3])) <= 1e-6 * scale)
      s.TipX[3] = s.TipY[3] = 0;
    lessons::RectToPolar(1, s.TipX[3], s.TipY[3], s.Amplitude[3], s.Phase[3]);
    if (w.PhiDeg()->isChecked()) s.Phase[3] = static_cast<float>(s.Phase[3] * 180 / kPi);
    const bool negative = s.Phase[3] < 0;
    w.SumAngleSign = negative ? QStringLiteral("@g-@g") : QString();
    w.SumPhaseJoin = negative ? QStringLiteral(" @g-@g ") : QStringLiteral(" + ");
    w.SumPhaseText = v3(std::fabs(s.Phase[3]));
    w.SumDegreeMark = w.PhiDeg()->isChecked() ? QStringLiteral("@ho@h") : QString();
    const auto pair = [&](int k) {
      return QStringLiteral("(") + v4(s.TipX[k]) + QStringLiteral(", ") + v4(s.TipY[k]) + QStringLiteral(")");
    };
    w.textPage()->ForeColor = 2;
    show(w, QStringLiteral("@p@t") + pair(1) + QStringLiteral("@n + @e") + pair(2) + QStringLiteral(" = @p@p@t@e") +
                pair(3) + QStringLiteral("@n = ") + rp);
    w.textPage()->ForeColor = 1;
    w.continueText(C);
    w.textPage()->ForeColor = 12;
    w.continueText(C);
    w.textPage()->ForeColor = 12;
    show(w, QStringLiteral("@p@t") + v3(s.Amplitude[3]) + QStringLiteral(" @g\u00D0@g ") + w.SumAngleSign +
                w.SumPhaseText + w.SumDegreeMark + QStringLiteral("   =   @iy@lT@l@i"));
    w.textPage()->ForeColor = 0;
    w.state().StepNumber = 1903;
  });
  w.setPageStep(C, 1903, [](FrmMain& w) {
    showColoured(w,
                 QStringLiteral("@p@p@nThus the corresponding waveform is:@e@p@t     @iy@lT@l@i = ") +
                     v3(w.phasors.Amplitude[3]) + QStringLiteral(" sin (@i@gw@g t@i") + w.SumPhaseJoin +
                     w.SumPhaseText + w.SumDegreeMark + QStringLiteral(")"),
                 {12});
    w.state().StepNumber = 1904;
  });
  w.setPageStep(C, 1904, [](FrmMain& w) {
    show(w, QStringLiteral("@p@p@nAll three phasors are shown at the top of the screen and their waveforms at "
                           "the bottom."));
    PhasorSet& s = w.phasors;
    platform::PictureBox* f = w.figurePage();
    lessons::WorldWindow& ww = w.worldWindow();
    const float m = std::max({s.Amplitude[1], s.Amplitude[2], s.Amplitude[3]});
    float start = 0, u = 0;
    int16_t d = 0, minor = 0;
    lessons::ChooseAxisScale(0, m, 3, start, u, d, minor);
    rect(w, 400, 2800, 500, 2900);
    ww.XUnits = ww.YUnits = 6;
    ww.XUnitValue = ww.YUnitValue = u;
    ww.XMin = ww.YMin = -3 * u;
    lessons::DrawPolarGrid(*f, ww, 7);
    const auto px = [&](int k) { return w.X(s.TipX[k]); };
    const auto py = [&](int k) { return w.Y(s.TipY[k]); };
    f->Line(px(2), py(2), px(3), py(3), 2);
    f->Line(px(1), py(1), px(3), py(3), 1);
    lessons::DrawArrow(*f, w.X(0), w.Y(0), px(1), py(1), 1, 150, 2);
    lessons::DrawArrow(*f, w.X(0), w.Y(0), px(2), py(2), 1, 150, 1);
    lessons::DrawArrow(*f, w.X(0), w.Y(0), px(3), py(3), 1, 150, 12);
    rect(w, 600, 3800, 3300, 5700);
    ww.XUnits = 4;
    ww.XMin = 0;
    ww.XUnitValue = 1.57f;
    for (int pass = 0; pass < 2; ++pass) {
      f->ForeColor = pass == 0 ? 9 : 0;
      lessons::DrawAxis(*f, w.X(0), ww.ScreenBottom, QString(), ww.ScreenBottom - ww.ScreenTop, 100, 4, ww.YUnits,
                        ww.YMin, ww.YUnitValue, pass == 0 ? d : -1);
      if (pass == 0) w.label(QStringLiteral("@iy@i"), 630, 2960);
      f->ForeColor = pass == 0 ? 5 : 0;
      lessons::DrawAxis(*f, ww.ScreenLeft, w.Y(0), QString(), ww.ScreenRight - ww.ScreenLeft, 100, 1, ww.XUnits,
                        ww.XMin, ww.XUnitValue, pass == 0 ? 2 : -1);
      if (pass == 0) w.label(QStringLiteral("@i@gw@g t@i (rads)"), 3900, 4360);
    }
    const bool degrees = w.PhiDeg()->isChecked();
    const int colours[] = {0, 2, 1, 12};
    for (int k = 1; k <= 3; ++k) {
      f->ForeColor = colours[k];
      const double phase = degrees ? s.Phase[k] * kPi / 180 : s.Phase[k];
      for (int i = 0; i <= 40; ++i) {
        const double x = i * kPi / 20;
        const double y = s.Amplitude[k] * std::sin(x + phase);
        if (i == 0) {
          f->CurrentX = w.X(static_cast<float>(x));
          f->CurrentY = w.Y(static_cast<float>(y));
        } else {
          f->LineTo(w.X(static_cast<float>(x)), w.Y(static_cast<float>(y)));
        }
      }
    }
    f->ForeColor = 0;
    w.A1Val()->setText(v4(s.Amplitude[3]));
    w.Phi1Val()->setText(v4(s.Phase[3]));
    w.state().StepNumber = 1905;
  });
  w.setPageStep(C, 1905, [](FrmMain& w) {
    show(w, QStringLiteral("@xThis is the end of the tutorial.@p@pClick on @bContents@b to return to the Contents "
                           "Page or @bPrevious@b to go to the previous lesson or @bExit@b to exit the program."));
    w.figurePage()->Cls();
    w.cmdOKLesson()->setEnabled(false);
  });
}

}  // namespace

void RegisterScriptC(FrmMain& w) {
  lesson12(w);
  lesson13(w);
  lessons14to18(w);
  lesson19(w);
}

}  // namespace waveform

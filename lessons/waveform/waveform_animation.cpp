// The scroll bars of the waveform pages, the exercise display, the phasor
// animation with its clock and the blink of "Right !!!".
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "lessons/engine/figures.h"
#include "lessons/engine/number_utils.h"
#include "lessons/waveform/waveform_window.h"
#include "platform/numbers.h"
#include "platform/picture_box.h"

namespace waveform {
namespace {

constexpr double kTwoPi = 6.2831853;

QString pattern(double value, const char* p) { return platform::formatPattern(value, QLatin1String(p)); }

}  // namespace

void FrmMain::W_Change() {
  if (!ScrollEventsEnabled || ActiveRateBar != 1) return;
  const RateBarUpdate u = WChange(W()->Value());
  phasors.AngularVelocity[1] = u.omega;
  lblW()->setText(u.lblW);
  lblF()->setText(u.lblF);
  lblT()->setText(u.lblT);
  Freq()->setValue(u.Freq);
  Period()->setValue(u.Period);
  if (state().PageMode == 6) RedrawWaveformDisplay();
}

void FrmMain::Freq_Change() {
  if (!ScrollEventsEnabled || ActiveRateBar != 2) return;
  const RateBarUpdate u = FreqChange(Freq()->Value());
  phasors.AngularVelocity[1] = u.omega;
  lblW()->setText(u.lblW);
  lblF()->setText(u.lblF);
  lblT()->setText(u.lblT);
  W()->setValue(u.W);
  Period()->setValue(u.Period);
  if (state().PageMode == 6) RedrawWaveformDisplay();
}

void FrmMain::Period_Change() {
  if (!ScrollEventsEnabled || ActiveRateBar != 3) return;
  const RateBarUpdate u = PeriodChange(Period()->Value());
  lblT()->setText(u.lblT);
  lblF()->setText(u.lblF);
  lblW()->setText(u.lblW);
  Freq()->setValue(u.Freq);
  W()->setValue(u.W);
  phasors.AngularVelocity[1] = u.omega;
  if (state().PageMode == 6) RedrawWaveformDisplay();
}

void FrmMain::drawMode5Vector(float amplitude, float angle) {
  platform::PictureBox* f = figurePage();
  const float cx = X(6), cy = Y(14);
  const float tx = static_cast<float>(cx + 200.0 * amplitude * std::cos(angle));
  const float ty = static_cast<float>(cy - 200.0 * amplitude * std::sin(angle));
  lessons::DrawArrow(*f, cx, cy, tx, ty, 2, 150, 10);
  f->Line(tx, cy, tx, ty, 6);
}

void FrmMain::Amp_Change() {
  if (!ScrollEventsEnabled) return;
  const float a0 = phasors.Amplitude[1];
  phasors.Amplitude[1] = static_cast<float>(Amp()->Value() / 10.0);
  lblA()->setText(QStringLiteral("A = ") + pattern(phasors.Amplitude[1], "0.0"));
  if (state().PageMode == 5) {
    platform::PictureBox* f = figurePage();
    f->DrawMode = platform::kDrawModeXorPen;
    drawMode5Vector(a0, phasors.Phase[1]);
    drawMode5Vector(phasors.Amplitude[1], phasors.Phase[1]);
    f->DrawMode = platform::kDrawModeCopyPen;
  } else if (state().PageMode == 6) {
    RedrawWaveformDisplay();
  }
}

void FrmMain::drawMode4Items(float phase) {
  platform::PictureBox* f = figurePage();
  lessons::DrawArrow(*f, X(0), Y(0), X(static_cast<float>(5 * std::cos(phase))),
                     Y(static_cast<float>(5 * std::sin(phase))), 2, 150, 13);
  if (phase > 0) lessons::DrawAngleArc(*f, X(0), Y(0), 750, 0, phase, 2, 1, 200, 10);
  else if (phase < 0)
    lessons::DrawAngleArc(*f, X(0), Y(0), 750, static_cast<float>(phase + kTwoPi), 0, 1, 1, 200, 10);
}

void FrmMain::Phi_Change() {
  if (!ScrollEventsEnabled) return;
  const float phi0 = phasors.Phase[1];
  phasors.Phase[1] = static_cast<float>(Phi()->Value() * 3.14159265 / 36);
  lblPhi(0)->setText(pattern(phasors.Phase[1], "0.00") + QStringLiteral("  rads"));
  lblPhi(1)->setText(QStringLiteral("or ") + QString::number(Phi()->Value() * 5) + QStringLiteral("  degs"));
  const int16_t mode = state().PageMode;
  if (mode == 4) {
    // Once the clock runs the vectors have left the phase position: the bar
    // must not redraw over them.
    if (timer1_->Enabled()) return;
    drawMode4Items(phi0);
    drawMode4Items(phasors.Phase[1]);
  } else if (mode == 5) {
    platform::PictureBox* f = figurePage();
    f->DrawMode = platform::kDrawModeXorPen;
    drawMode5Vector(phasors.Amplitude[1], phi0);
    drawMode5Vector(phasors.Amplitude[1], phasors.Phase[1]);
    f->DrawMode = platform::kDrawModeCopyPen;
  } else if (mode == 6) {
    RedrawWaveformDisplay();
  }
}

void FrmMain::RedrawWaveformDisplay() {
  platform::PictureBox* f = figurePage();
  f->Cls();
  if (WaveformMatches(phasors)) timer2_->setEnabled(true);
  const int16_t n = DisplaySegments(phasors.AngularVelocity[1]);
  for (int i = 0; i <= n; ++i) {
    const double t = static_cast<int16_t>(6 * i) / static_cast<double>(n);
    const double y = phasors.Amplitude[1] * std::sin(t * phasors.AngularVelocity[1] + phasors.Phase[1]);
    const float sx = X(static_cast<float>(t)), sy = Y(static_cast<float>(y));
    if (i == 0) {
      f->CurrentX = sx;
      f->CurrentY = sy;
    } else {
      f->LineTo(sx, sy);
    }
  }
  const float phi = phasors.Phase[1];
  QString tail;
  if (phi < 0) tail = QStringLiteral(" @g-@g ") + pattern(std::fabs(phi), "0.00") + QStringLiteral(")@s");
  else if (phi == 0) tail = QStringLiteral(")@s");
  else tail = QStringLiteral(" + ") + pattern(phi, "0.00") + QStringLiteral(")@s");
  QString text = QStringLiteral("@s@iy@i = ") + pattern(phasors.Amplitude[1], "0.0") + QStringLiteral(" sin (") +
                 pattern(phasors.AngularVelocity[1], "0.00") + QStringLiteral(" @it@i") + tail;
  renderer().RenderText(2, 1, 2000, 4500, text);
}

void FrmMain::MakeRandomExercise(float& amplitude, float& angularVelocity, float& phase) {
  waveform::MakeRandomExercise(random, amplitude, angularVelocity, phase);
}

// --- Animation ---

void FrmMain::writeClockText() {
  ClockLabel()->setText(QStringLiteral("time: t = ") + pattern(clock.ElapsedMs / 1000.0, "0.0") +
                        QStringLiteral(" s"));
}

void FrmMain::Timer1_Timer() {
  platform::PictureBox* f = figurePage();
  PhasorSet& s = phasors;
  const int16_t mode = state().PageMode;
  const auto arrowFromOrigin = [&](float amplitude, float angle, int16_t colour) {
    lessons::DrawArrow(*f, X(0), Y(0), X(static_cast<float>(amplitude * std::cos(angle))),
                       Y(static_cast<float>(amplitude * std::sin(angle))), 2, 150, colour);
  };
  const auto fromClock = [&](int k) {
    s.Angle[k] = static_cast<float>(s.AngularVelocity[k] * static_cast<double>(clock.ElapsedMs) / 1000 + s.Phase[k]);
  };
  const auto traceX = [&] {
    const auto scaled = static_cast<int32_t>(clock.ElapsedMs * 18);
    return X(static_cast<float>(scaled / (clock.EndTime * 1000.0)));
  };
  const auto endCheck = [&] {
    if (clock.ElapsedMs >= clock.EndTime * 1000) {
      timer1_->setEnabled(false);
      cmdPause_->hide();
      cmdOKLesson()->setEnabled(true);
      // The clock may end while the contents page shows.
      if (cmdOKLesson()->isVisible()) cmdOKLesson()->setFocus();
    }
  };
  switch (mode) {
    case 3: {
      if (clock.ElapsedMs != 0) {
        arrowFromOrigin(s.Amplitude[1], s.Angle[1], 2);
        s.Angle[1] = static_cast<float>(s.Angle[1] + s.AngularVelocity[1] * clock.TimerIntervalMs / 1000.0);
      } else {
        s.Angle[1] = s.Phase[1];
      }
      arrowFromOrigin(s.Amplitude[1], s.Angle[1], 2);
      writeClockText();
      clock.ElapsedMs += clock.TimerIntervalMs;
      break;
    }
    case 4: {
      if (clock.ElapsedMs == 0) {
        s.Angle[1] = s.Phase[1];
        s.Angle[2] = 0;
        if (s.Phase[1] > 0) lessons::DrawAngleArc(*f, X(0), Y(0), 750, 0, s.Phase[1], 2, 1, 200, 10);
        else if (s.Phase[1] < 0)
          lessons::DrawAngleArc(*f, X(0), Y(0), 750, static_cast<float>(s.Phase[1] + kTwoPi), 0, 1, 1, 200, 10);
        clock.ElapsedMs += clock.TimerIntervalMs;
        break;
      }
      arrowFromOrigin(s.Amplitude[1], s.Angle[1], 13);
      arrowFromOrigin(s.Amplitude[2], s.Angle[2], 3);
      for (int k = 1; k <= 2; ++k)
        s.Angle[k] = static_cast<float>(s.Angle[k] + s.AngularVelocity[k] * clock.TimerIntervalMs / 1000.0);
      arrowFromOrigin(s.Amplitude[1], s.Angle[1], 13);
      arrowFromOrigin(s.Amplitude[2], s.Angle[2], 3);
      writeClockText();
      clock.ElapsedMs += clock.TimerIntervalMs;
      break;
    }
    case 5: {
      float a;
      if (clock.ElapsedMs != 0) {
        a = s.Angle[1];
        trace.PrevX = trace.NewX;
        trace.PrevY = trace.NewY;
      } else {
        a = s.Phase[1];
        trace.PrevX = X(0);
        trace.PrevY = Y(static_cast<float>(s.Amplitude[1] * std::sin(s.Phase[1])));
      }
      f->DrawMode = platform::kDrawModeXorPen;
      drawMode5Vector(s.Amplitude[1], a);
      clock.ElapsedMs += clock.TimerIntervalMs;
      fromClock(1);
      drawMode5Vector(s.Amplitude[1], s.Angle[1]);
      trace.NewX = traceX();
      trace.NewY = Y(static_cast<float>(s.Amplitude[1] * std::sin(s.Angle[1])));
      f->DrawMode = platform::kDrawModeCopyPen;
      f->DrawWidth = 1;
      f->Line(trace.PrevX, trace.PrevY, trace.NewX, trace.NewY, 9);
      writeClockText();
      endCheck();
      break;
    }
    case 6:
    case 7: {
      const bool three = mode == 7;
      const int32_t start = three ? 200 : 0;
      if (clock.ElapsedMs != start) trace.PrevX = trace.NewX;
      else trace.PrevX = three ? X(static_cast<float>(3600 / (clock.EndTime * 1000.0))) : X(0);
      const int sum = three ? 4 : 3;
      std::array<float, 5> h{};
      for (int k = 1; k <= sum; ++k) h[static_cast<size_t>(k)] = s.TipY[k];
      f->DrawMode = platform::kDrawModeXorPen;
      three ? DrawThreePhasors() : DrawTwoPhasors();
      clock.ElapsedMs += clock.TimerIntervalMs;
      const int vectors = three ? 3 : 2;
      for (int k = 1; k <= vectors; ++k) fromClock(k);
      s.TipX[sum] = 0;
      s.TipY[sum] = 0;
      for (int k = 1; k <= vectors; ++k) {
        s.TipX[k] = static_cast<float>(s.Amplitude[k] * std::cos(s.Angle[k]));
        s.TipY[k] = static_cast<float>(s.Amplitude[k] * std::sin(s.Angle[k]));
        s.TipX[sum] += s.TipX[k];
        s.TipY[sum] += s.TipY[k];
      }
      three ? DrawThreePhasors() : DrawTwoPhasors();
      trace.NewX = traceX();
      f->DrawMode = platform::kDrawModeCopyPen;
      const int colours2[] = {0, 2, 1};
      const int colours3[] = {0, 1, 2, 5};
      for (int k = 1; k <= vectors; ++k)
        f->Line(trace.PrevX, Y(h[static_cast<size_t>(k)]), trace.NewX, Y(s.TipY[k]), three ? colours3[k] : colours2[k]);
      f->DrawWidth = 2;
      f->Line(trace.PrevX, Y(h[static_cast<size_t>(sum)]), trace.NewX, Y(s.TipY[sum]), 12);
      f->DrawWidth = 1;
      writeClockText();
      endCheck();
      break;
    }
    default:
      break;
  }
}

void FrmMain::DrawTwoPhasors() {
  platform::PictureBox* f = figurePage();
  const float cx = X(6), cy = Y(14);
  const auto tx = [&](int k) { return static_cast<float>(cx + 200.0 * phasors.TipX[k]); };
  const auto ty = [&](int k) { return static_cast<float>(cy - 200.0 * phasors.TipY[k]); };
  f->DrawMode = platform::kDrawModeXorPen;
  f->Line(tx(3), cy, tx(3), ty(3), 3);
  lessons::DrawArrow(*f, cx, cy, tx(2), ty(2), 1, 150, 14);
  f->Line(tx(2), ty(2), tx(3), ty(3), 13);
  lessons::DrawArrow(*f, cx, cy, tx(1), ty(1), 1, 150, 13);
  lessons::DrawArrow(*f, tx(1), ty(1), tx(3), ty(3), 1, 150, 14);
  lessons::DrawArrow(*f, cx, cy, tx(3), ty(3), 1, 150, 3);
  f->DrawMode = platform::kDrawModeCopyPen;
}

void FrmMain::DrawThreePhasors() {
  platform::PictureBox* f = figurePage();
  const PhasorSet& s = phasors;
  const float cx = X(6), cy = Y(14);
  const auto at = [&](double scale, int k, bool y) {
    return static_cast<float>(y ? cy - scale * s.TipY[k] : cx + scale * s.TipX[k]);
  };
  const float sx = static_cast<float>(cx + 200.0 * (s.TipX[1] + s.TipX[2]));
  const float sy = static_cast<float>(cy - 200.0 * (s.TipY[1] + s.TipY[2]));
  f->DrawMode = platform::kDrawModeXorPen;
  lessons::DrawArrow(*f, cx, cy, at(200, 1, false), at(200, 1, true), 1, 150, 14);
  lessons::DrawArrow(*f, cx, cy, at(240, 2, false), at(240, 2, true), 1, 150, 13);
  lessons::DrawArrow(*f, cx, cy, at(280, 3, false), at(280, 3, true), 1, 150, 10);
  lessons::DrawArrow(*f, cx, cy, at(200, 4, false), at(200, 4, true), 1, 150, 3);
  f->Line(at(200, 4, false), at(200, 4, true), at(200, 4, false), cy, 3);
  lessons::DrawArrow(*f, at(200, 1, false), at(200, 1, true), sx, sy, 1, 150, 13);
  lessons::DrawArrow(*f, sx, sy, at(200, 4, false), at(200, 4, true), 1, 150, 10);
  f->DrawMode = platform::kDrawModeCopyPen;
}

void FrmMain::DrawPhasorAxes() {
  platform::PictureBox* f = figurePage();
  lessons::WorldWindow& w = worldWindow();
  w.ScreenLeft = 400;
  w.ScreenRight = 2800;
  w.ScreenTop = 500;
  w.ScreenBottom = 2900;
  w.XUnits = 6;
  w.XMin = -6;
  w.XUnitValue = 2;
  w.YUnits = 6;
  w.YMin = -6;
  w.YUnitValue = 2;
  lessons::DrawPolarGrid(*f, w, 7);
  w.ScreenTop = 3300;
  w.ScreenBottom = 5700;
  clock.EndTime = 6;
  w.ScreenLeft = 400;
  w.ScreenRight = 4000;
  w.XUnits = 6;
  w.XMin = 0;
  w.XUnitValue = 1;
  for (int pass = 0; pass < 2; ++pass) {
    const int16_t decimals = pass == 0 ? 0 : -1;
    f->ForeColor = pass == 0 ? 9 : 0;
    lessons::DrawAxis(*f, X(0), w.ScreenBottom, QString(), w.ScreenBottom - w.ScreenTop, 100, 4, w.YUnits, w.YMin,
                      w.YUnitValue, decimals);
    f->ForeColor = pass == 0 ? 5 : 0;
    lessons::DrawAxis(*f, w.ScreenLeft, Y(0), QString(), w.ScreenRight - w.ScreenLeft, 100, 1, w.XUnits, w.XMin,
                      w.XUnitValue, decimals);
  }
  w.XUnits = 18;
  w.XMin = 0;
  w.XUnitValue = 1;
  ClockLabel()->setText(QStringLiteral("time: t = ") + lessons::ToLocalDecimal(QStringLiteral("0.0")) +
                        QStringLiteral(" s"));
  clockAt_ = QPoint(3000, 2000);
  placeFigureControls();
  ClockFrame()->show();
  f->ForeColor = 9;
  label(QStringLiteral("vertical"), 150, 2850);
  label(QStringLiteral("component"), 30, 3000);
  f->ForeColor = 5;
  label(QStringLiteral("time @it@i (s)"), 4100, 4380);
  f->ForeColor = 0;
}

void FrmMain::SetControlGridWindow() {
  lessons::WorldWindow& w = worldWindow();
  w.ScreenLeft = w.ScreenTop = 840;
  w.ScreenRight = w.ScreenBottom = 3840;
  w.XUnits = w.YUnits = 6;
  w.XMin = w.YMin = -6;
  w.XUnitValue = w.YUnitValue = 2;
}

void FrmMain::ShowClockFrame(int16_t frame) {
  figurePage()->Cls();
  const bool on = frame == 1;
  if (on) {
    clockAt_ = QPoint(1515, 4395);
    placeFigureControls();
  }
  if (on) ClockFrame()->show();
  else if (clockFrame_ != nullptr) clockFrame_->hide();
  controlGrid()->setVisible(on);
}

void FrmMain::startTracedAnimation(int interval) {
  timer1_->setInterval(interval);
  timer1_->setEnabled(true);
  cmdPause_->setText(QStringLiteral("Pause"));
  cmdPause_->show();
  cmdPause_->setFocus();
  cmdOKLesson()->setEnabled(false);
}

void FrmMain::cmdPause_Click() {
  if (cmdPause_->text() != QLatin1String("Pause")) {
    cmdPause_->setText(QStringLiteral("Pause"));
    timer1_->setEnabled(true);
  } else {
    cmdPause_->setText(QStringLiteral("Play"));
    timer1_->setEnabled(false);
  }
}

void FrmMain::Timer2_Timer() {
  ++BlinkCount;
  label4_->setVisible(BlinkCount % 2 == 1);
  if (BlinkCount == 9) {
    BlinkCount = 0;
    timer2_->setEnabled(false);
  }
}

}  // namespace waveform

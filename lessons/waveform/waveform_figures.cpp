// The sine and arcsine figures, the clicks on the figure page and the
// waveform figures of the later lessons.
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <cmath>

#include "lessons/engine/figures.h"
#include "lessons/engine/number_utils.h"
#include "lessons/waveform/waveform_window.h"
#include "platform/numbers.h"
#include "platform/picture_box.h"

namespace waveform {
namespace {

constexpr double kPi = 3.14159265;
constexpr double kTwoPi = 6.2831853;
constexpr float kPiF = 3.1415927f;

QString pattern(double value, const char* p) { return platform::formatPattern(value, QLatin1String(p)); }
bool comma() { return lessons::DecimalSeparator() == QLatin1String(","); }

}  // namespace

void FrmMain::DrawSineDefinitionFigure() {
  platform::PictureBox* f = figurePage();
  lessons::WorldWindow& w = worldWindow();
  f->Cls();
  f->Font.italic = true;
  f->Line(1600, 1700, 3200, 1700);
  f->CurrentY -= 100;
  f->Print(QStringLiteral("  x"));
  f->Line(2400, 2500, 2400, 900);
  f->CurrentX -= 30;
  f->CurrentY -= 220;
  f->Print(QStringLiteral("y"));
  f->Font.italic = false;
  f->ForeColor = 7;
  f->DrawStyle = platform::kDrawStyleDot;
  f->Circle(2400, 1700, 800);
  f->DrawStyle = platform::kDrawStyleSolid;
  for (int a = 0; a <= 315; a += 45) {
    const double r = a * kPi / 180;
    f->CurrentX = 2400 + 1100 * std::cos(r) - 100;
    f->CurrentY = 1700 - 1100 * std::sin(r) - 100;
    renderer().PrintAngleLabel(2, QString::number(a), 1);
  }
  const QString pageFont = renderer().style(2).FontName;
  f->CurrentX = 2650;
  f->CurrentY = 1500;
  f->Font.name = QStringLiteral("Symbol");
  f->ForeColor = 5;
  f->Print(QStringLiteral("q"));
  f->Font.name = pageFont;
  f->ForeColor = 0;
  const double c45 = std::cos(kPi / 4), s45 = std::sin(kPi / 4);
  const QString r1 = QStringLiteral("r = 1");
  f->CurrentX = 2400 + 0.6 * 800 * c45 - f->TextWidth(r1);
  f->CurrentY = 1700 - 0.6 * 800 * s45 - f->TextHeight(r1);
  f->Print(r1);
  const float tx = static_cast<float>(2400 + 800 * c45), ty = static_cast<float>(1700 - 800 * s45);
  lessons::DrawArrow(*f, 2400, 1700, tx, ty, 2, 150, 5);
  lessons::DrawAngleArc(*f, 2400, 1700, 400, 0, static_cast<float>(kPi / 4), 2, 1, 100, 5);
  lessons::DrawArrow(*f, tx, 1700, tx, ty, 2, 150, 9);
  w.ScreenLeft = 500;
  w.ScreenRight = 4000;
  w.ScreenTop = 3500;
  w.ScreenBottom = 5100;
  w.YUnits = 4;
  w.YMin = -1;
  w.YUnitValue = 0.5f;
  w.XUnits = 8;
  w.XMin = 0;
  w.XUnitValue = 45;
  for (int pass = 0; pass < 2; ++pass) {
    f->ForeColor = pass == 0 ? 9 : 0;
    lessons::DrawAxis(*f, X(0), w.ScreenBottom, QString(), w.ScreenBottom - w.ScreenTop, 100, 4, w.YUnits, w.YMin,
                      w.YUnitValue, pass == 0 ? 1 : -1);
    f->ForeColor = pass == 0 ? 5 : 0;
    lessons::DrawAxis(*f, w.ScreenLeft, Y(0), QString(), w.ScreenRight - w.ScreenLeft, 100, 1, w.XUnits, w.XMin,
                      w.XUnitValue, pass == 0 ? 0 : -1);
  }
  f->ForeColor = 9;
  f->CurrentX = X(-25);
  f->CurrentY = Y(1.7f);
  f->Print(QStringLiteral("vertical"));
  f->CurrentX = X(-37);
  f->CurrentY = Y(1.5f);
  f->Print(QStringLiteral("component"));
  lessons::DrawArrow(*f, X(0), Y(1.8f), X(0), Y(2.2f), 2, 150, 9);
  f->ForeColor = 5;
  f->CurrentX = X(200);
  f->CurrentY = Y(0.4f);
  f->Print(QStringLiteral("angle "), false);
  f->Font.name = QStringLiteral("Symbol");
  f->Print(QStringLiteral("q"), false);
  f->Font.name = pageFont;
  f->Print(QStringLiteral(" in degrees"), false);
  const float cx = static_cast<float>(f->CurrentX), cy = static_cast<float>(f->CurrentY);
  lessons::DrawArrow(*f, cx + 100, cy + 100, cx + 500, cy + 100, 1, 100, 5);
  w.XUnits = 8;
  w.XMin = 0;
  w.XUnitValue = static_cast<float>(kPi / 4);
  lessons::DrawArrow(*f, X(static_cast<float>(kPi / 4)), Y(0), X(static_cast<float>(kPi / 4)),
                     Y(static_cast<float>(std::sin(kPi / 4))), 2, 150, 9);
  f->ForeColor = 0;
}

void FrmMain::DrawSineGraph(const QString& units, float periods) {
  platform::PictureBox* f = figurePage();
  lessons::WorldWindow& w = worldWindow();
  f->ForeColor = 9;
  lessons::DrawAxis(*f, X(0), w.ScreenBottom, QStringLiteral(" "), w.ScreenBottom - w.ScreenTop, 100, 4, w.YUnits,
                    w.YMin, w.YUnitValue, 1);
  QString title = QStringLiteral("sin (@gq@g)");
  renderer().RenderText(2, 1, static_cast<float>(f->CurrentX - 200), static_cast<float>(f->CurrentY), title);
  f->ForeColor = 5;
  const int16_t d = units == QLatin1String("degs") ? 0 : 2;
  lessons::DrawAxis(*f, w.ScreenLeft, Y(0), QStringLiteral(" "), w.ScreenRight - w.ScreenLeft, 100, 1, w.XUnits,
                    w.XMin, w.XUnitValue, d);
  QString angleTitle = QStringLiteral("@gq@g (") + units + QStringLiteral(")");
  renderer().RenderText(2, 0, 0, 0, angleTitle);
  f->ForeColor = 0;
  lessons::DrawAxis(*f, X(0), w.ScreenBottom, QStringLiteral(" "), w.ScreenBottom - w.ScreenTop, 100, 4, w.YUnits,
                    w.YMin, w.YUnitValue, -1);
  lessons::DrawAxis(*f, w.ScreenLeft, Y(0), QStringLiteral(" "), w.ScreenRight - w.ScreenLeft, 100, 1, w.XUnits,
                    w.XMin, w.XUnitValue, -1);
  w.XUnits = 8;
  w.XMin = 0;
  w.XUnitValue = static_cast<float>(kPi / 4);
  const int n = static_cast<int>(std::nearbyint(periods * 32.0));
  for (int i = 0; i <= n; ++i) {
    const float x = static_cast<float>(i * kPi / (16.0 * periods));
    const float y = static_cast<float>(std::sin(periods * x));
    if (i == 0) {
      f->CurrentX = X(x);
      f->CurrentY = Y(y);
    } else {
      f->LineTo(X(x), Y(y), 9);
    }
  }
}

void FrmMain::MarkSinePoint(const QString& units, float angle, const QString& angleLabel,
                            const QString& valueLabel, float angleShift, float valueShift) {
  platform::PictureBox* f = figurePage();
  const float x = units == QLatin1String("degs") ? static_cast<float>(angle * kPi / 180) : angle;
  const float y = static_cast<float>(std::sin(x));
  const float px = X(x), py = Y(y);
  f->ForeColor = 12;
  f->FillColor = 12;
  f->Line(X(0), py, px, py);
  f->Line(px, py, px, Y(0));
  f->Circle(px, py, 30);
  QString a = angleLabel;
  renderer().RenderText(2, 1, static_cast<float>(px - f->TextWidth(angleLabel) / 2 + 15 + angleShift), Y(-0.05f),
                        a);
  QString v = valueLabel;
  renderer().RenderText(2, 1, static_cast<float>(X(0) - 45 - f->TextWidth(valueLabel) + valueShift), py - 60, v);
  f->ForeColor = 0;
}

void FrmMain::DrawSineGraphPair(float periods) {
  lessons::WorldWindow& w = worldWindow();
  upperBand();
  w.XUnits = 2 * periods;
  w.XMin = -360;
  w.XUnitValue = 180;
  w.YUnits = 4;
  w.YMin = -1;
  w.YUnitValue = 0.5f;
  DrawSineGraph(QStringLiteral("degs"), periods);
  w.XMin = -6.2831853f;
  lowerBand();
  w.XUnits = 2 * periods;
  w.XUnitValue = kPiF;
  DrawSineGraph(QStringLiteral("rads"), periods);
  w.XMin = -6.2831853f;
  w.XUnits = 2 * periods;
  w.XUnitValue = kPiF;
}

void FrmMain::upperBand() {
  worldWindow().ScreenTop = 1000;
  worldWindow().ScreenBottom = 2600;
}

void FrmMain::lowerBand() {
  worldWindow().ScreenTop = 3500;
  worldWindow().ScreenBottom = 5100;
}

namespace {

struct ArcsineMarks {
  std::array<float, 5> upper;
  float upperLast;
  std::array<float, 5> lower;
  float lowerLast;
};

}  // namespace

static void drawArcsineFigure(FrmMain& w, const ArcsineMarks& m, const QString& valueLabel, bool shifted) {
  platform::PictureBox* f = w.figurePage();
  f->Cls();
  f->FontTransparent = true;
  w.DrawSineGraphPair(3);
  w.upperBand();
  f->DrawStyle = platform::kDrawStyleDot;
  f->FontTransparent = false;
  f->FillStyle = platform::kFillSolid;
  const QString width = valueLabel.trimmed();
  const float shift = shifted ? static_cast<float>(f->TextWidth(width) + 120) : 0;
  for (float a : m.upper) w.MarkSinePoint(QStringLiteral("degs"), a, QString(), QString(), 0, 0);
  w.MarkSinePoint(QStringLiteral("degs"), m.upperLast, QString(), valueLabel, 0, shift);
  w.lowerBand();
  for (float a : m.lower) w.MarkSinePoint(QStringLiteral("rads"), a, QString(), QString(), 0, 0);
  w.MarkSinePoint(QStringLiteral("rads"), m.lowerLast, QString(), valueLabel, 0, shift);
}

void FrmMain::DrawArcsineFigure08() {
  drawArcsineFigure(*this,
                    {{53.13f, 126.87f, -306.87f, -233.13f, 413.13f}, 486.87f,
                     {-5.356f, -4.069f, 0.9273f, 2.214f, 7.21f}, 8.497f},
                    comma() ? QStringLiteral("0,8") : QStringLiteral("0.8"), false);
}

void FrmMain::DrawArcsineFigure065() {
  drawArcsineFigure(*this,
                    {{-139.46f, -40.54f, 220.54f, 319.46f, 580.54f}, 679.46f,
                     {-2.434f, -0.7076f, 3.849f, 5.576f, 10.132f}, 11.859f},
                    comma() ? QStringLiteral(" -0,65") : QStringLiteral(" -0.65"), true);
}

void FrmMain::ShowSolutionBrace() {
  // The lines above wrap by the values' widths: the picture goes with the two
  // lines it stands before, never over the line above them.
  Image1(6)->move(lessons::twipsToPx(200), lessons::twipsToPx(textPage()->CurrentY - 105));
  Image1(6)->show();
}

void FrmMain::ShowArcsineSolution() {
  picOption0()->hide();
  const float v = lessons::TextToSingle(Text1()->text());
  Text1()->setText(lessons::FormatValue3(v));
  const bool degrees = !Degrees(0)->isChecked();
  const ArcsineSolution s = SolveArcsine(v, degrees);
  auto [before, after] = ArcsineSolutionText(Text1()->text(), s, degrees);
  renderer().RenderText(1, 0, 0, 0, before);
  if (s.none) return;
  ShowSolutionBrace();
  renderer().RenderText(1, 0, 0, 0, after);
  platform::PictureBox* f = figurePage();
  lessons::WorldWindow& w = worldWindow();
  f->DrawStyle = platform::kDrawStyleDot;
  f->FillStyle = platform::kFillSolid;
  w.XUnits = 6;
  w.XMin = -6.2831853f;
  w.XUnitValue = kPiF;
  const QString units = degrees ? QStringLiteral("degs") : QStringLiteral("rads");
  const double turn = degrees ? 360 : 2 * kPi;
  degrees ? upperBand() : lowerBand();
  for (int n = -1; n <= 1; ++n) {
    MarkSinePoint(units, static_cast<float>(n * turn + s.first), QString(), QString(), 0, 0);
    MarkSinePoint(units, static_cast<float>(n * turn + s.second), QString(), QString(), 0, 0);
  }
}

void FrmMain::Pict_MouseDown(int index, int, int, float x, float y) {
  if (index != 2) return;
  platform::PictureBox* f = figurePage();
  lessons::WorldWindow& w = worldWindow();
  const int16_t mode = state().PageMode;
  if (mode == 1 || mode == 2) {
    // The unit circle's world window, to read the click's direction.
    lessons::WorldWindow circle = w;
    circle.ScreenLeft = 1600;
    circle.ScreenRight = 3200;
    circle.ScreenTop = 900;
    circle.ScreenBottom = 2500;
    circle.XUnits = 2;
    circle.XMin = -1;
    circle.XUnitValue = 1;
    circle.YUnits = 2;
    circle.YMin = -1;
    circle.YUnitValue = 1;
    const float wx = circle.ScreenToWorldX(x), wy = circle.ScreenToWorldY(y);
    // The centre itself has no direction.
    if (wx == 0 && wy == 0) return;
    const QString pageFont = renderer().style(2).FontName;
    if (mode == 1) {
      const double c45 = std::cos(kPi / 4), s45 = std::sin(kPi / 4);
      const float tx = static_cast<float>(2400 + 800 * c45), ty = static_cast<float>(1700 - 800 * s45);
      f->ForeColor = 15;
      f->CurrentX = 2650;
      f->CurrentY = 1500;
      f->Font.name = QStringLiteral("Symbol");
      f->Print(QStringLiteral("q"));
      f->Font.name = pageFont;
      f->CurrentX = 2300;
      f->CurrentY = 1100;
      f->Print(QStringLiteral("   r = 1"));
      lessons::DrawArrow(*f, 2400, 1700, tx, ty, 2, 150, 7);
      lessons::DrawAngleArc(*f, 2400, 1700, 400, 0, static_cast<float>(kPi / 4), 2, 1, 100, 15);
      lessons::DrawArrow(*f, tx, 1700, tx, ty, 2, 150, 15);
    } else {
      lessons::DrawArrow(*f, 2400, 1700, click.ClickTipX, click.ClickTipY, 2, 150, 7);
      lessons::DrawAngleArc(*f, 2400, 1700, 400, 0, click.ClickAngle, 2, 1, 100, 15);
      lessons::DrawArrow(*f, click.ClickTipX, 1700, click.ClickTipX, click.ClickTipY, 2, 150, 15);
    }
    f->Line(1600, 1700, 3200, 1700);
    f->Line(2400, 2500, 2400, 900);
    f->ForeColor = 7;
    f->DrawStyle = platform::kDrawStyleDot;
    f->Circle(2400, 1700, 800);
    f->DrawStyle = platform::kDrawStyleSolid;
    f->ForeColor = 0;
    click.ClickX = wx;
    click.ClickY = wy;
    lessons::RectToPolar(1, click.ClickX, click.ClickY, click.ClickRadius, click.ClickAngle);
    if (click.ClickAngle < 0) click.ClickAngle = static_cast<float>(click.ClickAngle + kTwoPi);
    click.ClickTipX = static_cast<float>(800 * std::cos(click.ClickAngle) + 2400);
    click.ClickTipY = static_cast<float>(1700 - 800 * std::sin(click.ClickAngle));
    lessons::DrawArrow(*f, 2400, 1700, click.ClickTipX, click.ClickTipY, 2, 150, 5);
    lessons::DrawAngleArc(*f, 2400, 1700, 400, 0, click.ClickAngle, 2, 1, 100, 5);
    lessons::DrawArrow(*f, click.ClickTipX, 1700, click.ClickTipX, click.ClickTipY, 2, 150, 9);
    lessons::DrawArrow(*f, X(click.ClickAngle), Y(0), X(click.ClickAngle),
                       Y(static_cast<float>(std::sin(click.ClickAngle))), 2, 150, 9);
    if (mode == 1) state().PageMode = 2;
  } else if (mode == 12) {
    const float wx = w.ScreenToWorldX(x), wy = w.ScreenToWorldY(y);
    // The origin has no direction: nothing is drawn or printed.
    if (wx == 0 && wy == 0) return;
    lessons::DrawArrow(*f, X(0), Y(0), x, y, 2, 150, 5);
    f->CurrentY -= 100;
    click.ClickX = wx;
    click.ClickY = wy;
    if (Degrees(0)->isChecked()) {
      lessons::RectToPolar(1, click.ClickX, click.ClickY, click.ClickRadius, click.ClickAngle);
      renderer().PrintPolarForm(2, pattern(click.ClickRadius, "  0.0"), pattern(click.ClickAngle, "0.0"), 0);
    } else {
      lessons::RectToPolar(2, click.ClickX, click.ClickY, click.ClickRadius, click.ClickAngle);
      renderer().PrintPolarForm(2, pattern(click.ClickRadius, "  0.0"), pattern(click.ClickAngle, "0"), 1);
    }
  }
}

void FrmMain::yellowRegion(float a, float b) {
  platform::PictureBox* f = figurePage();
  f->DrawStyle = platform::kDrawStyleSolid;
  f->DrawMode = platform::kDrawModeXorPen;
  upperBand();
  f->FilledBox(X(a), Y(-1), X(b), Y(1), 1);
  lowerBand();
  f->FilledBox(X(a), Y(-1), X(b), Y(1), 1);
  f->DrawMode = platform::kDrawModeCopyPen;
}

void FrmMain::letterAt(const QString& letter, float x) {
  platform::PictureBox* f = figurePage();
  label(letter, static_cast<float>(X(x) - f->TextWidth(letter) / 2 + 15),
        static_cast<float>(Y(0) - f->TextHeight(QStringLiteral(" A ")) / 2));
}

void FrmMain::letterAbove(const QString& letter, float x) {
  platform::PictureBox* f = figurePage();
  label(letter, static_cast<float>(X(x) - f->TextWidth(letter) / 2 + 15), Y(0.05f));
}

// --- Waveform figures ---

namespace {

void drawAxesTwice(platform::PictureBox& f, const lessons::WorldWindow& w, int vColour, int16_t vDec, int hColour,
                   int16_t hDec, float hLongTick) {
  const auto vertical = [&](int16_t dec) {
    lessons::DrawAxis(f, w.WorldToScreenX(0), w.ScreenBottom, QString(), w.ScreenBottom - w.ScreenTop, 100, 4,
                      w.YUnits, w.YMin, w.YUnitValue, dec);
  };
  const auto horizontal = [&](int16_t dec, float tick) {
    lessons::DrawAxis(f, w.ScreenLeft, w.WorldToScreenY(0), QString(), w.ScreenRight - w.ScreenLeft, tick, 1,
                      w.XUnits, w.XMin, w.XUnitValue, dec);
  };
  f.ForeColor = vColour;
  vertical(vDec);
  f.ForeColor = hColour;
  horizontal(hDec, 100);
  f.ForeColor = 0;
  vertical(-1);
  horizontal(-1, hLongTick);
}

}  // namespace

void FrmMain::DrawWaveformAxes() {
  platform::PictureBox* f = figurePage();
  lessons::WorldWindow& w = worldWindow();
  w.ScreenLeft = 400;
  w.ScreenRight = 4000;
  w.ScreenTop = 1800;
  w.ScreenBottom = 4200;
  w.XUnits = 6;
  w.XMin = 0;
  w.XUnitValue = 1;
  w.YUnits = 6;
  w.YMin = -6;
  w.YUnitValue = 2;
  drawAxesTwice(*f, w, 9, 0, 5, 0, 200);
  w.XUnits = 30;
  w.XMin = 0;
  w.XUnitValue = 0.2f;
  lessons::DrawAxis(*f, w.ScreenLeft, Y(0), QString(), w.ScreenRight - w.ScreenLeft, 100, 1, w.XUnits, w.XMin,
                    w.XUnitValue, -1);
  f->ForeColor = 9;
  label(QStringLiteral("@iy@i"), 400, 1450);
  f->ForeColor = 5;
  label(QStringLiteral("time @it@i (s)"), 4100, 2880);
  f->ForeColor = 0;
}

void FrmMain::PlotWaveform() {
  platform::PictureBox* f = figurePage();
  const lessons::WorldWindow& w = worldWindow();
  PhasorSet& s = phasors;
  const float e = w.XUnitValue * w.XUnits + w.XMin;
  const double om = s.AngularVelocity[1];
  f->ForeColor = 1;
  for (int i = 0; i <= 90; ++i) {
    const double t = static_cast<double>(e) * i / 90;
    const double v = s.Amplitude[1] * std::sin(t * om + s.Phase[1]);
    if (i == 0) {
      f->CurrentX = X(static_cast<float>(t));
      f->CurrentY = Y(static_cast<float>(v));
    } else {
      f->LineTo(X(static_cast<float>(t)), Y(static_cast<float>(v)));
    }
  }
  f->ForeColor = 12;
  f->DrawStyle = platform::kDrawStyleDot;
  f->FillColor = 12;
  f->FillStyle = platform::kFillSolid;
  f->Line(X(0), Y(s.Amplitude[2]), X(e), Y(s.Amplitude[2]));
  const LevelTimes times = WaveformLevelTimes(s.Amplitude[1], s.AngularVelocity[1], s.Phase[1], s.Amplitude[2], e);
  s.Phase[2] = times.phase2;
  if (times.reached) s.Phase[3] = times.phase3;
  for (double t : times.times) {
    const float px = X(static_cast<float>(t)), py = Y(s.Amplitude[2]);
    f->Circle(px, py, 30);
    f->Line(px, py, px, Y(0));
  }
  f->DrawStyle = platform::kDrawStyleSolid;
  f->ForeColor = 0;
}

static void naturalScaleFigure(FrmMain& m, float xUnits, bool shifted) {
  platform::PictureBox* f = m.figurePage();
  lessons::WorldWindow& w = m.worldWindow();
  w.XUnits = xUnits;
  w.XMin = 0;
  w.XUnitValue = static_cast<float>(kPi / 2);
  w.YUnits = 6;
  w.YMin = -6;
  w.YUnitValue = 2;
  f->ForeColor = 9;
  lessons::DrawAxis(*f, m.X(0), w.ScreenBottom, QString(), w.ScreenBottom - w.ScreenTop, 100, 4, w.YUnits, w.YMin,
                    w.YUnitValue, 0);
  f->ForeColor = 5;
  lessons::DrawAxis(*f, w.ScreenLeft, m.Y(0), QString(), w.ScreenRight - w.ScreenLeft, 100, 1, w.XUnits, w.XMin,
                    w.XUnitValue, 2);
  f->ForeColor = 0;
  lessons::DrawAxis(*f, m.X(0), w.ScreenBottom, QString(), w.ScreenBottom - w.ScreenTop, 100, 4, w.YUnits, w.YMin,
                    w.YUnitValue, -1);
  lessons::DrawAxis(*f, w.ScreenLeft, m.Y(0), QString(), w.ScreenRight - w.ScreenLeft, 200, 1, w.XUnits, w.XMin,
                    w.XUnitValue, -1);
  for (int i = 0; i <= 32; ++i) {
    const float u = static_cast<float>(i * kPi / 16 + (shifted ? 1 : 0));
    const float v = static_cast<float>(4 * std::sin(u - (shifted ? 1 : 0)));
    if (i == 0) {
      f->CurrentX = m.X(u);
      f->CurrentY = m.Y(v);
    } else {
      f->LineTo(m.X(u), m.Y(v), 9);
    }
  }
}

void FrmMain::DrawNaturalScaleFigure() { naturalScaleFigure(*this, 4, false); }
void FrmMain::DrawShiftedNaturalScaleFigure() { naturalScaleFigure(*this, 4.6366f, true); }

void FrmMain::ShowAdditionExample(QString& phaseText1, QString& phaseText2) {
  QLineEdit* boxes[] = {A1Val(), A2Val(), Phi1Val(), Phi2Val()};
  float* targets[] = {&phasors.Amplitude[1], &phasors.Amplitude[2], &phasors.Phase[1], &phasors.Phase[2]};
  for (int i = 0; i < 4; ++i) {
    *targets[i] = lessons::TextToSingle(boxes[i]->text());
    boxes[i]->setText(platform::generalSingle(*targets[i]));
  }
  QString* texts[] = {&phaseText1, &phaseText2};
  for (int k = 1; k <= 2; ++k) {
    if (!PhiRad()->isChecked() && !PhiDeg()->isChecked()) continue;
    const QString t = boxes[k + 1]->text();
    QString p = phasors.Phase[k] < 0 ? QStringLiteral(" @g-@g ") + t.mid(1) : QStringLiteral(" + ") + t;
    if (PhiDeg()->isChecked()) p += QStringLiteral("@ho@h");
    *texts[k - 1] = p;
  }
  const QString indent(10, QLatin1Char(' '));
  QString text = QStringLiteral("@x@b@uExample:@u@b  Calculate the waveform @iy@lT@l@i  and express it in the form@p@p") +
                 indent + QStringLiteral("@iy@lT@l@i = @iA@i sin (@i@gw@g t@i + @i@gj@g@i)@p@pif it is the sum@p@p") +
                 indent + QStringLiteral("@iy@lT@l@i = @iy@i@l1@l + @iy@i@l2@l    where@p@p") + indent +
                 QStringLiteral("@iy@i@l1@l = ") +
                 A1Val()->text() + QStringLiteral(" sin (@i@gw@g t@i") + phaseText1 +
                 QStringLiteral(")  @pand  @p                  @iy@i@l2@l = ") + A2Val()->text() +
                 QStringLiteral(" sin (@i@gw@g t@i") + phaseText2 + QStringLiteral("). ");
  renderer().RenderText(1, 0, 0, 0, text);
}

void FrmMain::DrawPhaseShiftNotes() {
  platform::PictureBox* t = textPage();
  t->Line(2200, 2700, 2200, 4700);
  t->Line(1200, 3700, 3200, 3700);
  lessons::DrawArrow(*t, 2200, 3700, 1700, 4566, 2, 150, 5);
  lessons::DrawArrow(*t, 2200, 3700, 3200, 3700, 2, 150, 5);
  lessons::DrawAngleArc(*t, 2200, 3700, 1050, 0.1f, 6.18f, 2, 1, 150, 12);
  lessons::DrawAngleArc(*t, 2200, 3700, 900, 4.31f, 6.18f, 2, 1, 150, 2);
  const auto text = [&](float x, float y, const char* s) {
    QString q = QString::fromLatin1(s);
    renderer().RenderText(1, 1, x, y, q);
  };
  t->ForeColor = 12;
  text(850, 2700, "@htakes 2.4 s @h");
  t->ForeColor = 2;
  text(2080, 4200, "@htakes 0.8 s @h");
  t->ForeColor = 0;
  text(1160, 4620, "@ht = 0 s @h");
  text(3280, 3670, "@ht = 0.8 s @h");
  lessons::DrawAngleArc(*t, 2200, 3700, 300, 4.31f, 6.18f, 1, 1, 150, 5);
  t->ForeColor = 5;
  text(2400, 3960, "@h-120");
  t->CurrentY -= 100;
  QString rest = QStringLiteral("o @h@n ");
  renderer().RenderText(1, 0, 0, 0, rest);
  t->ForeColor = 0;
}

}  // namespace waveform

#include "ormandy/core/visualiser.h"

#include <algorithm>
#include <cmath>

namespace ormandy {

namespace {
// Grid lines stand at 7200 twips from the left until a digitize moves them,
// and always run from 120 to 6360 twips down.
constexpr float kGridX = 480, kGridTop = 8, kGridBottom = 424;
constexpr float kParked = -100;
}  // namespace

Visualiser::Visualiser(const ControlSizes& s) : sizes(s) {
  for (SegmentF& g : GridLine) g = {kGridX, kGridTop, kGridX, kGridBottom};
}

void Visualiser::Form_Resize(float sw, float sh) {
  if (sw <= 0) return;
  layout = computeLayout(sw, sh, sizes);
  // A curve already on the screen stays where it was, but what is built from
  // it from now on stands on the axis and panel edge that are drawn.
  followLayout();
  setSliderRange(layout.sliderMin, layout.sliderMax);
}

void Visualiser::followLayout() {
  AxisY = layout.AxisY;
  PanelRight = layout.shape1.right();
  Label4[3].top = layout.abTop;
  Label4[4].top = layout.abTop;
}

void Visualiser::setSliderRange(int min, int max) {
  sliderMin = min;
  sliderMax = max;
  const int v = std::clamp(sliderValue, std::min(min, max), std::max(min, max));
  if (v != sliderValue) {
    sliderValue = v;
    Slider1_Change();
  }
}

QString Visualiser::taskName() const {
  switch (task) {
    case Task::Differentiation: return QStringLiteral("Diff");
    case Task::Integration: return QStringLiteral("Int");
    case Task::Area: return QStringLiteral("Area");
    default: return QString();
  }
}

void Visualiser::chooseTask(Task t) {
  const bool diff = t == Task::Differentiation;
  toolbarVisible[1] = diff;
  toolbarVisible[2] = !diff;
  Sketching = 0;
  task = t;
  title = diff ? QStringLiteral("Ormandy - Differentiation Visualization")
          : t == Task::Integration ? QStringLiteral("Ormandy - Integration Visualization")
                                   : QStringLiteral("Ormandy - Area under the Curve Visualization");
  startVisible = false;
  instructVisible[1] = diff;
  instructVisible[3] = !diff;
  panelsMode = diff ? 1 : 2;
  ShowLabels(taskName());
}

void Visualiser::clearDrawing() {
  drawn.clear();
  CurrentX = 0;
  CurrentY = 0;
}

void Visualiser::lineTo(float x, float y) {
  drawn.push_back({CurrentX, CurrentY, x, y});
  CurrentX = x;
  CurrentY = y;
}

void Visualiser::toolbarClick(int tb, int button) {
  if (tb < 1 || tb > 2 || button < 1 || button > kPencil) return;
  taskMenuEnabled = false;
  optionsEnabled = false;
  if (tb == 1) {
    instructVisible[1] = false;
    instructVisible[2] = true;
    cmdDigitizeEnabled = true;
    cmdDiffEnabled = false;
    cmdClearEnabled = false;
    focus = Focus::Digitize;
  } else {
    instructVisible[3] = false;
    instructVisible[5] = true;
    cmdTrapezoidEnabled = true;
    cmdIntEnabled = false;
    cmdClear2Enabled = false;
    focus = Focus::Trapezoid;
  }
  Sketching = 0;
  clearDrawing();
  CurrentTopic = static_cast<short>(button <= 10 ? button + 10 * tb : 99);
  RedrawCurve = 1;
  if (button == kPencil) {
    Sketching = 1;
    PenDown = 0;
    if (tb == 1) {
      cmdDigitizeEnabled = false;
    } else {
      cmdTrapezoidEnabled = false;
      setSliderValue(pencilSliderPreset(sliderMin, sliderMax));
    }
    return;
  }
  float X1, DX, Y1, DY;
  Box(curveScaleX(tb), curveScaleY(tb, button), X1, DX, Y1, DY, layout.shape1, task == Task::Area);
  const std::vector<PointF> points = curvePoints(tb, button, X1, DX, Y1, DY, AxisY);
  for (size_t i = 0; i < points.size(); ++i) {
    curve.CurveX[i] = points[i].x;
    curve.CurveY[i] = points[i].y;
  }
  curve.LastPoint = static_cast<int>(points.size()) - 1;
  CurrentX = points[0].x;
  CurrentY = points[0].y;
  for (size_t i = 1; i < points.size(); ++i) lineTo(points[i].x, points[i].y);
  if (tb == 2) setSliderValue(curveSliderPreset(button, layout.shape1));
}

void Visualiser::Form_Paint() {
  if (RedrawCurve == 0) return;
  clearDrawing();
  // The points left from the last curve are not the sketch's until its first press.
  if (Sketching == 1 && PenDown == 0) return;
  CurrentX = curve.CurveX[0];
  CurrentY = curve.CurveY[0];
  for (int i = 1; i <= curve.LastPoint; ++i)
    lineTo(curve.CurveX[static_cast<size_t>(i)], curve.CurveY[static_cast<size_t>(i)]);
}

bool Visualiser::OutsidePanel(float x, float y) const {
  const RectF& panel = task == Task::Differentiation ? layout.shape1 : layout.shape2;
  return !panel.containsStrictly(x, y);
}

void Visualiser::storePoint(float x, float y) {
  ++curve.LastPoint;
  cmdDigitizeEnabled = true;
  cmdTrapezoidEnabled = true;
  curve.CurveX[static_cast<size_t>(curve.LastPoint)] = x;
  curve.CurveY[static_cast<size_t>(curve.LastPoint)] = y;
}

void Visualiser::penDownMove(float x, float y) {
  // Only progress to the right is drawn and stored, so x keeps increasing;
  // a full table ends the sketch where it stands.
  if (curve.LastPoint >= kMaxPoint || !(x > CurrentX)) return;
  lineTo(x, y);
  const size_t last = static_cast<size_t>(curve.LastPoint);
  if (std::fabs(curve.CurveX[last] - x) > 10 || std::fabs(curve.CurveY[last] - y) > 10) storePoint(x, y);
}

void Visualiser::mouseDown(int, float x, float y) {
  if (Sketching != 1 || OutsidePanel(x, y)) return;
  if (PenDown == 0) {
    CurrentX = x;
    CurrentY = y;
    curve.LastPoint = 0;
    curve.CurveX[0] = x;
    curve.CurveY[0] = y;
    PenDown = 1;
    return;
  }
  penDownMove(x, y);
}

void Visualiser::mouseMove(int buttons, float x, float y) {
  if (Sketching != 1 || buttons == kNoButton || PenDown == 0 || OutsidePanel(x, y)) return;
  penDownMove(x, y);
}

void Visualiser::mouseUp(float x, float y) {
  if (Sketching != 1 || PenDown == 0 || OutsidePanel(x, y)) return;
  if (curve.LastPoint < kMaxPoint && x > curve.CurveX[static_cast<size_t>(curve.LastPoint)]) {
    lineTo(x, y);
    storePoint(x, y);
  }
  if (instructVisible[2] && cmdDigitizeEnabled) focus = Focus::Digitize;
  if (instructVisible[5] && cmdTrapezoidEnabled) focus = Focus::Trapezoid;
}

void Visualiser::cmdDigitize_Click() {
  if (curve.LastPoint < 1) return;
  Sketching = 0;
  RedrawCurve = 0;
  toolbarEnabled[1] = false;
  ResampleEnds(curve, SampleX, SampleY);
  for (int i = 1; i <= kStrips; ++i)
    chordStrip(SampleX, SampleY, i, Strip[static_cast<size_t>(i)], Strip[static_cast<size_t>(i + 12)]);
  for (size_t i = 0; i <= 12; ++i) GridLine[i].x1 = GridLine[i].x2 = SampleX[i];
  clearDrawing();
  Label4[1].left = Strip[1].box.left - 24;
  Label4[1].top = Strip[1].box.top - 10;
  cmdDigitizeEnabled = false;
  cmdDiffEnabled = true;
  focus = Focus::Diff;
}

void Visualiser::cmdTrapezoid_Click() {
  if (curve.LastPoint < 1) return;
  Sketching = 0;
  RedrawCurve = 0;
  toolbarEnabled[2] = false;
  ResampleMidpoints(curve, SampleX, SampleY);
  const float d = (curve.CurveX[static_cast<size_t>(curve.LastPoint)] - curve.CurveX[0]) / 12;
  for (int i = 1; i <= kStrips; ++i)
    rectangleStrip(SampleX, SampleY, d, AxisY, i, Strip[static_cast<size_t>(i)],
                   Strip[static_cast<size_t>(i + 12)]);
  for (size_t i = 1; i <= 12; ++i) GridLine[i].x1 = GridLine[i].x2 = SampleX[i] + d / 2;
  GridLine[0].x1 = GridLine[0].x2 = SampleX[1] - d / 2;
  clearDrawing();
  Label4[1].left = Strip[1].box.left - 24;
  Label4[1].top = Strip[1].box.top - 20;
  cmdTrapezoidEnabled = false;
  cmdIntEnabled = true;
  focus = Focus::Int;
  InitialHeight = static_cast<float>(sliderValue);
  sliderVisible = true;
  label3Visible = true;
  Label4[3].left = SampleX[1] - d / 2 - 12;
  Label4[4].left = SampleX[12] + d / 2 + 2;
}

void Visualiser::cmdDiff_Click() {
  cmdDiffEnabled = false;
  cmdClearEnabled = true;
  focus = Focus::Clear;
  AnimStep = 0;
  timer1Enabled = true;
}

void Visualiser::cmdInt_Click() {
  cmdIntEnabled = false;
  cmdClear2Enabled = true;
  focus = Focus::Clear2;
  AnimStep = 0;
  // The level starts here, not at the first tick: a slider move in between
  // already shifts the copies, and must not shift the level as well.
  RunningHeight = InitialHeight;
  timer1Enabled = true;
}

void Visualiser::Timer1_Timer() {
  if (!timer1Enabled) return;
  const int k = ++AnimStep;
  if (k <= kTimer1Ticks) {
    const int q = (k - 1) % 4 + 1;
    const size_t s = static_cast<size_t>((k - 1) / 4 + 1);
    StripState& copy = Strip[s + 12];
    if (task == Task::Differentiation) {
      const StripState& strip = Strip[s];
      const float step = SampleY[s] >= SampleY[s - 1] ? (AxisY - strip.box.top) / 4
                                                      : (AxisY + 1 - strip.box.height - strip.box.top) / 4;
      copy.box.top += step;
    } else {
      copy.box.top += (RunningHeight - AxisY) / 4;
      if (q == 4) RunningHeight = RunningHeight + SampleY[s] - AxisY;
    }
    return;
  }
  if (k != kTimer1Ticks + 1) return;
  timer1Enabled = false;
  if (task == Task::Differentiation) {
    Label4[2].left = Strip[13].box.left - 36;
    Label4[2].top = Strip[13].box.top - 16;
    return;
  }
  Image3[1].left = 32;
  Image3[1].top = 72;
  if (task == Task::Area) {
    AnimStep = 0;
    timer2Enabled = true;
    GridLine[13] = {0, InitialHeight, PanelRight - 8 - Strip[1].box.width, InitialHeight};
    gridLineVisible[13] = true;
  }
}

void Visualiser::Timer2_Timer() {
  if (!timer2Enabled) return;
  const int k = ++AnimStep;
  const float R = PanelRight;
  StripState& piece = Strip[0];
  if (k <= kTimer2Ticks) {
    const int q = (k - 1) % 8 + 1;
    const int s = (k - 1) / 8 + 1;
    const StripState& strip = Strip[static_cast<size_t>(s)];
    if (q == 1) {
      SlideStep = (R - 8 - strip.box.width - strip.box.left) / 8;
      piece.visible = false;
      piece.box = {strip.box.left, Strip[static_cast<size_t>(s + 12)].box.top, strip.box.width, strip.box.height};
      piece.visible = true;
    }
    if (q == 8) {
      float A, B;
      UpdateAreaBar(s, A, B);
      Strip[25].visible = true;
    }
    piece.box.left = R - 8 - strip.box.width - static_cast<float>(8 - q) * SlideStep;
    return;
  }
  if (k != kTimer2Ticks + 1) return;
  timer2Enabled = false;
  piece.visible = false;
  float A, B;
  UpdateAreaBar(12, A, B);
  GridLine[14] = {piece.box.width + Strip[24].box.left, B, piece.box.left, B};
  gridLineVisible[14] = true;
  if (A < B) {
    Label4[5].top = A - 16;
    Label4[6].top = B + 1;
    Image3[2].top = B + 20;
  } else {
    Label4[5].top = A + 1;
    Label4[6].top = B - 16;
    Image3[2].top = A + 20;
  }
  Label4[5].left = R - 36 - piece.box.width;
  Label4[6].left = Label4[5].left;
  Image3[2].left = R - 124 - piece.box.width / 2;
  for (PlacedControl* c : {&Label4[5], &Label4[6], &Image3[2]}) c->parkedTop = false;
}

void Visualiser::UpdateAreaBar(int k, float& A, float& B) {
  StripState& bar = Strip[25];
  const float R = PanelRight;
  bar.box.width = Strip[1].box.width;
  bar.box.left = R - 8 - bar.box.width;
  const StripState& first = Strip[13];
  A = Strip[1].box.top < AxisY ? first.box.top + first.box.height : first.box.top;
  const StripState& last = Strip[static_cast<size_t>(k + 12)];
  B = Strip[static_cast<size_t>(k)].box.top < AxisY ? last.box.top : last.box.top + last.box.height;
  if (A >= B) {
    bar.box.top = B;
    bar.fill = kLightGrey;
  } else {
    bar.box.top = A;
    bar.fill = kLightRed;
  }
  bar.box.height = std::fabs(B - A);
}

void Visualiser::setSliderValue(int value) {
  value = std::clamp(value, std::min(sliderMin, sliderMax), std::max(sliderMin, sliderMax));
  if (value == sliderValue) return;
  sliderValue = value;
  Slider1_Change();
}

void Visualiser::Slider1_Change() {
  const float value = static_cast<float>(sliderValue);
  label3Top[0] = value - 14;
  label3Top[1] = value;
  if (!sliderVisible) return;
  const float delta = value - InitialHeight;
  InitialHeight = value;
  if (!cmdIntEnabled) {
    for (size_t i = 13; i <= 25; ++i) Strip[i].box.top += delta;
    Strip[0].box.top += delta;
    for (size_t g = 13; g <= 14; ++g) {
      GridLine[g].y1 += delta;
      GridLine[g].y2 = GridLine[g].y1;
    }
    // Labels still waiting for the bar stay out of sight.
    for (PlacedControl* c : {&Label4[5], &Label4[6], &Image3[2]})
      if (!c->parkedTop) c->top += delta;
  }
  if (cmdIntEnabled) focus = Focus::Int;
  if (cmdClear2Enabled) focus = Focus::Clear2;
}

void Visualiser::endExercise(int toolbar) {
  followLayout();
  taskMenuEnabled = true;
  optionsEnabled = true;
  toolbarEnabled[toolbar] = true;
  for (StripState& s : Strip) {
    s.erase();
    s.visible = false;
  }
}

void Visualiser::cmdClear_Click() {
  timer1Enabled = false;
  instructVisible[2] = false;
  instructVisible[1] = true;
  endExercise(1);
  ShowLabels(QStringLiteral("Diff"));
  CurrentTopic = 99;
}

void Visualiser::cmdClear2_Click() {
  timer1Enabled = false;
  timer2Enabled = false;
  clearDrawing();
  instructVisible[5] = false;
  instructVisible[3] = true;
  endExercise(2);
  sliderVisible = false;
  label3Visible = false;
  if (task == Task::Integration) ShowLabels(QStringLiteral("Int"));
  if (task == Task::Area) ShowLabels(QStringLiteral("Area"));
  gridLineVisible[13] = false;
  gridLineVisible[14] = false;
  CurrentTopic = 99;
}

void Visualiser::GetOptions() {
  for (size_t i = 0; i <= 12; ++i) gridLineVisible[i] = GridLinesVisible == -1;
  if (LabelsVisible == -1) {
    if (task != Task::None) ShowLabels(taskName());
  } else {
    ShowLabels(QStringLiteral("None"));
  }
}

void Visualiser::ShowLabels(const QString& St) {
  const bool on = LabelsVisible == -1;
  for (PlacedControl& l : Label4) l.visible = false;
  for (PlacedControl& i : Image3) i.visible = false;
  auto parkLeft = [](PlacedControl& c) {
    c.visible = true;
    c.left = kParked;
  };
  auto parkTop = [](PlacedControl& c) {
    c.visible = true;
    c.top = kParked;
    c.parkedTop = true;
  };
  if (!on) return;
  if (St == QLatin1String("Diff")) {
    parkLeft(Label4[1]);
    parkLeft(Label4[2]);
  } else if (St == QLatin1String("Int")) {
    parkLeft(Label4[1]);
    parkLeft(Image3[1]);
  } else if (St == QLatin1String("Area")) {
    parkLeft(Label4[1]);
    parkLeft(Label4[3]);
    parkLeft(Label4[4]);
    parkLeft(Image3[1]);
    parkTop(Label4[5]);
    parkTop(Label4[6]);
    parkTop(Image3[2]);
  }
}

QString Visualiser::helpTopic(const QString& folder) const { return HelpTopicPath(folder, CurrentTopic); }

QString HelpTopicPath(const QString& folder, int id) {
  if (id == 99) return folder + QStringLiteral("\\ormandy.chm::\\html\\index.htm");
  if (id >= 11 && id <= 20) return folder + QStringLiteral("\\ormandy.chm::\\html\\d") + QString::number(id - 10) + ".htm";
  if (id >= 21 && id <= 30) return folder + QStringLiteral("\\ormandy.chm::\\html\\i") + QString::number(id - 20) + ".htm";
  return QString();
}

}  // namespace ormandy

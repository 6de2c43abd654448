// The programs' windows at their largest models, driven as their tests drive
// them: one user action each, with the refresh that follows it and a repaint
// of the window into an image, as the screen would show it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <cstdio>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "bench/ladder_circuit.h"
#include "gauss/ui/form1.h"
#include "gauss/ui/widgets.h"
#include "lessons/engine/instructions_window.h"
#include "lessons/vector/ui/vectors_window.h"
#include "lessons/waveform/waveform_window.h"
#include "mesh/ac/ui/ac_window_variant.h"
#include "mesh/dc/ui/mesh_window.h"
#include "nodal/editor/circuit_file.h"
#include "nodal/editor/ui/main_window.h"
#include "ormandy/core/curves.h"
#include "ormandy/ui/form1.h"
#include "platform/controls.h"
#include "platform/grid.h"
#include "platform/picture_box.h"
#include "platform/testing/fake_services.h"
#include "platform/toolbar.h"
#include "shared/forms/custom_input_box.h"
#include "shared/forms/modal_runner.h"
#include "simplex/ui/dialogs.h"
#include "simplex/ui/form1.h"
#include "simplex/ui/tableau_grid.h"
#include "truss/core/truss_file.h"
#include "truss/ui/main_form.h"
#include "truss/ui/report_window.h"
#include "zephran/ui/calculator.h"
#include "zephran/ui/form1.h"
#include "zephran/ui/form2.h"

namespace {

void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

// What the screen shows after the action: the whole window painted afresh.
// The paints the action asked of the event loop are then let through with
// the clock stopped, so none of them is counted twice in the next action.
class Repaint {
 public:
  explicit Repaint(QWidget* w) : w_(w) {}
  void operator()(benchmark::State& state) {
    if (image_.size() != w_->size()) image_ = QImage(w_->size(), QImage::Format_RGB32);
    w_->render(&image_);
    benchmark::DoNotOptimize(image_.bits());
    state.PauseTiming();
    QApplication::processEvents();
    state.ResumeTiming();
  }

 private:
  QWidget* w_;
  QImage image_;
};

// Answers the programs' value prompts in order; none left: Cancel.
struct PromptAnswers {
  std::deque<QString> answers;
  shared::ScopedModalRunner runner{[this](QDialog& d) {
    auto* box = qobject_cast<shared::CustomInputBox*>(&d);
    if (!box) {
      d.accept();
      return;
    }
    if (answers.empty()) {
      box->reject();
      return;
    }
    box->txtInput->setText(answers.front());
    answers.pop_front();
    box->accept();
  }};
};

// ---------------------------------------------------------------------------
// The simplex tutor: 50 ">" constraints on 50 variables from the wizard, a
// 51 x 151 tableau, in the window at its design size and filling a full-HD
// screen.

struct SimplexWindow {
  platform::testing::FakeServices fakes;
  shared::ScopedModalRunner runner{[](QDialog& d) {
    auto* wz = qobject_cast<simplex::TableauSetup*>(&d);
    if (!wz) return;
    wz->optMin->click();
    wz->txtVars->setText("50");
    wz->txtEqs->setText("50");
    for (int set = 1; set <= 10; ++set) {
      for (int i = 1; i <= 5; ++i) wz->optGE[i]->click();
      if (set < 10) QTest::mouseClick(wz->cmdNext, Qt::LeftButton);
    }
    QTest::mouseClick(wz->cmdOK, Qt::LeftButton);
  }};
  simplex::Form1 w;
  Repaint repaint{&w};

  explicit SimplexWindow(int width = 0, int height = 0) {
    if (width > 0) w.resize(width, height);
    w.show();
  }
  // A fresh problem typed in, ready to confirm.
  bool enter() {
    w.mnuFileNewPrefilled->trigger();
    if (w.state().NRows != 51 || w.state().NCols != 151) return false;
    simplex::StatusDisplay& d = w.tutor().display;
    const int first = 100, rhs = 150;
    for (int j = 0; j < 50; ++j) {
      const int col = first + j;
      d.SetGridText(QStringLiteral("x%1").arg(j + 1), simplex::NamesGrid, 0, col);
      d.SetGridText(QString::number(-1 - (j * 7) % 13), simplex::ObjectiveGrid, 0, col);
      for (int i = 0; i < 50; ++i)
        d.SetGridText(QString::number(1 + (i * 5 + j * 3) % 11), simplex::ConstraintsGrid, i, col);
    }
    for (int i = 0; i < 50; ++i) d.SetGridText(QString::number(100 + i), simplex::ConstraintsGrid, i, rhs);
    d.SetGridText(QStringLiteral("0"), simplex::ObjectiveGrid, 0, rhs);
    d.AnalyseVariableNames();
    return true;
  }
  bool choosing() const { return w.Stage() == 20 || w.Stage() == 21; }
  // A press on a cell, as the grid passes it on.
  void press(int g, int r, int c) {
    w.Grid[g]->setCurrentCell(r, c);
    w.Grid_MouseDown(g);
  }
  // The advised entering column and leaving row, each pressed and confirmed.
  void pivot() {
    press(simplex::ObjectiveGrid, 0, w.tutor().grids().CurrentCol(simplex::ObjectiveGrid));
    click(w.cmdColumnDone);
    press(simplex::RatioGrid, w.tutor().grids().CurrentRow(simplex::RatioGrid), 0);
    click(w.cmdRowDone);
  }
};

void SimplexWindowConfirm51x151(benchmark::State& state, int width, int height) {
  SimplexWindow s(width, height);
  for (auto _ : state) {
    state.PauseTiming();
    const bool entered = s.enter();
    QApplication::processEvents();
    state.ResumeTiming();
    click(s.w.cmdInputDone);
    s.repaint(state);
    if (!entered || !s.choosing()) {
      state.SkipWithError("the tableau was not accepted");
      break;
    }
  }
  state.counters["rows"] = 51;
  state.counters["cols"] = 151;
}
BENCHMARK_CAPTURE(SimplexWindowConfirm51x151, DesignSize, 0, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SimplexWindowConfirm51x151, FullHD, 1900, 1000)->Unit(benchmark::kMillisecond);

void SimplexWindowPivot51x151(benchmark::State& state, int width, int height) {
  SimplexWindow s(width, height);
  for (auto _ : state) {
    if (!s.choosing()) {
      state.PauseTiming();
      s.enter();
      click(s.w.cmdInputDone);
      QApplication::processEvents();
      state.ResumeTiming();
    }
    s.pivot();
    s.repaint(state);
    if (s.w.Stage() < 20) {
      state.SkipWithError("the pivot did not complete");
      break;
    }
  }
  state.counters["rows"] = 51;
  state.counters["cols"] = 151;
}
BENCHMARK_CAPTURE(SimplexWindowPivot51x151, DesignSize, 0, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SimplexWindowPivot51x151, FullHD, 1900, 1000)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------
// The truss solver at the report tables' limits: a strip of 48 panels with a
// diagonal each, 99 joints and 198 unknowns, opened from its file.

struct TrussWindow {
  platform::testing::FakeServices fakes;
  QTemporaryDir dir;
  truss::MainForm w;
  Repaint repaint{&w};

  static truss::TrussModel largest() {
    truss::TrussModel m;
    constexpr int kPanels = 48;
    constexpr float kStep = 0.4f;
    m.addSupport(1, 0, 0);
    m.addSupport(5, kPanels * kStep, 0);
    for (int i = 0; i < kPanels; ++i) {
      const float x = kStep * static_cast<float>(i), x1 = kStep * static_cast<float>(i + 1);
      m.addMember(x, 0, x1, 0);
      m.addMember(x1, kStep, x, kStep);
      m.addMember(x, 0, x1, kStep);
      m.addMember(x, 0, x, kStep);
    }
    m.addMember(kPanels * kStep, 0, kPanels * kStep, kStep);
    m.addMember(kPanels * kStep, kStep, (kPanels + 1) * kStep, kStep);
    m.addSupport(6, (kPanels + 1) * kStep, kStep);
    for (int i = 1; i < kPanels; i += 6) m.addForce(kStep * static_cast<float>(i), kStep, 250, -1000);
    return m;
  }
  bool open() {
    w.show();
    QTest::mouseClick(w.cmdOKInstruct1, Qt::LeftButton);
    truss::TrussModel m = largest();
    const QString path = dir.filePath("largest.trs");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(truss::TrussFileText(m));
    f.close();
    fakes.fileDialog.answers.push_back(path);
    w.mnuFileOpen->trigger();
    return w.model().nMembers() == 4 * 48 + 2;
  }
  QPoint at(double x, double y) const {
    return QPoint(static_cast<int>(std::lround(w.graph.ScreenX(static_cast<float>(x)))),
                  static_cast<int>(std::lround(w.graph.ScreenY(static_cast<float>(y)))));
  }
  void drag(QPoint a, QPoint b) {
    QTest::mousePress(w.picDraw, Qt::LeftButton, {}, a);
    QTest::mouseMove(w.picDraw, (a + b) / 2);
    QTest::mouseMove(w.picDraw, b);
    QTest::mouseRelease(w.picDraw, Qt::LeftButton, {}, b);
  }
  int joints() { return w.model().nJoints(); }
};

// The select tool's drag of the top chord's last member end, up and back.
void TrussWindowMoveMember99Joints(benchmark::State& state) {
  TrussWindow t;
  if (!t.open()) {
    state.SkipWithError("the truss file does not open");
    return;
  }
  const int joints = t.joints();
  const double y0 = 0.4 * 1, x0 = 0.4 * 48;
  QTest::mouseClick(t.w.imgTool[7], Qt::LeftButton);
  // Picks the member running from the strip's end to the 99th joint, nearer that end.
  const QPoint handle = t.at(x0 + 0.3, y0);
  QTest::mousePress(t.w.picDraw, Qt::LeftButton, {}, handle);
  QTest::mouseRelease(t.w.picDraw, Qt::LeftButton, {}, handle);
  const int last = t.w.model().nMembers();
  // Up to a point of the drawing's grid, and back onto the roller it came from.
  const QPointF away(x0 + 0.3, y0 + 1.1), home(x0 + 0.4, y0);
  bool up = true;
  for (auto _ : state) {
    const QPointF from = up ? home : away, to = up ? away : home;
    t.drag(t.at(from.x(), from.y()), t.at(to.x(), to.y()));
    t.repaint(state);
    if (std::fabs(t.w.model().member(last).Y2 - to.y()) > 0.01) {
      state.SkipWithError("the member end did not move");
      break;
    }
    up = !up;
  }
  state.counters["joints"] = joints;
}
BENCHMARK(TrussWindowMoveMember99Joints)->Unit(benchmark::kMillisecond);

// Naming done, Next: the system built and reduced, the report window shown.
void TrussWindowEnterReportStep99Joints(benchmark::State& state) {
  TrussWindow t;
  if (!t.open()) {
    state.SkipWithError("the truss file does not open");
    return;
  }
  click(t.w.cmdNext1);
  click(t.w.cmdAutoName[1]);
  std::unique_ptr<Repaint> shownReport;
  for (auto _ : state) {
    click(t.w.cmdNext2);
    if (!t.w.Report || !t.w.Report->isVisible()) {
      state.SkipWithError("the report step did not open");
      break;
    }
    t.repaint(state);
    if (!shownReport) shownReport = std::make_unique<Repaint>(t.w.Report);
    (*shownReport)(state);
    state.PauseTiming();
    click(t.w.cmdPrev3);
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["joints"] = t.joints();
  state.counters["unknowns"] = 2 * t.joints();
}
BENCHMARK(TrussWindowEnterReportStep99Joints)->Unit(benchmark::kMillisecond);

// In the report step: the system, the reduced matrix and the solutions grids.
void TrussWindowReportGrid99Joints(benchmark::State& state, int mode) {
  TrussWindow t;
  if (!t.open()) {
    state.SkipWithError("the truss file does not open");
    return;
  }
  click(t.w.cmdNext1);
  click(t.w.cmdAutoName[1]);
  click(t.w.cmdNext2);
  if (!t.w.Report) {
    state.SkipWithError("the report step did not open");
    return;
  }
  QPushButton* const buttons[] = {t.w.cmdReportSystemEqs, t.w.cmdReportRREF, t.w.cmdReportSolutions};
  QPushButton* const shown = buttons[mode];
  Repaint report(t.w.Report);
  for (auto _ : state) {
    state.PauseTiming();
    click(t.w.cmdReportCounting);
    QApplication::processEvents();
    state.ResumeTiming();
    click(shown);
    report(state);
  }
  state.counters["joints"] = t.joints();
}
BENCHMARK_CAPTURE(TrussWindowReportGrid99Joints, SystemOfEquations, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TrussWindowReportGrid99Joints, ReducedMatrix, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TrussWindowReportGrid99Joints, Solutions, 2)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------
// The loop analysers at 7 loops and 40 elements, opened from the files beside
// the benchmarks: a resistor re-valued with the Number tool.

void MeshWindowRevalue(benchmark::State& state, const mesh::MeshWindowVariant& variant, const char* file) {
  platform::testing::FakeServices fakes;
  PromptAnswers prompts;
  platform::Timer::setAllManual(true);
  auto w = std::make_unique<mesh::Form1>(variant);
  w->show();
  fakes.fileDialog.answers = {QStringLiteral(TM_BENCH_MODELS "/") + QString::fromLatin1(file)};
  w->mnuFileOpen->trigger();
  int slot = 0;
  for (int j = 1; j <= w->c.ElementSlotCount && slot == 0; ++j)
    if (w->c.Elements[j].kind == mesh::kResistorH || w->c.Elements[j].kind == mesh::kResistorV) slot = j;
  if (w->c.LoopCount != 7 || slot == 0) {
    state.SkipWithError("the circuit file does not open");
    w.reset();
    platform::Timer::setAllManual(false);
    return;
  }
  QTest::mouseClick(w->Toolbar->button(w->toolOf(mesh::ToolRole::Number)), Qt::LeftButton);
  Repaint repaint(w.get());
  int k = 0;
  for (auto _ : state) {
    prompts.answers = {QString::number(2 + (k++ % 2))};
    QTest::mouseClick(w->lblBatRes[slot], Qt::LeftButton, {}, QPoint(2, 2));
    repaint(state);
  }
  state.counters["loops"] = w->c.LoopCount;
  state.counters["elements"] = w->c.elementsInUse();
  w.reset();
  platform::Timer::setAllManual(false);
}

void HalvickWindowRevalue7Loops40Elements(benchmark::State& state) {
  MeshWindowRevalue(state, mesh::halvickWindow(), "largest.dc");
}
BENCHMARK(HalvickWindowRevalue7Loops40Elements)->Unit(benchmark::kMillisecond);

void QuentorWindowRevalue7Loops40Elements(benchmark::State& state) {
  MeshWindowRevalue(state, mesh::quentorWindow(), "largest.ac");
}
BENCHMARK(QuentorWindowRevalue7Loops40Elements)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------
// The node-voltage editor at its largest circuit: the ladder with its edges
// cut into 100 wires, four to an edge and five to the first twelve.
QByteArray largestNodalCircuit() {
  return nodal::CircuitFileText(bench::LadderCircuit(32, 48, [](int edge) {
    return edge < 12 ? std::vector<float>{32, 64, 128, 192} : std::vector<float>{64, 128, 192};
  }));
}

struct DarirWindow {
  platform::testing::FakeServices fakes;
  PromptAnswers prompts;
  QTemporaryDir dir;
  std::unique_ptr<nodal::FrmMain> w;

  DarirWindow() {
    fakes.settings.set("Korvane", "Parameters", "Instructions", "False");
    w = std::make_unique<nodal::FrmMain>();
    w->resize(2100, 500);
    w->show();
  }
  bool open() {
    const QString path = dir.filePath("largest.nod");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(largestNodalCircuit());
    f.close();
    fakes.fileDialog.answers = {path};
    w->mnuFileOpen_Click();
    return w->Cct.ElementsInUse() == nodal::MaxElements;
  }
  int wires() const {
    int n = 0;
    for (int i = 1; i <= w->Cct.WireCount; ++i) n += w->Cct.Wires[i].InUse ? 1 : 0;
    return n;
  }
};

// The Value tool on a resistor's label: the prompt answered, the labels and
// the drawing redone.
void DarirWindowRevalueLargestCircuit(benchmark::State& state) {
  DarirWindow d;
  if (!d.open()) {
    state.SkipWithError("the circuit file does not open");
    return;
  }
  int slot = 0;
  for (int i = 1; i <= d.w->Cct.ElementCount && slot == 0; ++i)
    if (d.w->Cct.Elements[i].Kind == nodal::ResistorHorizontal) slot = i;
  QTest::mouseClick(d.w->Toolbar->button(5), Qt::LeftButton);
  Repaint repaint(d.w.get());
  int k = 0;
  for (auto _ : state) {
    d.prompts.answers = {QString::number(2 + (k++ % 2))};
    click(d.w->lblBatRes[slot]);
    repaint(state);
  }
  state.counters["wires"] = d.wires();
  state.counters["elements"] = d.w->Cct.ElementsInUse();
}
BENCHMARK(DarirWindowRevalueLargestCircuit)->Unit(benchmark::kMillisecond);

// Named nodes, Next: the analysis, the supernodes coloured, the values shown.
void DarirWindowStepTwoToThreeLargestCircuit(benchmark::State& state) {
  DarirWindow d;
  if (!d.open()) {
    state.SkipWithError("the circuit file does not open");
    return;
  }
  click(d.w->cmdNext1);
  if (d.w->Step != 2) {
    state.SkipWithError("the circuit was refused in step 1");
    return;
  }
  click(d.w->cmdAutoName[1]);
  Repaint repaint(d.w.get());
  for (auto _ : state) {
    click(d.w->cmdNext2);
    repaint(state);
    if (d.w->Step != 3) {
      state.SkipWithError("the circuit was refused in step 2");
      break;
    }
    state.PauseTiming();
    d.w->cmdPrev3_Click();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["wires"] = d.wires();
  state.counters["elements"] = d.w->Cct.ElementsInUse();
}
BENCHMARK(DarirWindowStepTwoToThreeLargestCircuit)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------
// The row-reduction trainer at 4 equations: Automatic with the boxes shown.

void GaussWindowAutomatic4(benchmark::State& state) {
  platform::testing::FakeServices fakes;
  gauss::Form1 w;
  w.show();
  Repaint repaint(&w);
  const char* const values[] = {"2", "1", "-1", "3", "7", "-3", "-1", "2", "1", "-11",
                                "-2", "1", "2", "-4", "-3", "1", "5", "-2", "2", "9"};
  for (auto _ : state) {
    state.PauseTiming();
    w.mnuNumber4->trigger();
    for (int k = 0; k < 20; ++k) {
      w.Coeff[k]->clear();
      QTest::keyClicks(w.Coeff[k], QString::fromLatin1(values[k]));
    }
    click(w.cmdEntryDone);
    QApplication::processEvents();
    state.ResumeTiming();
    click(w.cmdAutomatic);
    repaint(state);
  }
  state.counters["equations"] = 4;
}
BENCHMARK(GaussWindowAutomatic4)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------
// The lesson windows: OK through lesson 1's pages, each page drawn.

template <typename Window>
void LessonOkStep(benchmark::State& state) {
  platform::testing::FakeServices fakes;
  platform::Timer::setAllManual(true);
  {
    Window window;
    window.Form_Load();
    auto toLesson = [&] {
      if (window.picCover()->isVisible()) {
        click(window.cmdOK());
        if (auto* dialog = window.instructions()) click(dialog->okButton());
        QApplication::processEvents();
      }
      if (window.lessonPage()->isVisible()) click(window.cmdContents());
      window.optLesson(1)->setChecked(true);
      click(window.cmdContentsOK());
    };
    toLesson();
    Repaint repaint(&window);
    int pages = 0;
    for (auto _ : state) {
      state.PauseTiming();
      // An animation runs out before OK goes on; the lesson's end starts it again.
      if constexpr (std::is_same_v<Window, waveform::FrmMain>)
        while (window.Timer1()->Enabled() && window.Timer1()->tick()) {
        }
      if (!window.cmdOKLesson()->isVisible() || !window.cmdOKLesson()->isEnabled()) toLesson();
      QApplication::processEvents();
      state.ResumeTiming();
      click(window.cmdOKLesson());
      repaint(state);
      ++pages;
    }
    benchmark::DoNotOptimize(pages);
    state.SetLabel("lesson 1, page after page");
    if (auto* dialog = window.instructions()) dialog->close();
  }
  platform::Timer::setAllManual(false);
}

void WaveformWindowOkPage(benchmark::State& state) { LessonOkStep<waveform::FrmMain>(state); }
BENCHMARK(WaveformWindowOkPage)->Unit(benchmark::kMillisecond);

void VectorWindowOkPage(benchmark::State& state) { LessonOkStep<vector::Vectors>(state); }
BENCHMARK(VectorWindowOkPage)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------
// The differentiation visualiser: one tick of the derivative's animation
// over a sketch across the whole axis.

void OrmandyWindowAnimationTick(benchmark::State& state) {
  platform::testing::FakeServices fakes;
  platform::Timer::setAllManual(true);
  {
    ormandy::Form1 w;
    w.show();
    w.mnuTaskDifferentiation->trigger();
    auto start = [&] {
      if (!w.cmdDigitize->isEnabled() && w.cmdClear->isEnabled()) click(w.cmdClear);
      QTest::mouseClick(w.Toolbar1->button(ormandy::kPencil), Qt::LeftButton);
      QTest::mousePress(w.client, Qt::LeftButton, Qt::NoModifier, QPoint(60, 300));
      for (int x = 64; x <= 480; x += 4)
        QTest::mouseMove(w.client, QPoint(x, 300 - static_cast<int>(120 * std::sin(x / 60.0))));
      QTest::mouseRelease(w.client, Qt::LeftButton, Qt::NoModifier, QPoint(484, 300));
      click(w.cmdDigitize);
      click(w.cmdDiff);
    };
    start();
    Repaint repaint(&w);
    for (auto _ : state) {
      if (!w.Timer1->Enabled()) {
        state.PauseTiming();
        start();
        QApplication::processEvents();
        state.ResumeTiming();
      }
      w.Timer1->tick();
      repaint(state);
    }
    state.SetLabel("derivative of a sketch across the whole axis");
  }
  platform::Timer::setAllManual(false);
}
BENCHMARK(OrmandyWindowAnimationTick)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------
// The calculator's stack window with every letter in use: Add, the list redone.

void ZephranWindowStackAdd27Rows(benchmark::State& state) {
  platform::testing::FakeServices fakes;
  zephran::Calculator calc;
  calc.basic()->show();
  calc.basic()->mnuView->trigger();
  zephran::Form2* w = calc.stack();
  auto push = [&](int k) {
    w->XT[1]->setFocus();
    w->XT[1]->selectAll();
    QTest::keyClick(w->XT[1], Qt::Key_Backspace);
    QTest::keyClicks(w->XT[1], QString::number(k % 9 + 1));
    click(w->cmdEnter);
  };
  // Every letter from a to z and one more; a result row joins after each operation.
  auto fill = [&] {
    fakes.messageBox.answers = {platform::MessageAnswer::Yes};
    click(w->cmdClearAll);
    for (int k = 0; k < 27; ++k) push(k);
  };
  fill();
  Repaint repaint(w);
  int most = 0;
  for (auto _ : state) {
    most = std::max(most, w->ListView->topLevelItemCount());
    if (w->ListView->topLevelItemCount() > 32) {
      state.PauseTiming();
      fill();
      QApplication::processEvents();
      state.ResumeTiming();
    }
    click(w->Op[zephran::Add]);
    repaint(state);
  }
  state.counters["rows"] = most;
}
BENCHMARK(ZephranWindowStackAdd27Rows)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The offscreen platform's notes on what it cannot do would bury the figures.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support"))) return;
    fprintf(stderr, "%s\n", qPrintable(text));
  });
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

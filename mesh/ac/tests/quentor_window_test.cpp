// The AC loop analyser: the same window with the AC program's variant.
#include "window_fixture.h"

#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QApplication>
#include <QTextBrowser>
#include <QTextEdit>

#include "mesh/ac/ui/ac_window_variant.h"
#include "platform/help.h"
#include "shared/forms/report_form.h"

using namespace mesh;
using mesh::testing::MeshWindowTest;

namespace {

const QString kAngle(QChar(0x2220)), kDegree(QChar(0x00B0)), kDash(QChar(0x2013));
const QString kUp(QChar(0x2191)), kDown(QChar(0x2193)), kLeft(QChar(0x2190)), kRight(QChar(0x2192));

class Quentor : public MeshWindowTest {
 protected:
  Quentor() : MeshWindowTest(quentorWindow()) {}

  // One clockwise loop (40, 80)-(200, 240): a generator on its left edge, a
  // resistor on its top edge and an inductor on its right edge.
  void oneLoop(const QString& generator, const QString& ohms, const QString& reactance) {
    loop({40, 80}, {200, 240});
    gen = place(ToolRole::Source, {40, 160}, generator);
    res = place(ToolRole::Resistor, {120, 80}, ohms);
    ind = place(ToolRole::Inductor, {200, 160}, reactance);
  }
  int gen = 0, res = 0, ind = 0;
};

// Seven loops side by side with complex impedances on every edge: about
// 1160 pixels of grids.
void sevenAcLoops(CircuitState& c) {
  using namespace mesh::testing;
  for (int k = 0; k < 7; ++k) addLoop(c, 16 + 96 * k, 56, 112 + 96 * k, 296);
  addElement(c, 16, 176, kSourceUp, 10, 30);
  for (int k = 0; k < 7; ++k) {
    addElement(c, 64 + 96 * k, 56, kResistorH, 4.7f * (k + 1));
    addElement(c, 64 + 96 * k, 296, kInductorH, 0, 3.3f * (k + 1));
  }
  for (int k = 0; k < 6; ++k) addElement(c, 112 + 96 * k, 176, kCapacitorV, 0, -2.2f * (k + 1));
}

// At the opening size the grids scroll sideways to every cell, and a click
// on a loop edge just above the heading strip reaches the loop.
TEST_F(Quentor, SevenLoopsLeaveEveryCellReachable) {
  ASSERT_EQ(w->client->size(), QSize(760, 560));
  openBuilt(sevenAcLoops);
  ASSERT_EQ(w->c.LoopCount, 7);
  EXPECT_TRUE(w->EqnGrid->horizontalScrollBar()->isVisible());
  expectEveryCellReachable();
  expectHeadingsWhole();
  const QPoint edge(40, 296);  // loop 1's bottom edge, clear of its inductor
  const QPoint at = w->drawing->mapTo(w->client, edge);
  EXPECT_LT(w->StatusBar2->y() - at.y(), 60);
  EXPECT_EQ(widgetAt(at), w->drawing);
  tool(ToolRole::Reversal);
  clickAt(at);
  EXPECT_EQ(w->c.Loops[1].direction, -1);
}

// The grids fit themselves to the window again when it is resized: whole
// in a wide one, scrolling again when it is narrowed back.
TEST_F(Quentor, GridsRefitWhenTheWindowIsResized) {
  openBuilt(sevenAcLoops);
  const QSize opening = w->size();
  w->resize(1600, opening.height());
  QApplication::processEvents();
  ASSERT_EQ(w->client->width(), 1600);
  EXPECT_EQ(w->EqnGrid->width(), w->EqnGrid->contentsSizePixels().width());
  EXPECT_FALSE(w->EqnGrid->horizontalScrollBar()->isVisible());
  EXPECT_EQ(w->EqnGrid->y() + w->EqnGrid->height(), w->client->height() - 28);
  expectEveryCellReachable();
  w->resize(opening);
  QApplication::processEvents();
  EXPECT_TRUE(w->EqnGrid->horizontalScrollBar()->isVisible());
  expectEveryCellReachable();
}

TEST_F(Quentor, ElevenButtonsWithTheirTipsAndHints) {
  EXPECT_EQ(w->windowTitle(), "Quentor - [untitled]");
  ASSERT_EQ(w->Toolbar->ButtonCount(), 11);
  EXPECT_EQ(w->Toolbar->ToolTipText(4), "select then click on a loop to create a inductor");
  EXPECT_FALSE(undoEnabled());
  QTest::mouseMove(w->Toolbar->button(10), {5, 5});
  EXPECT_EQ(hint(), " When the Erase Tool is selected, click an element or loop to erase it ");
  QTest::mouseMove(w->Toolbar->button(11), {5, 5});
  EXPECT_EQ(hint(), " Click the UnErase Tool immediately after erasing an object to recover it ");
  QTest::mouseMove(w->Toolbar->button(2), {5, 5});
  EXPECT_EQ(hint(), " When the Generator Tool is selected, click on a loop to place a new battery ");
  EXPECT_EQ(w->mnuOptionsStretch->text(), "Elements &stretch with loops");
  ASSERT_EQ(w->mnuHelpItems.size(), 1);
  w->mnuHelpItems[0]->trigger();
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* h = qobject_cast<platform::HelpWindow*>(top)) {
      EXPECT_TRUE(h->browser()->toPlainText().contains("5 30"));
    }
  EXPECT_EQ(w->mnuHelpAbout->text(), "&About Quentor");
}

TEST_F(Quentor, GeneratorEntriesTakeMagnitudeAndPhase) {
  loop({40, 80}, {200, 240});
  const int g = place(ToolRole::Source, {40, 160}, "5 30");
  ASSERT_GT(g, 0);
  EXPECT_EQ(prompts.back(),
            "Enter the generator's RMS voltage in volts\r\nand phase shift angle in degrees\r\nseparated by a space  "
            "[For example  5 30]  :");
  EXPECT_EQ(offered.back(), "0 0");
  EXPECT_EQ(w->c.Elements[g].kind, kSourceUp);
  EXPECT_EQ(label(g), "5" + kAngle + "30" + kDegree);
  EXPECT_EQ(w->lblBatRes[g]->property("fontName").toString(), "Symbol");

  struct Case { const char* entry; float value, phase; bool warned; };
  const Case cases[] = {
      {"5", 5, 0, false},          {"-5 30", 5, 0, true},  {" 7  -30 ", 7, -30, false},
      {"5 x", 7, -30, true},       {"", 7, -30, false},
  };
  tool(ToolRole::Number);
  for (const Case& k : cases) {
    fakes.messageBox.shown.clear();
    answers = {k.entry};
    if (!*k.entry) answers.clear();  // Cancel
    clickElement(g);
    EXPECT_EQ(w->c.Elements[g].value, k.value) << k.entry;
    EXPECT_EQ(w->c.Elements[g].value2, k.phase) << k.entry;
    EXPECT_EQ(messages().size(), k.warned ? 1u : 0u) << k.entry;
  }
  EXPECT_EQ(offered.back(), "7 -30");
  // On a top edge a generator points left.
  const int top = place(ToolRole::Source, {120, 80}, "1");
  EXPECT_EQ(w->c.Elements[top].kind, kSourceLeft);
}

TEST_F(Quentor, ReactancesAreEnteredPositiveAndCapacitorsStoredNegative) {
  loop({40, 80}, {200, 240});
  const int cap = place(ToolRole::Capacitor, {120, 80}, "5");
  EXPECT_EQ(w->c.Elements[cap].kind, kCapacitorH);
  EXPECT_EQ(w->c.Elements[cap].value2, -5.0f);
  EXPECT_EQ(label(cap), "-5j");
  EXPECT_EQ(w->lblBatRes[cap]->property("fontName").toString(), "Arial");
  EXPECT_EQ(w->lblBatRes[cap]->pos(), QPoint(116, 93));  // 4 left of centre
  tool(ToolRole::Number);
  answers = {"12"};
  clickLabel(cap);
  EXPECT_EQ(offered.back(), "5");
  EXPECT_EQ(w->c.Elements[cap].value2, -12.0f);
  const int ind = place(ToolRole::Inductor, {40, 160}, "");  // cancelled
  EXPECT_EQ(w->c.Elements[ind].kind, kInductorV);
  EXPECT_EQ(w->c.Elements[ind].value2, 0.0f);
  EXPECT_EQ(label(ind), "0j");
  EXPECT_TRUE(prompts.back().startsWith("Enter the inductive reactance in ohms:\r\n\r\n(This quantity equals w*L"));
}

TEST_F(Quentor, ComplexEquationsAndPolarAnswers) {
  oneLoop("10", "3", "4");
  EXPECT_EQ(eqnRow(0), (QStringList{"", "( 3 + 4 j )", "i1", "=", "+ 10 "}));
  EXPECT_EQ(answerRow(0), (QStringList{"i1 =", "2", kAngle, kDash + "53.1" + kDegree + " "}));
  EXPECT_EQ(w->AnswerGrid->Cols(), 4);
  // The answer grid stands 15 pixels right of the equation grid.
  EXPECT_EQ(w->AnswerGrid->x(), w->EqnGrid->x() + w->EqnGrid->width() + 15);

  // A generator, an inductor and a capacitor of equal reactance: no impedance.
  reopen();
  loop({40, 80}, {200, 240});
  place(ToolRole::Source, {40, 160}, "5 30");
  place(ToolRole::Inductor, {120, 80}, "5");
  place(ToolRole::Capacitor, {200, 160}, "5");
  EXPECT_EQ(answerRow(0), (QStringList{"i1 =", "infinite ", "", ""}));
}

TEST_F(Quentor, MutualImpedancesAndAZeroCurrent) {
  loop({16, 56}, {136, 216});
  loop({136, 56}, {256, 216});
  loop({320, 56}, {400, 136});
  place(ToolRole::Source, {16, 136}, "10");
  place(ToolRole::Resistor, {136, 96}, "3");
  place(ToolRole::Capacitor, {136, 176}, "4");
  place(ToolRole::Resistor, {256, 136}, "5");
  place(ToolRole::Resistor, {360, 56}, "1");
  EXPECT_EQ(eqn(0, 0), "");
  EXPECT_EQ(eqn(0, 1), "( 3 " + kDash + " 4 j )");
  EXPECT_EQ(eqn(1, 0), kDash);
  EXPECT_EQ(eqn(1, 1), "( 3 " + kDash + " 4 j )");
  EXPECT_EQ(eqn(1, 4), "( 8 " + kDash + " 4 j )");
  EXPECT_EQ(eqn(2, 9), "=");
  EXPECT_EQ(eqn(2, 10), "+ 0 ");
  EXPECT_EQ(answerRow(2), (QStringList{"i3 =", "0 ", "", ""}));
  EXPECT_EQ(answer(1, 1), "2");
  EXPECT_EQ(answer(1, 3), "0" + kDegree + " ");
}

TEST_F(Quentor, LabelsInTheFourViews) {
  oneLoop("10", "3", "4");
  struct Case { int view; QString gen, res, ind; };
  const Case cases[] = {
      // The right edge carries the loop current downwards: measured up, it
      // is turned to keep its real part positive and shows the down arrow.
      {1, "2" + kAngle + "-53.1" + kDegree + " " + kUp, "2" + kAngle + "-53.1" + kDegree + " " + kRight,
       "2" + kAngle + "-53.1" + kDegree + " " + kDown},
      {3, "12", "12", "0"},
      {0, "10" + kAngle + "0" + kDegree, "3", "4j"},
  };
  for (const Case& k : cases) {
    w->mnuViewItem[k.view]->trigger();
    EXPECT_EQ(label(gen), k.gen) << k.view;
    EXPECT_EQ(label(res), k.res) << k.view;
    EXPECT_EQ(label(ind), k.ind) << k.view;
  }
  w->mnuViewItem[2]->trigger();
  EXPECT_EQ(label(gen), "10" + kAngle + "0" + kDegree + " " + kUp);
  EXPECT_EQ(label(res), "6" + kAngle + "-53.1" + kDegree + " " + kLeft);
  EXPECT_EQ(label(ind), "8" + kAngle + "36.9" + kDegree + " " + kUp);
}

TEST_F(Quentor, ReversalTurnsAPhasorLabelOnlyInTheCurrentAndVoltageViews) {
  loop({40, 80}, {200, 240});
  const int g = place(ToolRole::Source, {40, 160}, "10 30");
  const int r = place(ToolRole::Resistor, {120, 80}, "5");
  tool(ToolRole::Reversal);
  clickLabel(g);  // element values: nothing
  EXPECT_EQ(label(g), "10" + kAngle + "30" + kDegree);
  w->mnuViewItem[1]->trigger();
  EXPECT_EQ(label(g), "2" + kAngle + "30" + kDegree + " " + kUp);
  clickLabel(g);
  EXPECT_EQ(label(g), "2" + kAngle + "-150" + kDegree + " " + kDown);
  clickLabel(g);
  EXPECT_EQ(label(g), "2" + kAngle + "30" + kDegree + " " + kUp);
  EXPECT_EQ(w->c.Elements[g].kind, kSourceUp);  // the circuit stays
  w->mnuViewItem[3]->trigger();
  const QString power = label(r);
  clickLabel(r);
  EXPECT_EQ(label(r), power);
  // Reversing the generator keeps its magnitude and phase.
  clickElement(g);
  EXPECT_EQ(w->c.Elements[g].kind, kSourceDown);
  EXPECT_EQ(w->c.Elements[g].value, 10.0f);
  EXPECT_EQ(w->c.Elements[g].value2, 30.0f);
}

TEST_F(Quentor, DraggedInductorsAndCapacitorsTurnToTheirEdge) {
  loop({40, 80}, {200, 240});
  const int ind = place(ToolRole::Inductor, {40, 160}, "2");
  const int cap = place(ToolRole::Capacitor, {120, 80}, "3");
  dragElement(ind, {120, 240});
  EXPECT_EQ(w->c.Elements[ind].kind, kInductorH);
  dragElement(cap, {200, 160});
  EXPECT_EQ(w->c.Elements[cap].kind, kCapacitorV);
  EXPECT_EQ(w->c.Elements[cap].value2, -3.0f);
}

class QuentorFiles : public Quentor {
 protected:
  QTemporaryDir dir;
};

TEST_F(QuentorFiles, SaveCloseReopenGivesTheSameCircuitAndNoQuestion) {
  oneLoop("5 30", "3", "4");
  const int cap = place(ToolRole::Capacitor, {120, 240}, "12");
  const QStringList row = eqnRow(0), answers0 = answerRow(0);
  const QString file = dir.filePath("one.ac");
  fakes.fileDialog.answers = {file};
  w->mnuFileSaveAs->trigger();
  EXPECT_EQ(fakes.fileDialog.requests.back().filter, "All Files (*);;Circuit Files (*.ac)");
  EXPECT_EQ(fakes.fileDialog.requests.back().filterIndex, 2);
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray text = f.readAll();
  EXPECT_TRUE(text.contains("40,160,1,5,30\r\n")) << text.toStdString();
  EXPECT_TRUE(text.contains(",10,0,-12\r\n")) << text.toStdString();
  w->close();
  EXPECT_TRUE(fakes.messageBox.shown.empty());

  reopen();
  fakes.fileDialog.answers = {file};
  w->mnuFileOpen->trigger();
  EXPECT_EQ(w->windowTitle(), "Quentor - " + file);
  EXPECT_EQ(eqnRow(0), row);
  EXPECT_EQ(answerRow(0), answers0);
  EXPECT_EQ(w->c.Elements[cap].value2, -12.0f);
  EXPECT_FALSE(undoEnabled());
  w->close();
  EXPECT_TRUE(fakes.messageBox.shown.empty());
}

TEST_F(QuentorFiles, TheReportTablesHaveNoBlanksInTheirCellsAndAnAngleOfLessThan) {
  oneLoop("10", "3", "4");
  w->mnuFilePrint_Click();
  const QString text = w->report->RichTextBox1->toPlainText();
  EXPECT_TRUE(text.contains("The circuit:\nThe number beside each resistor, inductor or capacitor is its complex "
                            "impedance.  "))
      << text.toStdString();
  EXPECT_TRUE(text.contains("The unknowns in this system of equations are the loop currents i1, i2, etc.\n\n\t (3+4j) "
                            "i1 = +10\n"))
      << text.toStdString();
  EXPECT_TRUE(text.contains("\ti1= 2 < " + kDash + "53.1" + kDegree + "\n")) << text.toStdString();
  EXPECT_EQ(w->report->RichTextBox1->toHtml().count("<img"), 5);
}

TEST_F(QuentorFiles, ANamedPipeIsRefusedAtOnceAndTheCircuitStays) {
  oneLoop("10", "3", "4");
  expectPipeRefused(dir.path(), "ac");
}

TEST_F(QuentorFiles, TheReportWindowWorksFromTheKeyboard) {
  oneLoop("10", "3", "4");
  expectReportKeyboard();
}

}  // namespace

namespace {

// Pictures of the window for looking at: set TM_SCREENSHOT_DIR to write them.
TEST_F(Quentor, Screenshots) {
  const QString dir = qEnvironmentVariable("TM_SCREENSHOT_DIR");
  if (dir.isEmpty()) GTEST_SKIP() << "TM_SCREENSHOT_DIR not set";
  loop({40, 80}, {200, 240});
  loop({200, 80}, {360, 240});
  place(ToolRole::Source, {40, 160}, "10 30");
  place(ToolRole::Resistor, {120, 80}, "5");
  place(ToolRole::Inductor, {200, 160}, "2");
  place(ToolRole::Capacitor, {280, 240}, "4");
  place(ToolRole::Resistor, {360, 160}, "6");
  const QString scale = QString::number(w->devicePixelRatio());
  w->grab().save(dir + "/quentor_" + scale + ".png");
  w->mnuViewItem[2]->trigger();
  w->grab().save(dir + "/quentor_" + scale + "_voltages.png");
  w->mnuFilePrint_Click();
  w->report->resize(700, 900);
  w->report->grab().save(dir + "/quentor_report_" + scale + ".png");
  w->report->close();
  reopen();
  openBuilt(sevenAcLoops);
  w->grab().save(dir + "/quentor_" + scale + "_7loops.png");
  w->EqnGrid->setLeftCol(w->EqnGrid->maxLeftCol());
  w->grab().save(dir + "/quentor_" + scale + "_7loops_scrolled.png");
}

}  // namespace

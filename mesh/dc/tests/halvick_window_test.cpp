// The DC loop analyser's window driven with the mouse and the prompts.
#include "window_fixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QPushButton>
#include <QSizeGrip>
#include <QApplication>
#include <QTextBrowser>
#include <QTextEdit>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "mesh/dc/ui/mesh_report.h"
#include "platform/help.h"
#include "platform/palette.h"
#include "shared/forms/recent_file_menu.h"
#include "shared/forms/report_form.h"

using namespace mesh;
using mesh::testing::MeshWindowTest;

namespace {

const QString kDash = QString(QChar(0x2013));

class Halvick : public MeshWindowTest {
 protected:
  Halvick() : MeshWindowTest(halvickWindow()) {}

  // One clockwise loop (40, 80)-(200, 240), a battery on its left edge and a
  // resistor on its top edge.
  void oneLoop(const QString& volts = "10", const QString& ohms = "5") {
    loop({40, 80}, {200, 240});
    battery = place(ToolRole::Source, {40, 160}, volts);
    resistor = place(ToolRole::Resistor, {120, 80}, ohms);
  }
  int battery = 0, resistor = 0;
};

TEST_F(Halvick, StartsUntitledWithNoToolAndTheGridsHidden) {
  EXPECT_EQ(w->windowTitle(), "Halvick - [untitled]");
  EXPECT_EQ(w->CurrentTool, 0);
  EXPECT_EQ(w->StatusBar1->PanelText(1), " Viewing: circuit element values ");
  EXPECT_EQ(hint(), " To begin, select the first tool (the Loop Tool), then click and drag to create a loop ");
  for (QWidget* c : {static_cast<QWidget*>(w->EqnGrid), static_cast<QWidget*>(w->AnswerGrid),
                     static_cast<QWidget*>(w->StatusBar2), static_cast<QWidget*>(w->MeshData)})
    EXPECT_FALSE(c->isVisible());
  EXPECT_FALSE(undoEnabled());
  EXPECT_EQ(w->Toolbar->ButtonCount(), 9);
}

TEST_F(Halvick, ALoopFromADragIsSnappedAndOrdered) {
  loop({100, 60}, {20, 200});
  ASSERT_EQ(w->c.LoopCount, 1);
  const LoopRecord& l = w->c.Loops[1];
  EXPECT_EQ(QRectF(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2)), QRectF(QPointF(16, 56), QPointF(96, 200)));
  EXPECT_EQ(l.colour, 7);
  EXPECT_TRUE(w->MeshData->isVisible());
  EXPECT_EQ(w->MeshData->height(), 21);
  EXPECT_EQ(w->MeshData->y() + w->MeshData->height(), w->client->height() - 28);
  EXPECT_EQ(w->EqnGrid->Cols(), 5);
  // A drag along a line, or a click, makes none.
  drag({300, 100}, {300, 200});
  press({320, 100});
  EXPECT_EQ(w->c.LoopCount, 1);
}

TEST_F(Halvick, TheEighthLoopIsRefusedWithoutAMessage) {
  for (int k = 0; k < 8; ++k) loop({16 + 80 * k, 60}, {80 + 80 * k, 140});
  EXPECT_EQ(w->c.LoopCount, 7);
  EXPECT_TRUE(fakes.messageBox.shown.empty());
  EXPECT_EQ(w->EqnGrid->Rows(), 7);
  EXPECT_EQ(w->EqnGrid->Cols(), 23);
  EXPECT_EQ(w->MeshData->height(), 141);
}

TEST_F(Halvick, OneLoopShowsItsEquationCurrentAndLabelsInEveryView) {
  oneLoop();
  EXPECT_EQ(prompts, (std::vector<QString>{"Enter the battery voltage in volts:", "Enter the resistance in ohms:"}));
  EXPECT_EQ(offered, (std::vector<QString>{"0", "0"}));
  EXPECT_EQ(eqnRow(0), (QStringList{"", "5", "i1", "=", "10 "}));
  EXPECT_EQ(answer(0, 0), " i1 =");
  EXPECT_EQ(answer(0, 1), "2 ");
  EXPECT_EQ(w->c.Elements[battery].kind, kSourceUp);
  EXPECT_EQ(w->c.Elements[resistor].kind, kResistorH);
  EXPECT_EQ(label(battery), "10 V");
  EXPECT_EQ(label(resistor), QString("5 ") + QChar(0x03A9));
  // Battery label beside a vertical element, resistor label below a horizontal one.
  EXPECT_EQ(w->lblBatRes[battery]->pos(), QPoint(56, 150));
  EXPECT_EQ(w->lblBatRes[resistor]->pos(), QPoint(104, 93));
  EXPECT_EQ(w->CctElement[battery]->geometry(), QRect(24, 144, 32, 32));

  const QString up(QChar(0x2191)), right(QChar(0x2192)), left(QChar(0x2190));
  struct Case { int view; const char* status; QString battery, resistor; };
  const Case cases[] = {
      {1, " Viewing: branch currents in amperes ", "2 " + up, "2 " + right},
      {2, " Viewing: voltages in volts ", "10 " + up, "10 " + left},
      {3, " Viewing: output power in watts ", "20", "20"},
      {0, " Viewing: circuit element values ", "10 V", QString("5 ") + QChar(0x03A9)},
  };
  for (const Case& k : cases) {
    w->mnuViewItem[k.view]->trigger();
    EXPECT_EQ(w->StatusBar1->PanelText(1), k.status);
    EXPECT_EQ(label(battery), k.battery) << k.view;
    EXPECT_EQ(label(resistor), k.resistor) << k.view;
    EXPECT_TRUE(w->mnuViewItem[k.view]->isChecked());
  }
}

TEST_F(Halvick, ABatteryOnTheRightEdgeDrivesAgainstTheLoop) {
  loop({40, 80}, {200, 240});
  place(ToolRole::Source, {200, 160}, "10");
  place(ToolRole::Resistor, {120, 80}, "5");
  EXPECT_EQ(eqn(0, 4), kDash + "10 ");
  EXPECT_EQ(answer(0, 1), kDash + "2 ");
}

TEST_F(Halvick, ValuePromptsRefuseNegativeAndInvalidEntries) {
  loop({40, 80}, {200, 240});
  const int b = place(ToolRole::Source, {40, 160}, "-5");
  EXPECT_EQ(messages(), (std::vector<QString>{"Warning: Invalid entry."}));
  EXPECT_EQ(fakes.messageBox.shown[0].title, "Halvick");
  EXPECT_EQ(fakes.messageBox.shown[0].icon, platform::MessageIcon::Exclamation);
  EXPECT_EQ(w->c.Elements[b].value, 0.0f);
  EXPECT_EQ(label(b), "0 V");
  const int r = place(ToolRole::Resistor, {120, 80}, "");  // Cancel
  EXPECT_EQ(w->c.Elements[r].value, 0.0f);

  // Re-valuing offers the present value; Cancel or an invalid answer keeps it.
  tool(ToolRole::Number);
  answers = {"4.7"};
  clickElement(r);
  EXPECT_EQ(w->c.Elements[r].value, 4.7f);
  answers = {"abc"};
  clickLabel(r);
  EXPECT_EQ(offered.back(), "4.7");
  EXPECT_EQ(w->c.Elements[r].value, 4.7f);
  clickElement(r);  // cancelled
  EXPECT_EQ(w->c.Elements[r].value, 4.7f);
  EXPECT_EQ(label(r), QString("4.7 ") + QChar(0x03A9));
}

TEST_F(Halvick, PlacementDistancesOnTheLattice) {
  loop({40, 80}, {200, 240});
  // Nothing drawn yet beeps; here the loop exists, so refusals are silent.
  struct Case { QPoint at; bool placed; };
  const Case cases[] = {
      {{40, 96}, false},   // 16 from the corner
      {{40, 104}, true},   // 24 from it
      {{40, 136}, false},  // 32 below the first element
      {{40, 144}, true},   // 40 below it
      {{120, 160}, false}, // inside the loop, on no edge
      {{44, 184}, true},   // snapped onto the edge
  };
  for (const Case& k : cases) EXPECT_EQ(place(ToolRole::Resistor, k.at, "1") != 0, k.placed) << k.at.y();
  EXPECT_EQ(w->c.elementsInUse(), 3);
}

TEST_F(Halvick, EraseRenumbersAndTheUndoBringsTheLoopBackLast) {
  loop({16, 60}, {96, 140});
  loop({96, 60}, {176, 140});
  loop({176, 60}, {256, 140});
  const int shared = place(ToolRole::Resistor, {96, 96}, "2");
  const int own = place(ToolRole::Resistor, {136, 56}, "3");
  ASSERT_GT(shared, 0);
  ASSERT_GT(own, 0);
  tool(ToolRole::Erase);
  press({136, 140});  // the bottom edge of loop 2
  EXPECT_EQ(w->c.LoopCount, 2);
  EXPECT_EQ(w->c.Loops[3].number, 2);
  EXPECT_EQ(w->c.Elements[shared].kind, kResistorV);  // loop 1 still passes it
  EXPECT_EQ(w->c.Elements[own].kind, kFree);
  EXPECT_FALSE(w->lblBatRes[own]->isVisible());
  EXPECT_TRUE(undoEnabled());
  EXPECT_EQ(w->EqnGrid->Rows(), 2);
  undo();
  EXPECT_EQ(w->c.LoopCount, 3);
  EXPECT_EQ(w->c.Loops[2].number, 3);
  EXPECT_EQ(w->c.Elements[own].kind, kResistorH);
  EXPECT_TRUE(w->lblBatRes[own]->isVisible());
  EXPECT_FALSE(undoEnabled());

  // Any tool button after an erase takes the undo away.
  tool(ToolRole::Erase);
  clickElement(own);
  EXPECT_TRUE(undoEnabled());
  tool(ToolRole::Erase);
  EXPECT_FALSE(undoEnabled());
  undo();
  EXPECT_EQ(w->c.Elements[own].kind, kFree);
}

TEST_F(Halvick, ColoursCycleAndAnErasedColourZeroComesBack) {
  loop({40, 80}, {200, 240});
  tool(ToolRole::Color);
  for (int k = 0; k < 7; ++k) press({40, 160});
  EXPECT_EQ(w->c.Loops[1].colour, 14);
  press({40, 160});
  EXPECT_EQ(w->c.Loops[1].colour, 0);
  EXPECT_EQ(w->c.LoopColours.useCount[0], 1);
  tool(ToolRole::Erase);
  press({40, 160});
  undo();
  EXPECT_EQ(w->c.Loops[1].colour, 0);
  EXPECT_EQ(w->c.LoopCount, 1);
  loop({240, 80}, {320, 160});
  EXPECT_EQ(w->c.Loops[2].colour, 7);
}

TEST_F(Halvick, ReversalTurnsLoopsAndBatteries) {
  oneLoop();
  tool(ToolRole::Reversal);
  press({120, 240});
  EXPECT_EQ(w->c.Loops[1].direction, -1);
  EXPECT_EQ(eqn(0, 4), kDash + "10 ");
  clickElement(battery);
  EXPECT_EQ(w->c.Elements[battery].kind, kSourceDown);
  EXPECT_EQ(answer(0, 1), "2 ");
  clickElement(resistor);
  EXPECT_EQ(w->c.Elements[resistor].kind, kResistorH);
}


TEST_F(Halvick, UndoAfterNewBringsTheWholeCircuitBack) {
  oneLoop();
  fakes.messageBox.answers = {platform::MessageAnswer::No};
  w->mnuFileNew->trigger();
  EXPECT_EQ(messages(), (std::vector<QString>{"The circuit has changed.  Do you want to save the changes?"}));
  EXPECT_EQ(fakes.messageBox.shown[0].buttons, platform::MessageButtons::YesNo);
  EXPECT_EQ(w->c.LoopCount, 0);
  EXPECT_FALSE(w->EqnGrid->isVisible());
  EXPECT_FALSE(w->CctElement[battery]->isVisible());
  EXPECT_TRUE(undoEnabled());
  undo();
  EXPECT_EQ(w->c.LoopCount, 1);
  EXPECT_EQ(answer(0, 1), "2 ");
  EXPECT_TRUE(w->CctElement[battery]->isVisible());
  EXPECT_EQ(w->windowTitle(), "Halvick - [untitled]");

  // A loop drawn after New takes a freed slot: the undo is gone with it.
  fakes.messageBox.answers = {platform::MessageAnswer::No};
  w->mnuFileNew->trigger();
  w->CurrentTool = 1;  // the Loop tool stays chosen; no button click
  drag({240, 80}, {320, 160});
  EXPECT_FALSE(undoEnabled());
  undo();
  EXPECT_EQ(w->c.LoopCount, 1);
  EXPECT_EQ(w->c.elementsInUse(), 0);
}

TEST_F(Halvick, CenterMovesTheCircuitToTheMiddleOnTheLattice) {
  w->resize(635, 375 + w->menuBar()->height());
  ASSERT_EQ(w->client->size(), QSize(635, 375));
  loop({40, 80}, {200, 160});
  const int r = place(ToolRole::Resistor, {120, 80}, "1");
  ASSERT_EQ(w->StatusBar2->y(), 300);
  tool(ToolRole::Erase);
  press({400, 400});  // nothing there
  w->mnuCenter->trigger();
  const LoopRecord& l = w->c.Loops[1];
  EXPECT_EQ(QRectF(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2)), QRectF(QPointF(240, 128), QPointF(400, 208)));
  EXPECT_EQ(w->CctElement[r]->pos(), QPoint(304, 112));
  EXPECT_EQ(w->lblBatRes[r]->pos(), QPoint(304, 141));
}

TEST_F(Halvick, CornerDragStretchesOrKeepsTheElements) {
  struct Case { bool fixed; QPoint release; QRectF loop; float elementX; };
  const Case cases[] = {
      {false, {280, 160}, QRectF(QPointF(40, 40), QPointF(280, 160)), 160},
      {false, {200, 40}, QRectF(QPointF(40, 40), QPointF(200, 120)), 120},
      {false, {1, 1}, QRectF(QPointF(0, 0), QPointF(40, 40)), 120},
      {false, {360, 120}, QRectF(QPointF(40, 40), QPointF(360, 120)), 200},
      {true, {360, 120}, QRectF(QPointF(40, 40), QPointF(360, 120)), 120},
  };
  for (const Case& k : cases) {
    reopen();
    loop({40, 40}, {200, 120});
    const int e = place(ToolRole::Resistor, {120, 40}, "1");
    if (k.fixed) w->mnuOptionsMove->trigger();
    EXPECT_EQ(w->mnuOptionsStretch->isChecked(), !k.fixed);
    tool(ToolRole::Move);
    drag({200, 120}, k.release);
    const LoopRecord& l = w->c.Loops[1];
    EXPECT_EQ(QRectF(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2)), k.loop) << k.release.x();
    if (k.release != QPoint(1, 1)) {
      EXPECT_EQ(w->c.Elements[e].x, k.elementX) << k.release.x();
    }
  }
  // A press on an edge away from every corner starts nothing.
  tool(ToolRole::Move);
  drag({120, 120}, {200, 200});
  EXPECT_EQ(w->c.Loops[1].y2, 120);
}

TEST_F(Halvick, DraggedElementsTurnToTheirNewEdge) {
  loop({40, 80}, {200, 240});
  const int b = place(ToolRole::Source, {40, 160}, "10");
  const int r = place(ToolRole::Resistor, {120, 80}, "5");
  tool(ToolRole::Reversal);
  clickElement(b);
  ASSERT_EQ(w->c.Elements[b].kind, kSourceDown);
  dragElement(b, {200, 160});  // another vertical edge
  EXPECT_EQ(w->c.Elements[b].x, 200);
  EXPECT_EQ(w->c.Elements[b].kind, kSourceDown);
  dragElement(b, {120, 240});  // the bottom edge
  EXPECT_EQ(w->c.Elements[b].kind, kSourceLeft);
  EXPECT_EQ(w->CctElement[b]->pos(), QPoint(104, 224));
  dragElement(r, {152, 240});  // 32 from the battery: refused
  EXPECT_EQ(w->c.Elements[r].y, 80);
  dragElement(r, {40, 120});
  EXPECT_EQ(w->c.Elements[r].kind, kResistorV);
  EXPECT_EQ(w->lblBatRes[r]->pos(), QPoint(56, 110));
}

TEST_F(Halvick, CoefficientClicksExplainAndBlinkTheirLoops) {
  loop({16, 56}, {96, 136});
  loop({96, 56}, {176, 136});
  loop({176, 56}, {256, 136});
  auto click = [&](int row, int col) { clickCell(row, col); };
  ASSERT_EQ(w->EqnGrid->Cols(), 11);
  for (int col : {0, 1, 2}) {
    click(1, col);
    EXPECT_EQ(hint(), " This coefficient = +/- the sum of the loads common to loops 2 and 1 ") << col;
  }
  for (int col : {9, 10}) {
    click(0, col);
    EXPECT_EQ(hint(), " This coefficient = the sum of the voltage sources in the direction of loop 1 ");
  }
  click(2, 7);
  EXPECT_EQ(hint(), " This coefficient = the sum of the loads in loop 3 ");
  // Three blinks of loop 3 over six ticks, then the timer stops. (The loops
  // of the blinks cut short above stay hidden until the next repaint.)
  w->hiddenLoops.clear();
  click(2, 7);
  EXPECT_EQ(w->hiddenLoops, QSet<int>{3});
  int shows = 0;
  for (int k = 0; k < 6; ++k) {
    const bool hidden = w->hiddenLoops.contains(3);
    tick();
    shows += hidden && !w->hiddenLoops.contains(3);
  }
  EXPECT_EQ(shows, 3);
  EXPECT_FALSE(w->Timer->Enabled());

  // The same mutual coefficient twice blinks the two loops in opposite orders.
  tool(ToolRole::Loop);  // a repaint shows every loop again
  w->hiddenLoops.clear();
  w->FlashOrderToggle = 0;
  click(0, 3);
  EXPECT_EQ(w->hiddenLoops, QSet<int>{1});
  tick();
  EXPECT_EQ(w->hiddenLoops, QSet<int>{2});
  click(0, 3);
  EXPECT_EQ(w->hiddenLoops, QSet<int>{2});
  tick();
  EXPECT_EQ(w->hiddenLoops, QSet<int>{1});
  tick(6);
  EXPECT_TRUE(w->hiddenLoops.isEmpty());
  EXPECT_FALSE(w->Timer->Enabled());
}

TEST_F(Halvick, GridHintIsWrittenOnceUntilTheMouseCrossesTheDrawing) {
  loop({40, 80}, {200, 240});
  QTest::mouseMove(w->EqnGrid->viewport(), {5, 5});
  EXPECT_EQ(hint(), " Click on a coefficient to see how it is calculated ");
  w->StatusBar1->setPanelText(2, "other");
  QTest::mouseMove(w->EqnGrid->viewport(), {8, 6});
  EXPECT_EQ(hint(), "other");
  QTest::mouseMove(w->drawing, {300, 300});
  EXPECT_EQ(hint(), "  ");
  QTest::mouseMove(w->EqnGrid->viewport(), {5, 5});
  EXPECT_EQ(hint(), " Click on a coefficient to see how it is calculated ");
  // The toolbar hint of the button under the mouse.
  QTest::mouseMove(w->Toolbar->button(9), {5, 5});
  EXPECT_EQ(hint(), " Click the UndoErase Tool immediately after erasing an object to recover it ");
  QTest::mouseMove(w->Toolbar, {500, 10});  // beyond the last button
  EXPECT_EQ(hint(), "");
}

TEST_F(Halvick, LegendRowsBlinkTheirLoopAndBelowTheLastRowNothing) {
  loop({16, 56}, {96, 136});
  loop({96, 56}, {176, 136});
  ASSERT_EQ(w->MeshData->height(), 41);
  QTest::mouseClick(w->MeshData, Qt::LeftButton, {}, {50, 30});
  EXPECT_EQ(w->hiddenLoops, QSet<int>{2});
  tick(4);
  EXPECT_TRUE(w->hiddenLoops.isEmpty());
  EXPECT_FALSE(w->Timer->Enabled());
  QTest::mouseClick(w->MeshData, Qt::LeftButton, {}, {50, 40});
  EXPECT_TRUE(w->hiddenLoops.isEmpty());
  EXPECT_FALSE(w->Timer->Enabled());
  // 14 point rows are 28 high; the legend's bottom stays 28 above the client's.
  w->mnuFS[14]->trigger();
  EXPECT_EQ(w->MeshData->height(), 57);
  EXPECT_EQ(w->MeshData->y() + w->MeshData->height(), w->client->height() - 28);
  EXPECT_EQ(w->EqnGrid->RowHeight(0), 28 * 15);
  // A resized window keeps the legend, the grids and their heading above the status bar.
  w->resize(900, 700);
  const int bottom = w->client->height() - 28;
  EXPECT_EQ(w->MeshData->y() + w->MeshData->height(), bottom);
  EXPECT_EQ(w->EqnGrid->y() + w->EqnGrid->height(), bottom);
  EXPECT_EQ(w->AnswerGrid->y(), w->EqnGrid->y());
  EXPECT_EQ(w->StatusBar2->y(), w->EqnGrid->y() - 25);
  EXPECT_EQ(w->StatusBar2->width(), w->client->width());
  EXPECT_EQ(w->StatusBar1->y() + w->StatusBar1->height(), w->client->height());
}

// The heading strip over the legend and the grids is no window edge: a size
// grip there would paint over "The Loops:" and resize the window from its middle.
TEST_F(Halvick, OnlyTheBottomStatusBarCarriesASizeGrip) {
  loop({40, 80}, {200, 240});
  auto visibleGrips = [](QWidget* bar) {
    int n = 0;
    for (QSizeGrip* g : bar->findChildren<QSizeGrip*>()) n += g->isVisible();
    return n;
  };
  EXPECT_EQ(visibleGrips(w->StatusBar2), 0);
  EXPECT_EQ(visibleGrips(w->StatusBar1), 1);
}

// Shrunk as far as it goes, the window keeps every toolbar button, and the
// heading strip of the largest equation grid (seven loops at 14 point) below
// the toolbar.
TEST_F(Halvick, ATinyWindowStopsWhereTheToolbarAndTheGridsStillFit) {
  tool(ToolRole::Loop);
  for (int k = 0; k < 7; ++k) drag({16 + 40 * k, 56}, {48 + 40 * k, 96});
  ASSERT_EQ(w->c.LoopCount, 7);
  w->mnuFS[14]->trigger();
  w->resize(100, 100);
  QApplication::processEvents();
  QWidget* last = w->Toolbar->button(w->undoButton());
  EXPECT_LE(last->mapTo(w->client, QPoint(last->width(), 0)).x(), w->client->width());
  EXPECT_GE(w->StatusBar2->y(), w->Toolbar->y() + w->Toolbar->height());
  EXPECT_EQ(w->EqnGrid->y() + w->EqnGrid->height(), w->client->height() - 28);
}

// Seven loops down to the lowest lattice row of the opening window, with
// coefficients in E-notation.
void sevenTallLoops(CircuitState& c) {
  using namespace mesh::testing;
  for (int k = 0; k < 7; ++k) addLoop(c, 16 + 96 * k, 56, 112 + 96 * k, 528);
  addElement(c, 16, 296, kSourceUp, 12);
  for (int k = 0; k < 7; ++k) addElement(c, 64 + 96 * k, 528, kResistorH, 1.5e6f * (k + 1));
  for (int k = 0; k < 6; ++k) addElement(c, 112 + 96 * k, 296, kResistorV, 2.2e5f * (k + 1));
}

// At the opening size the circuit stays in the drawing above the heading
// strip and scrolls there; the grids scroll sideways; a click on the lowest
// loop edge reaches the loop.
TEST_F(Halvick, SevenLoopsToTheLatticeBottomLeaveEveryCellReachable) {
  ASSERT_EQ(w->client->size(), QSize(760, 560));
  openBuilt(sevenTallLoops);
  ASSERT_EQ(w->c.LoopCount, 7);
  expectEveryCellReachable();
  expectHeadingsWhole();
  EXPECT_LE(w->drawingView->geometry().bottom(), w->StatusBar2->y());

  const QPoint edge(40, 528);  // loop 1's bottom edge, clear of its resistor
  ASSERT_TRUE(w->DrawingVScroll->isVisible());
  w->DrawingVScroll->setValue(w->DrawingVScroll->maximum());
  const int lowest = w->c.ElementSlotCount - 6 - 6;  // loop 1's resistor
  QWidget* label = w->lblBatRes[lowest];
  EXPECT_TRUE(w->drawingView->rect().contains(QRect(label->mapTo(w->drawingView, QPoint()), label->size())));
  const QPoint at = w->drawing->mapTo(w->client, edge);
  EXPECT_EQ(widgetAt(at), w->drawing);
  tool(ToolRole::Reversal);
  clickAt(at);
  EXPECT_EQ(w->c.Loops[1].direction, -1);
  expectEveryCellReachable();
}

// A narrow grid leaves its heading whole and the answers under their own.
TEST_F(Halvick, HeadingsStayWholeOverNarrowGrids) {
  oneLoop();
  expectHeadingsWhole();
  EXPECT_EQ(answer(0, 1), "2 ");
}

// The slot of an erased element is taken by the next one: its label waits
// for the new value instead of showing the old element's.
TEST_F(Halvick, ANewElementsLabelIsBlankWhileItsValueIsAsked) {
  oneLoop();
  tool(ToolRole::Erase);
  clickElement(battery);
  QString shown = QStringLiteral("(no prompt)");
  {
    shared::ScopedModalRunner spy([&](QDialog& d) {
      shown = w->lblBatRes[battery]->text();
      d.reject();
    });
    tool(ToolRole::Source);
    press({40, 160});
  }
  ASSERT_EQ(w->c.Elements[battery].kind, kSourceUp);
  EXPECT_EQ(shown, "");
  EXPECT_EQ(label(battery), "0 V");
}

TEST_F(Halvick, SigFigsRewriteTheGridsAndLabels) {
  loop({40, 80}, {200, 240});
  place(ToolRole::Source, {40, 160}, "10");
  const int r = place(ToolRole::Resistor, {120, 80}, "3");
  EXPECT_EQ(answer(0, 1), "3.33 ");
  w->mnuSF[8]->trigger();
  EXPECT_EQ(answer(0, 1), "3.3333333 ");
  EXPECT_EQ(label(r), QString("3 ") + QChar(0x03A9));
  w->mnuViewItem[1]->trigger();
  EXPECT_EQ(label(r), QString("3.3333333 ") + QChar(0x2192));
  EXPECT_TRUE(w->mnuSF[8]->isChecked());
  EXPECT_FALSE(w->mnuSF[3]->isChecked());
}

TEST_F(Halvick, WorkedCircuitsThroughTheWindow) {
  // Two clockwise loops side by side sharing a 2 ohm resistor.
  loop({16, 56}, {96, 136});
  loop({96, 56}, {176, 136});
  place(ToolRole::Source, {16, 96}, "10");
  const int shared = place(ToolRole::Resistor, {96, 96}, "2");
  const int outer = place(ToolRole::Resistor, {176, 96}, "3");
  EXPECT_EQ(eqnRow(0), (QStringList{"", "2", "i1", kDash, "2", "i2", "=", "10 "}));
  EXPECT_EQ(eqnRow(1), (QStringList{kDash, "2", "i1", "+", "5", "i2", "=", "0 "}));
  EXPECT_EQ(answer(0, 1), "8.33 ");
  EXPECT_EQ(answer(1, 1), "3.33 ");
  // The shared resistor carries the difference of the loop currents.
  w->mnuViewItem[1]->trigger();
  EXPECT_EQ(label(shared), "5 " + QString(QChar(0x2193)));
  EXPECT_EQ(label(outer), "3.33 " + QString(QChar(0x2193)));
  // Loop 2 counter-clockwise: the off-diagonal cells turn positive.
  tool(ToolRole::Reversal);
  press({136, 136});
  EXPECT_EQ(eqn(0, 3), "+");
  EXPECT_EQ(eqn(1, 0), "");

  // A loop without any element is indeterminate, one with only a battery infinite.
  reopen();
  loop({16, 56}, {96, 136});
  loop({200, 56}, {280, 136});
  place(ToolRole::Source, {200, 96}, "5");
  EXPECT_EQ(answer(0, 1), "indeterminate ");
  EXPECT_EQ(answer(1, 1), "infinite ");
  EXPECT_EQ(eqnRow(0), (QStringList{"", "0", "i1", "+", "0", "i2", "=", "0 "}));
  w->mnuViewItem[2]->trigger();
  EXPECT_EQ(label(1), "???");

  // A battery driven backwards by a stronger one absorbs power.
  reopen();
  loop({40, 80}, {200, 240});
  place(ToolRole::Source, {40, 160}, "10");
  const int weak = place(ToolRole::Source, {200, 160}, "4");
  tool(ToolRole::Reversal);
  clickElement(weak);  // now pointing down on the right edge: with the loop
  clickElement(weak);  // back up: against it
  place(ToolRole::Resistor, {120, 80}, "2");
  EXPECT_EQ(answer(0, 1), "3 ");
  w->mnuViewItem[3]->trigger();
  EXPECT_EQ(label(weak), "-12");
}

TEST_F(Halvick, FileMenuStateAndExit) {
  emit w->mnuFile->aboutToShow();
  EXPECT_FALSE(w->mnuFileSave->isEnabled());
  EXPECT_FALSE(w->mnuFilePrint->isEnabled());
  EXPECT_EQ(hint(), " Start a new circuit, open or save an existing circuit, or exit the program ");
  loop({40, 80}, {200, 240});
  emit w->mnuFile->aboutToShow();
  EXPECT_TRUE(w->mnuFilePrint->isEnabled());
  emit w->mnuOptions->aboutToShow();
  EXPECT_EQ(hint(), " When a loop is stretched its elements can move with its edge or its corner ");
  emit w->mnuView->aboutToShow();
  EXPECT_EQ(hint(), " Labels on elements can display element values, branch currents, voltages or powers ");
  fakes.messageBox.answers = {platform::MessageAnswer::No};
  w->mnuFileExit->trigger();
  EXPECT_EQ(messages().size(), 1u);
  EXPECT_FALSE(w->isVisible());
}

TEST_F(Halvick, HelpTopicsOpenPagesOfOurOwn) {
  for (int item = 0; item < 2; ++item) {
    w->mnuHelpItems[item]->trigger();
    platform::HelpWindow* help = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* h = qobject_cast<platform::HelpWindow*>(top)) help = h;
    ASSERT_TRUE(help);
    EXPECT_NE(help->browser()->toPlainText(), platform::missingHelpText()) << item;
    EXPECT_TRUE(help->browser()->toPlainText().contains(item == 0 ? "Drawing a circuit" : "Kirchhoff")) << item;
  }
  w->close();
  for (QWidget* top : QApplication::topLevelWidgets())
    if (qobject_cast<platform::HelpWindow*>(top)) {
      EXPECT_FALSE(top->isVisible());
    }
}

class HalvickFiles : public Halvick {
 protected:
  QTemporaryDir dir;
  QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  void saveAs(const QString& p) {
    fakes.fileDialog.answers = {p};
    w->mnuFileSaveAs->trigger();
  }
  void open(const QString& p) {
    fakes.fileDialog.answers = {p};
    w->mnuFileOpen->trigger();
  }
};

TEST_F(HalvickFiles, SaveCloseReopenGivesTheSameCircuitAndNoQuestion) {
  loop({16, 56}, {96, 136});
  loop({96, 56}, {176, 136});
  place(ToolRole::Source, {16, 96}, "12");
  place(ToolRole::Resistor, {96, 96}, "4.7");
  place(ToolRole::Resistor, {136, 136}, "2");
  tool(ToolRole::Reversal);
  press({136, 56});
  const QStringList row0 = eqnRow(0), row1 = eqnRow(1);
  const QString a0 = answer(0, 1), a1 = answer(1, 1);
  const QString file = path("two.dc");
  saveAs(file);
  EXPECT_EQ(w->windowTitle(), "Halvick - " + file);
  EXPECT_FALSE(w->CircuitChanged());
  w->close();
  EXPECT_TRUE(fakes.messageBox.shown.empty());

  reopen();
  EXPECT_TRUE(w->recentFiles->item(1)->isVisible());
  emit w->recentFiles->recentFileClicked(1);
  EXPECT_EQ(w->windowTitle(), "Halvick - " + file);
  EXPECT_EQ(eqnRow(0), row0);
  EXPECT_EQ(eqnRow(1), row1);
  EXPECT_EQ(answer(0, 1), a0);
  EXPECT_EQ(answer(1, 1), a1);
  EXPECT_EQ(w->c.Loops[2].direction, -1);
  EXPECT_FALSE(undoEnabled());
  w->close();
  EXPECT_TRUE(fakes.messageBox.shown.empty());
}

TEST_F(HalvickFiles, CancelledOrBadOpensChangeNothing) {
  oneLoop();
  const QString file = path("one.dc");
  saveAs(file);
  loop({240, 80}, {320, 160});
  const QString title = w->windowTitle();

  fakes.messageBox.answers = {platform::MessageAnswer::No};
  open(QString());  // cancelled
  EXPECT_EQ(w->c.LoopCount, 2);
  EXPECT_EQ(w->windowTitle(), title);

  QFile bad(path("bad.dc"));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("8\r\n");
  bad.close();
  fakes.messageBox.shown.clear();
  fakes.messageBox.answers = {platform::MessageAnswer::No};
  open(bad.fileName());
  EXPECT_EQ(messages().back(), "Unable to read file.  Keeping previous values.");
  EXPECT_EQ(w->c.LoopCount, 2);
  EXPECT_EQ(w->windowTitle(), title);
}

TEST_F(HalvickFiles, AFailedSaveSaysSoAndKeepsTheCaption) {
  oneLoop();
  saveAs(dir.path());  // a folder cannot be written as a file
  EXPECT_EQ(messages(), (std::vector<QString>{"Unable to save file."}));
  EXPECT_EQ(w->windowTitle(), "Halvick - [untitled]");
  EXPECT_TRUE(w->CircuitChanged());
}

TEST_F(HalvickFiles, AQuestionAnsweredYesWhoseSaveIsCancelledKeepsTheWindowOpen) {
  oneLoop();
  fakes.messageBox.answers = {platform::MessageAnswer::Yes};
  fakes.fileDialog.answers = {QString()};
  EXPECT_FALSE(w->close());
  EXPECT_TRUE(w->isVisible());
  fakes.messageBox.answers = {platform::MessageAnswer::No};
  EXPECT_TRUE(w->close());
}

// Yes to the save question, then no save: the untitled circuit's Save As is
// cancelled, the named one's file cannot be written. New, Open, a recent file
// and Exit all stop there, before their own dialog or file.
TEST_F(HalvickFiles, ASaveThatDidNotHappenStopsNewOpenRecentAndExit) {
  const QString other = path("other.dc");
  QFile f(other);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("1\r\n200,56,280,136,1,9,1\r\n0\r\n");
  f.close();
  fakes.settings.values["Halvick/Recent Files/RecentFile1"] = other;
  const std::pair<const char*, std::function<void(Form1&)>> actions[] = {
      {"new", [](Form1& f) { f.mnuFileNew->trigger(); }},
      {"open", [](Form1& f) { f.mnuFileOpen->trigger(); }},
      {"recent", [](Form1& f) { emit f.recentFiles->recentFileClicked(1); }},
      {"exit", [](Form1& f) { f.mnuFileExit->trigger(); }},
  };
  for (const bool named : {false, true}) {
    for (const auto& [name, act] : actions) {
      reopen();
      oneLoop();
      if (named) {
        const QString file = path("named.dc");
        QDir(file).removeRecursively();
        saveAs(file);
        ASSERT_TRUE(QFile::remove(file));
        ASSERT_TRUE(QDir().mkdir(file));  // a folder now stands where the file was
        loop({240, 80}, {320, 160});
      }
      const QString title = w->windowTitle();
      const int loops = w->c.LoopCount;
      fakes.messageBox.shown.clear();
      fakes.messageBox.answers = {platform::MessageAnswer::Yes};
      // Cancels the Save As; a command that went on would open the other file.
      fakes.fileDialog.answers = named ? std::deque<QString>{other} : std::deque<QString>{QString(), other};
      act(*w);
      EXPECT_TRUE(w->isVisible()) << name << named;
      EXPECT_EQ(w->windowTitle(), title) << name << named;
      EXPECT_EQ(w->c.LoopCount, loops) << name << named;
      EXPECT_EQ(w->c.Loops[1].x1, 40) << name << named;
    }
  }
}

TEST_F(HalvickFiles, TheReportHoldsTheTitleFileTablesAndFourPictures) {
  oneLoop();
  const QString file = path("one.dc");
  saveAs(file);
  w->mnuViewItem[2]->trigger();
  w->mnuFilePrint_Click();
  ASSERT_TRUE(w->report);
  const QString text = w->report->RichTextBox1->toPlainText();
  EXPECT_TRUE(text.startsWith("Loop Analysis\n"));
  EXPECT_TRUE(text.contains("Name of file containing circuit: " + file + "\n")) << text.toStdString();
  EXPECT_TRUE(text.contains("The system of loop equations:\n\n\t 5 i1 = 10 \n")) << text.toStdString();
  EXPECT_TRUE(text.contains("The solutions:\n\n\t i1 = 2 \n")) << text.toStdString();
  EXPECT_TRUE(text.contains("The powers:\n"));
  const QString html = w->report->RichTextBox1->toHtml();
  EXPECT_EQ(html.count("<img"), 5);  // the legend and four circuits
  EXPECT_EQ(w->c.ViewMode, 2);
  EXPECT_EQ(w->StatusBar1->PanelText(1), " Viewing: voltages in volts ");
  EXPECT_TRUE(w->mnuViewItem[2]->isChecked());
  w->mnuFilePrint_Click();
  EXPECT_EQ(w->report->RichTextBox1->toPlainText(), text);
  // Copy offers the report as rich text with its pictures.
  QTest::mouseClick(w->report->cmdCopyToClipboard, Qt::LeftButton);
  EXPECT_TRUE(fakes.clipboard.holdsContent);
  EXPECT_FALSE(fakes.clipboard.content.rtf.isEmpty());
  EXPECT_TRUE(fakes.clipboard.content.rtf.contains("\\pict"));
  EXPECT_EQ(fakes.clipboard.content.html.count("<img"), 5);
  // and as plain text for programs that take no rich text.
  EXPECT_EQ(fakes.clipboard.content.plainText, QString(text).remove(QChar(0xFFFC)));
}

TEST_F(HalvickFiles, ANamedPipeIsRefusedAtOnceAndTheCircuitStays) {
  oneLoop();
  expectPipeRefused(dir.path(), "dc");
}

TEST_F(HalvickFiles, TheReportWindowWorksFromTheKeyboard) {
  oneLoop();
  expectReportKeyboard();
}

TEST_F(Halvick, ReportPictureIncludesTheLabelsWithAMargin) {
  loop({40, 80}, {200, 240});
  place(ToolRole::Resistor, {200, 160}, "1000");
  const QImage img = CircuitPaint(*w);
  const QLabel* l = w->lblBatRes[1];
  const double right = l->x() + QFontMetricsF(l->font()).horizontalAdvance(l->text());
  EXPECT_EQ(img.width(), static_cast<int>(right + 6 - (40 - 6) + 2));
  EXPECT_EQ(img.height(), 240 + 6 - (80 - 6) + 2);
  fakes.messageBox.answers = {platform::MessageAnswer::No};
  w->mnuFileNew->trigger();
  EXPECT_TRUE(CircuitPaint(*w).isNull());
}

TEST_F(Halvick, SevenLoopsAndFortyElementsReSolveWithoutAPause) {
  for (int k = 0; k < 7; ++k) loop({16 + 96 * k, 56}, {112 + 96 * k, 296});
  ASSERT_EQ(w->c.LoopCount, 7);
  QElapsedTimer t;
  qint64 slowest = 0;
  for (int edge = 0; edge < 8; ++edge) {
    for (int y : {80, 120, 160, 200, 240}) {
      t.start();
      ASSERT_GT(place(edge % 2 ? ToolRole::Resistor : ToolRole::Source, {16 + 96 * edge, y}, "3"), 0);
      slowest = std::max(slowest, t.elapsed());
    }
  }
  EXPECT_EQ(w->c.elementsInUse(), 40);
  EXPECT_EQ(place(ToolRole::Resistor, {64, 56}, "1"), 0);  // no slot left
  t.start();
  tool(ToolRole::Move);
  drag({112, 296}, {112, 320});
  w->mnuViewItem[3]->trigger();
  slowest = std::max(slowest, t.elapsed());
  EXPECT_LT(slowest, 100);
}
}  // namespace

namespace {

// Pictures of the window for looking at: set TM_SCREENSHOT_DIR to write them.
TEST_F(Halvick, Screenshots) {
  const QString dir = qEnvironmentVariable("TM_SCREENSHOT_DIR");
  if (dir.isEmpty()) GTEST_SKIP() << "TM_SCREENSHOT_DIR not set";
  loop({40, 80}, {200, 240});
  loop({200, 80}, {360, 240});
  place(ToolRole::Source, {40, 160}, "10");
  place(ToolRole::Resistor, {120, 80}, "5");
  place(ToolRole::Resistor, {200, 160}, "2");
  place(ToolRole::Resistor, {280, 240}, "4");
  place(ToolRole::Source, {360, 160}, "6");
  const QString scale = QString::number(w->devicePixelRatio());
  w->grab().save(dir + "/halvick_" + scale + ".png");
  w->mnuViewItem[1]->trigger();
  w->mnuFS[14]->trigger();
  w->grab().save(dir + "/halvick_" + scale + "_14pt.png");
  w->mnuFilePrint_Click();
  w->report->resize(700, 900);
  w->report->grab().save(dir + "/halvick_report_" + scale + ".png");
  w->report->close();
  reopen();
  openBuilt(sevenTallLoops);
  w->grab().save(dir + "/halvick_" + scale + "_7loops.png");
  w->DrawingVScroll->setValue(w->DrawingVScroll->maximum());
  w->EqnGrid->setLeftCol(w->EqnGrid->maxLeftCol());
  w->grab().save(dir + "/halvick_" + scale + "_7loops_scrolled.png");
  reopen();
  oneLoop();
  w->grab().save(dir + "/halvick_" + scale + "_1loop.png");
}

}  // namespace


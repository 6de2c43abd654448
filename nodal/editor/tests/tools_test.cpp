// Drawing tools, move and stretch, element editing and erasing, driven with
// the mouse and the input box.
#include <gtest/gtest.h>

#include <QFrame>

#include "platform/palette.h"

#include "nodal/editor/tests/window_fixture.h"

using namespace nodal;
using namespace nodal::testing;

namespace {

class Tools : public WindowTest {
 protected:
  const WireRec& lastWire() const { return w->Cct.Wires[w->Cct.WireCount]; }
  bool handleShown(int h) const { return w->MoveHandle[h]->isVisible(); }
  QPoint handleAt(int h) const { return w->MoveHandle[h]->pos() + QPoint(3, 3); }
};

}  // namespace

TEST_F(Tools, WireSnapsToTheLatticeAndFollowsTheLargerOffset) {
  struct Case {
    QPointF from, to;
    float x1, y1, x2, y2;
  } cases[] = {
      {{100, 100}, {130, 141}, 96, 96, 96, 144},   // dy 48 > dx 32: vertical
      {{100, 100}, {136, 136}, 96, 96, 136, 96},   // equal offsets: horizontal
      {{300, 200}, {180, 203}, 296, 200, 176, 200},  // drawn leftwards, end 1 stays right
      {{100, 300}, {-20, 301}, 96, 296, -16, 296},   // beyond the edge: not clamped
  };
  for (const Case& c : cases) {
    const int before = w->Cct.WireCount;
    wire(c.from.x(), c.from.y(), c.to.x(), c.to.y());
    ASSERT_EQ(w->Cct.WireCount, before + 1);
    const WireRec& got = lastWire();
    EXPECT_EQ(got.X1, c.x1);
    EXPECT_EQ(got.Y1, c.y1);
    EXPECT_EQ(got.X2, c.x2);
    EXPECT_EQ(got.Y2, c.y2);
  }
  // Press and release on one lattice point make no wire.
  wire(200, 400, 202, 398);
  EXPECT_EQ(w->Cct.WireCount, 4);
  // The drawn wire is on the drawing in the wire colour, over its ends by 2.
  const QImage img = w->drawArea->persistentImage();
  EXPECT_EQ(img.pixelColor(96, 120), platform::paletteColor(9));
  EXPECT_EQ(img.pixelColor(96, 145), platform::paletteColor(9));
}

TEST_F(Tools, PlacementNeedsRoomOnTheWire) {
  wire(48, 176, 160, 176);
  wire(40, 280, 240, 280);
  place(3, 104, 280, "10");
  ASSERT_EQ(w->Cct.ElementsInUse(), 1);
  struct Case {
    float x, y;
    bool placed;
  } cases[] = {
      {64, 176, false},   // 16 from end 1
      {144, 176, false},  // 16 from end 2
      {72, 184, false},   // off the line
      {72, 176, true},    // 24 from end 1
      {136, 280, false},  // 32 from the resistor at 104
      {144, 280, true},   // 40 from it
  };
  for (const Case& c : cases) {
    const int before = w->Cct.ElementsInUse();
    place(2, c.x, c.y, "1");
    EXPECT_EQ(w->Cct.ElementsInUse() - before, c.placed ? 1 : 0) << c.x << "," << c.y;
  }
  // A refused press asks nothing.
  EXPECT_EQ(prompts.size(), 3u);
  EXPECT_TRUE(fakes.messageBox.shown.empty());
}

TEST_F(Tools, ValueEntryReversesSourcesAndRefusesNegativeResistance) {
  wire(40, 200, 400, 200);  // horizontal
  wire(296, 240, 296, 400);  // vertical
  struct Case {
    int tool;
    float x, y;
    const char* entry;
    int kind;
    float value;
    const char* label;
    const char* warning;  // empty: none
  } cases[] = {
      {2, 80, 200, "-9", BatteryRight, 9, "9 V", ""},
      {2, 144, 200, "nine", BatteryLeft, 0, "0 V", "Warning: Invalid entry.  Battery voltage changed to 0."},
      {3, 208, 200, "-5", ResistorHorizontal, 0, "0 \u03A9", "Warning: Invalid entry.  Resistance changed to 0."},
      {3, 272, 200, " -5", ResistorHorizontal, 0, "0 \u03A9", "Warning: Invalid entry.  Resistance changed to 0."},
      {4, 336, 200, "2.5", SourceLeft, 2.5f, "2.5 A", ""},
      {4, 296, 280, "<cancel>", SourceUp, 0, "0 A", ""},
      {4, 296, 336, "-x", SourceUp, 0, "0 A", "Warning: Invalid entry.  Current changed to 0."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    const size_t shown = fakes.messageBox.shown.size();
    place(c.tool, c.x, c.y, QString::fromUtf8(c.entry));
    const int i = elementAt(c.x, c.y);
    ASSERT_NE(i, 0);
    EXPECT_EQ(element(i).Kind, c.kind);
    EXPECT_EQ(element(i).Value, c.value);
    EXPECT_EQ(label(i), QString::fromUtf8(c.label));
    if (*c.warning) {
      ASSERT_EQ(fakes.messageBox.shown.size(), shown + 1);
      EXPECT_EQ(lastMessage(), c.warning);
      EXPECT_EQ(fakes.messageBox.shown.back().icon, platform::MessageIcon::Exclamation);
      EXPECT_EQ(fakes.messageBox.shown.back().title, "Korvane");
    } else {
      EXPECT_EQ(fakes.messageBox.shown.size(), shown);
    }
  }
  EXPECT_EQ(prompts[0], "Enter the battery voltage in volts.\r\nA negative value reverses the battery direction.");
  EXPECT_EQ(prompts[2], "Enter the resistance in ohms:");
  EXPECT_EQ(prompts[4],
            "Enter the current source current in amperes.\r\nA negative value reverses the current source direction.");
  EXPECT_EQ(defaults[0], "0");
}

TEST_F(Tools, LabelsStandBesideTheirElements) {
  wire(40, 200, 400, 200);
  wire(200, 240, 200, 400);
  place(3, 200, 200 - 0, "47");
  place(2, 200, 296, "1.5");
  EXPECT_EQ(w->lblBatRes[1]->pos(), QPoint(184, 213));  // under a horizontal element
  EXPECT_EQ(w->lblBatRes[2]->pos(), QPoint(216, 286));  // right of a vertical one
  EXPECT_EQ(w->CctElement[1]->pos(), QPoint(184, 184));
  // The input box opens beside the label.
  ASSERT_EQ(boxPositions.size(), 2u);
  const QPoint g = w->lblBatRes[2]->mapToGlobal(QPoint(0, 0));
  EXPECT_EQ(boxPositions[1], QPoint(g.x() + 53, g.y()));
}

TEST_F(Tools, StretchAndMoveCarryTheElements) {
  struct Case {
    const char* name;
    int grabEnd;  // 1, 2, or 0 to move by end 1 after a middle press
    QPoint to;
    float x1, y1, x2, y2;
    float ex, ey;
    int kind;
  } cases[] = {
      {"stretch end 2 further", 2, {360, 176}, 40, 176, 360, 176, 168, 176, ResistorHorizontal},
      {"stretch end 2 round a corner", 2, {40, 336}, 40, 176, 40, 336, 40, 240, ResistorVertical},
      {"stretch end 1 past end 2", 1, {360, 176}, 360, 176, 200, 176, 296, 176, ResistorHorizontal},
      {"move by end 1", 0, {120, 256}, 120, 256, 280, 256, 184, 256, ResistorHorizontal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open();
    wire(40, 176, 200, 176);
    place(3, 104, 176, "10");
    tool(6);
    if (c.grabEnd == 0) {
      press(152, 176);  // the middle: both handles
      release(152, 176);
      EXPECT_EQ(w->HandleMode, 3);
      drag(40, 176, c.to.x(), c.to.y());
      EXPECT_EQ(w->HandleMode, 3);
    } else {
      const float ex = c.grabEnd == 1 ? 40 : 200;
      press(ex, 176);
      release(ex, 176);
      EXPECT_EQ(w->HandleMode, c.grabEnd);
      drag(ex, 176, c.to.x(), c.to.y());
      EXPECT_EQ(w->HandleMode, c.grabEnd);  // the same end stays selected
      EXPECT_EQ(handleAt(c.grabEnd), c.to);
    }
    const WireRec& wr = w->Cct.Wires[1];
    EXPECT_EQ(QRectF(QPointF(wr.X1, wr.Y1), QPointF(wr.X2, wr.Y2)), QRectF(QPointF(c.x1, c.y1), QPointF(c.x2, c.y2)));
    EXPECT_EQ(element(1).X, c.ex);
    EXPECT_EQ(element(1).Y, c.ey);
    EXPECT_EQ(element(1).Kind, c.kind);
    EXPECT_EQ(w->CctElement[1]->pos(), QPoint(int(c.ex) - 16, int(c.ey) - 16));
    EXPECT_EQ(w->lblBatRes[1]->pos(), w->Cct.LabelPosition(1).toPoint());
  }
}

TEST_F(Tools, AStretchBackOntoTheFixedEndChangesNothing) {
  wire(40, 176, 200, 176);
  tool(6);
  press(40, 176);
  release(40, 176);
  drag(40, 176, 200, 176);
  const WireRec& wr = w->Cct.Wires[1];
  EXPECT_EQ(wr.X1, 40);
  EXPECT_EQ(wr.X2, 200);
  EXPECT_EQ(w->HandleMode, 1);
}

TEST_F(Tools, PressesInTheMiddleCycleTheHandles) {
  wire(40, 176, 200, 176);
  wire(40, 296, 200, 296);
  tool(6);
  auto at = [&](float x, float y) {
    press(x, y);
    release(x, y);
    return std::make_tuple(w->HandleMode, handleShown(1), handleShown(2));
  };
  EXPECT_EQ(at(120, 176), std::make_tuple(3, true, true));
  EXPECT_EQ(at(120, 176), std::make_tuple(1, true, false));
  EXPECT_EQ(at(120, 176), std::make_tuple(2, false, true));
  EXPECT_EQ(at(120, 176), std::make_tuple(3, true, true));
  // A middle press on another wire shows both handles.
  at(120, 176);
  EXPECT_EQ(at(120, 296), std::make_tuple(3, true, true));
  // By fraction: 0.15 selects end 1, 0.85 is still the middle, beyond it end 2.
  EXPECT_EQ(at(64, 176), std::make_tuple(1, true, false));
  at(40, 400);  // away from every wire: nothing selected
  EXPECT_EQ(w->HandleMode, 0);
  EXPECT_EQ(at(176, 176), std::make_tuple(3, true, true));
  EXPECT_EQ(at(184, 176), std::make_tuple(2, false, true));
  EXPECT_EQ(handleAt(2), QPoint(200, 176));
  // Any toolbar button drops the selection.
  tool(1);
  EXPECT_EQ(w->HandleMode, 0);
  EXPECT_FALSE(handleShown(2));
}

TEST_F(Tools, EraseAndUndoErase) {
  wire(40, 176, 240, 176);
  wire(240, 176, 240, 296);
  place(3, 80, 176, "10");
  place(3, 160, 176, "22");
  EXPECT_FALSE(w->Toolbar->ButtonEnabled(8));
  tool(7);
  press(120, 176);
  release(120, 176);
  EXPECT_FALSE(w->Cct.Wires[1].InUse);
  EXPECT_TRUE(w->Cct.Wires[2].InUse);  // a wire joined to it stays
  EXPECT_FALSE(w->CctElement[1]->isVisible());
  EXPECT_FALSE(w->CctElement[2]->isVisible());
  EXPECT_TRUE(w->Toolbar->ButtonEnabled(8));
  tool(8);
  EXPECT_TRUE(w->Cct.Wires[1].InUse);
  EXPECT_EQ(element(1).Kind, ResistorHorizontal);
  EXPECT_EQ(element(2).Value, 22);
  EXPECT_EQ(label(2), "22 \u03A9");
  EXPECT_TRUE(w->CctElement[2]->isVisible());
  EXPECT_FALSE(w->Toolbar->ButtonEnabled(8));
  // Undo leaves no tool: a press does nothing until a tool is chosen.
  EXPECT_EQ(w->Tool, 0);
  EXPECT_EQ(w->toolDown(), 0);
  press(120, 176);
  EXPECT_TRUE(w->Cct.Wires[1].InUse);

  // Any tool between erase and undo ends the chance to undo.
  tool(7);
  press(120, 176);
  release(120, 176);
  tool(1);
  EXPECT_FALSE(w->Toolbar->ButtonEnabled(8));
  tool(8);
  EXPECT_FALSE(w->Cct.Wires[1].InUse);
}

TEST_F(Tools, EraseToolOnElementsUndoesOnlyTheLast) {
  wire(40, 176, 240, 176);
  place(3, 80, 176, "10");
  place(3, 160, 176, "22");
  tool(7);
  click(w->lblBatRes[1]);  // a label click erases nothing
  EXPECT_EQ(element(1).Kind, ResistorHorizontal);
  click(w->CctElement[1]);
  click(w->CctElement[2]);
  EXPECT_EQ(w->Cct.ElementsInUse(), 0);
  tool(8);
  EXPECT_EQ(element(1).Kind, 0);
  EXPECT_EQ(element(2).Kind, ResistorHorizontal);
}

TEST_F(Tools, NumberToolEditsValues) {
  wire(40, 176, 400, 176);
  wire(296, 224, 296, 400);
  place(2, 296, 280, "3");   // battery up
  place(3, 80, 176, "10");
  place(4, 200, 176, "1");  // source left
  tool(5);
  struct Case {
    int element;
    bool viaLabel;
    const char* entry;
    int kind;
    float value;
    const char* label;
    bool warned;
  } cases[] = {
      {1, false, "-12", BatteryDown, 12, "12 V", false},
      {1, true, "-12", BatteryUp, 12, "12 V", false},
      {1, false, "-abc", BatteryUp, 12, "12 V", true},
      {1, false, "<cancel>", BatteryUp, 12, "12 V", false},
      {2, false, "-3", ResistorHorizontal, 10, "10 \u03A9", true},
      {2, true, "4.7", ResistorHorizontal, 4.7f, "4.7 \u03A9", false},
      {3, false, "-0", SourceRight, 0, "0 A", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    const size_t shown = fakes.messageBox.shown.size();
    answers.push_back(QString::fromUtf8(c.entry));
    click(c.viaLabel ? static_cast<QWidget*>(w->lblBatRes[c.element]) : w->CctElement[c.element]);
    EXPECT_EQ(element(c.element).Kind, c.kind);
    EXPECT_EQ(element(c.element).Value, c.value);
    EXPECT_EQ(label(c.element), QString::fromUtf8(c.label));
    EXPECT_EQ(fakes.messageBox.shown.size(), shown + (c.warned ? 1 : 0));
    if (c.warned) {
      EXPECT_EQ(lastMessage(), "Warning: Invalid entry.");
    }
  }
  // The box offers the present value.
  EXPECT_EQ(defaults.back(), "1");
}

TEST_F(Tools, DraggedElementLandsOnAWireOrStays) {
  wire(40, 176, 400, 176);
  wire(296, 224, 296, 416);
  place(2, 80, 176, "-6");  // battery right
  ASSERT_EQ(element(1).Kind, BatteryRight);
  tool(6);
  auto dragElement = [&](QPoint grab, QPoint to) {
    QTest::mousePress(w->CctElement[1], Qt::LeftButton, {}, grab);
    QTest::mouseMove(area(), to);
    QTest::mouseRelease(area(), Qt::LeftButton, {}, to);
  };
  // Grabbed 4 right of the centre, dropped over the vertical wire.
  dragElement(QPoint(20, 16), QPoint(304, 296));
  EXPECT_EQ(element(1).X, 296);
  EXPECT_EQ(element(1).Y, 296);
  EXPECT_EQ(element(1).Kind, BatteryUp);  // turned, pointing up
  EXPECT_EQ(w->CctElement[1]->pos(), QPoint(280, 280));
  // Off every wire: it stays.
  dragElement(QPoint(16, 16), QPoint(500, 300));
  EXPECT_EQ(element(1).X, 296);
  EXPECT_EQ(element(1).Y, 296);
  // Released over a control (its own value label): nothing moves.
  const QPoint overLabel = w->lblBatRes[1]->geometry().center();
  dragElement(QPoint(16, 16), overLabel);
  EXPECT_EQ(element(1).X, 296);
  // Back onto its own place is allowed; along the wire it keeps its direction.
  dragElement(QPoint(16, 16), QPoint(300, 360));
  EXPECT_EQ(element(1).Y, 360);
  EXPECT_EQ(element(1).Kind, BatteryUp);
}

TEST_F(Tools, StatusLineNamesTheToolUnderThePointer) {
  QWidget* b6 = w->Toolbar->button(6);
  QTest::mouseMove(b6, QPoint(10, 10));
  EXPECT_EQ(w->panelText(2), " Move/Stretch Tool. Drag a component to move it or the end of a wire to stretch it. ");
  QTest::mouseMove(w->Toolbar, QPoint(w->Toolbar->width() - 5, 10));  // right of the eighth button
  EXPECT_EQ(w->panelText(2), "");
  QTest::mouseMove(w->Toolbar->button(1), QPoint(10, 10));
  EXPECT_EQ(w->panelText(2).left(11), " Wire Tool.");
  // Any move over the drawing in step 1 empties it.
  moveTo(296, 296);
  EXPECT_EQ(w->panelText(2), "");
  EXPECT_EQ(w->Toolbar->ToolTipText(6), "Move / Stretch Tool");
  EXPECT_EQ(w->Toolbar->ToolTipText(8), "Undo Erase Tool");
}

TEST_F(Tools, CenterMovesTheCircuitToTheMiddleOnce) {
  tool(7);
  wire(0, 0, 0, 0);  // nothing to centre: nothing moves, no crash
  w->mnuCenter->trigger();
  EXPECT_EQ(w->Cct.WireCount, 0);
  wire(96, 120, 160, 120);
  wire(160, 120, 160, 200);
  place(3, 160, 160, "5");
  tool(7);
  click(w->CctElement[1]);
  tool(8);
  tool(7);
  press(120, 120);  // erase the top wire, then centre
  release(120, 120);
  w->mnuCenter->trigger();
  EXPECT_FALSE(w->Toolbar->ButtonEnabled(8));
  const WireRec& v = w->Cct.Wires[2];
  const float W = w->drawArea->width();
  const float top = w->Toolbar->height(), room = w->StatusBar1->y() - top;
  EXPECT_EQ(v.X1, SnapToLattice((W - 0) / 2 - 160) + 160);
  EXPECT_EQ(v.Y1, SnapToLattice(top + (room - 80) / 2 - 120) + 120);
  EXPECT_EQ(element(1).X, v.X1);
  EXPECT_EQ(element(1).Y, v.Y1 + 40);
  EXPECT_EQ(w->CctElement[1]->pos(), QPoint(int(v.X1) - 16, int(v.Y1) + 24));
}

// The circuit tables: lattice, placement, slots, erase and undo, stretching.
#include "nodal/editor/circuit.h"

#include <gtest/gtest.h>

using namespace nodal;

TEST(Lattice, SnapsWithHalvesToEvenAndTruncation) {
  const struct {
    float in, out;
  } cases[] = {{4.4f, 0}, {4.5f, 8}, {12.4f, 8}, {12.5f, 16}, {20, 16}, {-10, 0}, {-10.5f, -8}, {-20, -16},
               {100, 96}, {130, 128}, {141, 144}, {3e38f, 3e38f}, {-1e20f, -1e20f}};
  for (const auto& k : cases) EXPECT_EQ(SnapToLattice(k.in), k.out) << k.in;
}

TEST(Placement, KeepsClearOfWireEndsAndOtherElements) {
  Circuit c;
  c.AddWire(40, 80, 120, 80);
  EXPECT_TRUE(c.CanPlaceElement(64, 80, 0).ok);
  EXPECT_EQ(c.CanPlaceElement(64, 80, 0).orientation, Orientation::Horizontal);
  EXPECT_FALSE(c.CanPlaceElement(60, 80, 0).ok);
  EXPECT_FALSE(c.CanPlaceElement(100, 80, 0).ok);
  EXPECT_FALSE(c.CanPlaceElement(64, 88, 0).ok);
  EXPECT_FALSE(c.CanPlaceElement(40, 80, 0).ok);

  Circuit d;
  d.AddWire(40, 80, 240, 80);
  const int e = d.AddElement(ResistorHorizontal, 10, 100, 80);
  EXPECT_FALSE(d.CanPlaceElement(72, 80, 0).ok);
  EXPECT_TRUE(d.CanPlaceElement(136, 80, 0).ok);
  EXPECT_TRUE(d.CanPlaceElement(100, 80, e).ok);  // the element itself is skipped
  // Parallel wires 32 apart block when x is close; 40 apart they do not.
  d.AddWire(40, 112, 240, 112);
  d.AddWire(40, 120, 240, 120);
  EXPECT_FALSE(d.CanPlaceElement(108, 112, 0).ok);
  EXPECT_TRUE(d.CanPlaceElement(108, 120, 0).ok);
  Circuit v;
  v.AddWire(200, 40, 200, 160);
  EXPECT_EQ(v.CanPlaceElement(200, 96, 0).orientation, Orientation::Vertical);
}

TEST(WireSearch, FractionsRunFromEndOne) {
  Circuit c;
  c.AddWire(200, 80, 40, 80);  // drawn leftwards
  const WireHit hit = c.FindWireAtPoint(160, 80);
  EXPECT_EQ(hit.wire, 1);
  EXPECT_FLOAT_EQ(hit.fraction, 0.25f);
  EXPECT_FLOAT_EQ(c.FindWireAtPoint(40, 80).fraction, 1.0f);
  EXPECT_EQ(c.FindWireAtPoint(30, 80).wire, 0);
  EXPECT_EQ(c.FindWireAtPoint(100, 88).wire, 0);
}

TEST(Slots, FreedSlotsAreReusedAndFullTablesRefuse) {
  Circuit c;
  c.AddWire(0, 0, 800, 0);
  for (int i = 0; i < 5; ++i) c.AddElement(ResistorHorizontal, 1, 40.0f + 40 * i, 0);
  c.EraseElement(3);
  EXPECT_EQ(c.AddElement(BatteryLeft, 2, 400, 0), 3);
  EXPECT_EQ(c.ElementCount, 5);

  while (c.AddElement(ResistorHorizontal, 1, 0, 0) != 0) {
  }
  EXPECT_EQ(c.ElementsInUse(), MaxElements);
  const CctElementRec before = c.Elements[MaxElements];
  EXPECT_EQ(c.AddElement(BatteryUp, 9, 8, 8), 0);
  EXPECT_EQ(c.Elements[MaxElements].Kind, before.Kind);
  EXPECT_EQ(c.Elements[MaxElements].Value, before.Value);

  Circuit w;
  for (int i = 1; i <= MaxWires; ++i) EXPECT_EQ(w.AddWire(0, 8.0f * i, 16, 8.0f * i), i);
  EXPECT_EQ(w.AddWire(0, -8, 16, -8), 0);
  EXPECT_EQ(w.Wires[MaxWires].Y1, 8.0f * MaxWires);
  EXPECT_EQ(w.AddWire(5, 5, 5, 5), 0) << "a wire without length";
}

TEST(Labels, SitBesideOrUnderThePicture) {
  Circuit c;
  const int h = c.AddElement(ResistorHorizontal, 1, 200, 96);
  const int v = c.AddElement(BatteryUp, 1, 200, 96);
  EXPECT_EQ(c.LabelPosition(h), QPointF(184, 109));
  EXPECT_EQ(c.LabelPosition(v), QPointF(216, 86));
  EXPECT_EQ(ElementValueLabel(ResistorHorizontal, 0.5f), QStringLiteral("0.5 \u03A9"));
  EXPECT_EQ(ElementValueLabel(BatteryUp, 10), "10 V");
  EXPECT_EQ(ElementValueLabel(SourceRight, 2), "2 A");
}

TEST(EraseAndUndo, RestoresWireAndItsElementsOnce) {
  Circuit c;
  const int w = c.AddWire(0, 0, 200, 0);
  c.AddWire(200, 0, 200, 100);
  c.AddElement(ResistorHorizontal, 10, 60, 0);
  c.AddElement(ResistorHorizontal, 20, 120, 0);
  c.AddElement(ResistorVertical, 30, 200, 50);
  const EraseChange erased = c.EraseWire(w);
  EXPECT_EQ(erased.wires, QVector<int>{1});
  EXPECT_EQ(erased.elements, (QVector<int>{1, 2}));
  EXPECT_EQ(c.Elements[3].Kind, ResistorVertical);
  EXPECT_TRUE(c.UndoEraseReady);
  const EraseChange back = c.UndoErase();
  EXPECT_EQ(back.elements, (QVector<int>{1, 2}));
  EXPECT_TRUE(c.Wires[1].InUse);
  EXPECT_EQ(c.Elements[2].Value, 20);
  EXPECT_FALSE(c.UndoErase().any());

  // A second erase replaces the first in the undo record.
  c.EraseElement(1);
  c.EraseElement(2);
  c.UndoErase();
  EXPECT_EQ(c.Elements[1].Kind, 0);
  EXPECT_EQ(c.Elements[2].Kind, ResistorHorizontal);

  // New is undoable the same way.
  EXPECT_TRUE(c.EraseAll().any());
  EXPECT_EQ(c.WiresInUse(), 0);
  c.UndoErase();
  EXPECT_EQ(c.WiresInUse(), 2);
  EXPECT_EQ(c.ElementsInUse(), 2);
}

TEST(Stretch, CarriesAndTurnsElements) {
  struct Case {
    const char* name;
    int end;
    float x, y;
    float ex, ey;
    int kind;
    bool move;
  } cases[] = {
      {"end 2 longer", 2, 360, 80, 168, 80, ResistorHorizontal, false},
      {"end 2 turns the wire", 2, 40, 240, 40, 144, ResistorVertical, false},
      {"end 1 past the fixed end", 1, 360, 80, 296, 80, ResistorHorizontal, false},
      {"move by end 1", 1, 120, 160, 184, 160, ResistorHorizontal, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Circuit c;
    c.AddWire(40, 80, 200, 80);
    c.AddElement(ResistorHorizontal, 10, 104, 80);
    const auto moved = k.move ? c.MoveWire(1, k.end, k.x, k.y) : c.StretchWire(1, k.end, k.x, k.y);
    ASSERT_EQ(moved.size(), 1);
    EXPECT_EQ(c.Elements[1].X, k.ex);
    EXPECT_EQ(c.Elements[1].Y, k.ey);
    EXPECT_EQ(c.Elements[1].Kind, k.kind);
  }
  Circuit m;
  m.AddWire(40, 80, 200, 80);
  m.MoveWire(1, 1, 120, 160);
  EXPECT_EQ(m.Wires[1].X2, 280);
  EXPECT_EQ(m.Wires[1].Y2, 160);
  // Released on the fixed end or the old end: nothing changes.
  Circuit s;
  s.AddWire(40, 80, 200, 80);
  EXPECT_TRUE(s.StretchWire(1, 1, 200, 80).isEmpty());
  EXPECT_EQ(s.Wires[1].X1, 40);
  // A downward battery on a vertical wire turned horizontal points left.
  Circuit b;
  b.AddWire(40, 80, 40, 240);
  b.AddElement(BatteryDown, 5, 40, 160);
  b.StretchWire(1, 2, 200, 80);
  EXPECT_EQ(b.Elements[1].Kind, BatteryLeft);
}

TEST(Drop, AlignsToTheNewWire) {
  Circuit c;
  c.AddWire(0, 0, 200, 0);
  c.AddWire(300, 0, 300, 200);
  const int e = c.AddElement(BatteryRight, 5, 100, 0);
  EXPECT_TRUE(c.DropElement(e, 300, 100));
  EXPECT_EQ(c.Elements[e].Kind, BatteryUp);
  EXPECT_TRUE(c.DropElement(e, 300, 100)) << "back on its own place";
  EXPECT_FALSE(c.DropElement(e, 250, 100));
  EXPECT_EQ(c.Elements[e].X, 300);
  const int s = c.AddElement(SourceDown, 1, 300, 40);
  EXPECT_FALSE(c.DropElement(s, 300, 80)) << "too close to the battery";
}

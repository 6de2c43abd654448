#include "circuit_fixture.h"
#include "mesh/dc/circuit.h"

#include <gtest/gtest.h>

#include <cmath>

#include "mesh/dc/circuit_file.h"

using namespace mesh;
using mesh::testing::addElement;
using mesh::testing::addLoop;

TEST(SnapCoordinate, MapsOntoTheEightPixelLattice) {
  const struct { float in, out; } cases[] = {
      {0, 0},    {4.4f, 0}, {4.5f, 8},  {4.6f, 8},   {12, 8},   {12.5f, 16}, {13, 16},
      {76.5f, 80}, {84, 80}, {84.5f, 88}, {76.4f, 72}, {-3.5f, 0}, {-12, -8},
  };
  for (const auto& c : cases) EXPECT_EQ(SnapCoordinate(c.in), c.out) << c.in;
}

TEST(CanPlaceElement, BeepsOnlyWhenNoLoopWasEverDrawn) {
  CircuitState c;
  Placement p = c.CanPlaceElement(40, 120);
  EXPECT_FALSE(p.ok);
  EXPECT_TRUE(p.beep);
  addLoop(c, 40, 80, 200, 160);
  c.NewCircuit();
  p = c.CanPlaceElement(40, 120);
  EXPECT_FALSE(p.ok);
  EXPECT_FALSE(p.beep);
}

TEST(CanPlaceElement, KeepsClearOfCornersAndOtherElements) {
  CircuitState c;
  addLoop(c, 40, 40, 200, 200);
  addLoop(c, 200, 40, 360, 200);
  addLoop(c, 100, 120, 300, 300);  // its top edge crosses the shared edge
  const struct { float x, y; bool ok; int orientation; } cases[] = {
      {40, 56, false, 0},    // 16 px from the corner
      {40, 64, true, 2},     // 24 px
      {40, 40, false, 0},    // on the corner
      {120, 40, true, 1},    // top edge
      {200, 80, true, 2},    // the shared edge
      {200, 120, false, 0},  // a vertical edge crossing a horizontal one
      {120, 100, false, 0},  // inside, on no edge
      {40, 240, false, 0},   // on the extension of an edge
  };
  for (const auto& k : cases) {
    const Placement p = c.CanPlaceElement(k.x, k.y);
    EXPECT_EQ(p.ok, k.ok) << k.x << "," << k.y;
    if (k.ok) {
      EXPECT_EQ(p.orientation, k.orientation) << k.x << "," << k.y;
    }
  }
  const int e = addElement(c, 120, 40, kResistorH, 1);
  EXPECT_FALSE(c.CanPlaceElement(152, 40).ok);  // 32 px along the edge
  EXPECT_TRUE(c.CanPlaceElement(160, 40).ok);   // 40 px
  EXPECT_TRUE(c.CanPlaceElement(152, 40, e).ok);  // its own slot does not count
}

TEST(FindLoopsAtPoint, FlagsEveryLoopThroughThePointAndReturnsTheHighestSlot) {
  CircuitState c;
  addLoop(c, 40, 40, 200, 200);
  addLoop(c, 200, 40, 360, 200);
  EXPECT_EQ(c.FindLoopsAtPoint(40, 40), 1);
  EXPECT_EQ(c.LoopAtPoint[1], 1);
  EXPECT_EQ(c.LoopAtPoint[2], 0);
  EXPECT_EQ(c.FindLoopsAtPoint(200, 120), 2);
  EXPECT_EQ(c.LoopAtPoint[1], 1);
  EXPECT_EQ(c.FindLoopsAtPoint(120, 120), 0);
}

TEST(LoopColours, NewLoopsTakeSevenUpwardsAndFreedColoursReturn) {
  CircuitState c;
  EXPECT_EQ(c.Loops[addLoop(c, 0, 0, 80, 80)].colour, 7);
  const int second = addLoop(c, 80, 0, 160, 80);
  EXPECT_EQ(c.Loops[second].colour, 8);
  c.EraseLoop(1);
  EXPECT_EQ(c.Loops[addLoop(c, 0, 80, 80, 160)].colour, 7);
  c.Loops[second].colour = 14;
  c.LoopColours.useCount[8] = 0;
  c.LoopColours.useCount[14] = 1;
  c.RecolourLoop(second);
  EXPECT_EQ(c.Loops[second].colour, 0);
}

TEST(AddLoop, OrdersCornersAndRefusesAnEighthLoop) {
  CircuitState c;
  const int s = c.AddLoop(SnapCoordinate(100), SnapCoordinate(60), SnapCoordinate(20), SnapCoordinate(200)).slot;
  ASSERT_EQ(s, 1);
  EXPECT_EQ(c.Loops[s].x1, 16);
  EXPECT_EQ(c.Loops[s].y1, 56);
  EXPECT_EQ(c.Loops[s].x2, 96);
  EXPECT_EQ(c.Loops[s].y2, 200);
  EXPECT_FALSE(c.AddLoop(40, 40, 40, 100).any());
  for (int k = 1; k < kMaxLoops; ++k) EXPECT_TRUE(c.AddLoop(0, 100.0f * k, 80, 100.0f * k + 80).any());
  EXPECT_EQ(c.LoopCount, 7);
  EXPECT_FALSE(c.AddLoop(0, 900, 80, 980).any());
  EXPECT_EQ(c.LoopCount, 7);
}

TEST(EraseLoop, RenumbersAndTheUndoGivesTheHighestNumber) {
  CircuitState c;
  addLoop(c, 40, 40, 200, 200);
  addLoop(c, 200, 40, 360, 200);
  addLoop(c, 360, 40, 520, 200);
  const int shared = addElement(c, 200, 120, kResistorV, 4);
  const int own = addElement(c, 280, 40, kResistorH, 3);
  c.EraseLoop(2);
  EXPECT_EQ(c.LoopCount, 2);
  EXPECT_EQ(c.Loops[3].number, 2);
  EXPECT_FALSE(c.Loops[2].inUse());
  EXPECT_EQ(c.Elements[shared].kind, kResistorV);  // loop 1 still passes it
  EXPECT_EQ(c.Elements[own].kind, kFree);
  EXPECT_TRUE(c.UndoAvailable);
  c.UndoErase();
  EXPECT_EQ(c.Loops[2].number, 3);
  EXPECT_EQ(c.Loops[2].colour, 8);
  EXPECT_EQ(c.Elements[own].kind, kResistorH);
  EXPECT_FALSE(c.UndoAvailable);
}

TEST(EraseLoop, UndoRestoresALoopOfColourZero) {
  CircuitState c;
  const int s = addLoop(c, 40, 40, 200, 200);
  c.LoopColours.useCount[7] = 0;
  c.Loops[s].colour = 0;
  c.LoopColours.useCount[0] = 1;
  c.EraseLoop(s);
  c.UndoErase();
  EXPECT_EQ(c.Loops[s].colour, 0);
  EXPECT_EQ(c.LoopCount, 1);
}

TEST(NewCircuit, MovesEverythingIntoTheUndoAndKeepsSlotCounts) {
  CircuitState c;
  mesh::testing::buildTwoLoops(c);
  c.FileName = QStringLiteral("/tmp/x.dc");
  c.NewCircuit();
  EXPECT_EQ(c.LoopCount, 0);
  EXPECT_EQ(c.LoopSlotCount, 2);
  EXPECT_EQ(c.ElementSlotCount, 5);
  EXPECT_EQ(c.elementsInUse(), 0);
  EXPECT_TRUE(c.FileName.isEmpty());
  c.UndoErase();
  EXPECT_EQ(c.LoopCount, 2);
  EXPECT_EQ(c.elementsInUse(), 5);
}

TEST(NewCircuit, ANewLoopDrawnBeforeTheUndoIsNotOverwritten) {
  CircuitState c;
  mesh::testing::buildTwoLoops(c);
  c.NewCircuit();
  const int s = addLoop(c, 0, 0, 80, 80);
  ASSERT_EQ(s, 1);
  EXPECT_FALSE(c.UndoAvailable);  // a change ends the undo
  EXPECT_FALSE(c.UndoErase().any());
  EXPECT_EQ(c.LoopCount, 1);
  EXPECT_EQ(c.Loops[1].number, 1);
}

TEST(PlaceElement, TakesKindByEdgeAndRefusesWhenAllSlotsAreUsed) {
  CircuitState c;
  addLoop(c, 0, 0, 4000, 160);
  const CircuitChange h = c.PlaceElement(80, 0, kSourceLeft, kSourceUp);
  ASSERT_TRUE(h.equations);
  EXPECT_EQ(c.Elements[h.slot].kind, kSourceLeft);
  const CircuitChange v = c.PlaceElement(0, 80, kSourceLeft, kSourceUp);
  EXPECT_EQ(c.Elements[v.slot].kind, kSourceUp);
  for (int k = 2; k < kElementSlots; ++k) ASSERT_TRUE(c.PlaceElement(80.0f + 48 * k, 0, kResistorH, kResistorV).equations);
  EXPECT_EQ(c.elementsInUse(), kElementSlots);
  const CircuitElement last = c.Elements[kElementSlots];
  const CircuitChange full = c.PlaceElement(80, 160, kResistorH, kResistorV);
  EXPECT_FALSE(full.any());
  EXPECT_EQ(c.Elements[kElementSlots].x, last.x);
  EXPECT_EQ(c.elementsInUse(), kElementSlots);
}

TEST(StretchedPosition, FollowsTheEdgeOrStays) {
  CircuitState c;
  EXPECT_EQ(c.StretchedPosition(40, 200, 360, 120), 200);
  EXPECT_EQ(c.StretchedPosition(40, 200, 280, 120), 160);
  c.stretchWithEdge = false;
  EXPECT_EQ(c.StretchedPosition(40, 200, 360, 120), 120);
}

TEST(ReverseSource, TurnsSourcesOnly) {
  CircuitState c;
  addLoop(c, 40, 40, 200, 200);
  const int b = addElement(c, 40, 120, kSourceUp, 10);
  const int r = addElement(c, 120, 40, kResistorH, 2);
  c.ReverseSource(b);
  EXPECT_EQ(c.Elements[b].kind, kSourceDown);
  EXPECT_FALSE(c.ReverseSource(r).any());
  EXPECT_EQ(c.Elements[r].kind, kResistorH);
}

TEST(MoveTool, CornerDragReshapesTheLoop) {
  const struct { float endX, endY, x1, y1, x2, y2; } cases[] = {
      {280, 160, 40, 40, 280, 160},  // larger
      {200, 40, 40, 40, 200, 120},   // no height: unchanged
      {0, 0, 0, 0, 40, 40},          // past the fixed corner: ordered again
  };
  for (const auto& k : cases) {
    CircuitState c;
    addLoop(c, 40, 40, 200, 120);
    const CornerPick pick = c.PickLoopCorner(200, 120);
    ASSERT_EQ(pick.slot, 1);
    EXPECT_EQ(pick.fixedX, 40);
    EXPECT_EQ(pick.fixedY, 40);
    c.MoveLoopCorner(pick, k.endX, k.endY);
    const LoopRecord& l = c.Loops[1];
    EXPECT_EQ(l.x1, k.x1);
    EXPECT_EQ(l.y1, k.y1);
    EXPECT_EQ(l.x2, k.x2);
    EXPECT_EQ(l.y2, k.y2);
  }
  CircuitState c;
  addLoop(c, 40, 40, 200, 120);
  EXPECT_EQ(c.PickLoopCorner(120, 40).slot, 0);  // on an edge, away from corners
}

TEST(MoveTool, ElementsStretchOrStayAndSharedOnesStay) {
  for (const bool stretch : {true, false}) {
    CircuitState c;
    c.stretchWithEdge = stretch;
    addLoop(c, 40, 40, 200, 120);
    addLoop(c, 200, 40, 360, 120);
    const int top = addElement(c, 120, 40, kResistorH, 1);
    const int right = addElement(c, 200, 80, kResistorV, 1);  // shared
    const int bottom = addElement(c, 120, 120, kResistorH, 1);
    c.MoveLoopCorner(c.PickLoopCorner(40, 120), 0, 200);  // the first loop's lower left corner
    EXPECT_EQ(c.Elements[top].x, stretch ? 96 : 120);  // 200 + (120 - 200) * 200 / 160 = 100, snapped
    EXPECT_EQ(c.Elements[right].x, 200);
    EXPECT_EQ(c.Elements[right].y, 80);
    EXPECT_EQ(c.Elements[bottom].y, 200);
    EXPECT_EQ(c.Loops[1].x1, 0);
    EXPECT_EQ(c.Loops[1].y2, 200);
  }
}

TEST(MoveTool, DroppedElementsTurnToTheirNewEdge) {
  CircuitState c;
  addLoop(c, 40, 40, 200, 200);
  const int battery = addElement(c, 40, 120, kSourceDown, 5);
  const int resistor = addElement(c, 120, 40, kResistorH, 2);
  EXPECT_TRUE(c.DropElement(battery, 200, 120).equations);
  EXPECT_EQ(c.Elements[battery].kind, kSourceDown);  // another vertical edge
  EXPECT_TRUE(c.DropElement(battery, 120, 200).equations);
  EXPECT_EQ(c.Elements[battery].kind, kSourceLeft);
  EXPECT_TRUE(c.DropElement(resistor, 40, 120).equations);
  EXPECT_EQ(c.Elements[resistor].kind, kResistorV);
  EXPECT_FALSE(c.DropElement(resistor, 152, 200).any());  // 32 px from the battery
  EXPECT_EQ(c.Elements[resistor].x, 40);
}

TEST(CenterCircuit, FindsACircuitAnywhereInRangeAndKeepsItThere) {
  struct Case {
    const char* name;
    float x1, y1, x2, y2;
  } cases[] = {
      {"beyond the classic search start", 12000, 12000, 12160, 12080},
      {"left of the origin", -600, -400, -440, -320},
      {"as wide as the range", -16384, 40, 16384, 200},
      {"wide and far right", 0, 40, 16384, 200},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    CircuitState c;
    addLoop(c, k.x1, k.y1, k.x2, k.y2);
    c.CenterCircuit(635, 40, 300);
    const LoopRecord& l = c.Loops[1];
    EXPECT_EQ(l.x2 - l.x1, k.x2 - k.x1);
    EXPECT_EQ(l.y2 - l.y1, k.y2 - k.y1);
    for (float v : {l.x1, l.y1, l.x2, l.y2}) EXPECT_LE(std::fabs(v), kCoordinateLimit);
    if (k.x2 - k.x1 < 635) {
      EXPECT_NEAR((l.x1 + l.x2) / 2, 635 / 2.0, 8);
      EXPECT_NEAR((l.y1 + l.y2) / 2, 170, 8);
    }
    // What Center leaves, the file takes back.
    CircuitFileData d;
    EXPECT_TRUE(ParseCircuitText(CircuitFileText(c), dcVariant(), d));
  }
}

TEST(CenterCircuit, ShiftsOnTheLattice) {
  CircuitState c;
  addLoop(c, 40, 80, 200, 160);
  const int e = addElement(c, 40, 120, kSourceUp, 1);
  c.UndoAvailable = true;
  c.CenterCircuit(635, 40, 300);
  EXPECT_EQ(c.Loops[1].x1, 240);
  EXPECT_EQ(c.Loops[1].y1, 128);
  EXPECT_EQ(c.Loops[1].x2, 400);
  EXPECT_EQ(c.Loops[1].y2, 208);
  EXPECT_EQ(c.Elements[e].x, 240);
  EXPECT_EQ(c.Elements[e].y, 168);
  EXPECT_FALSE(c.UndoAvailable);
}

#include "mesh/dc/circuit.h"

#include "platform/numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace mesh {

const CircuitVariant& dcVariant() {
  static const CircuitVariant v{QStringLiteral("Halvick"), kResistorH, 4};
  return v;
}

float SnapCoordinate(float v) {
  // Round half to even (the default rounding mode), then divide truncating
  // toward zero: the lattice is not symmetric about 0.
  const double r = std::nearbyint(static_cast<double>(v + 3.0f));
  if (!(std::fabs(r) < 1e15)) return v;  // far beyond any drawing: no lattice
  const auto rounded = static_cast<std::int64_t>(r);
  return static_cast<float>((rounded / 8) * 8);
}

float SingleOf(double v) {
  constexpr double kMax = std::numeric_limits<float>::max();
  if (v > kMax) return std::numeric_limits<float>::infinity();
  if (v < -kMax) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(v);
}

double DecimalValueOf(float v) {
  double d = v;
  if (std::isfinite(v)) platform::parseFileNumber(platform::fileText(v), d);
  return d;
}

CircuitState::CircuitState(const CircuitVariant& v) : variant(&v) {
  InitLoopColours();
  ClearUndoBuffers();
}

void CircuitState::ClearUndoBuffers() {
  undo.ErasedLoopColour.fill(0);
  undo.loopFreed.fill(false);
  undo.ErasedElementKind.fill(0);
}

void CircuitState::InitLoopColours() {
  LoopColours.usable.fill(1);
  LoopColours.useCount.fill(0);
}

int CircuitState::FindFreeLoopSlot() const {
  for (int i = 1; i <= kLoopSlots; ++i)
    if (Loops[i].colour == kFreeColour) return i;
  return 0;
}

int CircuitState::FindFreeElementSlot() const {
  for (int i = 1; i <= kElementSlots; ++i)
    if (Elements[i].kind == kFree) return i;
  return 0;
}

int CircuitState::NextLoopColour() {
  for (int k = 0; k < kLoopColours; ++k) {
    const int c = (7 + k) % kLoopColours;  // 7..14, then 0..6
    if (LoopColours.usable[c] == 1 && LoopColours.useCount[c] == 0) {
      LoopColours.useCount[c] = 1;
      return c;
    }
  }
  return 0;
}

int CircuitState::LoopSlotOfNumber(int number) const {
  for (int i = 1; i <= LoopSlotCount; ++i)
    if (Loops[i].number == number) return i;
  return 0;
}

Placement CircuitState::CanPlaceElement(float x, float y, int excludedSlot) const {
  Placement r;
  if (LoopSlotCount == 0) {
    r.beep = true;
    return r;
  }
  int vertical = 0, horizontal = 0;
  for (int i = 1; i <= LoopSlotCount; ++i) {
    const LoopRecord& l = Loops[i];
    if (!l.inUse()) continue;
    if (x == l.x1 || x == l.x2) {
      if (l.y1 + 20.0f < y && y < l.y2 - 20.0f) ++vertical;
      else if (l.y1 <= y && y <= l.y2) return r;  // at or near a corner
    }
    if (y == l.y1 || y == l.y2) {
      if (l.x1 + 20.0f < x && x < l.x2 - 20.0f) ++horizontal;
      else if (l.x1 <= x && x <= l.x2) return r;
    }
  }
  if (horizontal == 0 && vertical == 0) return r;
  if (horizontal > 0 && vertical > 0) return r;  // a crossing of two edges
  r.orientation = horizontal > 0 ? 1 : 2;
  for (int j = 1; j <= ElementSlotCount; ++j) {
    if (j == excludedSlot || Elements[j].kind == kFree) continue;
    const float dx = std::fabs(Elements[j].x - x);
    const float dy = std::fabs(Elements[j].y - y);
    if (dx < 36.0f && dy < 36.0f) return r;
  }
  r.ok = true;
  return r;
}

namespace {
bool onLoopEdge(const LoopRecord& l, float x, float y) {
  return ((x == l.x1 || x == l.x2) && l.y1 <= y && y <= l.y2) ||
         ((y == l.y1 || y == l.y2) && l.x1 <= x && x <= l.x2);
}

// Slot numbers from the window may point past the slots or at a free one.
bool loopInUse(const CircuitState& c, int slot) {
  return slot >= 1 && slot <= c.LoopSlotCount && c.Loops[slot].inUse();
}
bool elementInUse(const CircuitState& c, int slot) {
  return slot >= 1 && slot <= c.ElementSlotCount && c.Elements[slot].kind != kFree;
}
}  // namespace

int CircuitState::FindLoopsAtPoint(float x, float y) {
  int slot = 0;
  for (int i = 1; i <= LoopSlotCount; ++i) {
    LoopAtPoint[i] = 0;
    if (Loops[i].inUse() && onLoopEdge(Loops[i], x, y)) {
      LoopAtPoint[i] = 1;
      slot = i;
    }
  }
  return slot;
}

void CircuitState::MarkElementsOnLoop(int slot) {
  if (ElementSlotCount == 0) return;
  const LoopRecord& l = Loops[slot];
  for (int j = 1; j <= ElementSlotCount; ++j) {
    const CircuitElement& e = Elements[j];
    ElementOnLoop[j] = (e.kind != kFree && onLoopEdge(l, e.x, e.y)) ? 1 : 0;
  }
}

float CircuitState::StretchedPosition(float a, float b, float c, float p) const {
  if (!stretchWithEdge) return p;
  return SnapCoordinate(a + (p - a) * (c - a) / (b - a));
}

int CircuitState::elementsInUse() const {
  int m = 0;
  for (int j = 1; j <= ElementSlotCount; ++j)
    if (Elements[j].kind != kFree) ++m;
  return m;
}

CircuitChange CircuitState::AddLoop(float startX, float startY, float endX, float endY) {
  CircuitChange ch;
  if (startX == endX || startY == endY || LoopCount >= kMaxLoops) return ch;
  const int s = FindFreeLoopSlot();
  if (s == 0) return ch;
  if (s == LoopSlotCount + 1) LoopSlotCount = s;
  LoopRecord& l = Loops[s];
  l.x1 = std::min(startX, endX);
  l.x2 = std::max(startX, endX);
  l.y1 = std::min(startY, endY);
  l.y2 = std::max(startY, endY);
  l.direction = 1;
  l.colour = NextLoopColour();
  l.number = ++LoopCount;
  // The undo would otherwise give a freed slot's colour to this new loop.
  UndoAvailable = false;
  ch.equations = ch.loopCount = ch.picture = true;
  ch.slot = s;
  return ch;
}

CircuitChange CircuitState::PlaceElement(float x, float y, int horizontalKind, int verticalKind) {
  CircuitChange ch;
  const Placement p = CanPlaceElement(x, y, 0);
  ch.beep = p.beep;
  if (!p.ok) return ch;
  const int i = FindFreeElementSlot();
  if (i == 0) return ch;  // all 40 slots in use: the placement is refused
  if (i == ElementSlotCount + 1) ElementSlotCount = i;
  CircuitElement& e = Elements[i];
  e.kind = p.orientation == 1 ? horizontalKind : verticalKind;
  e.value = 0;
  e.value2 = 0;
  e.x = x;
  e.y = y;
  UndoAvailable = false;
  ch.equations = ch.picture = true;
  ch.slot = i;
  return ch;
}

CircuitChange CircuitState::EraseLoop(int slot) {
  CircuitChange ch;
  if (!loopInUse(*this, slot)) return ch;
  LoopRecord& l = Loops[slot];
  UndoAvailable = true;
  const int n = l.number;
  const int above = LoopCount - n;
  for (int k = 1; k <= above; ++k) {
    const int t = LoopSlotOfNumber(n + k);
    if (t != 0) Loops[t].number = n + k - 1;
  }
  l.number = 0;
  --LoopCount;
  ClearUndoBuffers();
  --LoopColours.useCount[l.colour];
  undo.ErasedLoopColour[slot] = l.colour;
  undo.loopFreed[slot] = true;
  l.colour = kFreeColour;
  MarkElementsOnLoop(slot);
  for (int j = 1; j <= ElementSlotCount; ++j) {
    if (ElementOnLoop[j] == 0) continue;
    FindLoopsAtPoint(Elements[j].x, Elements[j].y);
    bool kept = false;
    for (int i = 1; i <= LoopSlotCount; ++i) kept = kept || LoopAtPoint[i] != 0;
    if (!kept) {
      undo.ErasedElementKind[j] = Elements[j].kind;
      Elements[j].kind = kFree;
    }
  }
  ch.equations = ch.loopCount = ch.picture = true;
  ch.slot = slot;
  return ch;
}

CircuitChange CircuitState::EraseElement(int slot) {
  CircuitChange ch;
  if (!elementInUse(*this, slot)) return ch;
  UndoAvailable = true;
  ClearUndoBuffers();
  undo.ErasedElementKind[slot] = Elements[slot].kind;
  Elements[slot].kind = kFree;
  ch.equations = ch.picture = true;
  ch.slot = slot;
  return ch;
}

CircuitChange CircuitState::ReverseLoop(int slot) {
  CircuitChange ch;
  if (!loopInUse(*this, slot)) return ch;
  Loops[slot].direction = -Loops[slot].direction;
  UndoAvailable = false;
  ch.equations = ch.picture = true;
  ch.slot = slot;
  return ch;
}

CircuitChange CircuitState::ReverseSource(int slot) {
  CircuitChange ch;
  if (slot < 1 || slot > ElementSlotCount) return ch;
  int& kind = Elements[slot].kind;
  switch (kind) {
    case kSourceUp: kind = kSourceDown; break;
    case kSourceDown: kind = kSourceUp; break;
    case kSourceLeft: kind = kSourceRight; break;
    case kSourceRight: kind = kSourceLeft; break;
    default: return ch;
  }
  UndoAvailable = false;
  ch.equations = ch.picture = true;
  ch.slot = slot;
  return ch;
}

CircuitChange CircuitState::RecolourLoop(int slot) {
  CircuitChange ch;
  if (!loopInUse(*this, slot)) return ch;
  LoopRecord& l = Loops[slot];
  for (int k = 1; k <= kLoopColours; ++k) {
    const int c = (l.colour + k) % kLoopColours;
    if (LoopColours.usable[c] == 1) {
      --LoopColours.useCount[l.colour];
      ++LoopColours.useCount[c];
      l.colour = c;
      UndoAvailable = false;
      ch.picture = true;
      ch.slot = slot;
      return ch;
    }
  }
  return ch;
}

CircuitChange CircuitState::UndoErase() {
  CircuitChange ch;
  if (!UndoAvailable) return ch;
  // A slot taken again since the erase keeps its new content, and no undo
  // goes past the seven loops the equations can hold.
  for (int s = 1; s <= LoopSlotCount; ++s) {
    if (!undo.loopFreed[s] || Loops[s].inUse() || LoopCount >= kMaxLoops) continue;
    Loops[s].colour = undo.ErasedLoopColour[s];
    ++LoopColours.useCount[Loops[s].colour];
    Loops[s].number = ++LoopCount;
  }
  for (int j = 1; j <= ElementSlotCount; ++j)
    if (undo.ErasedElementKind[j] != 0 && Elements[j].kind == kFree) Elements[j].kind = undo.ErasedElementKind[j];
  UndoAvailable = false;
  ch.equations = ch.loopCount = ch.picture = true;
  return ch;
}

CircuitChange CircuitState::NewCircuit() {
  CircuitChange ch;
  if (LoopCount != 0) {
    UndoAvailable = true;
    ClearUndoBuffers();
    LoopCount = 0;
    for (int s = 1; s <= LoopSlotCount; ++s) {
      LoopRecord& l = Loops[s];
      if (l.number == 0) continue;
      l.number = 0;
      LoopColours.useCount[l.colour] = 0;
      undo.ErasedLoopColour[s] = l.colour;
      undo.loopFreed[s] = true;
      l.colour = kFreeColour;
    }
    for (int j = 1; j <= ElementSlotCount; ++j) {
      if (Elements[j].kind == kFree) continue;
      undo.ErasedElementKind[j] = Elements[j].kind;
      Elements[j].kind = kFree;
    }
    ch.equations = ch.loopCount = ch.picture = true;
  }
  FileName.clear();
  return ch;
}

CornerPick CircuitState::PickLoopCorner(float x, float y) {
  CornerPick pick;
  if (FindLoopsAtPoint(x, y) == 0) return pick;
  for (int s = LoopSlotCount; s >= 1; --s) {
    if (LoopAtPoint[s] == 0) continue;
    const LoopRecord& l = Loops[s];
    // Corners in the order (x1,y1), (x1,y2), (x2,y2), (x2,y1), each with its opposite.
    const float corners[4][4] = {{l.x1, l.y1, l.x2, l.y2}, {l.x1, l.y2, l.x2, l.y1},
                                 {l.x2, l.y2, l.x1, l.y1}, {l.x2, l.y1, l.x1, l.y2}};
    for (const auto& c : corners)
      if (c[0] == x && c[1] == y) {
        pick.slot = s;
        pick.cornerX = c[0];
        pick.cornerY = c[1];
        pick.fixedX = c[2];
        pick.fixedY = c[3];
        return pick;
      }
  }
  return pick;
}

CircuitChange CircuitState::MoveLoopCorner(const CornerPick& pick, float endX, float endY) {
  CircuitChange ch;
  const int s = pick.slot;
  if (s < 1 || s > LoopSlotCount || !Loops[s].inUse()) return ch;
  if (endX == pick.fixedX || endY == pick.fixedY) return ch;
  MarkElementsOnLoop(s);
  const auto onLoop = ElementOnLoop;
  for (int j = 1; j <= ElementSlotCount; ++j) {
    if (onLoop[j] == 0) continue;
    CircuitElement& e = Elements[j];
    FindLoopsAtPoint(e.x, e.y);
    int through = 0;
    for (int i = 1; i <= LoopSlotCount; ++i) through += LoopAtPoint[i] != 0 ? 1 : 0;
    if (through > 1) continue;  // on an edge another loop shares
    if (e.y == pick.fixedY) {
      e.x = StretchedPosition(pick.fixedX, pick.cornerX, endX, e.x);
    } else if (e.x == pick.fixedX) {
      e.y = StretchedPosition(pick.fixedY, pick.cornerY, endY, e.y);
    } else if (e.y == pick.cornerY) {
      e.x = StretchedPosition(pick.fixedX, pick.cornerX, endX, e.x);
      e.y = endY;
    } else if (e.x == pick.cornerX) {
      e.y = StretchedPosition(pick.fixedY, pick.cornerY, endY, e.y);
      e.x = endX;
    }
  }
  LoopRecord& l = Loops[s];
  l.x1 = std::min(pick.fixedX, endX);
  l.x2 = std::max(pick.fixedX, endX);
  l.y1 = std::min(pick.fixedY, endY);
  l.y2 = std::max(pick.fixedY, endY);
  UndoAvailable = false;
  ch.equations = ch.picture = true;
  ch.slot = s;
  return ch;
}

CircuitChange CircuitState::DropElement(int slot, float x, float y) {
  CircuitChange ch;
  if (!elementInUse(*this, slot)) return ch;
  const Placement p = CanPlaceElement(x, y, slot);
  if (!p.ok) return ch;
  CircuitElement& e = Elements[slot];
  const bool horizontalEdge = p.orientation == 1;
  if (isSource(e.kind)) {
    if (horizontalEdge && !isHorizontalKind(e.kind)) e.kind = kSourceLeft;
    else if (!horizontalEdge && isHorizontalKind(e.kind)) e.kind = kSourceUp;
  } else if (horizontalEdge != isHorizontalKind(e.kind)) {
    // Resistors, inductors and capacitors: the vertical kind is one below.
    e.kind += horizontalEdge ? 1 : -1;
  }
  e.x = x;
  e.y = y;
  UndoAvailable = false;
  ch.equations = ch.picture = true;
  ch.slot = slot;
  return ch;
}

CircuitChange CircuitState::CenterCircuit(float clientWidth, float toolbarHeight, float statusBar2Top) {
  CircuitChange ch;
  // The bounding box starts from the first loop, so a circuit anywhere in the
  // coordinate range is found whole.
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool any = false;
  for (int s = 1; s <= kLoopSlots; ++s) {
    const LoopRecord& l = Loops[s];
    if (!l.inUse()) continue;
    minX = any ? std::min(minX, l.x1) : l.x1;
    maxX = any ? std::max(maxX, l.x2) : l.x2;
    minY = any ? std::min(minY, l.y1) : l.y1;
    maxY = any ? std::max(maxY, l.y2) : l.y2;
    any = true;
  }
  if (!any) return ch;
  float dx = SnapCoordinate((clientWidth - (maxX - minX)) / 2 - minX);
  const float band = statusBar2Top - toolbarHeight;
  float dy = SnapCoordinate(toolbarHeight + (band - (maxY - minY)) / 2 - minY);
  // A circuit wider than the window would be pushed past the range the file
  // holds: the shift stops at its edge, in whole lattice steps.
  float loX = minX, hiX = maxX, loY = minY, hiY = maxY;
  for (int j = 1; j <= kElementSlots; ++j) {
    if (Elements[j].kind == kFree) continue;
    loX = std::min(loX, Elements[j].x);
    hiX = std::max(hiX, Elements[j].x);
    loY = std::min(loY, Elements[j].y);
    hiY = std::max(hiY, Elements[j].y);
  }
  const auto keepInRange = [](float d, float lo, float hi) {
    constexpr float kStep = 8;
    if (hi + d > kCoordinateLimit) d = std::floor((kCoordinateLimit - hi) / kStep) * kStep;
    if (lo + d < -kCoordinateLimit) d = std::ceil((-kCoordinateLimit - lo) / kStep) * kStep;
    return d;
  };
  dx = keepInRange(dx, loX, hiX);
  dy = keepInRange(dy, loY, hiY);
  for (int j = 1; j <= kElementSlots; ++j) {
    if (Elements[j].kind == kFree) continue;
    Elements[j].x += dx;
    Elements[j].y += dy;
  }
  for (int s = 1; s <= kLoopSlots; ++s) {
    LoopRecord& l = Loops[s];
    if (!l.inUse()) continue;
    l.x1 += dx;
    l.x2 += dx;
    l.y1 += dy;
    l.y2 += dy;
  }
  UndoAvailable = false;
  ch.picture = true;
  return ch;
}

}  // namespace mesh

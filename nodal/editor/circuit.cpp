#include "nodal/editor/circuit.h"

#include "platform/numbers.h"

#include <cmath>

namespace nodal {

const QString UnnamedNode = QStringLiteral("[ ]");

int AlignKindToWire(int kind, Orientation wire) {
  const bool horizontal = wire == Orientation::Horizontal;
  switch (kind) {
    case 1: case 2: return horizontal ? 3 : kind;
    case 3: case 4: return horizontal ? kind : 1;
    case 5: return horizontal ? 6 : 5;
    case 6: return horizontal ? 6 : 5;
    case 7: case 8: return horizontal ? 9 : kind;
    case 9: case 10: return horizontal ? kind : 7;
    default: return kind;
  }
}

QString UnitText(int kind) {
  if (isResistor(kind)) return QStringLiteral(" \u03A9");
  if (isCurrentSource(kind)) return QStringLiteral(" A");
  return QStringLiteral(" V");
}

QString ElementValueLabel(int kind, float value) { return platform::generalSingle(value) + UnitText(kind); }

float SnapToLattice(float v) {
  const double rounded = std::nearbyint(static_cast<double>(v) + 3.0);  // default mode: half to even
  // Integer division truncating towards zero, in doubles so that no coordinate can overflow an integer.
  return static_cast<float>(std::trunc(rounded / 8) * 8);
}

Circuit::Circuit() { ClearErasedLists(); }

void Circuit::ClearErasedLists() {
  ErasedElements.fill(0);
  ErasedWires.fill(0);
}

int Circuit::FindFreeElementSlot() const {
  for (int i = 1; i <= MaxElements; ++i)
    if (Elements[i].Kind == 0) return i;
  return 0;
}

int Circuit::FindFreeWireSlot() const {
  for (int i = 1; i <= MaxWires; ++i)
    if (!Wires[i].InUse) return i;
  return 0;
}

int Circuit::FindFirstWire() const {
  for (int i = 1; i <= WireCount; ++i)
    if (Wires[i].InUse) return i;
  return 0;
}

WireHit Circuit::FindWireAtPoint(float x, float y) const {
  WireHit hit;
  for (int i = 1; i <= WireCount; ++i) {
    const WireRec& w = Wires[i];
    if (!w.InUse) continue;
    bool on = false;
    float f = 0;
    if (w.X1 != w.X2) {
      on = y == w.Y1;
      if (on) f = (x - w.X1) / (w.X2 - w.X1);
    } else {
      on = x == w.X1;
      // A wire without length (only from a file) holds its one point.
      if (on) f = w.Y2 != w.Y1 ? (y - w.Y1) / (w.Y2 - w.Y1) : (y == w.Y1 ? 0.0f : -1.0f);
    }
    if (on && f >= 0 && f <= 1) {
      hit.wire = i;
      hit.fraction = f;
      return hit;
    }
  }
  return hit;
}

void Circuit::RecordElementFractions(int wire) {
  if (ElementCount == 0 || wire < 1 || wire > MaxWires) return;
  const WireRec& w = Wires[wire];
  const float xa = std::min(w.X1, w.X2), xb = std::max(w.X1, w.X2);
  const float ya = std::min(w.Y1, w.Y2), yb = std::max(w.Y1, w.Y2);
  for (int j = 1; j <= ElementCount; ++j) {
    ElementFraction[j] = 0;
    const CctElementRec& e = Elements[j];
    if (e.Kind == 0) continue;
    if ((e.X == xa || e.X == xb) && ya < e.Y && e.Y < yb) ElementFraction[j] = (e.Y - w.Y1) / (w.Y2 - w.Y1);
    if ((e.Y == ya || e.Y == yb) && xa < e.X && e.X < xb) ElementFraction[j] = (e.X - w.X1) / (w.X2 - w.X1);
  }
}

PlaceCheck Circuit::CanPlaceElement(float x, float y, int skip) const {
  PlaceCheck r;
  bool found = false;
  for (int i = 1; i <= WireCount && !found; ++i) {
    const WireRec& w = Wires[i];
    if (!w.InUse) continue;
    const float xa = std::min(w.X1, w.X2), xb = std::max(w.X1, w.X2);
    const float ya = std::min(w.Y1, w.Y2), yb = std::max(w.Y1, w.Y2);
    r.orientation = ya == yb ? Orientation::Horizontal : Orientation::Vertical;
    if (r.orientation == Orientation::Horizontal)
      found = y == yb && xa + EndClearance < x && x < xb - EndClearance;
    else
      found = x == xb && ya + EndClearance < y && y < yb - EndClearance;
  }
  if (!found) return r;
  for (int j = 1; j <= ElementCount; ++j) {
    if (j == skip || Elements[j].Kind == 0) continue;
    if (std::fabs(Elements[j].X - x) < ElementClearance && std::fabs(Elements[j].Y - y) < ElementClearance) return r;
  }
  r.ok = true;
  return r;
}

QPointF Circuit::LabelPosition(int i) const {
  const CctElementRec& e = Elements[i];
  if (isHorizontalKind(e.Kind)) return QPointF(e.X - 16, e.Y + 13);
  return QPointF(e.X + 16, e.Y - 10);
}

int Circuit::WiresInUse() const {
  int n = 0;
  for (int i = 1; i <= WireCount; ++i) n += Wires[i].InUse ? 1 : 0;
  return n;
}

int Circuit::ElementsInUse() const {
  int n = 0;
  for (int i = 1; i <= ElementCount; ++i) n += Elements[i].Kind != 0 ? 1 : 0;
  return n;
}

int Circuit::AddWire(float x1, float y1, float x2, float y2) {
  if (x1 == x2 && y1 == y2) return 0;
  const int slot = FindFreeWireSlot();
  if (slot == 0) return 0;
  if (slot == WireCount + 1) ++WireCount;
  Wires[slot] = WireRec{x1, y1, x2, y2, true};
  return slot;
}

int Circuit::AddElement(int kind, float value, float x, float y) {
  const int slot = FindFreeElementSlot();
  if (slot == 0) return 0;
  if (slot == ElementCount + 1) ++ElementCount;
  CctElementRec& e = Elements[slot];
  e.Kind = kind;
  e.Value = value;
  e.X = x;
  e.Y = y;
  return slot;
}

EraseChange Circuit::EraseWire(int wire) {
  EraseChange ch;
  if (wire < 1 || wire > WireCount || !Wires[wire].InUse) return ch;
  UndoEraseReady = true;
  ClearErasedLists();
  Wires[wire].InUse = false;
  ErasedWires[wire] = 1;
  ch.wires.push_back(wire);
  RecordElementFractions(wire);
  for (int j = 1; j <= ElementCount; ++j) {
    if (ElementFraction[j] != 0 && Elements[j].Kind != 0) {
      ErasedElements[j] = Elements[j].Kind;
      Elements[j].Kind = 0;
      ch.elements.push_back(j);
    }
  }
  return ch;
}

EraseChange Circuit::EraseElement(int element) {
  EraseChange ch;
  if (element < 1 || element > ElementCount || Elements[element].Kind == 0) return ch;
  UndoEraseReady = true;
  ClearErasedLists();
  ErasedElements[element] = Elements[element].Kind;
  Elements[element].Kind = 0;
  ch.elements.push_back(element);
  return ch;
}

EraseChange Circuit::EraseAll() {
  EraseChange ch;
  ClearErasedLists();
  for (int i = 1; i <= WireCount; ++i) {
    if (!Wires[i].InUse) continue;
    Wires[i].InUse = false;
    ErasedWires[i] = 1;
    ch.wires.push_back(i);
  }
  for (int j = 1; j <= ElementCount; ++j) {
    if (Elements[j].Kind == 0) continue;
    ErasedElements[j] = Elements[j].Kind;
    Elements[j].Kind = 0;
    ch.elements.push_back(j);
  }
  if (ch.any()) UndoEraseReady = true;
  return ch;
}

EraseChange Circuit::UndoErase() {
  EraseChange ch;
  if (!UndoEraseReady) return ch;
  for (int i = 1; i <= WireCount; ++i) {
    if (ErasedWires[i] == 0) continue;
    Wires[i].InUse = true;
    ch.wires.push_back(i);
  }
  for (int j = 1; j <= ElementCount; ++j) {
    if (ErasedElements[j] == 0) continue;
    Elements[j].Kind = ErasedElements[j];
    ch.elements.push_back(j);
  }
  UndoEraseReady = false;
  return ch;
}

ElementMove Circuit::NewCoords(float before1X, float before1Y, float before2X, float before2Y, float after1X,
                               float after1Y, float after2X, float after2Y, int ele) {
  const bool end1Stayed = after1X == before1X && after1Y == before1Y;
  const float ax = end1Stayed ? before1X : before2X;
  const float ay = end1Stayed ? before1Y : before2Y;
  const float oldLen = before1X == before2X ? std::fabs(before1Y - before2Y) : std::fabs(before1X - before2X);
  int dir = 0;
  float newLen = 0;
  if (after1X == after2X) {
    dir = after1Y < after2Y ? 1 : 3;
    newLen = std::fabs(after1Y - after2Y);
  } else {
    dir = after1X < after2X ? 0 : 2;
    newLen = std::fabs(after1X - after2X);
  }
  const float f = ElementFraction[ele];
  const float share = end1Stayed ? f : 1 - f;
  const float d = static_cast<float>(static_cast<float>(share * oldLen) * (newLen / oldLen));
  // Moving towards end 2 along the new direction when end 1 stayed, else back from end 2.
  const float s = end1Stayed ? d : -d;
  ElementMove m;
  m.element = ele;
  m.x = ax;
  m.y = ay;
  switch (dir) {
    case 0: m.x = SnapToLattice(ax + s); break;
    case 1: m.y = SnapToLattice(ay + s); break;
    case 2: m.x = SnapToLattice(ax - s); break;
    default: m.y = SnapToLattice(ay - s); break;
  }
  const Orientation o = (dir == 0 || dir == 2) ? Orientation::Horizontal : Orientation::Vertical;
  Elements[ele].Kind = AlignKindToWire(Elements[ele].Kind, o);
  m.kind = Elements[ele].Kind;
  return m;
}

QVector<ElementMove> Circuit::StretchWire(int wire, int end, float x, float y) {
  QVector<ElementMove> moved;
  if (wire < 1 || wire > WireCount || !Wires[wire].InUse) return moved;
  WireRec& w = Wires[wire];
  const float ox = end == 1 ? w.X1 : w.X2, oy = end == 1 ? w.Y1 : w.Y2;
  const float fx = end == 1 ? w.X2 : w.X1, fy = end == 1 ? w.Y2 : w.Y1;
  if ((x == ox && y == oy) || (x == fx && y == fy)) return moved;
  RecordElementFractions(wire);
  const WireRec before = w;
  if (end == 1) {
    w.X1 = x;
    w.Y1 = y;
  } else {
    w.X2 = x;
    w.Y2 = y;
  }
  for (int j = 1; j <= ElementCount; ++j) {
    if (ElementFraction[j] == 0 || Elements[j].Kind == 0) continue;
    const ElementMove m = NewCoords(before.X1, before.Y1, before.X2, before.Y2, w.X1, w.Y1, w.X2, w.Y2, j);
    Elements[j].X = m.x;
    Elements[j].Y = m.y;
    moved.push_back(m);
  }
  return moved;
}

QVector<ElementMove> Circuit::MoveWire(int wire, int end, float x, float y) {
  QVector<ElementMove> moved;
  if (wire < 1 || wire > WireCount || !Wires[wire].InUse) return moved;
  WireRec& w = Wires[wire];
  const float ox = end == 1 ? w.X1 : w.X2, oy = end == 1 ? w.Y1 : w.Y2;
  if (x == ox && y == oy) return moved;
  const float dx = x - ox, dy = y - oy;
  RecordElementFractions(wire);
  for (int j = 1; j <= ElementCount; ++j) {
    if (ElementFraction[j] == 0 || Elements[j].Kind == 0) continue;
    Elements[j].X += dx;
    Elements[j].Y += dy;
    moved.push_back(ElementMove{j, Elements[j].X, Elements[j].Y, Elements[j].Kind});
  }
  w.X1 += dx;
  w.Y1 += dy;
  w.X2 += dx;
  w.Y2 += dy;
  return moved;
}

bool Circuit::DropElement(int element, float x, float y) {
  if (element < 1 || element > ElementCount || Elements[element].Kind == 0) return false;
  const PlaceCheck c = CanPlaceElement(x, y, element);
  if (!c.ok) return false;
  CctElementRec& e = Elements[element];
  e.Kind = AlignKindToWire(e.Kind, c.orientation);
  e.X = x;
  e.Y = y;
  return true;
}

}  // namespace nodal

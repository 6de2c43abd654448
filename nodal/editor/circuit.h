#pragma once
// The circuit the student draws: wires on an 8-unit lattice and the elements
// placed on them, with the node table that the analysis rebuilds and the file
// keeps. Widget-free; the main window shows these tables and edits them only
// through the operations below. Slots count from 1, slot 0 is never used.
#include <QPointF>
#include <QString>
#include <QVector>
#include <array>

namespace nodal {

constexpr int MaxElements = 60;
constexpr int MaxWires = 100;
constexpr int MaxNodes = 20;
// An element keeps this apart from the wire ends and, in x or y, from others.
constexpr float EndClearance = 20;
constexpr float ElementClearance = 36;
// Current or voltage not computed yet.
constexpr double NotComputed = 999;

// Element kinds: 1-4 battery (positive terminal up, down, left, right),
// 5-6 resistor (vertical, horizontal), 7-10 current source (arrow up, down,
// left, right); 0 marks a free slot.
enum ElementKind : int {
  FreeSlot = 0,
  BatteryUp = 1, BatteryDown = 2, BatteryLeft = 3, BatteryRight = 4,
  ResistorVertical = 5, ResistorHorizontal = 6,
  SourceUp = 7, SourceDown = 8, SourceLeft = 9, SourceRight = 10,
};

inline bool isBattery(int kind) { return kind >= 1 && kind <= 4; }
inline bool isResistor(int kind) { return kind == 5 || kind == 6; }
inline bool isCurrentSource(int kind) { return kind >= 7 && kind <= 10; }
inline bool isHorizontalKind(int kind) {
  return kind == 3 || kind == 4 || kind == 6 || kind == 9 || kind == 10;
}
inline bool isVerticalKind(int kind) { return kind == 1 || kind == 2 || kind == 5 || kind == 7 || kind == 8; }

enum class Orientation { Horizontal = 1, Vertical = 2 };

// The kind an element takes when it comes to lie on a wire of the given
// orientation: a vertical element on a horizontal wire turns to point left,
// a horizontal one on a vertical wire to point up; a fitting kind is kept.
int AlignKindToWire(int kind, Orientation wire);

// The unit written after an element's value: " V", " Ω" or " A".
QString UnitText(int kind);
// The value label as a drop or a file load writes it: shortest value text and unit.
QString ElementValueLabel(int kind, float value);

struct CctElementRec {
  int Kind = 0;
  float Value = 0;
  float X = 0;
  float Y = 0;
  int Branch = 0;       // signed branch record holding the element; 0 none
  double Current = 0;   // amperes, positive upwards (vertical) or leftwards (horizontal)
};

struct WireRec {
  float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  bool InUse = false;
};

struct NodeRec {
  float X = 0, Y = 0;
  std::array<int, 5> WireIds{};  // slots 1..4
  QString Name;                  // "[ ]" unnamed, "0" the reference node
  QString Alias;                 // voltage in terms of the supernode's anchor
  double Offset = 0;             // V(node) - V(anchor)
  double Voltage = 0;
};

extern const QString UnnamedNode;  // "[ ]"

// The lattice point for a mouse coordinate: add 3, round half to even,
// truncate to a multiple of 8 (towards zero, also below zero).
float SnapToLattice(float v);

struct PlaceCheck {
  bool ok = false;
  Orientation orientation = Orientation::Horizontal;
};

struct WireHit {
  int wire = 0;        // 0: no wire holds the point
  float fraction = 0;  // position from end 1, 0..1
};

// What an erase or an undo touched, for the window to hide or show.
struct EraseChange {
  QVector<int> wires;
  QVector<int> elements;
  bool any() const { return !wires.isEmpty() || !elements.isEmpty(); }
};

// An element's centre after its wire was stretched, and its kind then.
struct ElementMove {
  int element = 0;
  float x = 0, y = 0;
  int kind = 0;
};

class Circuit {
 public:
  Circuit();

  std::array<CctElementRec, MaxElements + 1> Elements{};
  int ElementCount = 0;  // highest slot ever used; never lowered
  std::array<WireRec, MaxWires + 1> Wires{};
  int WireCount = 0;     // highest slot filled
  std::array<NodeRec, MaxNodes + 1> Nodes{};
  int NodeCount = 0;

  std::array<float, MaxElements + 1> ElementFraction{};
  std::array<int, MaxElements + 1> ErasedElements{};
  std::array<int, MaxWires + 1> ErasedWires{};
  bool UndoEraseReady = false;

  void ClearErasedLists();
  // 0 when the table is full (the original left the argument as it was).
  int FindFreeElementSlot() const;
  int FindFreeWireSlot() const;
  int FindFirstWire() const;
  WireHit FindWireAtPoint(float x, float y) const;
  void RecordElementFractions(int wire);
  PlaceCheck CanPlaceElement(float x, float y, int skip) const;
  // Where PositionElementControls puts element i's value label (top-left);
  // its picture sits at the centre - 16.
  QPointF LabelPosition(int i) const;

  int WiresInUse() const;
  int ElementsInUse() const;

  // Stores a wire; 0 and no change when all 100 slots are in use or the
  // wire has no length.
  int AddWire(float x1, float y1, float x2, float y2);
  // Stores an element in the first free slot, raising ElementCount when it
  // takes a new one; 0 and no change when all 60 are in use.
  int AddElement(int kind, float value, float x, float y);

  // The Erase tool on a wire and on one element; both start a new undo record.
  EraseChange EraseWire(int wire);
  EraseChange EraseElement(int element);
  // New: the whole drawing goes into the erased lists.
  EraseChange EraseAll();
  // Replays the last erase once.
  EraseChange UndoErase();

  // New centre of element `ele` on a wire whose ends moved from before1/2 to
  // after1/2 (one end stayed); turns the element's kind when the wire turned.
  // Writes the kind, not the position; reads ElementFraction.
  ElementMove NewCoords(float before1X, float before1Y, float before2X, float before2Y, float after1X,
                        float after1Y, float after2X, float after2Y, int ele);
  // Stretch one end (1 or 2) of a wire to a lattice point and carry its
  // elements along; nothing changes when the point is the old end or the
  // other end. Returns the elements moved.
  QVector<ElementMove> StretchWire(int wire, int end, float x, float y);
  // Move the whole wire so that end (1 or 2) lands on the point.
  QVector<ElementMove> MoveWire(int wire, int end, float x, float y);
  // Drop of an element: moves it to the centre when it may sit there (the
  // element itself ignored), turned to its new wire.
  bool DropElement(int element, float x, float y);
};

}  // namespace nodal

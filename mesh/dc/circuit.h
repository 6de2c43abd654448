#pragma once
// The loop circuit of the two loop analysers: rectangular loops drawn on an
// 8-pixel lattice, elements standing on their edges, the loop colour pool and
// the buffers that take back the last erase. Slots count from 1, as the loop
// numbers, rows and columns of the loop equations do.
#include <QString>

#include <array>

namespace mesh {

constexpr int kLoopSlots = 15;
constexpr int kMaxLoops = 7;  // = unknowns and equations
constexpr int kElementSlots = 40;
// Loop corners and element positions, in pixels of the window, lie within
// this distance of its origin: far beyond any screen, and small enough that
// every lattice step stays exact in single precision.
constexpr float kCoordinateLimit = 16384;
constexpr int kFreeColour = 15;  // the background; marks a free loop slot
constexpr int kLoopColours = 15;  // colours 0 to 14 may be given to loops

// Element kinds. A vertical element stands on a left or right edge.
enum ElementKind : int {
  kFree = 0,
  kSourceUp = 1,
  kSourceDown = 2,
  kSourceLeft = 3,
  kSourceRight = 4,
  kResistorV = 5,
  kResistorH = 6,
  kInductorV = 7,   // AC only
  kInductorH = 8,
  kCapacitorV = 9,
  kCapacitorH = 10,
};

inline bool isSource(int kind) { return kind >= kSourceUp && kind <= kSourceRight; }
inline bool isPassive(int kind) { return kind >= kResistorV; }
// Kinds 3, 4, 6, 8 and 10 stand on top or bottom edges.
inline bool isHorizontalKind(int kind) {
  return kind == kSourceLeft || kind == kSourceRight || kind == kResistorH || kind == kInductorH ||
         kind == kCapacitorH;
}

// What differs between the DC and the AC program in the circuit itself and
// its file; the equations, texts and labels have their own DC and AC functions.
struct CircuitVariant {
  QString title;          // "Halvick" / "Quentor"
  int maxKind;            // 6 / 10
  int valuesPerElement;   // 4 / 5 in the circuit file
};

const CircuitVariant& dcVariant();

struct LoopRecord {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int direction = 1;  // +1 clockwise on the screen (y down), -1 counter-clockwise
  int colour = kFreeColour;
  int number = 0;  // 1..LoopCount; 0 in a free slot
  bool inUse() const { return colour != kFreeColour; }
};

struct CircuitElement {
  int kind = kFree;
  float value = 0;   // volts or ohms; the real part of an AC impedance
  float value2 = 0;  // AC: generator phase in degrees, or the reactance (capacitors negative)
  float x = 0, y = 0;
};

struct LoopColourTable {
  std::array<int, kLoopColours> usable{};
  std::array<int, kLoopColours> useCount{};
};

struct EraseUndoBuffers {
  std::array<int, kLoopSlots + 1> ErasedLoopColour{};
  // Colour 0 is a real colour, so freed slots are told apart by this flag.
  std::array<bool, kLoopSlots + 1> loopFreed{};
  std::array<int, kElementSlots + 1> ErasedElementKind{};
};

// Rows 1..7; DC uses columns 1..8, AC columns 1..16 (imaginary parts at +8).
using LoopMatrixTable = std::array<std::array<double, 17>, kMaxLoops + 1>;

enum SolutionCode : int { kSolved = 0, kIndeterminate = 1, kInfinite = 2 };

// Result of CanPlaceElement.
struct Placement {
  bool ok = false;
  int orientation = 0;  // 1 horizontal edge, 2 vertical edge, 0 not on an edge
  bool beep = false;    // no loop slot was ever used
};

// A loop corner picked by the Move tool: the loop, the corner that moves and
// the opposite corner that stays.
struct CornerPick {
  int slot = 0;  // 0: no corner at the point
  float fixedX = 0, fixedY = 0;
  float cornerX = 0, cornerY = 0;
};

// What an editing operation changed, so the window knows what to redo.
struct CircuitChange {
  bool equations = false;  // rebuild, solve and show the equations, rewrite the labels
  bool loopCount = false;  // the legend and the grid layout follow the number of loops
  bool picture = false;    // the drawing (loops, element pictures) must be repainted
  bool beep = false;       // the refusal sounds the beep
  int slot = 0;            // the loop or element slot concerned, 0 when none
  bool any() const { return equations || picture; }
};

struct CircuitState {
  explicit CircuitState(const CircuitVariant& v = dcVariant());

  const CircuitVariant* variant;
  std::array<LoopRecord, kLoopSlots + 1> Loops{};
  int LoopSlotCount = 0;
  int LoopCount = 0;
  std::array<CircuitElement, kElementSlots + 1> Elements{};
  int ElementSlotCount = 0;
  LoopColourTable LoopColours;
  EraseUndoBuffers undo;
  bool UndoAvailable = false;
  LoopMatrixTable LoopMatrix{};
  std::array<int, kMaxLoops + 1> SolutionStatus{};
  std::array<int, kLoopSlots + 1> LoopAtPoint{};
  std::array<int, kElementSlots + 1> ElementOnLoop{};
  int SigFigs = 3;
  double LegendRowHeight = 20;  // twice the font size; the grid rows use it too
  int ViewMode = 0;  // labels: 0 values, 1 branch currents, 2 voltages, 3 powers
  bool stretchWithEdge = true;  // "Elements stretch with loop edge" is checked
  QString FileName;             // empty while untitled

  // Lattice and slots.
  void ClearUndoBuffers();
  void InitLoopColours();
  int FindFreeLoopSlot() const;     // 0 when none
  int FindFreeElementSlot() const;  // 0 when none
  int NextLoopColour();
  int LoopSlotOfNumber(int number) const;

  // Geometry.
  Placement CanPlaceElement(float x, float y, int excludedSlot = 0) const;
  int FindLoopsAtPoint(float x, float y);
  void MarkElementsOnLoop(int slot);
  float StretchedPosition(float a, float b, float c, float p) const;

  // Editing, on lattice points. Each operation refuses silently (nothing in
  // the returned change is set) where the editor's rules say nothing
  // happens. Every change but an erase ends the undo of the last erase; the
  // undo gives back only slots that are still free, up to seven loops.
  CircuitChange AddLoop(float startX, float startY, float endX, float endY);
  // Places an element of a tool on the edge under (x, y): kinds by
  // orientation, horizontal kind first. The element gets value 0 and value2 0.
  CircuitChange PlaceElement(float x, float y, int horizontalKind, int verticalKind);
  CircuitChange EraseLoop(int slot);
  CircuitChange EraseElement(int slot);
  CircuitChange ReverseLoop(int slot);
  CircuitChange ReverseSource(int slot);
  CircuitChange RecolourLoop(int slot);
  CircuitChange UndoErase();
  // File New: every loop and element moves into the erase-undo buffers.
  CircuitChange NewCircuit();

  // Move tool. A corner at a lattice point, the highest slot first.
  CornerPick PickLoopCorner(float x, float y);
  // Moves the picked corner to (endX, endY); elements on edges of this loop
  // alone follow by StretchedPosition, those on shared edges stay.
  CircuitChange MoveLoopCorner(const CornerPick& pick, float endX, float endY);
  // Drops element `slot` with its centre at (x, y): refused where it may not
  // stand; it turns to the orientation of its new edge.
  CircuitChange DropElement(int slot, float x, float y);
  // Shifts the circuit to the middle of the drawing area, on the lattice,
  // and never beyond kCoordinateLimit.
  CircuitChange CenterCircuit(float clientWidth, float toolbarHeight, float statusBar2Top);

  int elementsInUse() const;
};

float SnapCoordinate(float v);

// A double as a single; beyond the single range it is infinite (a plain
// conversion would be undefined there).
float SingleOf(double v);

// A stored single at the decimal value it reads as (its shortest text), as
// the student typed it: 4.7f is 4.69999980..., which would change the eighth
// figure of a current, and 30.3f - 10.1f - 20.2f is not 0.
double DecimalValueOf(float v);

}  // namespace mesh

#pragma once
// The truss that the student draws: members, supports, applied forces and
// joints, the name labels that carry every name, the drawing settings and the
// editor's step and selection. Widget-free; the windows show and edit it.
//
// Slots, labels and arrow lines are numbered from 1, as the student sees
// joints and rows numbered; 0 means "none". Erasing keeps an object's slot, so
// a new object always takes the next one. Coordinates are single precision:
// joints are found by exact equality of the stored values.
#include <QString>
#include <vector>

namespace truss {

// The caption of a label nobody has named yet.
inline const QString kUnnamed = QStringLiteral("[ ]");

struct NameLabel {
  QString caption = kUnnamed;
  // Tagged "del": belongs to an erased object, a dropped joint, or is the
  // hidden second label of a member. Never shown again.
  bool del = false;
  bool joint = false;  // a joint's label (shown larger and bold)
};

struct TrussMember {
  float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  int Label1 = 0;  // the shown name label
  int Label2 = 0;  // hidden label that always holds the same caption
  int Arrow1 = 0;  // last of the four arrow lines at the first end
  int Arrow2 = 0;  // the same at the second end
  bool visible = true;  // false once erased
};

struct TrussSupport {
  int Type = 1;  // 1..4 clamp (two reactions), 5..8 roller (one reaction)
  float X = 0, Y = 0;
  int Label1 = 0;  // first reaction's name label
  int Label2 = 0;  // clamps only: the second reaction's label
  int Arrow1 = 0;
  int Arrow2 = 0;
  bool visible = true;
};

inline bool isClamp(int type) { return type >= 1 && type <= 4; }
inline bool isRoller(int type) { return type >= 5 && type <= 8; }

struct TrussForce {
  float StartX = 0, StartY = 0;  // tail of the drawn arrow, picture units
  float TipX = 0, TipY = 0;      // head of the drawn arrow, picture units
  float X = 0, Y = 0;            // point of application, world units
  float Fx = 0, Fy = 0;
  bool InUse = true;
};

struct TrussJoint {
  float X = 0, Y = 0;
  int Label = 0;
};

// The drawing rectangle inside the picture, in pixels.
struct DrawingRect {
  float PixL = 48, PixR = 583, PixT = 70, PixB = 367;
};

struct TrussSettings {
  bool SnapToObject = true;
  bool SnapToGrid = true;
  bool ShowGrid = true;
  bool ShowRulers = true;
  float MinX = 0, MaxX = 20;
  float GridSpacingX = 0.5f;
  float MinY = 0;
  float GridSpacingY = 0.5f;
  float ForcePerRulerUnit = 1000;
  int SigFigs = 4;
  float HatchSpacing = 2;
  // Derived from the others and the drawing rectangle (deriveExtents).
  float MaxY = 0;
  float HatchCountX = 0;
  float HatchCountY = 0;
  float FontSize = 10;  // of the report windows; not stored in the file

  // MaxY keeps one world unit equally long in x and y; then the hatch counts.
  void deriveExtents(const DrawingRect& rect);

  // Whether the pictures can draw a point: it lies within kDrawableRanges x
  // ranges of the lower left corner of the rulers, in x and in y.
  bool drawable(double x, double y) const;
  // The same for the tip of a force's arrow.
  bool forceDrawable(double x, double y, double fx, double fy) const;
};

// At the widest picture a screen gives (some 16,000 pixels for the x range)
// this keeps every drawn point within 2^24 pixels, where the painters still
// clip lines exactly; beyond it arrows bend and members break up.
inline constexpr double kDrawableRanges = 1000;

// What creating an object's labels added: the GUI makes one label widget per
// new label and four lines per arrow group.
struct CreatedLabels {
  int firstLabel = 0;
  int labelCount = 0;
  int firstArrowLine = 0;
  int arrowLineCount = 0;
};

// What a joint rebuild changed in the labels.
struct JointLabelChanges {
  std::vector<int> created;  // new "[ ]" joint labels
  std::vector<int> dropped;  // labels of joints that are gone, now tagged "del"
};

class TrussModel {
 public:
  std::vector<TrussMember> Members;
  std::vector<TrussSupport> Supports;
  std::vector<TrussForce> Forces;
  std::vector<TrussJoint> Joints;
  std::vector<NameLabel> Labels;
  std::vector<bool> ArrowLineDel;  // "del" tag of each arrow line
  TrussSettings Settings;

  int nMembers() const { return static_cast<int>(Members.size()); }
  int nSupports() const { return static_cast<int>(Supports.size()); }
  int nForces() const { return static_cast<int>(Forces.size()); }
  int nJoints() const { return static_cast<int>(Joints.size()); }
  int nLabels() const { return static_cast<int>(Labels.size()); }
  int nArrowLines() const { return static_cast<int>(ArrowLineDel.size()); }

  TrussMember& member(int slot) { return Members[static_cast<size_t>(slot - 1)]; }
  const TrussMember& member(int slot) const { return Members[static_cast<size_t>(slot - 1)]; }
  TrussSupport& support(int slot) { return Supports[static_cast<size_t>(slot - 1)]; }
  const TrussSupport& support(int slot) const { return Supports[static_cast<size_t>(slot - 1)]; }
  TrussForce& force(int slot) { return Forces[static_cast<size_t>(slot - 1)]; }
  const TrussForce& force(int slot) const { return Forces[static_cast<size_t>(slot - 1)]; }
  TrussJoint& joint(int j) { return Joints[static_cast<size_t>(j - 1)]; }
  const TrussJoint& joint(int j) const { return Joints[static_cast<size_t>(j - 1)]; }
  NameLabel& label(int index) { return Labels[static_cast<size_t>(index - 1)]; }
  const NameLabel& label(int index) const { return Labels[static_cast<size_t>(index - 1)]; }
  // The caption of a label, empty for index 0 or one out of range.
  QString caption(int index) const;

  // Counts of live objects.
  int liveMembers() const;
  int liveSupports() const;
  int forcesInUse() const;
  bool isEmpty() const { return liveMembers() == 0 && liveSupports() == 0 && forcesInUse() == 0; }

  // New objects take the next slot and come with their labels and arrow lines.
  int addMember(float x1, float y1, float x2, float y2, CreatedLabels* created = nullptr);
  int addSupport(int type, float x, float y, CreatedLabels* created = nullptr);
  int addForce(float x, float y, float fx, float fy);

  // Erasing hides the object and tags its labels and arrow lines "del";
  // the slot stays. Returns the labels tagged.
  std::vector<int> eraseMember(int slot);
  std::vector<int> eraseSupport(int slot);
  void eraseForce(int slot);

  // Moves one end (1 or 2) of a member. A member whose two ends meet is
  // erased; returns true then.
  bool setMemberEnd(int slot, int end, float x, float y);
  // Turns a support to the next orientation of its kind: clamps 1-2-3-4-1,
  // rollers 5-6-7-8-5.
  void ReOrientSupport(int slot);

  // Rebuilds the joint list from the live objects (CountJoints) and keeps the
  // label of every joint that did not move (CheckJoints).
  void CountJoints();
  void OnJointList(float x, float y);
  JointLabelChanges CheckJoints();
  // Joints in name order (stable, by character codes).
  void SortJoints();

  // Empties the truss; the settings stay.
  void clearObjects();

 private:
  CreatedLabels createLabels(int count, bool hideSecond);
};

inline const QString kProgramTitle = QStringLiteral("Gantrel");

}  // namespace truss

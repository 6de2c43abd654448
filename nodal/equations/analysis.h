#pragma once
// Node-voltage analysis of a drawn circuit: from the wiring to nodes and
// branches, supernodes, the node equations in two written forms, their
// matrix and its reduced row echelon form, node voltages, branch and element
// currents, and the sentences that explain them. Everything is rebuilt from
// the circuit tables when the user leaves step 1 (LeaveStepOne) and step 2
// (LeaveStepTwo); a refusal comes back as a result with its code and message.
#include "nodal/editor/circuit.h"
#include "nodal/equations/matrix.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <utility>

namespace nodal {

constexpr int MaxBranchRecords = 40;  // both records of 20 branches
constexpr int MaxDanglingEnds = 20;
constexpr int MaxSupernodes = 10;

enum class AnalysisCode {
  Ok = 0,
  NothingToAnalyse,            // no wire: step 1 stays without a message
  NoNodes,
  DanglingBranches,
  LooseLoops,
  TooManyWires,
  TooManyNodes,
  TooManyWireEnds,
  TooManyBranches,
  TooManyDanglingEnds,
  TwoReferenceNodes,
  DuplicateNames,
  SignInName,                  // a name the equations could not keep apart from their signs
  CantSolve,                   // singular system, overflow, an element on no branch
  // The program's own run-time error codes.
  TwoCurrentSources = 0x5401,
  SupernodeUnsolvable = 0x5402,
  IdenticalParallel = 0x5403,
  DifferentParallel = 0x5404,
};

// The message a step handler shows for a code (empty for Ok and NothingToAnalyse).
QString MessageFor(AnalysisCode code);

struct AnalysisResult {
  AnalysisCode code = AnalysisCode::Ok;
  QString message;
  QStringList warnings;  // shown, but the analysis went on
  bool ok() const { return code == AnalysisCode::Ok; }
  static AnalysisResult fail(AnalysisCode c) { return AnalysisResult{c, MessageFor(c), {}}; }
};

struct PathPoint {
  float x = 0, y = 0;
  bool operator==(const PathPoint& o) const { return x == o.x && y == o.y; }
};

struct BranchRec {
  int FromNode = 0;
  int ToNode = 0;
  QString Path;                // "x,y;x,y;..." in travel order
  QVector<PathPoint> Points;   // the same points, parsed
  // Summed in double from the elements' single values, so that results hold
  // every figure the values carry.
  double R = 0;
  double E = 0;
  double Is = 0;
  bool HasSource = false;      // a current source (of any value) lies in the branch
  bool HasBattery = false;
  QString CurrentName;         // "I k" / "-I k" for a voltage-source-only branch
  double Current = NotComputed;
};

struct ConstraintRec {
  int NodeA = 0;
  int NodeB = 0;
  double Value = 0;
  QString Text;
  QString AltText;
};

struct SupernodeRec {
  QVector<int> NodeList;    // positions, anchor first
  QVector<int> BranchList;  // constraint branch records inside
};

struct EquationRec {
  int SuperIndex = 0;
  int Node = 0;
  QString VariableName;
};

// One row of the reduced node matrix as read for the solutions.
struct SolutionRow {
  int NodeA = 0;  // column of the row's 1
  int NodeB = 0;  // column of its -1
  double Value = 0;
};

// The points of a "x,y;x,y;..." path in reverse order.
QString ReversePath(const QString& path);

using GridTexts = QVector<QStringList>;  // rows of cell texts, row 0 the header

enum class GridKind { Equations, RREF };

class Analysis {
 public:
  explicit Analysis(Circuit& circuit) : c_(circuit) {}

  int SigFigs = 3;
  int FontIndex = 3;

  // Branch tables of the topology.
  std::array<BranchRec, MaxBranchRecords + 1> Branches{};
  int BranchCount = 0;
  int DeadEndBranchCount = 0;
  int OpenChainCount = 0;
  int LooseLoopCount = 0;
  std::array<PathPoint, MaxDanglingEnds + 1> DanglingEnds{};
  int DanglingEndCount = 0;

  std::array<int, MaxNodes + 1> NodeOrder{};
  std::array<int, MaxNodes + 1> NodeRank{};
  bool HasReference = false;

  QVector<ConstraintRec> ConstraintEqns;  // from index 1
  int ConstraintCount = 0;
  std::array<SupernodeRec, MaxSupernodes + 1> Supernodes{};
  int SupernodeCount = 0;
  QVector<EquationRec> Equations;  // from index 1
  int UnknownCount = 0;

  Matrix WorkMatrix{};
  Matrix AugMatrix{};

  // What the equation window and the report show after LeaveStepTwo; the
  // pictures are LayoutEquations(FirstForm) and LayoutEquations(SecondForm).
  QString CountingText;
  QStringList FirstForm;   // one equation text per unknown, hyphen minus
  QStringList SecondForm;
  std::array<QString, 8> EqnText{};  // 1..7
  GridTexts EqnGrid;
  GridTexts RREFGrid;
  QStringList AnsGrid;
  QVector<SolutionRow> SolutionRows;  // from index 1

  // The two transitions, in the fixed calling order.
  AnalysisResult LeaveStepOne();
  AnalysisResult LeaveStepTwo();

  // Topology. NormalizeWires changes the wire table only when it succeeds.
  AnalysisResult NormalizeWires();
  AnalysisResult FindNodes();
  AnalysisResult FindBranches();
  AnalysisResult ComputeBranchTotals();
  int FindNodeAt(float x, float y) const;

  // Node names and order. Mode "By Name" or "By Location".
  AnalysisResult SortNodes(const QString& mode);
  // Automatic names by location: pattern 1 V1, V2, ...; 2 A, B, ...; 3 a, b, ...
  AnalysisResult AutoName(int pattern);
  void ClearNames();
  // A name the user typed: empty keeps the old one; a double quote, and the
  // signs that the equations are cut at, are refused.
  // Returns the message to show, empty when accepted.
  QString RenameNode(int node, const QString& text);
  // Refuses names, such as those read from a file, that RenameNode would not take.
  AnalysisResult CheckNames() const;

  // Also refuses a battery in a loop from a node back to itself.
  AnalysisResult EqnSet0();
  AnalysisResult GetSuperNodes();
  QString LoadTextboxWithCounting();
  AnalysisResult EqnSet1();
  void EqnSet2();
  // Refuses a reduced node system that has no unique solution (with a
  // reference node) or more than the one expected free voltage (without).
  AnalysisResult CheckNodeSystem() const;
  GridTexts LoadGridWithEquations(GridKind kind, const Matrix& m) const;
  // The solution texts; also sets every node's Voltage (99 for none).
  QStringList LoadGridWithSolutions(QStringList* warnings = nullptr);
  void ChooseEqnText();
  AnalysisResult ComputeBranchResults();
  AnalysisResult GetSuperCurrents();

  // Queries of the supernode tables, by sorted position.
  bool IsBranchOfSN(int record, int supernode) const;
  bool IsNormalNode(int position) const;
  std::pair<bool, int> IsAnchorNode(int position) const;
  int EqnVarWithNode(int position) const;
  // Minus the alias of a node, built from its anchor and offset.
  QString NegAlias(int node) const;

  // The branch record index whose path is the reverse of record i's; 0 none.
  int TwinOf(int i) const;
  // A record from a node back to itself without resistance or current source.
  bool IsIgnoredLoop(int i) const;

 private:
  QString NodeName(int position) const;
  QString AliasText(int anchorPosition, double value) const;
  QString OwnText(int node, bool super) const;
  QString OtherText(int node) const;
  QVector<int> EquationRecords(int r) const;
  void AddSegmentTotals(const PathPoint& p, const PathPoint& q, BranchRec& b, bool& twoSources) const;
  bool SegmentHolds(const PathPoint& p, const PathPoint& q, float x, float y) const;
  // Record i gets the current, its twin the opposite.
  void StoreBranchCurrent(int i, double current);

  Circuit& c_;
  // The anchor position of each eliminated node (by node index), for NegAlias.
  std::array<int, MaxNodes + 1> aliasAnchor_{};
};

}  // namespace nodal

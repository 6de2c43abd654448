#pragma once
// Mesh equations of the DC circuit: one Kirchhoff voltage-law equation per
// loop, reduced to reduced row echelon form by complete pivoting, and the
// rule that rates each loop current solved, indeterminate or infinite.
#include "mesh/dc/circuit.h"

#include <QString>

#include <array>
#include <utility>
#include <vector>

namespace mesh {

// The pivot and clean-up threshold of both solvers.
constexpr double kPivotThreshold = 1e-10;

// Whether a source of this kind at this point drives current along the
// loop's own direction (+1), against it (-1). A source on the loop in no
// position that drives either way counts as against it.
int SourceSign(const LoopRecord& loop, const CircuitElement& e);

// True when the loop's current passes the element leftwards or upwards.
bool PassesLeftOrUp(const LoopRecord& loop, const CircuitElement& e);

// Which elements the loop equations see, shared by the DC and AC builders:
// the element slots on each loop (by loop number) and, for each pair of
// loops, the slots on both and the sign of their mutual term. Loops share
// one stretch, so the sign found at the first shared element holds for all.
struct LoopIncidence {
  int n = 0;
  std::array<std::vector<int>, kMaxLoops + 1> onLoop;
  std::array<std::array<std::vector<int>, kMaxLoops + 1>, kMaxLoops + 1> shared;  // i < k
  std::array<std::array<int, kMaxLoops + 1>, kMaxLoops + 1> mutualSign{};         // +1 or -1
  std::array<int, kMaxLoops + 1> slot{};                                          // loop slot of number i
};
LoopIncidence FindLoopIncidence(CircuitState& c);

// The loop numbers whose edges pass the element, each with +1 when its
// current counts positive in the element's reference direction (leftward or
// upward). False when one of those currents is not solved.
bool LoopsThroughElement(CircuitState& c, int slot, std::vector<std::pair<int, int>>& terms);

// Fills rows 1..n, columns 1..n+1 of LoopMatrix (coefficients in ohms, the
// right-hand sides in volts).
void BuildLoopEquations(CircuitState& c);

// Reduces LoopMatrix in place; afterwards row k and column k belong to i_k.
void SolveLoopSystem(CircuitState& c, int n);

// Sets SolutionStatus(1..n) from the reduced LoopMatrix.
void RateLoopSolutions(CircuitState& c, int n);

// x rounded to sigFigs significant figures: "0" below 1e-8, plain decimal
// notation for 1e-4 < |x| < 1e4, else mantissa and exponent ("1.23E+4").
// The decimal separator follows the locale.
QString FormatSigFigs(double x, int sigFigs);

// The en dash that the grids show for a leading minus sign.
inline QChar enDash() { return QChar(0x2013); }
// Text with a leading "-" turned into the en dash.
QString withEnDash(const QString& text);

}  // namespace mesh

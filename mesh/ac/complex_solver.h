#pragma once
// The AC variants of the loop equations: complex impedances and phasor
// sources in the AC layout of LoopMatrix (real part of column j in column j,
// imaginary part in column j + 8), their reduction, and complex number text.
#include "mesh/dc/circuit.h"

#include <QString>

namespace mesh {

// The AC program: ten element kinds and five values per element in its file.
const CircuitVariant& acVariant();

// 4·atan(1), as the program keeps it.
double Pi();

// The RMS phasor of a generator, from its magnitude and phase as typed.
void GeneratorPhasor(const CircuitElement& e, double& re, double& im);

// Fills rows 1..n, columns 1..n+1 and 9..n+9 of LoopMatrix.
void BuildComplexLoopEquations(CircuitState& c);

// Reduces LoopMatrix to reduced row echelon form on the diagonal, with row
// exchanges only, so row k stays with loop current i_k.
void SolveComplexSystem(CircuitState& c, int n);

// Sets SolutionStatus(1..n): the DC rule with complex entries.
void RateComplexSolutions(CircuitState& c, int n);

// Polar form of x + jy; unit 2 gives degrees, any other radians. Angles run
// over (-180°, 180°]; a part more than a million times the other is on an axis.
void RectToPolar(int unit, double x, double y, double& magnitude, double& angle);

// The angle and degree signs of the symbol font, as Unicode.
QChar angleSign();
QChar degreeSign();

struct ComplexText {
  QString sign;       // mode 1 only: "+" or "-"; "+" otherwise
  QString text;
  QString magnitude;  // polar modes only
  QString angle;
};

// Mode 1: rectangular "( 3 - 4 j )" with the sign of the whole number apart;
// mode 2: polar "1<90°"; any other mode polar with the angle sign. Parts below
// 1e-8 in magnitude are set to 0 in the caller's variables first.
ComplexText FormatComplex(int mode, double& re, double& im, int sigFigs);

}  // namespace mesh

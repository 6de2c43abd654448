#pragma once
// Small trusses that a reader can check by hand.
#include "truss/core/joint_equations.h"
#include "truss/core/naming.h"
#include "truss/core/truss_model.h"

namespace truss::testing {

// Clamp at (2,2), roller on a surface below at (10,2), members D (2,2)-(10,2),
// E (2,2)-(6,5), F (10,2)-(6,5), 1000 down at (6,5). Named A..F, joints 1..3.
inline TrussModel triangleTruss() {
  TrussModel m;
  m.addSupport(1, 2, 2);
  m.addSupport(5, 10, 2);
  m.addMember(2, 2, 10, 2);
  m.addMember(2, 2, 6, 5);
  m.addMember(10, 2, 6, 5);
  m.addForce(6, 5, 0, -1000);
  m.CheckJoints();
  AutoName(m);
  return m;
}

// Square frame on a clamp at (0,0) and a roller at (4,0), members D..G around
// it; optionally both diagonals H (0,0)-(4,4) and I (4,0)-(0,4), or only H.
inline TrussModel squareTruss(float fx, float fy, int diagonals = 0) {
  TrussModel m;
  m.addSupport(1, 0, 0);
  m.addSupport(5, 4, 0);
  m.addMember(0, 0, 4, 0);
  m.addMember(4, 0, 4, 4);
  m.addMember(4, 4, 0, 4);
  m.addMember(0, 4, 0, 0);
  if (diagonals >= 1) m.addMember(0, 0, 4, 4);
  if (diagonals >= 2) m.addMember(4, 0, 0, 4);
  m.addForce(0, 4, fx, fy);
  m.CheckJoints();
  AutoName(m);
  return m;
}

// A strip of unit square panels with one diagonal each, on a clamp at (0,0)
// and a roller at the far end, 1000 down at the middle of the top chord:
// 2 (panels + 1) joints and 4 panels + 4 unknowns.
inline TrussModel panelStrip(int panels) {
  TrussModel m;
  m.addSupport(1, 0, 0);
  m.addSupport(5, static_cast<float>(panels), 0);
  for (int i = 0; i < panels; ++i) {
    const float x = static_cast<float>(i);
    m.addMember(x, 0, x + 1, 0);
    m.addMember(x + 1, 1, x, 1);
    m.addMember(x, 0, x + 1, 1);
  }
  for (int i = 0; i <= panels; ++i) m.addMember(static_cast<float>(i), 0, static_cast<float>(i), 1);
  m.addForce(static_cast<float>(panels / 2), 1, 0, -1000);
  return m;
}

inline TrussEquations solved(TrussModel& m) {
  TrussEquations eq;
  SolveTruss(m, eq);
  return eq;
}

}  // namespace truss::testing

#pragma once
// The truss with what the main window keeps about it: the equations of the
// report step, the file, the step, the tool and the editor's last pick.
#include <QString>

#include "truss/core/joint_equations.h"
#include "truss/core/truss_model.h"

namespace truss {

enum class SelectedKind { None = 0, Member = 1, Force = 2 };

// The largest truss the report step solves: the dense reduction of its
// equations stays well within a second and a few megabytes.
constexpr int kMaxSolvedJoints = 500;
constexpr int kMaxSolvedUnknowns = 1000;
QString TooLargeToSolveMessage();

// The truss with what the main window keeps about it: file, step, tool and
// the editor's last pick.
struct TrussSession {
  TrussModel model;
  TrussEquations equations;  // built on entering the report step; kept by ResetAll
  DrawingRect Pix;
  QString CurrentFile;
  int CurrentStep = 0;  // 0 until the instructions are dismissed; then 1..3
  int Tool = 0;
  SelectedKind Selected = SelectedKind::None;
  int SelectedIndex = 0;
  float SelectedPosition = 0;

  // Empties the truss and returns to step 1, untitled; settings stay.
  void ResetAll();
  // Step changes. Entering the naming step leaves no tool or selection and
  // rebuilds the joints; entering the report step counts, orders, builds and
  // reduces the equations. A truss beyond kMaxSolvedJoints or
  // kMaxSolvedUnknowns is not solved: EnterStep3 returns false and the step
  // stays (the window shows TooLargeToSolveMessage()).
  JointLabelChanges EnterStep2();
  void BackToStep1();
  bool EnterStep3();
  void BackToStep2();

  // The window caption: "Gantrel - [untitled]" or "Gantrel - " and the path.
  QString caption() const;
};

}  // namespace truss

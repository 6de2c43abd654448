#include "truss/core/truss_session.h"

namespace truss {

void TrussSession::ResetAll() {
  CurrentStep = 1;
  CurrentFile.clear();
  Tool = 0;
  Selected = SelectedKind::None;
  model.clearObjects();
  model.Settings.deriveExtents(Pix);
}

QString TrussSession::caption() const {
  return kProgramTitle + (CurrentFile.isEmpty() ? QStringLiteral(" - [untitled]") : QStringLiteral(" - ") + CurrentFile);
}

JointLabelChanges TrussSession::EnterStep2() {
  CurrentStep = 2;
  Tool = 0;
  Selected = SelectedKind::None;
  return model.CheckJoints();
}

void TrussSession::BackToStep1() { CurrentStep = 1; }

QString TooLargeToSolveMessage() {
  return QStringLiteral("This truss is too large to solve: it may have at most %1 joints and %2 unknowns.")
      .arg(kMaxSolvedJoints)
      .arg(kMaxSolvedUnknowns);
}

bool TrussSession::EnterStep3() {
  TrussEquations counted;
  CountUnknowns(model, counted);
  if (model.nJoints() > kMaxSolvedJoints || counted.NU() > kMaxSolvedUnknowns) return false;
  CurrentStep = 3;
  SolveTruss(model, equations);
  return true;
}

void TrussSession::BackToStep2() { CurrentStep = 2; }

}  // namespace truss

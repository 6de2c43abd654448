#pragma once
// The problem being worked and the messages the tutor gives.
#include <QString>
#include <vector>

#include "platform/services.h"

namespace simplex {

// Title of every message box of the program.
inline const QString kTitle = QStringLiteral("Tabrin");

// One message box: its text and icon, an OK button unless the caller asks.
struct Message {
  QString text;
  platform::MessageIcon icon = platform::MessageIcon::Exclamation;
  bool operator==(const Message& o) const { return text == o.text && icon == o.icon; }
};
using Messages = std::vector<Message>;

// Column variable kinds.
enum VarKindValue : int {
  KindEmpty = 0,
  KindDuplicate = 1,
  KindProblem = 2,
  KindSlackOrSurplus = 3,
  KindSlack = 4,
  KindSurplus = 5,
  KindArtificial = 6,
};

// Sizes the set-up wizard can build: 50 constraints, 50 problem variables, each
// constraint adding at most two columns.
constexpr int kMaxConstraints = 50;
constexpr int kMaxProblemVariables = 50;
constexpr int kMaxRows = kMaxConstraints + 1;
constexpr int kMaxCols = kMaxProblemVariables + 2 * kMaxConstraints + 1;

struct SimplexState {
  QString CurrentFile;
  int NRows = 6;
  int NCols = 3;
  QString BigM = QStringLiteral("-1000");
  int SigFigs = 3;
  int FontSize = 10;
  int HelpMode = 0;
  float FontScale = 1.0f;
  int AdviceCode = 0;
  QString AdvisedVariable;
  std::vector<int> RowKind;         // 0..NRows-1; the objective row last
  std::vector<QString> BasicNames;  // 0..NRows-2
  std::vector<QString> VarName;     // 0..NCols-2
  std::vector<int> VarKind;         // 0..NCols-2
  std::vector<int> VarConstraint;   // 0..NCols-2
  bool AnyNameEmpty = false;
  int PivotRow = 0;
  int EnteringColumn = 0;
};

}  // namespace simplex

#pragma once
// Checks of the coefficient texts: the entry check before the matrix is
// accepted, and the display check that marks rounded display texts.
#include <QString>
#include <QStringList>
#include <vector>

namespace gauss {

struct EntryCheckResult {
  QStringList texts;           // the texts after the check
  std::vector<bool> rewritten; // true: shown red
  bool ChangesMade = false;
};

// A number whose text is already its general text passes as typed; any other
// number is rewritten to its general text; anything else becomes "0".
EntryCheckResult CheckEntries(const QStringList& boxTexts);

struct DisplayMark {
  bool green = false;  // the box shows a rounded form of its value
  QString toolTip;     // the full general text when green, else empty
};

DisplayMark DisplayCheck(const QString& boxText, double value);

// True when every box text is "0" or empty.
bool AllCoefficientsBlank(const QStringList& boxTexts);

}  // namespace gauss

#pragma once
// The three elementary row operations as the student applies them by hand:
// ERO1 and ERO2 change the matrix at once and keep the old row for one undo;
// the window shows the new row as a preview until it is accepted or cancelled.
#include <QString>
#include <QStringList>
#include <array>

#include "gauss/core/matrix.h"

namespace gauss {

extern const char* const kDivisionByZero;
extern const char* const kMultiplyByZero;
extern const char* const kSubtractFromItself;
extern const char* const kMustEnterNumber;
extern const char* const kRowOverflow;

struct EroOutcome {
  bool ok = false;
  QString message;           // why the operation was refused
  int row = 0;               // the changed row
  QStringList previewTexts;  // display texts of the new row, columns 1..N+1
  QString rowMessage;        // "R1  /  2", "R2  -  3  *  R1"
};

class RowOperations {
 public:
  int RowA = 0;
  int RowB = 0;
  double EROValue = 0;
  bool NumberTyped = false;
  std::array<double, 6> SavedRow{};

  // A click on box k: its exact value becomes the number of the operation.
  void PickCoefficient(const AugmentedMatrix& m, int n, int k);
  // Opening a panel or typing into its number box makes the typed text count.
  void NumberBoxTouched() { NumberTyped = true; }

  // numText is the number box text as shown; it also goes into the row message.
  EroOutcome TestEro1(AugmentedMatrix& m, int n, int rowA, bool divide, const QString& numText);
  // sign +1 adds, -1 subtracts the multiple of rowB.
  EroOutcome TestEro2(AugmentedMatrix& m, int n, int rowA, int rowB, int sign, const QString& numText);
  // Puts the row of the pending preview back.
  void Cancel(AugmentedMatrix& m, int n) const;
  void Swap(AugmentedMatrix& m, int n, int rowA, int rowB);

 private:
  bool readNumber(const QString& numText);
  EroOutcome commit(AugmentedMatrix& m, int n, const std::array<double, 6>& row, const QString& rowMessage);
};

}  // namespace gauss

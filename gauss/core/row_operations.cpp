#include "gauss/core/row_operations.h"

#include <cmath>
#include <utility>

#include "gauss/core/number_text.h"
#include "platform/numbers.h"

namespace gauss {

const char* const kDivisionByZero = "Division by zero is not allowed in mathematics.";
const char* const kMultiplyByZero = "Multiplying a row by zero is not allowed in Gauss-Jordan elimination.";
const char* const kSubtractFromItself = "You cannot subtract a row from itself.";
const char* const kMustEnterNumber = "You must enter a number in the textbox.";
const char* const kRowOverflow = "Overflow: this row operation gives a number too large to handle.";

namespace {
EroOutcome refused(const char* text) {
  EroOutcome o;
  o.message = QString::fromLatin1(text);
  return o;
}
}  // namespace

void RowOperations::PickCoefficient(const AugmentedMatrix& m, int n, int k) {
  NumberTyped = false;
  EROValue = m(BoxRow(k, n), BoxColumn(k, n));
}

bool RowOperations::readNumber(const QString& numText) {
  if (!NumberTyped) return true;
  bool ok = false;
  const double v = platform::toDouble(numText, &ok);
  if (!ok) return false;
  EROValue = v;
  return true;
}

EroOutcome RowOperations::commit(AugmentedMatrix& m, int n, const std::array<double, 6>& row,
                                 const QString& rowMessage) {
  // The whole row is computed first: a result beyond the range of a double
  // leaves the matrix as it was.
  for (int j = 1; j <= n + 1; ++j)
    if (!std::isfinite(row[j])) return refused(kRowOverflow);
  EroOutcome o;
  o.ok = true;
  o.row = RowA;
  for (int j = 1; j <= n + 1; ++j) {
    SavedRow[j] = m(RowA, j);
    m(RowA, j) = row[j];
    o.previewTexts << FormatCoefficient(row[j]);
  }
  o.rowMessage = rowMessage;
  return o;
}

EroOutcome RowOperations::TestEro1(AugmentedMatrix& m, int n, int rowA, bool divide, const QString& numText) {
  RowA = rowA;
  if (!readNumber(numText)) return refused(kMustEnterNumber);
  if (EROValue == 0) return refused(divide ? kDivisionByZero : kMultiplyByZero);
  std::array<double, 6> row{};
  for (int j = 1; j <= n + 1; ++j) row[j] = divide ? m(RowA, j) / EROValue : m(RowA, j) * EROValue;
  const QString msg = QStringLiteral("R") + QString::number(RowA) +
                      (divide ? QStringLiteral("  /  ") : QStringLiteral("  *  ")) + numText;
  return commit(m, n, row, msg);
}

EroOutcome RowOperations::TestEro2(AugmentedMatrix& m, int n, int rowA, int rowB, int sign, const QString& numText) {
  RowA = rowA;
  RowB = rowB;
  if (!readNumber(numText)) return refused(kMustEnterNumber);
  const bool minusOne = (EROValue == -1 && sign == 1) || (EROValue == 1 && sign == -1);
  if (minusOne && RowA == RowB) return refused(kSubtractFromItself);
  std::array<double, 6> row{};
  for (int j = 1; j <= n + 1; ++j) row[j] = sign * EROValue * m(RowB, j) + m(RowA, j);
  const QString msg = QStringLiteral("R") + QString::number(RowA) +
                      (sign == 1 ? QStringLiteral("  +  ") : QStringLiteral("  -  ")) + numText +
                      QStringLiteral("  *  R") + QString::number(RowB);
  return commit(m, n, row, msg);
}

void RowOperations::Cancel(AugmentedMatrix& m, int n) const {
  for (int j = 1; j <= n + 1; ++j) m(RowA, j) = SavedRow[j];
}

void RowOperations::Swap(AugmentedMatrix& m, int n, int rowA, int rowB) {
  RowA = rowA;
  RowB = rowB;
  for (int j = 1; j <= n + 1; ++j) std::swap(m(RowA, j), m(RowB, j));
}

}  // namespace gauss

#pragma once
// The stack of the stack calculator: rows of description, the four shown
// number texts and the tag; a row with an empty tag is a placeholder. The
// stack never has fewer than six rows; the last row is x, the one above y.
#include <QString>
#include <array>
#include <vector>

#include "zephran/core/utilities.h"

namespace zephran {

struct StackItem {
  QString text;                 // the description
  std::array<QString, 4> sub;   // real part, imaginary part, magnitude, angle as shown
  QString tag;                  // StackTag; empty for a placeholder
  int id = 0;                   // stable identity, for a view that follows the rows
  bool isPlaceholder() const { return tag.isEmpty(); }
};

class Stack {
 public:
  static constexpr int kMinRows = 6;

  Stack() { Reset(); }

  // Six placeholders.
  void Reset();
  int count() const { return static_cast<int>(rows_.size()); }
  // Rows counted from 1, as the list counts them.
  const StackItem& row(int index) const { return rows_[static_cast<size_t>(index - 1)]; }
  StackItem& row(int index) { return rows_[static_cast<size_t>(index - 1)]; }
  const std::vector<StackItem>& rows() const { return rows_; }

  bool firstIsPlaceholder() const { return !rows_.empty() && rows_.front().isPlaceholder(); }
  void removeFirst();
  // Appends a row and returns it.
  StackItem& append(const QString& text, const std::array<QString, 4>& sub, const QString& tag);
  // Removes the last row; a placeholder comes in at the top when the stack
  // had six rows or fewer.
  void removeLast();
  // Removes the rows (indexes from 1) and fills up with placeholders at the top.
  void removeRows(std::vector<int> indexes);
  // Rewrites the shown number texts of every number row from its tag.
  void Regenerate(AngleUnit unit, int sigFigs);

 private:
  StackItem placeholder();
  std::vector<StackItem> rows_;
  int nextId_ = 1;
};

// The four shown texts of a number.
std::array<QString, 4> FormatParts(const ComplexNumber& n, int sigFigs);

// The stack as a fixed-pitch table, lines ending in CR LF.
QString StackReport(const std::vector<StackItem>& rows);

}  // namespace zephran

#pragma once
// Helpers that type a tableau into the tutor the way a student would.
#include <QLocale>
#include <QStringList>
#include <gtest/gtest.h>

#include "simplex/core/tutor.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace simplex_test {

using namespace simplex;

// Screen texts in these tests use the decimal point unless a test says otherwise.
class PointLocale : public ::testing::Test {
 protected:
  PointLocale() : saved_(QLocale()) { QLocale::setDefault(QLocale::c()); }
  ~PointLocale() override { QLocale::setDefault(saved_); }

 private:
  QLocale saved_;
};

struct Problem {
  QStringList names;                // every column, the rhs heading last
  std::vector<QStringList> rows;    // constraint rows
  QStringList objective;
  QStringList basics;
};

// A fresh tutor with the tableau typed in by hand (stage 10), help as given.
struct Session {
  RecordedReport doc;
  SimplexTutor tutor{doc};

  void Type(const Problem& p, int helpMode) {
    tutor.NewWithoutWizard();
    tutor.EqsOK(QString::number(p.rows.size()));
    tutor.VarsOK(QString::number(p.names.size() - 1));
    tutor.SettingsDialogOK(QStringLiteral("-1000"), 3, 10, helpMode);
    Fill(p);
  }
  void Fill(const Problem& p) {
    for (int j = 0; j < p.names.size(); ++j) tutor.display.SetGridText(p.names[j], NamesGrid, 0, j);
    for (size_t i = 0; i < p.rows.size(); ++i)
      for (int j = 0; j < p.rows[i].size(); ++j)
        tutor.display.SetGridText(p.rows[i][j], ConstraintsGrid, static_cast<int>(i), j);
    for (int j = 0; j < p.objective.size(); ++j) tutor.display.SetGridText(p.objective[j], ObjectiveGrid, 0, j);
    for (int i = 0; i < p.basics.size(); ++i) tutor.display.SetGridText(p.basics[i], BasicGrid, i, 0);
    tutor.display.AnalyseVariableNames();
  }

  QStringList Row(int grid, int row) const {
    QStringList out;
    for (int j = 0; j < tutor.grids().Cols(grid); ++j) out << tutor.grids().GridText(grid, row, j);
    return out;
  }
  QStringList Column(int grid) const {
    QStringList out;
    for (int i = 0; i < tutor.grids().Rows(grid); ++i) out << tutor.grids().GridText(grid, i, 0);
    return out;
  }

  // Chooses the entering column (a press on the objective grid) and confirms it.
  void Enter(int col) {
    tutor.grids().SetCurrentCol(ObjectiveGrid, col);
    tutor.DoEnteringVariable();
    tutor.ColumnDone();
  }
  // Presses a ratio cell.
  StepResult Leave(int row) {
    tutor.grids().SetCurrentRow(RatioGrid, row);
    return tutor.DoLeavingVariable();
  }
};

inline QStringList L(std::initializer_list<const char*> items) {
  QStringList out;
  for (auto s : items) out << QString::fromUtf8(s);
  return out;
}

}  // namespace simplex_test

#pragma once
// The report window of the report step: the counting text, the system as
// built, its reduced form or the solutions, one at a time.
#include <QFont>
#include <QHash>
#include <QWidget>

#include "truss/core/report_grids.h"

class QLabel;
class QPlainTextEdit;
namespace platform {
class Grid;
}

namespace truss {

class MainForm;

class ReportWindow : public QWidget {
  Q_OBJECT

 public:
  explicit ReportWindow(MainForm* form);

  QPlainTextEdit* txtReport1;
  QLabel* Label17;
  platform::Grid* EqnGrid;
  QLabel* lblRedundant;  // the three lines under a redundant solution

  CountingTexts counting;  // of the last ReportCounting
  ReportGrid shownGrid;    // what the grid holds
  double GridWidth = 0;
  double GridHeight = 0;

  // Below the main window, with its left edge and width.
  void placeBelow(const QRect& mainFrame);
  void ChooseFontSet();
  void ReportCounting();
  void LoadGridWithEquations();
  void LoadGridWithRREF();
  // Returns the ReturnCode: 0 unique, 1 redundant, 2 inconsistent.
  int LoadGridWithSolutions();
  // The solutions button: the outcome is not looked at.
  void showSolutions() { LoadGridWithSolutions(); }
  void showReport();

  // The cell text as shown.
  QString cellText(int row, int col) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // The text box's text, set afresh only when it differs from the one shown.
  void setReportText(const QString& text);
  void showGrid(const ReportGrid& g);
  void fitGrid();
  void Form_Resize();
  MainForm* form_;
  QString shownText_;
  QFont measuredFont_;
  QHash<QString, double> measured_;  // cell texts' widths in measuredFont_
};

}  // namespace truss

#pragma once
// Small pieces of the tutor's windows: the up-down buttons of a count box and
// the two example pictures of the set-up help.
#include <QImage>
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace simplex {

// Up and down buttons beside a text box: each click changes the box's number
// by 1 within [min, max]; a box that holds no number starts from min.
class UpDown : public QWidget {
  Q_OBJECT

 public:
  UpDown(QLineEdit* buddy, int min, int max, QWidget* parent);
  QToolButton* up() const { return up_; }
  QToolButton* down() const { return down_; }
  void step(int delta);

 private:
  QLineEdit* buddy_;
  int min_, max_;
  QToolButton* up_;
  QToolButton* down_;
};

// The example problem: 2x1 + 3x2 <= 10, 3x1 + x2 <= 20, maximize P = 5x1 + 10x2.
QImage ExampleProblemPicture();
// The five grids filled in for the example, the entries in blue, with labels.
QImage ExampleTableauPicture();

}  // namespace simplex

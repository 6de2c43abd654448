#pragma once
// Small widgets of the main window: coefficient boxes that take clicks while
// locked, the equation panel that draws the matrix bracket, and the picture
// buttons of the operation chooser.
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <functional>

#include "gauss/core/layout.h"

namespace gauss {

class CoeffBox : public QLineEdit {
  Q_OBJECT
 public:
  CoeffBox(int index, QWidget* parent) : QLineEdit(parent), index_(index) {}
  int index() const { return index_; }
 signals:
  void clicked(int index);

 protected:
  void mousePressEvent(QMouseEvent* e) override;

 private:
  int index_;
};

class EquationPanel : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;
  void setBracket(const TwipLine& t, const TwipLine& m, const TwipLine& b);
 signals:
  // A press on the panel itself, in twips.
  void pressed(float x, float y);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  TwipLine lines_[3];
};

// A picture that acts as a button: a click, or Space or Return while it has
// the focus, presses it.
class ClickableImage : public QLabel {
  Q_OBJECT
 public:
  explicit ClickableImage(QWidget* parent = nullptr);
 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
};

// The client area reports its size changes to the window.
class ClientArea : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;
 signals:
  void resized();

 protected:
  void resizeEvent(QResizeEvent* e) override;
};

// The pictures of the three operations, 91 x 65 pixels.
QPixmap eroPicture(int which);
// The program's icon for the about box and the window.
QPixmap programIcon();

}  // namespace gauss

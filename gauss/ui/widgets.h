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

// The font, `base` or smaller, in which `text` takes at most `room` pixels.
QFont fontToFit(const QFont& base, const QString& text, int room);

// A box for one number. A text wider than the box is shown whole in a smaller
// font: a number cut at the box's edge reads as another number.
class NumberBox : public QLineEdit {
  Q_OBJECT
 public:
  explicit NumberBox(QWidget* parent);
  // The font of the texts that fit.
  void setBaseFont(const QFont& font);

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void fit();
  QFont base_;
  bool hasBase_ = false;
};

// The same for a label that shows a number.
class NumberLabel : public QLabel {
  Q_OBJECT
 public:
  explicit NumberLabel(QWidget* parent);
  void setBaseFont(const QFont& font);
  void setText(const QString& text);

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void fit();
  QFont base_;
  bool hasBase_ = false;
};

class CoeffBox : public NumberBox {
  Q_OBJECT
 public:
  CoeffBox(int index, QWidget* parent) : NumberBox(parent), index_(index) {}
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

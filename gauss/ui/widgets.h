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

// A widget that shows one number. A text wider than the widget is shown
// whole in a smaller font: a number cut at the edge reads as another number.
template <class Base>
class ShowsNumberWhole : public Base {
 public:
  using Base::Base;
  // The font of the texts that fit.
  void setBaseFont(const QFont& font) {
    base_ = font;
    hasBase_ = true;
    fit();
  }

 protected:
  void resizeEvent(QResizeEvent* e) override {
    Base::resizeEvent(e);
    fit();
  }
  // The pixels the text may take.
  virtual int room() const = 0;
  void fit() {
    if (!hasBase_) return;
    const QFont f = fontToFit(base_, Base::text(), room());
    if (Base::font() != f) Base::setFont(f);
  }

 private:
  QFont base_;
  bool hasBase_ = false;
};

class NumberBox : public ShowsNumberWhole<QLineEdit> {
 public:
  explicit NumberBox(QWidget* parent);

 protected:
  int room() const override;
};

class NumberLabel : public ShowsNumberWhole<QLabel> {
 public:
  using ShowsNumberWhole::ShowsNumberWhole;
  void setText(const QString& text);

 protected:
  int room() const override;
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

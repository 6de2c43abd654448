#pragma once
// The controls that stand on the drawing: an element's picture and the
// labels (values and node names) that report a click. They report to
// whoever created them and know nothing of the window.
#include <QFont>
#include <QLabel>
#include <functional>

#include "platform/kept_picture_label.h"

namespace nodal {

// An element's picture: reports presses (button 1 left, 2 other; x, y in the picture).
class ElementPictureBox : public QLabel {
 public:
  ElementPictureBox(std::function<void(int button, float x, float y)> onPress, QWidget* parent);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  std::function<void(int, float, float)> onPress_;
};

// A label that reports clicks (value labels and node labels).
class ClickLabel : public platform::KeptPictureLabel {
 public:
  ClickLabel(QWidget* parent, std::function<void()> onClick);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  std::function<void()> onClick_;
  bool pressed_ = false;
};

// The font of a value label: Symbol for resistor values and results, else Arial.
QFont ValueLabelFont(bool symbol);

}  // namespace nodal

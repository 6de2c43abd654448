#pragma once
// A line or a box outline one device pixel wide, as the classic Line and
// Shape controls draw them. Frames drawn by the widget style are laid out in
// logical pixels: at a fractional scale (1.5) a one-pixel line may fall
// between device pixels and vanish, or a border meets a picture a row off and
// shows a step. This widget draws in device pixels instead, above its
// siblings and transparent to the mouse.
#include <QColor>
#include <QWidget>

namespace platform {

class CrispLine : public QWidget {
  Q_OBJECT

 public:
  enum class Kind { Horizontal, Vertical, Box };
  CrispLine(Kind kind, QWidget* parent, QColor colour = Qt::black);
  Kind kind() const { return kind_; }
  QColor colour() const { return colour_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Kind kind_;
  QColor colour_;
};

}  // namespace platform

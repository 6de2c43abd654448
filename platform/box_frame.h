#pragma once
// A plain box frame painted as fills. The style strokes a frame's outline
// pixel by pixel, which for frames the size of a window costs more than all
// the controls inside them; four fills give the same pixels at once.
#include <QFrame>

class QPainter;

namespace platform {

// Paints the frame's plain box, the pixels the style would give it, and
// returns true; false for any other kind of frame, left to the style.
bool paintPlainBox(const QFrame& frame, QPainter& p);

// Filled, the box paints its own background, as a filled frame would look,
// but only where no opaque control above it covers it, and the window under
// it is not painted first: a box around a grid is mostly grid.
class BoxFrame : public QFrame {
  Q_OBJECT

 public:
  explicit BoxFrame(QWidget* parent = nullptr);

  void setFilled(bool on);
  bool filled() const { return filled_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRegion covered() const;

  bool filled_ = false;
};

}  // namespace platform

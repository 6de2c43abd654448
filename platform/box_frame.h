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

class BoxFrame : public QFrame {
  Q_OBJECT

 public:
  explicit BoxFrame(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace platform

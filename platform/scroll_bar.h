#pragma once
// A scroll bar that keeps the picture of its last paint. The style draws a
// bar in gradients and rounded shapes, which the painter hands out to worker
// threads and waits for: a window's repaint spent more on its two long
// scroll bars than on a grid of a thousand cells. A bar that has not changed
// shows its picture again; under the pointer or pressed, or on a scaled
// screen, it is drawn afresh by the style.
#include <QImage>
#include <QScrollBar>
#include <QStyleOptionSlider>

class QAbstractScrollArea;

namespace platform {

class ScrollBar : public QScrollBar {
  Q_OBJECT

 public:
  explicit ScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool samePicture(const QStyleOptionSlider& opt) const;

  QImage picture_;
  QStyleOptionSlider shown_;  // what the picture shows
  qint64 paletteKey_ = 0;
  const QStyle* style_ = nullptr;
  bool pressed_ = false;
};

// Gives a scroll area such bars in place of its own.
void useKeptScrollBars(QAbstractScrollArea& area);

}  // namespace platform

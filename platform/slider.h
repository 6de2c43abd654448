#pragma once
// A slider with the classic semantics: Min at the left or the top (in the
// vertical form too), Value clamped between Min and Max. Setting Value
// from code raises Change at once (not when the value stays); dragging the
// thumb raises Scroll at every step, then Change at release; a key or a
// click on the track raises Scroll, then Change.
#include <QSlider>

namespace platform {

enum SliderTickStyle { TickBottomRight = 0, TickTopLeft = 1, TickBoth = 2, TickNone = 3 };

class Slider : public QSlider {
  Q_OBJECT

 public:
  explicit Slider(QWidget* parent = nullptr, Qt::Orientation orientation = Qt::Horizontal);

  int Min() const { return minimum(); }
  int Max() const { return maximum(); }
  int Value() const { return value_; }
  int SmallChange() const { return singleStep(); }
  int LargeChange() const { return pageStep(); }
  int TickFrequency() const { return tickInterval(); }
  SliderTickStyle TickStyle() const { return tickStyle_; }
  Qt::Orientation Orientation() const { return orientation(); }

  void setMin(int v);
  void setMax(int v);
  // A value outside the new range moves into it, and that is a change.
  void setRange(int min, int max);
  void setValue(int v);
  void setSmallChange(int v) { setSingleStep(v < 1 ? 1 : v); }
  void setLargeChange(int v) { setPageStep(v < 1 ? 1 : v); }
  void setTickFrequency(int v);
  void setTickStyle(SliderTickStyle style);
  void setOrientation(Qt::Orientation orientation);

 signals:
  void Change();
  void Scroll();
  // x, y in twips from the slider's corner; button and shift as elsewhere.
  void MouseDown(int button, int shift, double x, double y);
  void MouseMove(int button, int shift, double x, double y);
  void MouseUp(int button, int shift, double x, double y);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void onPosition(int v);
  void applyTicks();

  int value_ = 0;
  int valueAtPress_ = 0;
  bool syncing_ = false;
  SliderTickStyle tickStyle_ = TickBottomRight;
};

}  // namespace platform

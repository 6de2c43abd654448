#pragma once
// The controls the circuit is shown with: the client area, the drawing
// surface, the loop legend and the element pictures and labels. They paint
// what the window gives them and tell their mouse events by signals.
#include <QLabel>
#include <QWidget>

namespace mesh {

class Form1;

// The window's client area: the toolbar, the drawing's view, the legend,
// the grids and the status bars.
class ClientArea : public QWidget {
  Q_OBJECT

 public:
  explicit ClientArea(QWidget* parent);

 signals:
  void resized();

 protected:
  void resizeEvent(QResizeEvent*) override;
};

// The surface the loops are drawn on, in drawing pixels from the client
// area's top-left corner; it scrolls under a view between the toolbar and
// the heading strip, so nothing of it ever covers the grids. The mouse on
// it, on the element pictures and on their labels comes out as its signals.
class DrawingArea : public QWidget {
  Q_OBJECT

 public:
  DrawingArea(Form1* form, QWidget* view);

 signals:
  void pressed(int button, double x, double y);
  void moved(Qt::MouseButtons buttons, double x, double y);
  void released(double x, double y);
  // x, y inside the element's picture.
  void elementPressed(int index, int button, double x, double y);
  void elementReleased(int index);
  void labelClicked(int index);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void wheelEvent(QWheelEvent*) override;

 private:
  Form1* form_;  // what to paint
};

// The loop legend: one row per loop number with its colour bar.
class LegendBox : public QWidget {
  Q_OBJECT

 public:
  explicit LegendBox(Form1* form);

 signals:
  void pressed(double y);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;

 private:
  Form1* form_;
};

// The picture of an element slot.
class ElementBox : public QLabel {
  Q_OBJECT

 public:
  ElementBox(DrawingArea* drawing, int index);
  int index() const { return index_; }

 protected:
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;

 private:
  DrawingArea* drawing_;
  int index_;
};

// The label of an element slot.
class ElementLabelBox : public QLabel {
  Q_OBJECT

 public:
  ElementLabelBox(DrawingArea* drawing, int index);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent*) override;

 private:
  DrawingArea* drawing_;
  int index_;
};

}  // namespace mesh

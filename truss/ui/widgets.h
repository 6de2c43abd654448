#pragma once
// Small widgets of the main window: the layer that shows the members, their
// pins and the label arrows over the drawing area, and the status bar.
#include <QWidget>

class QLabel;

namespace truss {

class MainForm;

// Members (blue, 10 pixels), pin marks and the red label arrows, painted from
// the window's line positions. Lets every mouse event through.
class RodLayer : public QWidget {
 public:
  RodLayer(MainForm* form, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  MainForm* form_;
};

}  // namespace truss

#pragma once
// Small widgets of the main window: the layer that shows the members, their
// pins and the label arrows over the drawing area, and the status bar.
#include <QImage>
#include <QLineF>
#include <QRect>
#include <QWidget>
#include <vector>

class QLabel;
class QPainter;

namespace truss {

class ClickLabel;
class MainForm;

// Members (blue, 10 pixels), pin marks and the red label arrows, painted from
// the window's line positions. Lets every mouse event through.
class RodLayer : public QWidget {
 public:
  RodLayer(MainForm* form, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // What one paint draws; the picture of the last one is kept and shown
  // again while this stays the same, as it does over every step but the first.
  struct Scene {
    std::vector<QLineF> rods, arrows;
    QSize size;
    qreal ratio = 1;
    bool operator==(const Scene& o) const {
      return rods == o.rods && arrows == o.arrows && size == o.size && ratio == o.ratio;
    }
  };
  // Paints the scene, or within area only what reaches into it.
  void paint(QPainter& p, const Scene& scene, const QLineF* newRod, const QRect& area = QRect()) const;
  // Where the picture kept differs from the scene when only a few lines moved;
  // empty when the scene is painted whole.
  QRect changedArea(const Scene& scene) const;

  MainForm* form_;
  Scene shownScene_;
  QImage shown_;
};

// The names over the drawing area, each painted from its label's picture in
// the labels' stacking order: hundreds of labels are then not each painted,
// cut out of what lies under them and measured again at every repaint of
// the window. Keep it over the supports; it lets every mouse event through
// to the labels.
class NameLayer : public QWidget {
 public:
  explicit NameLayer(QWidget* parent);
  // A label shown by this layer: it stays under it.
  void addName(ClickLabel* label);
  // True from the paint of the drawing area to the end of this layer's.
  bool showing() const { return showing_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool showing_ = false;
};

}  // namespace truss

#pragma once
// A label that fills its background keeps the picture of its last paint and
// shows it again while its text, size and looks stay: a drawing's hundreds of
// names and values are not laid out again at every repaint. A label that lets
// what is under it show through, or a scaled or turned painter, paints as any
// label does.
#include <QImage>
#include <QLabel>

namespace platform {

class KeptPictureLabel : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // What a label sets that raises no change event.
  struct Layout {
    int alignment = 0, margin = 0, indent = 0, frameStyle = 0;
    bool wordWrap = false;
    bool operator==(const Layout& o) const {
      return alignment == o.alignment && margin == o.margin && indent == o.indent && frameStyle == o.frameStyle &&
             wordWrap == o.wordWrap;
    }
  };
  QImage shown_;
  QString shownText_;
  Layout shownLayout_;
};

}  // namespace platform

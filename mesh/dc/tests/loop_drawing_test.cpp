// A loop drawn on a raster picture sets the same pixels as its outline and
// arrowheads stroked with their pens, whatever the scale, shift and direction.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPicture>

#include "mesh/dc/ui/loop_drawing.h"

namespace {

// The loop as the pens stroke it: recorded, then played back, which strokes.
QImage stroked(const mesh::LoopRecord& l, double dpr, QPointF shift, bool outline) {
  QPicture recorded;
  QPainter r(&recorded);
  mesh::PaintLoop(r, l, 0, 0, outline);
  r.end();
  QImage img(QSize(190, 140) * dpr, QImage::Format_RGB32);
  img.setDevicePixelRatio(dpr);
  img.fill(Qt::white);
  QPainter p(&img);
  p.translate(shift);
  recorded.play(&p);
  return img;
}

QImage drawn(const mesh::LoopRecord& l, double dpr, QPointF shift, bool outline) {
  QImage img(QSize(190, 140) * dpr, QImage::Format_RGB32);
  img.setDevicePixelRatio(dpr);
  img.fill(Qt::white);
  QPainter p(&img);
  p.translate(shift);
  mesh::PaintLoop(p, l, 0, 0, outline);
  return img;
}

}  // namespace

TEST(LoopDrawing, ALoopSetsThePixelsItsPensWould) {
  int cases = 0;
  for (double dpr : {1.0, 2.0, 1.5})
    for (QPointF shift : {QPointF(0, 0), QPointF(3, 7), QPointF(0.5, 0.25)})
      for (float x1 : {20.0f, 20.5f, 21.25f})
        for (int direction : {1, -1})
          for (bool outline : {true, false}) {
            mesh::LoopRecord l;
            l.x1 = x1;
            l.y1 = 30;
            l.x2 = 150;
            l.y2 = 101;
            l.direction = direction;
            l.colour = 4 + cases % 8;
            ++cases;
            EXPECT_EQ(drawn(l, dpr, shift, outline), stroked(l, dpr, shift, outline))
                << "scale " << dpr << ", shift " << shift.x() << "," << shift.y() << ", x1 " << x1 << ", direction "
                << direction << (outline ? "" : ", no outline");
          }
}

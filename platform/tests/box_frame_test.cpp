// A box frame painted as fills shows the pixels the style paints for it.
#include <gtest/gtest.h>

#include <QFrame>
#include <QImage>

#include "platform/box_frame.h"

namespace {

QImage painted(QWidget& w) {
  QImage image(w.size(), QImage::Format_RGB32);
  image.fill(Qt::yellow);
  w.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  return image;
}

}  // namespace

TEST(BoxFrame, PaintsThePixelsTheStylePaints) {
  struct Case {
    int width, height, lineWidth;
    QFrame::Shadow shadow;
    QColor colour;
  };
  const Case cases[] = {
      {300, 200, 1, QFrame::Plain, Qt::black}, {1, 1, 1, QFrame::Plain, Qt::black},
      {2, 5, 1, QFrame::Plain, Qt::blue},      {7, 2, 1, QFrame::Plain, Qt::red},
      {40, 30, 3, QFrame::Plain, Qt::darkGreen}, {5, 5, 4, QFrame::Plain, Qt::black},
      {7, 7, 3, QFrame::Plain, Qt::black},     {3, 3, 1, QFrame::Plain, Qt::black},
      {60, 40, 1, QFrame::Sunken, Qt::black},  {60, 40, 2, QFrame::Raised, Qt::black},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " line " << c.lineWidth << " shadow "
                                    << c.shadow);
    QFrame styled;
    platform::BoxFrame filled;
    for (QFrame* f : {&styled, static_cast<QFrame*>(&filled)}) {
      f->setFrameShape(QFrame::Box);
      f->setFrameShadow(c.shadow);
      f->setLineWidth(c.lineWidth);
      QPalette pal = f->palette();
      pal.setColor(QPalette::WindowText, c.colour);
      f->setPalette(pal);
      f->resize(c.width, c.height);
    }
    EXPECT_TRUE(painted(filled) == painted(styled));
  }
}

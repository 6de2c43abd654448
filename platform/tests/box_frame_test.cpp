// A box frame painted as fills shows the pixels the style paints for it.
#include <gtest/gtest.h>

#include <QFrame>
#include <QImage>
#include <QLabel>

#include "platform/box_frame.h"
#include "platform/grid.h"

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

// A filled box under a grid and a label, as the simplex tableau has them,
// looks as one that leaves its background to the window, at any scale.
TEST(BoxFrame, FilledLooksAsAFilledFrameUnderTheControlsAboveIt) {
  struct Window {
    QWidget window;
    platform::BoxFrame* box;
    platform::Grid* grid;
    explicit Window(bool filledBox) {
      window.resize(300, 200);
      box = new platform::BoxFrame(&window);
      if (filledBox)
        box->setFilled(true);
      else
        box->setAutoFillBackground(true);
      box->setFrameShape(QFrame::Box);
      QPalette pal = box->palette();
      pal.setColor(QPalette::Window, QColor(255, 255, 192));
      box->setPalette(pal);
      box->setGeometry(10, 10, 250, 150);
      grid = new platform::Grid(&window);
      grid->setRows(6);
      grid->setCols(4);
      grid->setGeometry(30, 20, 200, 100);  // within the box
      auto* over = new platform::Grid(&window);
      over->setGeometry(200, 120, 90, 70);  // across its edge
      auto* label = new QLabel(QStringLiteral("over the box"), &window);
      label->move(40, 130);
      window.show();
    }
  };
  Window filled(true), styled(false);
  for (qreal scale : {1.0, 2.0}) {
    SCOPED_TRACE(testing::Message() << "scale " << scale);
    QImage a(filled.window.size() * scale, QImage::Format_RGB32), b(a.size(), QImage::Format_RGB32);
    for (QImage* i : {&a, &b}) {
      i->setDevicePixelRatio(scale);
      i->fill(Qt::magenta);
    }
    filled.window.render(&a);
    styled.window.render(&b);
    EXPECT_TRUE(a == b);
    // Moved under the grid's view, a hole would show through it.
    filled.grid->move(60, 40);
    styled.grid->move(60, 40);
  }
}

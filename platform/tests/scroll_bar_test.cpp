// A scroll bar that shows the picture of its last paint looks as the style
// draws the bar now, whatever changed since.
#include <gtest/gtest.h>

#include <QImage>
#include <QPalette>
#include <QScrollBar>

#include "platform/scroll_bar.h"

namespace {

QImage painted(QWidget& w, qreal scale) {
  QImage image(w.size() * scale, QImage::Format_RGB32);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::yellow);
  w.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  return image;
}

struct Look {
  Qt::Orientation orientation;
  QSize size;
  int minimum, maximum, page, value;
  bool enabled;
};

void apply(QScrollBar& b, const Look& l) {
  b.setOrientation(l.orientation);
  b.resize(l.size);
  b.setRange(l.minimum, l.maximum);
  b.setPageStep(l.page);
  b.setValue(l.value);
  b.setEnabled(l.enabled);
}

}  // namespace

TEST(ScrollBar, ShowsWhatTheStyleDrawsAfterEveryChange) {
  const Look looks[] = {
      {Qt::Horizontal, {1633, 13}, 0, 140, 20, 0, true}, {Qt::Horizontal, {1633, 13}, 0, 140, 20, 70, true},
      {Qt::Horizontal, {1633, 13}, 0, 140, 20, 140, true}, {Qt::Vertical, {13, 697}, 0, 30, 25, 12, true},
      {Qt::Vertical, {17, 200}, 0, 0, 1, 0, true},         {Qt::Vertical, {17, 200}, 0, 10, 1, 5, false},
      {Qt::Horizontal, {40, 16}, 0, 100, 10, 50, true},    {Qt::Vertical, {16, 30}, -5, 5, 2, -5, true},
  };
  // One bar taken through every look keeps no picture of an earlier one.
  platform::ScrollBar kept(Qt::Horizontal);
  for (const Look& l : looks) {
    SCOPED_TRACE(testing::Message() << l.size.width() << "x" << l.size.height() << " value " << l.value
                                    << (l.enabled ? "" : " disabled"));
    QScrollBar styled;
    platform::ScrollBar fresh(l.orientation);
    for (QScrollBar* b : {&styled, static_cast<QScrollBar*>(&fresh), static_cast<QScrollBar*>(&kept)}) apply(*b, l);
    for (qreal scale : {1.0, 2.0, 1.5}) {
      SCOPED_TRACE(testing::Message() << "scale " << scale);
      const QImage expected = painted(styled, scale);
      EXPECT_TRUE(painted(fresh, scale) == expected);
      EXPECT_TRUE(painted(fresh, scale) == expected);  // again, from its picture
      EXPECT_TRUE(painted(kept, scale) == expected);
    }
  }
}

TEST(ScrollBar, FollowsAChangeOfPalette) {
  QScrollBar styled(Qt::Horizontal);
  platform::ScrollBar kept(Qt::Horizontal);
  for (QScrollBar* b : {&styled, static_cast<QScrollBar*>(&kept)}) {
    b->resize(300, 16);
    b->setRange(0, 50);
    b->setValue(20);
  }
  painted(kept, 1);
  QPalette p = kept.palette();
  p.setColor(QPalette::Button, Qt::darkRed);
  p.setColor(QPalette::Window, Qt::darkBlue);
  styled.setPalette(p);
  kept.setPalette(p);
  EXPECT_TRUE(painted(kept, 1) == painted(styled, 1));
}

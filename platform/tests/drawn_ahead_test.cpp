// Pictures drawn on a thread while the window is built are the pictures the
// window would have drawn itself, handed over once; picture formats loaded on
// a thread read pictures on the main thread.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <atomic>
#include <chrono>
#include <thread>

#include "platform/drawn_ahead.h"
#include "platform/fonts.h"

namespace {

// Texts in the fonts and sizes a window's pictures use, and lines.
platform::Pictures textPictures() {
  platform::Pictures pictures;
  const struct {
    const char* family;
    double points;
    bool bold, italic;
  } fonts[] = {{"Arial", 8.25, false, false},
               {"Arial", 24, true, true},
               {"Times New Roman", 11, false, true},
               {"Symbol", 14, false, false},
               {"Courier New", 9.75, true, false}};
  for (const auto& f : fonts) {
    QImage image(160, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(platform::makeFont(QString::fromLatin1(f.family), f.points, f.bold, f.italic));
    p.drawText(QRectF(image.rect()), Qt::AlignCenter,
               platform::textForFont(QStringLiteral("x1.2 q"), QString::fromLatin1(f.family)));
    p.drawLine(QPointF(2, 44), QPointF(150, 4));
    pictures.push_back(image);
  }
  return pictures;
}

std::atomic<int> counted{0};

platform::Pictures countedPicture() {
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ++counted;
  return {QImage(2, 2, QImage::Format_RGB32)};
}

}  // namespace

TEST(DrawnAhead, PicturesDrawnOnAThreadHaveThePixelsOfPicturesDrawnNow) {
  platform::drawAhead(textPictures);
  // The window's own texts meanwhile, in the same fonts.
  const platform::Pictures now = textPictures();
  const platform::Pictures ahead = platform::drawn(textPictures);
  ASSERT_EQ(ahead.size(), now.size());
  for (size_t i = 0; i < now.size(); ++i) EXPECT_EQ(ahead[i], now[i]) << "picture " << i;
}

TEST(DrawnAhead, HandedOverOnceThenDrawnNowAndWaitedForWhenNotTaken) {
  counted = 0;
  EXPECT_EQ(platform::drawn(countedPicture).size(),
            1u);  // nothing started: drawn now
  EXPECT_EQ(counted, 1);
  platform::drawAhead(countedPicture);
  EXPECT_EQ(platform::drawn(countedPicture).size(), 1u);
  EXPECT_EQ(counted, 2);
  EXPECT_EQ(platform::drawn(countedPicture).size(),
            1u);  // taken already: drawn again
  EXPECT_EQ(counted, 3);

  platform::drawAhead(countedPicture);
  platform::detail::waitForDrawingsAhead();
  EXPECT_EQ(counted, 4);
  EXPECT_EQ(platform::drawn(countedPicture).size(), 1u);  // the wait took it
  EXPECT_EQ(counted, 5);
}

TEST(DrawnAhead, PictureFormatsLoadedOnAThreadServeTheMainThread) {
  platform::loadPictureFormatsAhead();
  platform::detail::waitForDrawingsAhead();
  ASSERT_TRUE(QImageReader::supportedImageFormats().contains("jpeg"));
  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(Qt::red);
  QBuffer file;
  file.open(QIODevice::ReadWrite);
  ASSERT_TRUE(picture.save(&file, "JPEG"));
  file.seek(0);
  const QImage read = QImageReader(&file).read();
  ASSERT_EQ(read.size(), picture.size());
  EXPECT_GT(qRed(read.pixel(4, 4)), 200);
}

#pragma once
// Pictures a program's first window shows, drawn on a thread of their own
// while Qt and the window are built. The first text of a process sets up the
// fonts, and a picture's few texts cost as much as a window's labels. A
// drawing may use QImage, QPainter and fonts, never a widget or a pixmap.
#include <QImage>
#include <vector>

namespace platform {

using Pictures = std::vector<QImage>;
using DrawPictures = Pictures (*)();

// Starts draw() on a thread; needs the application, which waits at its end
// for a drawing no window took.
void drawAhead(DrawPictures draw);

// What draw() returns: the pictures drawn ahead, handed over once, or else
// drawn now.
Pictures drawn(DrawPictures draw);

// Has Qt load its picture-format plugins on a thread. The first picture read
// from a file loads every one of them, and the style reads one to frame a
// group box.
void loadPictureFormatsAhead();

namespace detail {
void waitForDrawingsAhead();
}

}  // namespace platform

#include "platform/on_screen.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace platform {

namespace {

// One axis: the length shrunk to the room (not below the least), then the
// start moved so the whole length lies in [lo, lo + room).
void fitAxis(int& start, int& length, int least, int lo, int room) {
  length = std::max(std::min(length, room), least);
  start = std::max(lo, std::min(start, lo + room - length));
}

class KeepWindowsOnScreen : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      auto* w = static_cast<QWidget*>(watched);
      const Qt::WindowType type = w->windowType();
      if (w->isWindow() && (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool)) keepOnScreen(w);
    }
    return false;
  }
};

}  // namespace

QRect fitOnScreen(const QRect& wanted, const QSize& minimum, const QRect& available) {
  if (!available.isValid()) return wanted;
  int x = wanted.x(), y = wanted.y(), w = wanted.width(), h = wanted.height();
  fitAxis(x, w, minimum.width(), available.x(), available.width());
  fitAxis(y, h, minimum.height(), available.y(), available.height());
  return QRect(x, y, w, h);
}

void keepOnScreen(QWidget* window) {
  if (!window || !window->isWindow()) return;
  if (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) return;
  QRect frame = window->frameGeometry();
  const QRect inner = window->geometry();
  // The frame's share, known once the window system has framed the window;
  // until then a title bar is reckoned with above it.
  QSize border = frame.size() - inner.size();
  if (border.isNull() && !(window->windowFlags() & Qt::FramelessWindowHint)) {
    border.setHeight(window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window));
    frame.setHeight(frame.height() + border.height());
  }
  QScreen* screen = QGuiApplication::screenAt(frame.center());
  if (!screen) screen = window->screen();
  if (!screen) return;
  const QSize least = QLayout::closestAcceptableSize(window, QSize(0, 0));
  const QRect fitted = fitOnScreen(frame, least + border, screen->availableGeometry());
  if (fitted == frame) return;
  if (fitted.size() != frame.size()) window->resize(fitted.size() - border);
  if (fitted.topLeft() != frame.topLeft()) window->move(fitted.topLeft());
}

void keepWindowsOnScreen() {
  static KeepWindowsOnScreen* filter = nullptr;
  if (filter || !qApp) return;
  filter = new KeepWindowsOnScreen(qApp);
  qApp->installEventFilter(filter);
}

}  // namespace platform

#include "platform/manual_drag.h"

#include <QApplication>
#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <memory>

namespace platform::ManualDrag {

namespace {

class DropHook : public QObject {
 public:
  DropHook(QWidget* target, DropHandler h) : QObject(target), handler(std::move(h)) {}
  DropHandler handler;
};

DropHook* hookOf(QWidget* w) {
  if (!w) return nullptr;
  for (QObject* child : w->children())
    if (auto* hook = dynamic_cast<DropHook*>(child)) return hook;
  return nullptr;
}

// What follows the pointer: the drag picture or a grey outline of the source.
class DragOutline : public QWidget {
 public:
  DragOutline(QWidget* window, const QPixmap& picture) : QWidget(window), picture_(picture) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    if (!picture_.isNull()) {
      p.drawPixmap(0, 0, picture_);
      return;
    }
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 2));
    p.drawRect(rect().adjusted(1, 1, -1, -1));
  }

 private:
  QPixmap picture_;
};

class Controller : public QObject {
 public:
  QPointer<QWidget> source;
  QPointer<QWidget> window;
  QPointer<DragOutline> outline;
  QPoint grab;
  QPoint lastWindowPos;
  bool usesPicture = false;
  bool redelivering = false;

  void start(QWidget* src, const QPixmap& picture, QPoint grabPoint) {
    stop();
    source = src;
    window = src->window();
    usesPicture = !picture.isNull();
    grab = grabPoint.x() < 0 ? src->mapFromGlobal(QCursor::pos()) : grabPoint;
    lastWindowPos = src->mapTo(window, grab);
    outline = new DragOutline(window, picture);
    outline->resize(usesPicture ? picture.size() : src->size());
    place();
    outline->show();
    outline->raise();
    qApp->installEventFilter(this);
  }

  void stop() {
    qApp->removeEventFilter(this);
    delete outline.data();
    source = nullptr;
    window = nullptr;
  }

  void place() {
    if (!outline) return;
    if (usesPicture)
      outline->move(lastWindowPos - QPoint(outline->width() / 2, outline->height() / 2));
    else
      outline->move(lastWindowPos - grab);
  }

  void drop() {
    QWidget* src = source;
    QWidget* win = window;
    const QPoint at = lastWindowPos;
    stop();
    if (!src || !win) return;
    QWidget* target = win->childAt(at);
    if (!target && win->rect().contains(at)) target = win;
    for (; target; target = target->parentWidget()) {
      if (DropHook* hook = hookOf(target)) {
        QPoint local = target == win ? at : target->mapFrom(win, at);
        if (auto* frame = qobject_cast<QFrame*>(target)) local -= frame->contentsRect().topLeft();
        hook->handler(src, local);
        return;
      }
      if (target == win) break;
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type t = event->type();
    if (t != QEvent::MouseMove && t != QEvent::MouseButtonRelease) return false;
    if (redelivering || !window) return false;
    auto* me = static_cast<QMouseEvent*>(event);
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w->window() != window) return false;
    lastWindowPos = window->mapFromGlobal(me->globalPosition().toPoint());
    if (t == QEvent::MouseMove) {
      place();
      return false;
    }
    // The source's own mouse-up runs first, then the drop.
    redelivering = true;
    std::unique_ptr<QMouseEvent> copy(me->clone());
    QCoreApplication::sendEvent(watched, copy.get());
    redelivering = false;
    if (window) drop();
    return true;
  }
};

Controller& controller() {
  static Controller* c = new Controller;  // lives as long as the program
  return *c;
}

}  // namespace

void setDropHandler(QWidget* target, DropHandler handler) {
  if (!target) return;
  delete hookOf(target);
  if (handler) new DropHook(target, std::move(handler));
}

void begin(QWidget* source, const QPixmap& dragPicture, QPoint grab) {
  if (!source) return;
  controller().start(source, dragPicture, grab);
}

void end() {
  if (controller().window) controller().drop();
}

void cancel() { controller().stop(); }

bool active() { return !controller().window.isNull(); }

QWidget* source() { return controller().window ? controller().source.data() : nullptr; }

}  // namespace platform::ManualDrag

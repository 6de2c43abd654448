// Preloaded into a program by the start-up benchmark: the process ends as
// soon as its first window has been painted and flushed, so the time from its
// start to its exit is the time to its first pixels, whatever the program.
#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <unistd.h>

namespace {

class FirstPaint : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      // Queued: it runs once the paint is over and its window flushed.
      QMetaObject::invokeMethod(this, [] { ::_exit(0); }, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  bool seen_ = false;
};

void install() { QCoreApplication::instance()->installEventFilter(new FirstPaint); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(install)

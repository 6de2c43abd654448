#include "platform/keyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

namespace platform {

namespace {

class ReturnPressesFocusedButton : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || watched != QApplication::focusWidget()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    // A held key presses once: the repeats would go on to whichever button
    // takes the focus next.
    if (key->isAutoRepeat()) return true;
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button || !(qobject_cast<QPushButton*>(button) || qobject_cast<QToolButton*>(button))) return false;
    if (!button->isVisible() || !button->isEnabled()) return false;
    button->click();
    return true;
  }
};

constexpr char kClosesOnEscape[] = "tmClosesOnEscape";

// Sees the key before any control inside the window: a grid or a picture box
// that has the focus takes every key it is given.
class EscapeClosesWindow : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Escape || (key->modifiers() & ~Qt::KeypadModifier)) return false;
    QWidget* window = static_cast<QWidget*>(watched)->window();
    if (!window->property(kClosesOnEscape).toBool()) return false;
    window->close();
    return true;
  }
};

}  // namespace

void closeOnEscape(QWidget& window) {
  static EscapeClosesWindow* filter = nullptr;
  if (!filter && qApp) {
    filter = new EscapeClosesWindow(qApp);
    qApp->installEventFilter(filter);
  }
  window.setProperty(kClosesOnEscape, true);
}

void installKeyboardConventions() {
  static ReturnPressesFocusedButton* filter = nullptr;
  if (filter || !qApp) return;
  filter = new ReturnPressesFocusedButton(qApp);
  qApp->installEventFilter(filter);
}

}  // namespace platform

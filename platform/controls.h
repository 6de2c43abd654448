#pragma once
// Controls with the classic toolkit's semantics where Qt's differ: a vertical
// scroll bar whose Min may lie above its Max, a timer that never ticks at
// Interval 0, key preview, default and cancel buttons on plain windows, a
// busy-cursor guard and control arrays loaded at run time.
#include <QObject>

class QLabel;
#include <QPushButton>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <functional>
#include <map>
#include <vector>

#include "platform/scroll_bar.h"

class QKeyEvent;

namespace platform {

// A vertical scroll bar with Min at the top and Max at the bottom, either
// of them the larger. Writing Value raises Change at once (not when the
// value stays); dragging the thumb raises Scroll, then Change at release.
// A click that gives the bar focus raises GotFocus before its Change.
class VScrollBar : public ScrollBar {
  Q_OBJECT

 public:
  explicit VScrollBar(QWidget* parent = nullptr);

  int Min() const { return min_; }
  int Max() const { return max_; }
  int Value() const { return value_; }
  int SmallChange() const { return singleStep(); }
  int LargeChange() const { return pageStep(); }
  void setMin(int v);
  void setMax(int v);
  void setRange(int min, int max);
  // Clamped to the range between Min and Max.
  void setValue(int v);
  void setSmallChange(int v) { setSingleStep(v < 1 ? 1 : v); }
  void setLargeChange(int v) { setPageStep(v < 1 ? 1 : v); }

 signals:
  void Change();
  void Scroll();
  void GotFocus();

 protected:
  void focusInEvent(QFocusEvent* event) override;

 private:
  void syncPosition();
  void onPosition(int position);
  int valueAt(int position) const;

  int min_ = 0;
  int max_ = 32767;
  int value_ = 0;
  int valueAtPress_ = 0;
  bool syncing_ = false;
};

// A timer with the classic properties: Interval in milliseconds (0 never
// ticks) and Enabled. Ticks run on the GUI thread and never re-enter. A test
// ticks by hand with tick(); with setAllManual(true) no timer starts by
// itself.
class Timer : public QObject {
  Q_OBJECT

 public:
  explicit Timer(QObject* parent = nullptr, int interval = 0);

  int Interval() const { return interval_; }
  bool Enabled() const { return enabled_; }
  // Setting either restarts the count, as the classic timer does.
  void setInterval(int ms);
  void setEnabled(bool on);
  // One tick now, when the timer runs (Enabled and Interval > 0). False when not.
  bool tick();
  bool isRunning() const { return enabled_ && interval_ > 0; }

  static void setAllManual(bool manual);
  static bool allManual();

 signals:
  void Tick();

 private:
  void restart();

  QTimer timer_;
  int interval_ = 0;
  bool enabled_ = true;
  bool inTick_ = false;
};

// Key preview: the window sees a key before the control that has focus.
// The handler returns true when it used the key, which then goes no further.
class KeyPreview : public QObject {
  Q_OBJECT

 public:
  using Handler = std::function<bool(QKeyEvent*)>;
  KeyPreview(QWidget* window, Handler handler);
  ~KeyPreview() override;
  // A preview that acts on F1 with any modifier and lets other keys pass.
  static KeyPreview* onF1(QWidget* window, std::function<void()> action);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> window_;
  Handler handler_;
};

// Default (Enter) and cancel (Esc) buttons for a plain window. Enter clicks
// the push button that has focus, else the default button; Esc clicks the
// cancel button; a button acts only while it is visible and enabled. Enter
// in a multi-line text field stays there.
class ButtonKeys : public QObject {
  Q_OBJECT

 public:
  explicit ButtonKeys(QWidget* window);
  ~ButtonKeys() override;
  void setDefaultButton(QPushButton* button);
  void setCancelButton(QPushButton* button);
  QPushButton* defaultButton() const { return default_; }
  QPushButton* cancelButton() const { return cancel_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> window_;
  QPointer<QPushButton> default_;
  QPointer<QPushButton> cancel_;
};

// Places a control on a form whose scale is twips (left, top, width, height).
void placeTwips(QWidget* control, double left, double top, double width, double height);

// Widens a one-line label to the width its text needs, its right edge at most
// at `right` (its parent's pixels): a label sized for a shorter text would cut
// the text. A label its text fits keeps its width.
void widenToText(QLabel* label, int right);

// The busy mouse pointer for the life of the guard.
class BusyCursor {
 public:
  BusyCursor();
  ~BusyCursor();
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

// Elements by index, some placed at design time, others loaded and unloaded
// at run time. load() makes an element with the creator and wires it with
// the connector; unload() deletes it at once, so an element must not be
// unloaded from inside its own event. An element deleted elsewhere drops out.
template <typename T>
class ControlArray {
 public:
  using Creator = std::function<T*(int index)>;
  using Connector = std::function<void(int index, T* element)>;

  explicit ControlArray(Creator creator = nullptr, Connector connector = nullptr)
      : creator_(std::move(creator)), connector_(std::move(connector)) {}
  ~ControlArray() = default;

  // A design-time element.
  void add(int index, T* element) {
    elements_[index] = element;
    if (connector_) connector_(index, element);
  }
  // Loads a new element; an index already loaded is kept as it is.
  T* load(int index) {
    if (T* e = at(index)) return e;
    if (!creator_) return nullptr;
    T* e = creator_(index);
    if (e) add(index, e);
    return e;
  }
  void unload(int index) {
    auto it = elements_.find(index);
    if (it == elements_.end()) return;
    T* e = it->second.data();
    elements_.erase(it);
    delete e;
  }
  T* at(int index) const {
    auto it = elements_.find(index);
    return it == elements_.end() ? nullptr : it->second.data();
  }
  T* operator()(int index) const { return at(index); }
  bool exists(int index) const { return at(index) != nullptr; }
  // The index of an element, -1 when it is not one.
  int indexOf(const QObject* element) const {
    for (const auto& [i, e] : elements_)
      if (e.data() == element) return i;
    return -1;
  }
  std::vector<int> indices() const {
    std::vector<int> out;
    for (const auto& [i, e] : elements_)
      if (e) out.push_back(i);
    return out;
  }

 private:
  std::map<int, QPointer<T>> elements_;
  Creator creator_;
  Connector connector_;
};

}  // namespace platform

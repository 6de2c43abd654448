#pragma once
// Up-down arrows bound to a buddy text box. Value runs from Min to Max in
// steps of Increment (Min may be the larger; up always goes towards Max).
// At an end the value stops, or with Wrap goes round to the other end.
// Each change writes the value into the buddy's text, then raises Change;
// an arrow click then raises UpClick or DownClick. Setting Value from code
// raises Change (and writes the buddy) when the value changes. Before each
// step the value is read back from the buddy, so a number typed there
// counts; a text that is not a whole number in range is ignored.
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

class QToolButton;

namespace platform {

class UpDown : public QWidget {
  Q_OBJECT

 public:
  explicit UpDown(QWidget* parent = nullptr, Qt::Orientation orientation = Qt::Vertical);

  int Min() const { return min_; }
  int Max() const { return max_; }
  int Value() const { return value_; }
  int Increment() const { return increment_; }
  bool Wrap() const { return wrap_; }
  void setMin(int v);
  void setMax(int v);
  void setRange(int min, int max);
  void setValue(int v);
  void setIncrement(int v) { increment_ = v < 1 ? 1 : v; }
  void setWrap(bool on) { wrap_ = on; }

  // The buddy box: the arrows stand at its right edge, as high as it, and
  // it shows the value. With readOnly the user cannot type into it.
  QLineEdit* BuddyControl() const { return buddy_; }
  void setBuddyControl(QLineEdit* buddy, bool readOnly = false);
  // Places the arrows again beside the buddy (after it was moved or resized).
  void alignToBuddy();

  // As a user's click on an arrow.
  void up();
  void down();
  QToolButton* upButton() const { return upButton_; }
  QToolButton* downButton() const { return downButton_; }

  QSize sizeHint() const override;

 signals:
  void Change();
  void UpClick();
  void DownClick();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void step(int direction);
  void readBuddy();
  void writeBuddy();
  void layoutButtons();

  Qt::Orientation orientation_;
  QToolButton* upButton_;
  QToolButton* downButton_;
  QPointer<QLineEdit> buddy_;
  // The buddy as the object the filter sees: a box being destroyed is no
  // longer a QLineEdit, and must not be reached through buddy_.
  QObject* buddyObject_ = nullptr;
  int min_ = 0;
  int max_ = 10;
  int value_ = 0;
  int increment_ = 1;
  bool wrap_ = false;
};

}  // namespace platform

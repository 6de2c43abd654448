#pragma once
// A toolbar of picture buttons, indexed from 1 in the order they were added
// (separators count). Buttons of the ButtonGroup style next to each other
// form a group that acts as option buttons: a click presses one and releases
// the others, and clicking the pressed one keeps it pressed. From code any
// group button may be released, so none shows pressed. A Check button
// toggles. ButtonClick comes after the pressed states have changed; setting
// a button's Value from code raises nothing.
//
// MouseMove reports the pointer over the whole toolbar, its buttons
// included, in twips from the toolbar's corner, as status-bar hints need.
// A main window holds it in a QToolBar (addWidget) or places it itself.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

#include "platform/image_list.h"

class QToolButton;

namespace platform {

enum ToolbarButtonStyle {
  ButtonDefault = 0,
  ButtonCheck = 1,
  ButtonGroup = 2,
  ButtonSeparator = 3,
  ButtonPlaceholder = 4,
};

class Toolbar : public QWidget {
  Q_OBJECT

 public:
  explicit Toolbar(QWidget* parent = nullptr);
  ~Toolbar() override;

  // The picture list the buttons' Image indexes refer to. Button size
  // follows its image size (7 pixels more each way) unless set.
  void setImageList(ImageList* images);
  ImageList* imageList() const { return images_; }
  void setButtonSize(QSize pixels);
  QSize buttonSize() const;

  // Adds a button; returns its index (from 1). image is an index of the
  // picture list (0 none).
  int addButton(const QString& key = QString(), int image = 0, ToolbarButtonStyle style = ButtonDefault,
                const QString& toolTip = QString());
  int addSeparator() { return addButton(QString(), 0, ButtonSeparator); }
  void clearButtons();
  int ButtonCount() const;
  // The index of a key, 0 when none has it.
  int buttonIndex(const QString& key) const;
  QString ButtonKey(int index) const;
  ToolbarButtonStyle ButtonStyle(int index) const;

  QString ToolTipText(int index) const;
  void setToolTipText(int index, const QString& text);
  bool ButtonEnabled(int index) const;
  void setButtonEnabled(int index, bool enabled);
  bool ButtonVisible(int index) const;
  void setButtonVisible(int index, bool visible);
  // Pressed (true) or not. Pressing a group button releases the others
  // of its group.
  bool ButtonValue(int index) const;
  void setButtonValue(int index, bool pressed);
  int ButtonImage(int index) const;
  void setButtonImage(int index, int image);
  // Caption shown beside the picture (empty for picture-only buttons).
  void setButtonCaption(int index, const QString& caption);
  // The pressed button of the group holding index, 0 when none is.
  int pressedInGroup(int index) const;

  // A button's rectangle in the toolbar's pixels, and the button at a point
  // (0 for none or a separator).
  QRect buttonRect(int index) const;
  int buttonAt(QPoint pos) const;
  // The toolbar's own button, for tests and focus; nullptr for a separator.
  QToolButton* button(int index) const;

  QSize sizeHint() const override;

  // As a user's click: presses or toggles, then raises ButtonClick. Does
  // nothing for a disabled, hidden or separator button.
  void click(int index);

 signals:
  void ButtonClick(int index);
  void MouseMove(int button, int shift, double x, double y);
  void MouseDown(int button, int shift, double x, double y);
  void MouseUp(int button, int shift, double x, double y);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Button;
  Button* at(int index);
  const Button* at(int index) const;
  void relayout();
  void refreshIcons();
  void syncChecked(int index);
  void emitMouse(QMouseEvent* event, QWidget* from, int kind);
  int groupStart(int index) const;
  int groupEnd(int index) const;

  QPointer<ImageList> images_;
  QSize buttonSize_;
  std::vector<Button> buttons_;
};

}  // namespace platform

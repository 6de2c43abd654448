#pragma once
// The assistant's explanation window: no border, white, one label and OK.
// Created once and only hidden afterwards, so it keeps its last text.
#include <QDialog>

class QLabel;
class QPushButton;

namespace gauss {

class Assist : public QDialog {
  Q_OBJECT
 public:
  explicit Assist(QWidget* parent = nullptr);

  // Geometry in twips: the window on the screen, OK within it, the label's
  // width and font size.
  void place(float leftTw, float topTw, float widthTw, float heightTw, float okLeftTw, float okTopTw,
             float labelWidthTw, float fontPoints);
  // Shows the window modally through the shared modal runner.
  void showModal();

  void cmdOK_Click();

  QLabel* label1;
  QPushButton* cmdOK;

 private:
  // The label grows downward with its text.
  void fitLabel();
};

}  // namespace gauss

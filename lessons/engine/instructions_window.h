#pragma once
// frmInstructions: the modal window that explains the buttons of a tutorial.
#include <QDialog>

class QPushButton;

namespace lessons {

class FrmInstructions : public QDialog {
  Q_OBJECT
 public:
  // Where the line on Contents stands among the topic-page lines.
  enum class TopicOrder { ContentsFirst, PreviousNextFirst };
  explicit FrmInstructions(QWidget* parent = nullptr, TopicOrder order = TopicOrder::ContentsFirst);
  QPushButton* okButton() const { return cmdOK_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QPushButton* cmdOK_ = nullptr;
};

}  // namespace lessons

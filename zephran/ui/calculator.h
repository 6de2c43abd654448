#pragma once
// The program: the basic window it opens with, the stack window loaded at
// the first switch, and the one significant-figure setting both windows use.
// A switch shows the other window where this one stood and hides this one,
// so both keep their contents; closing either ends the program.
#include <memory>

class QWidget;

namespace zephran {

class Form1;
class Form2;

class Calculator {
 public:
  Calculator();
  ~Calculator();
  Calculator(const Calculator&) = delete;
  Calculator& operator=(const Calculator&) = delete;

  // 3 to 8; 0 until the first window loads.
  int SigFigs = 0;

  Form1* basic() const { return form1_.get(); }
  // Loads the stack window the first time.
  Form2* stack();
  bool stackLoaded() const { return form2_ != nullptr; }

  // Shows `to` at the position of `from` and hides `from`.
  void switchWindows(QWidget* from, QWidget* to);
  // Closes both windows and leaves the event loop.
  void endProgram();

 private:
  std::unique_ptr<Form1> form1_;
  std::unique_ptr<Form2> form2_;
  bool ending_ = false;
};

}  // namespace zephran

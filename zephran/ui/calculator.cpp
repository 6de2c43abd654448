#include "zephran/ui/calculator.h"

#include <QCoreApplication>

#include "zephran/ui/form1.h"
#include "zephran/ui/form2.h"

namespace zephran {

Calculator::Calculator() : form1_(std::make_unique<Form1>(*this)) {}

Calculator::~Calculator() {
  ending_ = true;
  form2_.reset();
  form1_.reset();
}

Form2* Calculator::stack() {
  if (!form2_) form2_ = std::make_unique<Form2>(*this);
  return form2_.get();
}

void Calculator::switchWindows(QWidget* from, QWidget* to) {
  to->move(from->pos());
  to->show();
  to->raise();
  to->activateWindow();
  from->hide();
}

void Calculator::endProgram() {
  if (ending_) return;
  ending_ = true;
  if (form1_) form1_->close();
  if (form2_) form2_->close();
  QCoreApplication::quit();
  ending_ = false;
}

}  // namespace zephran

#pragma once
// How the shared dialogs are run modally. A program uses QDialog::exec; a
// test installs a runner that drives the dialog and closes it, so no test
// waits in a modal loop.
#include <functional>

class QDialog;

namespace shared {

using ModalRunner = std::function<void(QDialog&)>;

// Shows the dialog modally through the runner in force.
void runModal(QDialog& dialog);

// Installs a runner for its lifetime and puts the previous one back after.
class ScopedModalRunner {
 public:
  explicit ScopedModalRunner(ModalRunner runner);
  ~ScopedModalRunner();
  ScopedModalRunner(const ScopedModalRunner&) = delete;
  ScopedModalRunner& operator=(const ScopedModalRunner&) = delete;

 private:
  ModalRunner saved_;
};

}  // namespace shared

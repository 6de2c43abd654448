#include "shared/forms/modal_runner.h"

#include <QDialog>

namespace shared {

namespace {
ModalRunner& currentRunner() {
  static ModalRunner runner;
  return runner;
}
}  // namespace

void runModal(QDialog& dialog) {
  if (currentRunner()) {
    currentRunner()(dialog);
  } else {
    dialog.exec();
  }
}

ScopedModalRunner::ScopedModalRunner(ModalRunner runner) : saved_(std::move(currentRunner())) {
  currentRunner() = std::move(runner);
}

ScopedModalRunner::~ScopedModalRunner() { currentRunner() = std::move(saved_); }

}  // namespace shared

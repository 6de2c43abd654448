#pragma once
// The editor's main window with the real equation window and report behind
// its result-window hooks.
#include "nodal/editor/tests/window_fixture.h"
#include "nodal/equations/ui/equation_windows.h"

namespace nodal::testing {

class ResultWindowsTest : public WindowTest {
 protected:
  std::unique_ptr<EquationWindows> windows;

  void SetUp() override {
    WindowTest::SetUp();
    w.reset();
    windows = std::make_unique<EquationWindows>();
    w = std::make_unique<FrmMain>(windows.get());
    w->show();
  }
  void TearDown() override {
    w.reset();
    windows.reset();
  }
};

}  // namespace nodal::testing

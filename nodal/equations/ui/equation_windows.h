#pragma once
// The result windows of the circuit editor: the equation window, loaded
// hidden at start-up and shown when step 3 is entered, and the circuit report.
#include <memory>

#include "nodal/editor/ui/result_windows.h"

namespace shared {
class frmReport;
}

namespace nodal {

class FrmEquations;

class EquationWindows : public ResultWindows {
 public:
  EquationWindows();
  ~EquationWindows() override;

  void showEquations(EditorHost& host) override;
  void hideEquations() override;
  void showReport(EditorHost& host) override;
  void closeReport() override;
  QRect equationWindowGeometry() const override;
  void setEquationWindowGeometry(const QRect& geometry) override;
  bool equationWindowMinimized() const override;
  void closeAll() override;

  FrmEquations& equations() { return *equations_; }
  // Created, hidden, on first use.
  shared::frmReport& report();

 private:
  std::unique_ptr<FrmEquations> equations_;
  std::unique_ptr<shared::frmReport> report_;
};

}  // namespace nodal

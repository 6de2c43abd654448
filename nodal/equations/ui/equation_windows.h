#pragma once
// The result windows of the circuit editor: the equation window, shown when
// step 3 is entered, and the circuit report.
#include <QRect>
#include <memory>
#include <optional>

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

  // Created, hidden, on first use, so that it costs the start-up nothing.
  FrmEquations& equations() const;
  // Created, hidden, on first use.
  shared::frmReport& report();

 private:
  mutable std::unique_ptr<FrmEquations> equations_;
  // The geometry given before the window was created, for it to take then.
  std::optional<QRect> geometry_;
  std::unique_ptr<shared::frmReport> report_;
};

}  // namespace nodal

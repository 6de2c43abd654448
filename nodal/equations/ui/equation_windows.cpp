#include "nodal/equations/ui/equation_windows.h"

#include <QScrollBar>

#include "nodal/equations/ui/circuit_report.h"
#include "nodal/equations/ui/equations_form.h"
#include "shared/forms/report_form.h"

namespace nodal {

EquationWindows::EquationWindows() : equations_(std::make_unique<FrmEquations>()) {}

EquationWindows::~EquationWindows() = default;

shared::frmReport& EquationWindows::report() {
  if (!report_) report_ = std::make_unique<shared::frmReport>(QStringLiteral("Korvane"));
  return *report_;
}

void EquationWindows::showEquations(EditorHost& host) {
  FrmEquations& w = *equations_;
  w.setHost(&host);
  w.ChooseFontSet(host.fontIndex(), &report());
  w.Load(host.analysis());
  w.scrollEquations->setValue(0);
  w.show();
  w.raise();
  w.Form_Resize();
}

void EquationWindows::hideEquations() { equations_->hide(); }

void EquationWindows::showReport(EditorHost& host) {
  shared::frmReport& r = report();
  r.show();
  r.raise();
  LoadRTBoxWithReport(r, *equations_, host);
}

void EquationWindows::closeReport() {
  if (report_) report_->cmdReportClose_Click();
}

QRect EquationWindows::equationWindowGeometry() const { return equations_->geometry(); }

void EquationWindows::setEquationWindowGeometry(const QRect& geometry) { equations_->setGeometry(geometry); }

bool EquationWindows::equationWindowMinimized() const { return equations_->isMinimized(); }

void EquationWindows::closeAll() {
  closeReport();
  equations_->unload();
}

}  // namespace nodal

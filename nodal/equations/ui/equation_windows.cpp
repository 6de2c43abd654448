#include "nodal/equations/ui/equation_windows.h"

#include <QScrollBar>

#include "nodal/equations/ui/circuit_report.h"
#include "nodal/equations/ui/equations_form.h"
#include "shared/forms/report_form.h"

namespace nodal {

EquationWindows::EquationWindows() = default;

EquationWindows::~EquationWindows() = default;

FrmEquations& EquationWindows::equations() const {
  if (!equations_) {
    equations_ = std::make_unique<FrmEquations>();
    if (geometry_) equations_->setGeometry(*geometry_);
  }
  return *equations_;
}

shared::frmReport& EquationWindows::report() {
  if (!report_) report_ = std::make_unique<shared::frmReport>(QStringLiteral("Korvane"));
  return *report_;
}

void EquationWindows::showEquations(EditorHost& host) {
  FrmEquations& w = equations();
  w.setHost(&host);
  w.ChooseFontSet(host.fontIndex(), &report());
  w.Load(host.analysis());
  w.scrollEquations->setValue(0);
  w.show();
  w.raise();
  w.Form_Resize();
}

void EquationWindows::hideEquations() {
  if (equations_) equations_->hide();
}

void EquationWindows::showReport(EditorHost& host) {
  shared::frmReport& r = report();
  r.show();
  r.raise();
  LoadRTBoxWithReport(r, equations(), host);
}

void EquationWindows::closeReport() {
  if (report_) report_->cmdReportClose_Click();
}

QRect EquationWindows::equationWindowGeometry() const {
  if (!equations_ && geometry_) return *geometry_;
  return equations().geometry();
}

void EquationWindows::setEquationWindowGeometry(const QRect& geometry) {
  if (equations_)
    equations_->setGeometry(geometry);
  else
    geometry_ = geometry;
}

bool EquationWindows::equationWindowMinimized() const { return equations_ && equations_->isMinimized(); }

void EquationWindows::closeAll() {
  closeReport();
  if (equations_) equations_->unload();
}

}  // namespace nodal

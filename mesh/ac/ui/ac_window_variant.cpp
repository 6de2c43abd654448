#include "mesh/ac/ui/ac_window_variant.h"

#include "mesh/ac/ac_texts.h"
#include "mesh/dc/ui/element_pictures.h"

static void initQuentorHelp() { Q_INIT_RESOURCE(quentor_help); }

namespace mesh {

namespace {

QVector<ToolButtonText> acTools() {
  return ToolbarButtons(
      {ToolRole::Source, QStringLiteral("select then click on a loop to create a generator"),
       QStringLiteral(" When the Generator Tool is selected, click on a loop to place a new battery ")},
      {{ToolRole::Inductor, QStringLiteral("select then click on a loop to create a inductor"),
        QStringLiteral(" When the Inductor Tool is selected, click on a loop to place a new inductor ")},
       {ToolRole::Capacitor, QStringLiteral("select then click on a loop to create a capacitor"),
        QStringLiteral(" When the Capacitor Tool is selected, click on a loop to place a new capacitor ")}},
      {ToolRole::Undo, QStringLiteral("click to recover the last erased object"),
       QStringLiteral(" Click the UnErase Tool immediately after erasing an object to recover it ")});
}

QVector<ReportSection> acReport() {
  using S = ReportStep;
  ReportSection opening = CommonReportOpening();
  opening.push_back(
          {S::Text,
           QStringLiteral("The number beside each resistor, inductor or capacitor is its complex impedance.  "
                          "For a resistor this is just its resistance, R.  "
                          "For an inductor it is the product w*L*j where w is the angular velocity of the "
                          "generators in the circuit, L is the inductance of the inductor, and j is the imaginary "
                          "unit.  "
                          "For a capacitor the complex impedance is -1/(w*C)*j where C is the capacitance of the "
                          "capacitor.  "
                          "The number beside each generator is its voltage expressed as an RMS phasor."),
           0, 1});
  return {
      opening,
      {
          {S::Text, QStringLiteral("The system of loop equations:"), 0, 1, true},
          {S::Text, QStringLiteral("The unknowns in this system of equations are the loop currents i1, i2, etc."), 0,
           2},
          {S::EquationTable, {}},
          {S::Text, QStringLiteral("The solutions:"), 2, 1, true},
          {S::Text, QStringLiteral("The loop currents i1, i2, etc. are expressed as RMS phasors."), 0, 2},
          {S::AnswerTable, {}},
      },
      {
          {S::Text, QStringLiteral("The currents:"), 2, 1, true},
          {S::Text,
           QStringLiteral("The number beside each generator, resistor, inductor and capacitor gives the current "
                          "flowing through that generator, resistor, inductor or capacitor (in amperes) expressed as "
                          "an RMS phasor.  The arrow gives the direction in which the current is measured."),
           0, 1},
      },
      {
          {S::Text, QStringLiteral("The voltages:"), 0, 1, true},
          {S::Text,
           QStringLiteral("The number beside each generator, resistor, inductor and capacitor gives the voltage "
                          "difference between the ends of that generator, resistor, inductor and capacitor expressed "
                          "as an RMS phasor (in volts).  The arrow gives the direction in which the voltage is "
                          "measured."),
           0, 1},
      },
      {
          {S::Text, QStringLiteral("The powers:"), 0, 1, true},
          {S::Text,
           QStringLiteral("The number beside each generator gives the time-averaged power delivered to the circuit "
                          "by that generator (in watts).  The number beside each resistor gives the time-averaged "
                          "power dissipated by that resistor (again in watts).  Inductors and capacitors dissipate "
                          "no time-averaged power."),
           0, 1},
      },
  };
}

QString offeredAcValue(const CircuitElement& e, bool) { return OfferedValueText(e); }

}  // namespace

const MeshWindowVariant& quentorWindow() {
  static const MeshWindowVariant v{
      &quentorProgram(),
      acTools(),
      [] { return ToolPictures(quentorWindow()); },
      QStringLiteral("All Files (*);;Circuit Files (*.ac)"),
      256,
      QStringLiteral("&Moving options"),
      QStringLiteral("Elements &stretch with loops"),
      QStringLiteral("Elements &fixed to loop corners"),
      {{QStringLiteral("&How to use the program"), QStringLiteral("\\quentor.chm::\\html\\index.htm")}},
      QStringLiteral("&About Quentor"),
      QStringLiteral("quentor.chm"),
      QStringLiteral(":/mesh/help/quentor"),
      &initQuentorHelp,
      &ElementValuePrompt,
      &offeredAcValue,
      &AcceptElementValue,
      &ReversePhasorLabel,
      acReport(),
      true,
  };
  return v;
}

}  // namespace mesh

#include "mesh/dc/ui/window_variant.h"

#include "mesh/dc/ui/element_pictures.h"

static void initHalvickHelp() { Q_INIT_RESOURCE(halvick_help); }

namespace mesh {

namespace {

QVector<ToolButtonText> dcTools() {
  return ToolbarButtons(
      {ToolRole::Source, QStringLiteral("select then click on a loop to create a battery"),
       QStringLiteral(" When the Battery Tool is selected, click on a loop to place a new battery ")},
      {},
      {ToolRole::Undo, QStringLiteral("click to recover the last erased object"),
       QStringLiteral(" Click the UndoErase Tool immediately after erasing an object to recover it ")});
}

QVector<ReportSection> dcReport() {
  using S = ReportStep;
  return {
      CommonReportOpening(),
      {
          {S::Text, QStringLiteral("The system of loop equations:"), 0, 2, true},
          {S::EquationTable, {}},
          {S::Text, QStringLiteral("The solutions:"), 2, 2, true},
          {S::AnswerTable, {}},
      },
      {
          {S::Text, QStringLiteral("The currents:"), 2, 1, true},
          {S::Text,
           QStringLiteral("The number beside each battery or resistor gives the magnitude of the current flowing "
                          "through that battery or resistor (in amperes).  The arrow gives the direction."),
           0, 1},
      },
      {
          {S::Text, QStringLiteral("The voltages:"), 0, 1, true},
          {S::Text,
           QStringLiteral("The number beside each battery or resistor gives the voltage difference between the ends "
                          "of that battery or resistor (in volts).  The head of the arrow gives the end with the "
                          "higher voltage."),
           0, 1},
      },
      {
          {S::Text, QStringLiteral("The powers:"), 0, 1, true},
          {S::Text,
           QStringLiteral("The number beside each battery gives the power delivered to the circuit by that battery "
                          "(in watts).  The number beside each resistor gives the power dissipated by that resistor "
                          "(again in watts)."),
           0, 1},
      },
  };
}

ToolButtonText commonToolText(ToolRole role) {
  switch (role) {
    case ToolRole::Loop:
      return {role, QStringLiteral("select then click and drag to create a loop"),
              QStringLiteral(" When the Loop Tool is selected, click and drag the mouse to create a new loop ")};
    case ToolRole::Resistor:
      return {role, QStringLiteral("select then click on a loop to create a resistor"),
              QStringLiteral(" When the Resistor Tool is selected, click on a loop to place a new resistor ")};
    case ToolRole::Number:
      return {role, QStringLiteral("select then click on an element to re-value it"),
              QStringLiteral(" When the Number Tool is selected, click on an element to enter a new value for it ")};
    case ToolRole::Reversal:
      return {role, QStringLiteral("click on a loop or battery to reverse it"),
              QStringLiteral(" When the Reversal Tool is selected, click on a loop or battery to reverse its direction ")};
    case ToolRole::Move:
      return {role, QStringLiteral("drag an element or a loop corner to move it"),
              QStringLiteral(" When the Move Tool is selected, drag an element or a loop corner to move it ")};
    case ToolRole::Color:
      return {role, QStringLiteral("select then click a loop to change its color"),
              QStringLiteral(" When the Color Tool is selected, click a loop to change its color ")};
    case ToolRole::Erase:
      return {role, QStringLiteral("select then click an element or loop to erase it"),
              QStringLiteral(" When the Erase Tool is selected, click an element or loop to erase it ")};
    default: return {role, QString(), QString()};
  }
}

}  // namespace

QVector<ToolButtonText> ToolbarButtons(const ToolButtonText& source, const QVector<ToolButtonText>& moreElements,
                                       const ToolButtonText& undo) {
  QVector<ToolButtonText> tools{commonToolText(ToolRole::Loop), source, commonToolText(ToolRole::Resistor)};
  tools += moreElements;
  for (ToolRole r : {ToolRole::Number, ToolRole::Reversal, ToolRole::Move, ToolRole::Color, ToolRole::Erase})
    tools.push_back(commonToolText(r));
  tools.push_back(undo);
  return tools;
}

ReportSection CommonReportOpening() {
  using S = ReportStep;
  return {
      {S::Title, QStringLiteral("Loop Analysis"), 0, 1},
      {S::FileLine, {}},
      {S::Text, QStringLiteral("Legend of loop colors:"), 0, 1, true},
      {S::Legend, QString(), 1, 1},
      {S::Text, QStringLiteral("The circuit:"), 0, 1, true},
  };
}

const MeshWindowVariant& halvickWindow() {
  static const MeshWindowVariant v{
      &halvickProgram(),
      dcTools(),
      [] { return ToolPictures(halvickWindow()); },
      QStringLiteral("All Files (*);;Circuit Files (*.dc)"),
      260,
      QStringLiteral("&Moving options"),
      QStringLiteral("Elements &stretch with loop edge"),
      QStringLiteral("Elements are &fixed to loop corner"),
      {{QStringLiteral("Help with the &program"), QStringLiteral("\\halvick.chm::html\\index.htm")},
       {QStringLiteral("Help with &electricity and math"), QStringLiteral("\\halvick.chm::dc cct help\\theory.htm")}},
      QStringLiteral("&About Halvick"),
      QStringLiteral("halvick.chm"),
      QStringLiteral(":/mesh/help/halvick"),
      &initHalvickHelp,
      &DcValuePrompt,
      &OfferedDcValueText,
      &AcceptDcValue,
      nullptr,
      dcReport(),
      false,
  };
  return v;
}

}  // namespace mesh

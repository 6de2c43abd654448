#pragma once
// What the loop analysers' one main window takes from its program: the
// toolbar, the prompts, the menu captions, the file type, the help topics and
// the report texts. The DC program's data is here, the AC program's in
// mesh/ac/ui.
#include "mesh/dc/mesh_program.h"
#include "mesh/dc/value_entry.h"
#include "platform/drawn_ahead.h"

#include <QString>
#include <QVector>

namespace mesh {

// What a toolbar button does; its tool number is its place on the toolbar.
enum class ToolRole { None, Loop, Source, Resistor, Inductor, Capacitor, Number, Reversal, Move, Color, Erase, Undo };

struct ToolButtonText {
  ToolRole role;
  QString tooltip;
  QString hint;  // status-bar panel 2
};

// One step of a report section: a title, a text, the legend picture, a grid
// as a table, or the file line (only for a named circuit).
struct ReportStep {
  enum Kind { Title, Text, Legend, EquationTable, AnswerTable, FileLine } kind;
  QString text;
  int before = 0;
  int after = 0;
  bool bold = false;
};
using ReportSection = QVector<ReportStep>;

struct HelpItem {
  QString caption;
  QString topic;  // relative to the program's folder
};

struct MeshWindowVariant {
  const MeshProgram* program;
  QVector<ToolButtonText> tools;  // buttons 1..n; the last one takes back the last erase
  // ToolPictures() of this variant, so that a program can have them drawn ahead.
  platform::DrawPictures toolPictures;
  QString fileFilter;             // Qt filter list, the program's files second
  int maxPathLength;
  QString movingMenu, stretchCaption, fixedCaption;
  QVector<HelpItem> help;
  QString aboutCaption;
  QString helpFileName;      // "halvick.chm"
  QString helpResource;      // the resource folder of its pages
  void (*initHelpResources)();
  // Value entry of an element, new or re-valued.
  QString (*ValuePrompt)(const CircuitElement&);
  QString (*OfferedValue)(const CircuitElement&, bool newElement);
  ValueEntry (*AcceptValue)(CircuitElement&, const QString&);
  // The Reversal tool also turns a phasor label of the current or voltage
  // view (null: it does not).
  QString (*ReverseLabel)(const QString& caption, int sigFigs);
  // Report sections 1 to 5 and the table form: blanks stripped and the
  // angle sign written "<" in the AC tables.
  QVector<ReportSection> reportSections;
  bool compactTables;
};

const MeshWindowVariant& halvickWindow();

// The toolbar: the loop tool, the source tool, the resistor tool, the
// program's further element tools, then the number, reversal, move, colour
// and erase tools, and the button that takes back the last erase.
QVector<ToolButtonText> ToolbarButtons(const ToolButtonText& source, const QVector<ToolButtonText>& moreElements,
                                       const ToolButtonText& undo);
// The opening of report section 1: title, file line, legend, "The circuit:".
ReportSection CommonReportOpening();

}  // namespace mesh

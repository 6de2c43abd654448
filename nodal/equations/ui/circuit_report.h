#pragma once
// The circuit report: the whole analysis of the current circuit in the
// rich-text report window, with pictures of the circuit in each view.
#include <QString>

class QTextDocument;

namespace platform {
class Grid;
}
namespace shared {
class frmReport;
}

namespace nodal {

class EditorHost;
class FrmEquations;
struct FontSet;

// Rebuilds the report; the drawing ends in the view it started in.
void LoadRTBoxWithReport(shared::frmReport& report, FrmEquations& equations, EditorHost& host);

// A bold title in the set's large size, line breaks in its normal size.
void RTBTitle(QTextDocument& RTB, const QString& TitleStr, int LinesBefore, int LinesAfter, const FontSet& set);
// The grid's cells as right-aligned plain-text columns, four blanks apart,
// each line starting with a tab, in Courier New (which stays set).
QString TableText(const platform::Grid& grid);
void RTBTable(QTextDocument& RTB, const platform::Grid& grid);

}  // namespace nodal

#pragma once
// The circuit report: the legend, the circuit in its four views, the
// equations and solutions as right-justified fixed-pitch tables.
#include <QImage>
#include <QString>

class QTextEdit;

namespace platform {
class Grid;
}

namespace shared {
class frmReport;
}

namespace mesh {

class Form1;

// Rebuilds the report from nothing in the report window; the window's view
// changes on the way and the caller selects its own again.
void BuildCircuitReport(Form1& w, shared::frmReport& r);

// The circuit as the window shows it now, cut to its extent plus 6 pixels;
// a null image when no loop is in use.
QImage CircuitPaint(const Form1& w);
QImage LegendPicture(const Form1& w);

// The grid's cells right-justified in their columns, one blank apart, each
// row starting with a tab; compact: blanks taken out of the cells and the
// angle sign written "<".
QString TableText(const platform::Grid& grid, bool compact);

}  // namespace mesh

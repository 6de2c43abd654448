#pragma once
// Where the circuit editor meets the windows that show its analysis: the
// equation window (shown when step 3 is entered) and the circuit report
// (File, Print report). The editor calls a ResultWindows; those windows call
// back through the EditorHost for the circuit pictures and to go back to
// node naming. Without a ResultWindows the editor still steps through the
// wizard and labels the drawing; it only shows no equation window.
#include <QImage>
#include <QRect>
#include <QString>

namespace nodal {

class Analysis;
class Circuit;

// What the editor offers the result windows.
class EditorHost {
 public:
  virtual ~EditorHost() = default;

  virtual const Circuit& circuit() const = 0;
  // The analysis as the step into 3 left it: counting text, equations,
  // matrices, grid texts, sentences, node voltages.
  virtual const Analysis& analysis() const = 0;
  virtual QString circuitFileName() const = 0;  // empty when untitled
  virtual int sigFigs() const = 0;              // 3..8
  virtual int fontIndex() const = 0;            // font set 1..4
  virtual int viewMode() const = 0;             // 0 values, 1 currents, 2 voltages, 3 powers
  // Switches the drawing's labels to a view (as the step-3 buttons do);
  // another number changes nothing.
  virtual void ViewCircuit(int view) = 0;
  // The totals the power view summed when it was last shown.
  virtual double powerDelivered() const = 0;
  virtual double powerDissipated() const = 0;
  // The circuit as the main window shows it in the current view (wires,
  // nodes, supernode marks, element pictures, value and node labels), cut to
  // its extent with a margin of 6 on every side.
  virtual QImage circuitPicture() = 0;
  // Back from step 3 to node naming, as "< Prev" does; the equation window
  // calls it when the user closes it.
  virtual void cmdPrev3_Click() = 0;
};

// What the editor asks of the result windows.
class ResultWindows {
 public:
  virtual ~ResultWindows() = default;

  // Step 3 was entered: fill the equation window from the analysis (font set
  // host.fontIndex()), scroll it to the top and show it, not modal.
  virtual void showEquations(EditorHost& host) = 0;
  // Back to step 2 or New: hide the equation window.
  virtual void hideEquations() = 0;
  // Print report (step 3 only): show the report window and build the report.
  virtual void showReport(EditorHost& host) = 0;
  // Back to step 2: unload the report window.
  virtual void closeReport() = 0;
  // The equation window's geometry in screen pixels (stored with the settings).
  virtual QRect equationWindowGeometry() const = 0;
  virtual void setEquationWindowGeometry(const QRect& geometry) = 0;
  virtual bool equationWindowMinimized() const { return false; }
  // The program ends: unload both windows.
  virtual void closeAll() = 0;
};

// Shows nothing; keeps the equation window's geometry for the settings.
class NoResultWindows : public ResultWindows {
 public:
  void showEquations(EditorHost&) override {}
  void hideEquations() override {}
  void showReport(EditorHost&) override {}
  void closeReport() override {}
  QRect equationWindowGeometry() const override { return geometry_; }
  void setEquationWindowGeometry(const QRect& geometry) override { geometry_ = geometry; }
  void closeAll() override {}

 private:
  QRect geometry_;
};

}  // namespace nodal

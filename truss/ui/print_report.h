#pragma once
// The printable report: the truss pictures, the counting texts, the joint
// equations and the three tables, composed in the shared report window.
#include <QImage>

#include "shared/forms/report_form.h"
#include "truss/core/report_grids.h"
#include "truss/core/world_window.h"

namespace truss {

class MainForm;

class PrintReport : public shared::frmReport {
  Q_OBJECT

 public:
  explicit PrintReport(MainForm* form);

  // The cropped picture of the truss with its forces.
  QImage Picture2;

  void Compose();
  // Draws the truss for the report on Picture1 and crops Picture2 from it.
  void TrussPaint();
  QString JointEquationsText() const;
  // Writes a grid as a table in Courier New: code 2 colours the top row and
  // the first column, code 1 only the top row and spaces the columns wider.
  void RTBTable(const ReportGrid& grid, int Code);
  // St padded behind with blanks to Leng, or cut to Leng.
  static QString FillUpBehind(const QString& St, int Leng);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void title(const QString& text, int linesBefore, int linesAfter);
  void doLabel(GraphWindow& g, int ObjType, int Index);
  void whiteBoxText(double left, double top, const QString& text);
  MainForm* form_;
};

}  // namespace truss

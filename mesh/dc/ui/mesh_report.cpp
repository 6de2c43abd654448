#include "mesh/dc/ui/mesh_report.h"

#include <QPainter>
#include <QTextEdit>
#include <algorithm>

#include "mesh/dc/ui/loop_drawing.h"
#include "mesh/dc/ui/mesh_window.h"
#include "platform/fonts.h"
#include "platform/grid.h"
#include "shared/forms/report_form.h"
#include "shared/report_document.h"

namespace mesh {

QImage LegendPicture(const Form1& w) {
  const int h = static_cast<int>(w.c.LoopCount * w.c.LegendRowHeight + 1);
  QImage img(73, std::max(1, h), QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  w.paintLegend(p);
  return img;
}

QImage CircuitPaint(const Form1& w) {
  const CircuitState& c = w.c;
  double minX = 10000, minY = 10000, maxX = 0, maxY = 0;
  bool any = false;
  for (int s = 1; s <= c.LoopSlotCount; ++s) {
    const LoopRecord& l = c.Loops[s];
    if (!l.inUse()) continue;
    any = true;
    minX = std::min<double>(minX, l.x1);
    maxX = std::max<double>(maxX, l.x2);
    minY = std::min<double>(minY, l.y1);
    maxY = std::max<double>(maxY, l.y2);
  }
  if (!any) return QImage();
  auto labelOf = [&](int j) { return w.lblBatRes[j]; };
  for (int j = 1; j <= c.ElementSlotCount; ++j) {
    if (c.Elements[j].kind == kFree || !w.CctElement[j]) continue;
    const QPoint pic = w.CctElement[j]->pos();
    minX = std::min<double>(minX, pic.x());
    maxX = std::max<double>(maxX, pic.x() + 32);
    minY = std::min<double>(minY, pic.y());
    maxY = std::max<double>(maxY, pic.y() + 32);
    const QLabel* l = labelOf(j);
    const QFontMetricsF fm(l->font());
    minX = std::min<double>(minX, l->x());
    maxX = std::max<double>(maxX, l->x() + fm.horizontalAdvance(l->text()));
    minY = std::min<double>(minY, l->y());
    maxY = std::max<double>(maxY, l->y() + fm.height());
  }
  minX -= 6;
  minY -= 6;
  maxX += 6;
  maxY += 6;
  QImage img(static_cast<int>(maxX - minX + 2), static_cast<int>(maxY - minY + 2), QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  for (int s = 1; s <= c.LoopSlotCount; ++s)
    if (c.Loops[s].inUse()) PaintLoop(p, c.Loops[s], minX, minY);
  for (int j = 1; j <= c.ElementSlotCount; ++j) {
    if (c.Elements[j].kind == kFree || !w.CctElement[j]) continue;
    const QPoint pic = w.CctElement[j]->pos();
    p.drawPixmap(QPointF(pic.x() - minX, pic.y() - minY), w.CctElement[j]->pixmap());
    const QLabel* l = labelOf(j);
    p.setFont(l->font());
    p.setPen(Qt::black);
    const QFontMetricsF fm(l->font());
    p.drawText(QPointF(l->x() - minX, l->y() - minY + fm.ascent()), l->text());
  }
  return img;
}

QString TableText(const platform::Grid& grid, bool compact) {
  const int rows = grid.Rows(), columns = grid.Cols();
  QVector<QStringList> cells(rows);
  QVector<int> width(columns, 0);
  for (int r = 0; r < rows; ++r) {
    for (int j = 0; j < columns; ++j) {
      QString text = grid.TextMatrix(r, j);
      if (compact) text.remove(QLatin1Char(' '));
      cells[r].push_back(text);
      width[j] = std::max<int>(width[j], text.size());
    }
  }
  QString s;
  for (int r = 0; r < rows; ++r) {
    for (int j = 0; j < columns; ++j) {
      const QString cell = shared::frmReport::FillUp(cells[r][j], width[j]);
      if (j == 0) s += QLatin1Char('\t');
      s += cell;
      s += j == columns - 1 ? QStringLiteral("\r\n") : QStringLiteral(" ");
    }
  }
  if (compact) s.replace(platform::symbolToUnicode(QChar(208)), QLatin1Char('<'));
  return s;
}

namespace {

void CircuitText(Form1& w, shared::frmReport& r, int code) {
  const MeshWindowVariant& v = w.variant();
  if (code < 1 || code > v.reportSections.size()) return;
  QTextEdit* rtb = r.RichTextBox1;
  if (code == 1) r.ClearReport();
  for (const ReportStep& step : v.reportSections[code - 1]) {
    switch (step.kind) {
      case ReportStep::Title: r.RTBTitle(rtb, step.text, step.before, step.after, 12); break;
      case ReportStep::FileLine:
        if (!w.c.FileName.isEmpty()) {
          r.RTBText(rtb, QStringLiteral("Name of file containing circuit:"), 0, 0, QStringLiteral("TFF0"));
          r.RTBText(rtb, QStringLiteral(" ") + w.c.FileName, 0, 2, QStringLiteral("FFF0"));
        }
        break;
      case ReportStep::Text:
        r.RTBText(rtb, step.text, step.before, step.after, step.bold ? QStringLiteral("TFF0") : QStringLiteral("FFF0"));
        break;
      case ReportStep::Legend: r.RTBPicture(LegendPicture(w), rtb, step.before, step.after); break;
      case ReportStep::EquationTable:
      case ReportStep::AnswerTable: {
        const platform::Grid& grid = step.kind == ReportStep::EquationTable ? *w.EqnGrid : *w.AnswerGrid;
        QTextDocument& doc = *rtb->document();
        shared::SetInsertionFont(doc, QStringLiteral("Courier New"), 9.75);
        shared::AppendText(doc, TableText(grid, v.compactTables));
        rtb->moveCursor(QTextCursor::End);
        break;
      }
    }
  }
}

void picture(Form1& w, shared::frmReport& r, int before, int after) {
  const QImage img = CircuitPaint(w);
  // With no loop the picture stays blank, as the canvas would.
  QImage blank(1, 1, QImage::Format_RGB32);
  blank.fill(Qt::white);
  r.RTBPicture(img.isNull() ? blank : img, r.RichTextBox1, before, after);
}

}  // namespace

void BuildCircuitReport(Form1& w, shared::frmReport& r) {
  w.mnuView_Click(kViewValues);
  CircuitText(w, r, 1);
  picture(w, r, 1, 2);
  CircuitText(w, r, 2);
  w.mnuView_Click(kViewCurrents);
  CircuitText(w, r, 3);
  picture(w, r, 2, 2);
  w.mnuView_Click(kViewVoltages);
  CircuitText(w, r, 4);
  picture(w, r, 2, 2);
  w.mnuView_Click(kViewPowers);
  CircuitText(w, r, 5);
  picture(w, r, 2, 2);
}

}  // namespace mesh

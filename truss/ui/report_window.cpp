#include "truss/ui/report_window.h"

#include <QFontMetricsF>
#include <QHash>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

#include "platform/fonts.h"
#include "platform/grid.h"
#include "platform/keyboard.h"
#include "platform/kept_picture_text_view.h"
#include "platform/palette.h"
#include "platform/scroll_bar.h"
#include "truss/ui/main_form.h"

namespace truss {

ReportWindow::ReportWindow(MainForm* form) : QWidget(form, Qt::Window), form_(form) {
  setWindowTitle(QStringLiteral("Gantrel Report"));
  // Closed by the student, it is made afresh at the next use.
  setAttribute(Qt::WA_DeleteOnClose);
  platform::closeOnEscape(*this);
  txtReport1 = new platform::KeptPictureTextView(this);
  platform::useKeptScrollBars(*txtReport1);
  txtReport1->setReadOnly(true);
  txtReport1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtReport1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  txtReport1->move(8, 8);
  Label17 = new QLabel(QStringLiteral("The augmented matrix for the system of equations:"), this);
  Label17->move(16, 16);
  EqnGrid = new platform::Grid(this);
  EqnGrid->move(16, 48);
  lblRedundant = new QLabel(this);
  lblRedundant->hide();
  EqnGrid->hide();
  Label17->hide();
  resize(643, 402);
  ChooseFontSet();
}

void ReportWindow::placeBelow(const QRect& f) {
  move(f.left(), f.top() + f.height());
  resize(f.width() - (frameGeometry().width() - width()), height());
}

void ReportWindow::ChooseFontSet() {
  const float size = form_->model().Settings.FontSize;
  const QFont font = platform::makeFont(QStringLiteral("Arial"), size);
  setFont(font);
  txtReport1->setFont(font);
  EqnGrid->setFontName(QStringLiteral("Arial"));
  EqnGrid->setFontSize(size);
  Label17->setFont(font);
}

void ReportWindow::ReportCounting() {
  txtReport1->show();
  EqnGrid->hide();
  Label17->hide();
  lblRedundant->hide();
  counting = truss::ReportCounting(form_->model(), form_->session.equations);
  setReportText(counting.text);
  if (!counting.caption.isEmpty()) setWindowTitle(counting.caption);
}

void ReportWindow::setReportText(const QString& text) {
  if (text != shownText_) {
    txtReport1->setPlainText(text);
    shownText_ = text;
    return;
  }
  // The same text again keeps its laid-out lines; it is shown from the top
  // with nothing selected, as a fresh text is.
  QTextCursor top = txtReport1->textCursor();
  top.movePosition(QTextCursor::Start);
  txtReport1->setTextCursor(top);
  txtReport1->horizontalScrollBar()->setValue(0);
  txtReport1->verticalScrollBar()->setValue(0);
}

void ReportWindow::showGrid(const ReportGrid& g) {
  txtReport1->hide();
  lblRedundant->hide();
  EqnGrid->setRedraw(false);
  EqnGrid->show();
  Label17->show();
  setWindowTitle(g.caption);
  Label17->setText(g.heading);
  Label17->adjustSize();
  shownGrid = g;
  EqnGrid->Clear();
  EqnGrid->setRows(g.rows);
  EqnGrid->setCols(g.cols);
  EqnGrid->setFixedRows(g.rows > 1 ? 1 : 0);
  EqnGrid->setFixedCols(g.cols > 1 ? 1 : 0);
  for (int r = 0; r < g.rows; ++r)
    for (int c = 0; c < g.cols; ++c) EqnGrid->setTextMatrix(r, c, g.cell(r, c));
  const QFontMetricsF fm(EqnGrid->font());
  // Most cells of a large system read "0", and the grids of one system share
  // their numbers: each text is measured once for the grid's font.
  if (measuredFont_ != EqnGrid->font() || measured_.size() > 4096) {
    measured_.clear();
    measuredFont_ = EqnGrid->font();
  }
  const QString* last = nullptr;
  double lastWidth = 0;
  const std::vector<int> widths = ColumnWidths(g, [&](const QString& t) {
    if (last && *last == t) return lastWidth;
    auto it = measured_.constFind(t);
    if (it == measured_.constEnd()) it = measured_.insert(t, fm.horizontalAdvance(t));
    last = &t;
    lastWidth = it.value();
    return lastWidth;
  });
  const double lineHeight = LineHeight(form_->model().Settings.FontSize);
  GridWidth = 0;
  for (int c = 0; c < g.cols; ++c) {
    EqnGrid->setColAlignment(c, platform::AlignCenterCenter);
    EqnGrid->setFixedAlignment(c, platform::AlignCenterCenter);
    EqnGrid->setColWidth(c, static_cast<int>(std::lround(widths[static_cast<size_t>(c)] * 15.0)));
    GridWidth += widths[static_cast<size_t>(c)];
  }
  for (int r = 0; r < g.rows; ++r) EqnGrid->setRowHeight(r, static_cast<int>(std::lround(lineHeight * 15)));
  GridHeight = g.rows * lineHeight;
  EqnGrid->setRedraw(true);
  fitGrid();
}

void ReportWindow::fitGrid() {
  const GridSize s = LimitGridSize(GridWidth, GridHeight, width() - 32, height() - 64);
  EqnGrid->setScrollBars(s.horizontalBar && s.verticalBar ? platform::ScrollBoth
                         : s.horizontalBar                 ? platform::ScrollHorizontal
                         : s.verticalBar                   ? platform::ScrollVertical
                                                           : platform::ScrollNone);
  EqnGrid->resize(std::max(0, static_cast<int>(s.width)), std::max(0, static_cast<int>(s.height)));
}

void ReportWindow::LoadGridWithEquations() {
  const ReportGrid g = truss::LoadGridWithEquations(form_->model(), form_->session.equations);
  if (g.rows > 0) showGrid(g);
}

void ReportWindow::LoadGridWithRREF() {
  const ReportGrid g = truss::LoadGridWithRREF(form_->model(), form_->session.equations);
  if (g.rows > 0) showGrid(g);
}

int ReportWindow::LoadGridWithSolutions() {
  const SolutionReport r = truss::LoadGridWithSolutions(form_->model(), form_->session.equations);
  if (r.outcome == SolutionOutcome::NoUnknowns) return 0;
  if (r.ReturnCode == 2) {
    txtReport1->show();
    setReportText(r.text);
    EqnGrid->hide();
    lblRedundant->hide();
    Label17->hide();  // it lies under the text box
    setWindowTitle(r.grid.caption);
    Label17->setText(r.grid.heading);
    return 2;
  }
  showGrid(r.grid);
  if (r.ReturnCode == 1) {
    lblRedundant->setFont(font());
    lblRedundant->setText(kRedundantLines.join(QLatin1Char('\n')));
    lblRedundant->adjustSize();
    lblRedundant->move(0, static_cast<int>(GridHeight) + 60);
    lblRedundant->show();
  }
  return r.ReturnCode;
}

QString ReportWindow::cellText(int row, int col) const {
  return EqnGrid->TextMatrix(row, col);
}

void ReportWindow::showReport() {
  show();
  raise();
}

void ReportWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (isVisible()) Form_Resize();
}

void ReportWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Form_Resize();
}

void ReportWindow::Form_Resize() {
  txtReport1->resize(std::max(0, width() - 16), std::max(0, height() - 16));
  fitGrid();
}

}  // namespace truss

#include "truss/ui/print_report.h"

#include <QPainter>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <cmath>

#include "platform/picture_box.h"
#include "shared/report_document.h"
#include "truss/core/joint_equations.h"
#include "truss/ui/main_form.h"
#include "truss/ui/report_window.h"
#include "truss/ui/truss_drawing.h"

namespace truss {

namespace {
constexpr int kPictureWidth = 560;
}

PrintReport::PrintReport(MainForm* form) : shared::frmReport(kProgramTitle, form), form_(form) {
  setWindowTitle(QStringLiteral("Gantrel - Print Report"));
  setWindowModality(Qt::ApplicationModal);
  setAttribute(Qt::WA_DeleteOnClose);
  cmdCopyToClipboard->resize(73, cmdCopyToClipboard->height());
  cmdReportClose->resize(73, cmdReportClose->height());
  Picture1->setScalePixels();
  Picture1->Font = platform::SurfaceFont{QStringLiteral("Arial"), 8.25};
  resize(664, 560);
}

void PrintReport::resizeEvent(QResizeEvent* event) {
  shared::frmReport::resizeEvent(event);
  const int W = width(), H = height();
  RichTextBox1->setGeometry(16, 8, std::max(0, W - 31), std::max(0, H - 62));
  cmdCopyToClipboard->move(W / 2 - 93, RichTextBox1->height() + 20);
  cmdReportClose->move(W / 2 + 20, RichTextBox1->height() + 20);
}

QString PrintReport::FillUpBehind(const QString& St, int Leng) {
  if (St.size() >= Leng) return St.left(Leng);
  return St + QString(Leng - St.size(), QLatin1Char(' '));
}

void PrintReport::title(const QString& text, int linesBefore, int linesAfter) {
  QTextDocument& doc = *RichTextBox1->document();
  const double size = form_->model().Settings.FontSize;
  QTextCharFormat f = shared::InsertionFormat(doc);
  f.setFontPointSize(size);
  f.setFontWeight(QFont::Normal);
  shared::SetInsertionFormat(doc, f);
  shared::AppendLineBreaks(doc, linesBefore);
  f.setFontWeight(QFont::Bold);
  f.setFontPointSize(size + 3);
  shared::SetInsertionFormat(doc, f);
  shared::AppendText(doc, text);
  shared::AppendLineBreaks(doc, 1);
  f.setFontWeight(QFont::Normal);
  f.setFontPointSize(size);
  shared::SetInsertionFormat(doc, f);
  shared::AppendLineBreaks(doc, linesAfter);
}

void PrintReport::whiteBoxText(double left, double top, const QString& text) {
  platform::Surface& p = *Picture1;
  const double w = p.TextWidth(text), h = p.TextHeight(text);
  p.FilledBox(left, top, left + w, top + h, 15);
  p.CurrentX = left;
  p.CurrentY = top;
  p.Print(text, false);
}

void PrintReport::doLabel(GraphWindow& g, int ObjType, int Index) {
  const TrussModel& m = form_->model();
  platform::Surface& p = *Picture1;
  if (ObjType == 1) {
    const TrussMember& r = m.member(Index);
    const double x1 = g.ScreenX(r.X1), y1 = g.ScreenY(r.Y1), x2 = g.ScreenX(r.X2), y2 = g.ScreenY(r.Y2);
    DrawForceArrow(p, 0.7 * x1 + 0.3 * x2, 0.7 * y1 + 0.3 * y2, 0.9 * x1 + 0.1 * x2, 0.9 * y1 + 0.1 * y2, 2, 10, 12);
    DrawForceArrow(p, 0.3 * x1 + 0.7 * x2, 0.3 * y1 + 0.7 * y2, 0.1 * x1 + 0.9 * x2, 0.1 * y1 + 0.9 * y2, 2, 10, 12);
    const QString name = m.caption(r.Label1);
    whiteBoxText((x1 + x2) / 2 - p.TextWidth(name) / 2, (y1 + y2) / 2 - p.TextHeight(name) / 2, name);
    return;
  }
  const TrussSupport& s = m.support(Index);
  const double sx = g.ScreenX(s.X), sy = g.ScreenY(s.Y);
  auto xRight = [&](int lab) {
    DrawForceArrow(p, sx - 42, sy + 5, sx - 20, sy + 5, 2, 10, 12);
    const QString n = m.caption(lab);
    whiteBoxText(sx - 42 - p.TextWidth(n), sy + 5 - p.TextHeight(n) / 2, n);
  };
  auto yUp = [&](int lab) {
    DrawForceArrow(p, sx + 5, sy + 42, sx + 5, sy + 20, 2, 10, 12);
    const QString n = m.caption(lab);
    whiteBoxText(sx + 5 - p.TextWidth(n) / 2, sy + 42, n);
  };
  if (isClamp(s.Type)) {
    xRight(s.Label1);
    yUp(s.Label2);
  } else if (s.Type == 8) {
    xRight(s.Label1);
  } else if (s.Type == 5) {
    yUp(s.Label1);
  } else if (s.Type == 7) {
    DrawForceArrow(p, sx + 42, sy + 5, sx + 20, sy + 5, 2, 10, 12);
    const QString n = m.caption(s.Label1);
    whiteBoxText(sx + 42, sy + 5 - p.TextHeight(n) / 2, n);
  } else if (s.Type == 6) {
    DrawForceArrow(p, sx - 5, sy - 42, sx - 5, sy - 20, 2, 10, 12);
    const QString n = m.caption(s.Label1);
    whiteBoxText(sx - 5 - p.TextWidth(n) / 2, sy - 42 - p.TextHeight(n), n);
  }
}

void PrintReport::TrussPaint() {
  const TrussModel& m = form_->model();
  const TrussSettings& s = m.Settings;
  platform::PictureBox& p = *Picture1;
  const int w = kPictureWidth;
  const double h = (w - 80) * (static_cast<double>(s.MaxY) - s.MinY) / (static_cast<double>(s.MaxX) - s.MinX) + 82;
  p.resize(w, static_cast<int>(std::lround(h)));
  p.setAutoRedraw(true);
  p.Cls();
  GraphWindow g;
  g.SetGraphWindow(40, static_cast<float>(w - 40), static_cast<float>(p.height() - 40), 40, s.MinX, s.MaxX, s.MinY,
                   s.MaxY);
  double minX = 10000, maxX = -10000, minY = 10000, maxY = -10000;
  auto extent = [&](double x, double y) {
    minX = std::min(minX, x), maxX = std::max(maxX, x);
    minY = std::min(minY, y), maxY = std::max(maxY, y);
  };
  for (int i = 1; i <= m.nForces(); ++i) {
    const TrussForce& f = m.force(i);
    if (!f.InUse) continue;
    const double px = g.ScreenX(f.X), py = g.ScreenY(f.Y);
    const double hx = g.ScreenX(f.X + f.Fx / s.ForcePerRulerUnit), hy = g.ScreenY(f.Y + f.Fy / s.ForcePerRulerUnit);
    extent(px, py);
    extent(hx, hy);
    DrawForceArrow(p, px, py, hx, hy, 2, 12, 12);
    const QString t = SigFigText(std::sqrt(double(f.Fx) * f.Fx + double(f.Fy) * f.Fy), s.SigFigs);
    const double tw = p.TextWidth(t), th = p.TextHeight(t);
    const double left = hx - tw / 2, top = hy < py ? hy - th - 2 : hy + 4;
    extent(left, top);
    extent(left + tw, top + th);
    whiteBoxText(left, top, t);
  }
  p.DrawWidth = 10;
  for (int i = 1; i <= m.nMembers(); ++i) {
    const TrussMember& r = m.member(i);
    if (!r.visible) continue;
    const double x1 = g.ScreenX(r.X1), y1 = g.ScreenY(r.Y1), x2 = g.ScreenX(r.X2), y2 = g.ScreenY(r.Y2);
    extent(x1, y1);
    extent(x2, y2);
    p.Line(x1, y1, x2, y2, 9);
  }
  p.DrawWidth = 1;
  for (int i = 1; i <= m.nSupports(); ++i) {
    const TrussSupport& sp = m.support(i);
    if (!sp.visible) continue;
    const double x = g.ScreenX(sp.X), y = g.ScreenY(sp.Y);
    extent(x - 16, y - 16);
    extent(x + 16, y + 16);
    p.PaintPicture(SupportPicture(sp.Type), x - 16, y - 16);
  }
  p.FillStyle = platform::kFillSolid;
  p.FillColor = 12;
  for (int i = 1; i <= m.nMembers(); ++i) {
    const TrussMember& r = m.member(i);
    if (!r.visible) continue;
    p.Circle(g.ScreenX(r.X1), g.ScreenY(r.Y1), 3, 0);
    p.Circle(g.ScreenX(r.X2), g.ScreenY(r.Y2), 3, 0);
  }
  p.FillStyle = platform::kFillTransparent;
  minX -= 8, minY -= 8, maxX += 8, maxY += 8;
  // Nothing is painted beyond the naming picture, so the copy ends at its
  // edges: a far arrow tip made a picture of blank pixels too large to hold.
  minX = std::max(minX, 0.0), minY = std::max(minY, 0.0);
  maxX = std::min(maxX, static_cast<double>(p.width())), maxY = std::min(maxY, static_cast<double>(p.height()));
  maxX = std::max(maxX, minX), maxY = std::max(maxY, minY);
  const QImage all = p.persistentImage();
  Picture2 = QImage(static_cast<int>(maxX - minX) + 2, static_cast<int>(maxY - minY) + 2, QImage::Format_RGB32);
  Picture2.fill(Qt::white);
  {
    QPainter painter(&Picture2);
    painter.drawImage(QPoint(0, 0), p.persistentImage(),
                      QRect(static_cast<int>(std::floor(minX)), static_cast<int>(std::floor(minY)), Picture2.width(),
                            Picture2.height()));
  }
  if (s.ShowGrid) ShowGrid(p, g, s);
  if (s.ShowRulers) ShowRulers(p, g, s);
  for (int i = 1; i <= m.nMembers(); ++i)
    if (m.member(i).visible) doLabel(g, 1, i);
  for (int i = 1; i <= m.nSupports(); ++i)
    if (m.support(i).visible) doLabel(g, 2, i);
  const platform::SurfaceFont saved = p.Font;
  p.Font = platform::SurfaceFont{QStringLiteral("Arial"), 10, true};
  for (int j = 1; j <= m.nJoints(); ++j) {
    const TrussJoint& jt = m.joint(j);
    whiteBoxText(g.ScreenX(jt.X), g.ScreenY(jt.Y), m.caption(jt.Label));
  }
  p.Font = saved;
}

QString PrintReport::JointEquationsText() const {
  const TrussModel& m = form_->model();
  QString t;
  for (int j = 1; j <= m.nJoints(); ++j) {
    const JointEquationTexts e = ReportOnJoint(m, j);
    t += QStringLiteral("Equations for joint ") + m.caption(m.joint(j).Label) + QStringLiteral("\r\n");
    t += QStringLiteral("\tforces right = forces left :     ") + e.x + QStringLiteral("\r\n");
    t += QStringLiteral("\tforces up = forces down :    ") + e.y + QStringLiteral("\r\n\r\n");
  }
  return t;
}

void PrintReport::RTBTable(const ReportGrid& grid, int Code) {
  if (grid.rows == 0) return;
  std::vector<QString> cells(grid.cells.size());
  std::vector<int> widths(static_cast<size_t>(grid.cols), 0);
  for (int r = 0; r < grid.rows; ++r)
    for (int c = 0; c < grid.cols; ++c) {
      QString t = grid.cell(r, c);
      if (t == QLatin1String("Equation")) t = QStringLiteral("Eqn.");
      t.remove(QLatin1Char(' '));
      cells[grid.at(r, c)] = t;
      widths[static_cast<size_t>(c)] = std::max(widths[static_cast<size_t>(c)], static_cast<int>(t.size()));
    }
  QTextDocument& doc = *RichTextBox1->document();
  const QStringList reportFont = shared::InsertionFormat(doc).fontFamilies().toStringList();
  shared::SetInsertionFont(doc, QStringLiteral("Courier New"), form_->model().Settings.FontSize);
  // Pieces of one colour go in together: a piece at a time, the largest
  // trusses took a minute.
  QString run;
  bool runBlue = false;
  auto flush = [&](int linesAfter) {
    shared::RTBText(doc, run, 0, linesAfter, runBlue ? QStringLiteral("FFF9") : QStringLiteral("FFF0"));
    run.clear();
  };
  for (int r = 0; r < grid.rows; ++r)
    for (int c = 0; c < grid.cols; ++c) {
      QString cell = FillUpBehind(cells[grid.at(r, c)], widths[static_cast<size_t>(c)]);
      if (Code == 1) cell += QStringLiteral("  ");
      const bool blue = Code == 1 ? r == 0 : (r == 0 || c == 0);
      if (!run.isEmpty() && blue != runBlue) flush(0);
      runBlue = blue;
      if (c == 0)
        run += QStringLiteral("  ") + cell + QLatin1Char(' ');
      else if (c < grid.cols - 1)
        run += cell + QLatin1Char(' ');
      else
        run += cell;
      if (c == grid.cols - 1) flush(1);
    }
  // The headings and texts after a table are in the report's font, as
  // those before it; the text operations leave the font alone.
  QTextCharFormat after = shared::InsertionFormat(doc);
  after.setFontFamilies(reportFont);
  shared::SetInsertionFormat(doc, after);
}

void PrintReport::Compose() {
  MainForm& f = *form_;
  const TrussModel& m = f.model();
  ClearReport();
  RichTextBox1->clear();
  QTextDocument& doc = *RichTextBox1->document();
  shared::SetInsertionFont(doc, QStringLiteral("Arial"), m.Settings.FontSize);
  title(kProgramTitle, 0, 1);
  if (!f.session.CurrentFile.isEmpty()) {
    RTBText(RichTextBox1, QStringLiteral("Name of file containing truss:"), 0, 0, QStringLiteral("TFF0"));
    RTBText(RichTextBox1, QStringLiteral(" ") + f.session.CurrentFile, 0, 2, QStringLiteral("FFF0"));
  }
  RTBText(RichTextBox1, QStringLiteral("Picture of the truss with applied forces:"), 0, 2, QStringLiteral("TFF4"));
  TrussPaint();
  RTBPicture(Picture2, RichTextBox1, 1, 2);
  RTBText(RichTextBox1, QStringLiteral("Naming the joints, member forces and reaction forces:"), 0, 1,
          QStringLiteral("TFF4"));
  RTBPicture(*Picture1, RichTextBox1, 1, 2);
  ReportWindow* report = f.reportWindow();
  report->ChooseFontSet();
  const CountingTexts counting = ReportCounting(m, f.session.equations);
  RTBText(RichTextBox1, QStringLiteral("Counting the number of unknown forces:"), 0, 2, QStringLiteral("TFF4"));
  RTBText(RichTextBox1, counting.ForcesText, 0, 2, QStringLiteral("FFF0"));
  RTBText(RichTextBox1, QStringLiteral("Counting the number of determining equations:"), 0, 2, QStringLiteral("TFF4"));
  RTBText(RichTextBox1, counting.EquationsText, 0, 2, QStringLiteral("FFF0"));
  RTBText(RichTextBox1, QStringLiteral("Conclusions regarding existence and uniqueness of solution:"), 0, 2,
          QStringLiteral("TFF4"));
  RTBText(RichTextBox1, counting.CountText, 0, 3, QStringLiteral("FFF0"));
  RTBText(RichTextBox1, QStringLiteral("The equations:"), 0, 2, QStringLiteral("TFF4"));
  RTBText(RichTextBox1, JointEquationsText(), 0, 1, QStringLiteral("FFF0"));
  RTBText(RichTextBox1, QStringLiteral("The augmented matrix for this system of equations:"), 0, 2,
          QStringLiteral("TFF4"));
  report->LoadGridWithEquations();
  RTBTable(report->shownGrid, 2);
  RTBText(RichTextBox1, QStringLiteral("The augmented matrix in RREF form:"), 2, 2, QStringLiteral("TFF4"));
  report->LoadGridWithRREF();
  RTBTable(report->shownGrid, 1);
  RTBText(RichTextBox1, QStringLiteral("The solution:"), 2, 2, QStringLiteral("TFF4"));
  const int code = report->LoadGridWithSolutions();
  if (code == 2) {
    RTBText(RichTextBox1, kInconsistentText, 0, 2, QStringLiteral("FFF0"));
  } else {
    RTBTable(report->shownGrid, 2);
    if (code == 1) RTBText(RichTextBox1, kRedundantText, 1, 2, QStringLiteral("FFF0"));
  }
  RichTextBox1->moveCursor(QTextCursor::Start);
}

}  // namespace truss

// What the drawing area shows, redrawn from the tables: the snap lattice in
// step 1, the wires, in steps 2 and 3 the supernode paths, node dots and node
// labels and the red pictures of supernode batteries; and the picture of the
// circuit that the report takes.
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "nodal/editor/ui/main_window.h"
#include "nodal/editor/ui/view_labels.h"
#include "nodal/equations/number_text.h"
#include "platform/fonts.h"
#include "platform/palette.h"
#include "platform/picture_box.h"

namespace nodal {

void FrmMain::Form_Paint() {
  const bool later = Step == 2 || Step == 3;
  if (!shownOnce_) {
    paintPending_ = true;
  } else {
    paintPending_ = false;
    // A label changed or a value typed in leaves the wires, dots and lattice
    // as they were: the layers are drawn again only when what they show
    // changed or something else was drawn on them.
    std::vector<float> from = drawingInputs();
    if (drawn_.from != from || drawn_.shown != drawArea->shownImage().cacheKey() ||
        drawn_.persistent != drawArea->persistentImage().cacheKey()) {
      drawArea->Cls();
      if (Step == 1) DrawGrid();
      DrawWires();
      if (later) drawNodeDots(12);
      drawn_ = {drawArea->shownImage().cacheKey(), drawArea->persistentImage().cacheKey(), std::move(from)};
    }
  }
  if (later) showNodeLabels(true);
}

std::vector<float> FrmMain::drawingInputs() const {
  const bool later = Step == 2 || Step == 3;
  std::vector<float> v{float(Step == 1 ? 1 : later ? 2 : 0), float(drawArea->pixelWidth()),
                       float(drawArea->pixelHeight()), float(drawArea->DrawWidth), float(drawArea->ForeColor),
                       float(drawArea->BackColor), float(Step == 1 && mnuDrawGrid->isChecked())};
  for (int i = 1; i <= Cct.WireCount; ++i) {
    const WireRec& w = Cct.Wires[i];
    if (w.InUse) v.insert(v.end(), {w.X1, w.Y1, w.X2, w.Y2});
  }
  if (!later) return v;
  v.push_back(-1);
  for (int k = 1; k <= Anl.BranchCount; ++k) {
    const BranchRec& b = Anl.Branches[k];
    if (!b.CurrentName.startsWith(QLatin1Char('I'))) continue;
    v.push_back(float(b.Points.size()));
    for (const PathPoint& p : b.Points) v.insert(v.end(), {p.x, p.y});
  }
  v.push_back(-1);
  for (int i = 1; i <= Cct.NodeCount; ++i) v.insert(v.end(), {Cct.Nodes[i].X, Cct.Nodes[i].Y});
  return v;
}

void FrmMain::DrawGrid() {
  if (!mnuDrawGrid->isChecked()) return;
  const int width = drawArea->pixelWidth();
  const int columns = static_cast<int>(std::nearbyint(width / 16.0 + 5));
  const int rows = static_cast<int>(std::nearbyint(drawArea->pixelHeight() / 16.0 + 5));
  // One row of the lattice's one-pixel dots on a clear ground, painted at
  // every lattice row: the pixels the dots set one by one, at a painter a
  // row instead of a call a dot.
  QImage row(std::max(1, width), 1, QImage::Format_ARGB32_Premultiplied);
  row.fill(Qt::transparent);
  const QRgb ink = 0xFF000000u | platform::paletteColor(drawArea->ForeColor).rgb();
  QRgb* dots = reinterpret_cast<QRgb*>(row.scanLine(0));
  for (int i = 1; i <= columns && 16 * i < width; ++i) dots[16 * i] = ink;
  for (int j = 1; j <= rows; ++j) drawArea->PaintPicture(row, 0, 16 * j);
  drawArea->CurrentX = 16 * columns;
  drawArea->CurrentY = 16 * rows;
}

void FrmMain::strokeSegment(float x1, float y1, float x2, float y2, int colour) {
  if (y1 == y2 && x1 != x2)
    drawArea->Line(std::min(x1, x2) - 2, y1, std::max(x1, x2) + 2, y1, colour);
  else if (x1 == x2 && y1 != y2)
    drawArea->Line(x1, std::min(y1, y2) - 2, x1, std::max(y1, y2) + 2, colour);
}

void FrmMain::DrawWires() {
  for (int i = 1; i <= Cct.WireCount; ++i) {
    const WireRec& w = Cct.Wires[i];
    if (w.InUse) strokeSegment(w.X1, w.Y1, w.X2, w.Y2, 9);
  }
  if (Step != 2 && Step != 3) return;
  for (int k = 1; k <= Anl.BranchCount; ++k) {
    const BranchRec& b = Anl.Branches[k];
    if (!b.CurrentName.startsWith(QLatin1Char('I'))) continue;
    for (int j = 0; j + 1 < b.Points.size(); ++j)
      strokeSegment(b.Points[j].x, b.Points[j].y, b.Points[j + 1].x, b.Points[j + 1].y, 12);
  }
}

QString FrmMain::nodeCaption(int node) const {
  const NodeRec& n = Cct.Nodes[node];
  if (ViewMode == ViewValues) {
    if (Step == 2) return n.Name;
    if (Step == 3) return n.Alias.isEmpty() ? n.Name : n.Alias;
  }
  if (ViewMode == ViewVoltages && (Step == 2 || Step == 3)) return FormatSigFigs(n.Voltage, SigFigs);
  return QString();
}

void FrmMain::DrawNodes(bool show) {
  drawNodeDots(show ? 12 : 15);
  showNodeLabels(show);
}

void FrmMain::drawNodeDots(int colour) {
  const int savedFill = drawArea->FillStyle;
  const int savedFillColour = drawArea->FillColor;
  drawArea->FillStyle = platform::kFillSolid;
  drawArea->FillColor = colour;
  for (int i = 1; i <= Cct.NodeCount; ++i) drawArea->Circle(Cct.Nodes[i].X, Cct.Nodes[i].Y, 2, colour);
  drawArea->FillStyle = savedFill;
  drawArea->FillColor = savedFillColour;
}

void FrmMain::showNodeLabels(bool show) {
  const int shown = show ? Cct.NodeCount : 0;
  for (int i = 1; i <= shown; ++i) {
    if (static_cast<int>(lblNode.size()) <= i) {
      auto* l = new ClickLabel(drawArea, [this, i] { onNodeLabelClick_(i); });
      l->setObjectName(QStringLiteral("lblNode%1").arg(i));
      l->setFont(platform::makeFont(QStringLiteral("Arial"), 9.75, true));
      l->setTextFormat(Qt::PlainText);
      lblNode.push_back(l);
    }
    ClickLabel* l = lblNode[i];
    l->setText(nodeCaption(i));
    l->adjustSize();
    l->move(static_cast<int>(Cct.Nodes[i].X + 6), static_cast<int>(Cct.Nodes[i].Y + 3));
    l->show();
  }
  for (size_t i = shown + 1; i < lblNode.size(); ++i) lblNode[i]->hide();
  if (!show) return;
  // At the bottom of the drawing's controls the element pictures, the last
  // slot lowest, then the node labels, the last node lowest: a value or name
  // reaching into a picture shows whole. Restacked only when out of that order.
  std::vector<QObject*> bottom;
  for (int i = MaxElements; i >= 1; --i)
    if (CctElement[i]) bottom.push_back(CctElement[i]);
  for (int i = shown; i >= 1; --i) bottom.push_back(lblNode[i]);
  const QObjectList& stack = drawArea->children();
  if (stack.size() >= static_cast<qsizetype>(bottom.size()) && std::equal(bottom.begin(), bottom.end(), stack.begin()))
    return;
  for (int i = 1; i <= shown; ++i) lblNode[i]->lower();
  lowerElementPictures();
}

void FrmMain::MarkSupernodeBatteries() {
  for (int i = 1; i <= Cct.ElementCount; ++i) PictureTag[i].clear();
  for (int i = 1; i <= Cct.ElementCount; ++i) {
    if (!isBattery(Cct.Elements[i].Kind)) continue;
    // A battery on no path segment (at a node point) stays as it is.
    const int b = BranchOfElement(Cct, Anl, i);
    if (b == 0) continue;
    const BranchRec& br = Anl.Branches[b];
    if (br.R == 0 && br.Is == 0 && !br.HasSource) PictureTag[i] = QStringLiteral("blue");
  }
}

void FrmMain::ColourSupernodeBatteries() {
  for (int i = 1; i <= Cct.ElementCount; ++i) {
    if (PictureTag[i] == QLatin1String("blue") && (Step == 2 || Step == 3))
      PictureTag[i] = QStringLiteral("red");
    else if (PictureTag[i] == QLatin1String("red") && Step == 1)
      PictureTag[i] = QStringLiteral("blue");
    else
      continue;
    syncElement(i);
  }
}

void FrmMain::forEachCircuitControl(const std::function<void(QWidget*)>& f) const {
  for (int i = 1; i <= Cct.ElementCount; ++i)
    if (Cct.Elements[i].Kind != 0 && CctElement[i]) f(CctElement[i]);
  for (int i = 1; i <= Cct.ElementCount; ++i)
    if (Cct.Elements[i].Kind != 0 && CctElement[i]) f(lblBatRes[i]);
  for (size_t i = 1; i < lblNode.size(); ++i)
    if (!lblNode[i]->isHidden()) f(lblNode[i]);
}

QRectF FrmMain::circuitExtents() const {
  float top = 10000, left = 10000, bottom = 0, right = 0;
  auto widen = [&](float l, float t, float r, float b) {
    left = std::min(left, l);
    top = std::min(top, t);
    right = std::max(right, r);
    bottom = std::max(bottom, b);
  };
  for (int i = 1; i <= Cct.WireCount; ++i) {
    const WireRec& w = Cct.Wires[i];
    if (w.InUse) widen(std::min(w.X1, w.X2), std::min(w.Y1, w.Y2), std::max(w.X1, w.X2), std::max(w.Y1, w.Y2));
  }
  forEachCircuitControl([&](QWidget* c) {
    const QRect r = c->geometry();
    widen(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
  });
  if (right < left || bottom < top) return QRectF();
  return QRectF(QPointF(left - 6, top - 6), QPointF(right + 6, bottom + 6));
}

QImage FrmMain::circuitPicture() {
  const QRectF ext = circuitExtents();
  if (ext.isNull()) return QImage();
  const QPoint origin(static_cast<int>(ext.left()), static_cast<int>(ext.top()));
  QImage pic(static_cast<int>(ext.width()) + 2, static_cast<int>(ext.height()) + 2, QImage::Format_RGB32);
  pic.fill(Qt::white);
  QPainter p(&pic);
  p.drawImage(QPoint(0, 0), drawArea->persistentImage(), QRect(origin, pic.size()));
  forEachCircuitControl([&](QWidget* c) { c->render(&p, c->pos() - origin, QRegion(), QWidget::DrawChildren); });
  p.end();
  return pic;
}

}  // namespace nodal

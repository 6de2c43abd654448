// The drawing: the surface the loops are painted on and its view and scroll
// bars, the element pictures and labels, the loop legend, and the chain that
// brings all of it and the grids up to date after a change.
#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <cmath>

#include "mesh/dc/element_labels.h"
#include "mesh/dc/ui/element_pictures.h"
#include "mesh/dc/ui/loop_drawing.h"
#include "mesh/dc/ui/mesh_window.h"
#include "mesh/dc/ui/window_layout.h"
#include "platform/fonts.h"
#include "platform/palette.h"
#include "platform/scroll_bar.h"
#include "platform/status_bar.h"
#include "platform/toolbar.h"

namespace mesh {

namespace {

int mouseButton(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
  }
}

void whiteBackground(QWidget* w) {
  w->setAutoFillBackground(true);
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, Qt::white);
  w->setPalette(pal);
}

}  // namespace

// ---------------------------------------------------------------------------
// The controls the circuit is shown with.

ClientArea::ClientArea(QWidget* parent) : QWidget(parent) { whiteBackground(this); }

void ClientArea::resizeEvent(QResizeEvent*) { emit resized(); }

DrawingArea::DrawingArea(Form1* form, QWidget* view) : QWidget(view), form_(form) {
  whiteBackground(this);
  setMouseTracking(true);
}

void DrawingArea::paintEvent(QPaintEvent*) {
  QPainter p(this);
  form_->paintLoops(p);
}

void DrawingArea::mousePressEvent(QMouseEvent* e) {
  emit pressed(mouseButton(e->button()), e->position().x(), e->position().y());
}

void DrawingArea::mouseMoveEvent(QMouseEvent* e) { emit moved(e->buttons(), e->position().x(), e->position().y()); }

void DrawingArea::mouseReleaseEvent(QMouseEvent* e) { emit released(e->position().x(), e->position().y()); }

void DrawingArea::wheelEvent(QWheelEvent* e) {
  QScrollBar* bar = e->modifiers() & Qt::ShiftModifier ? static_cast<QScrollBar*>(form_->DrawingHScroll)
                                                       : static_cast<QScrollBar*>(form_->DrawingVScroll);
  if (bar->isVisible()) QCoreApplication::sendEvent(bar, e);
}

LegendBox::LegendBox(Form1* form) : QWidget(form->client), form_(form) { whiteBackground(this); }

void LegendBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  form_->paintLegend(p);
}

void LegendBox::mousePressEvent(QMouseEvent* e) { emit pressed(e->position().y()); }

ElementBox::ElementBox(DrawingArea* drawing, int index) : QLabel(drawing), drawing_(drawing), index_(index) {
  setFixedSize(kElementPictureSize, kElementPictureSize);
  hide();
}

void ElementBox::mousePressEvent(QMouseEvent* e) {
  emit drawing_->elementPressed(index_, mouseButton(e->button()), e->position().x(), e->position().y());
}

void ElementBox::mouseReleaseEvent(QMouseEvent*) { emit drawing_->elementReleased(index_); }

ElementLabelBox::ElementLabelBox(DrawingArea* drawing, int index) : QLabel(drawing), drawing_(drawing), index_(index) {
  setTextFormat(Qt::PlainText);
  hide();
}

void ElementLabelBox::mousePressEvent(QMouseEvent* e) { e->accept(); }

void ElementLabelBox::mouseReleaseEvent(QMouseEvent* e) {
  if (rect().contains(e->position().toPoint())) emit drawing_->labelClicked(index_);
}

// ---------------------------------------------------------------------------
// The view and its scroll bars.

QRect Form1::drawingViewRect() const {
  const int bottom = StatusBar2->isHidden() ? StatusBar1->y() : StatusBar2->y();
  return QRect(0, kToolbarHeight, client->width(), std::max(0, bottom - kToolbarHeight));
}

QRect Form1::circuitExtent() const {
  QRect r;
  for (int s = 1; s <= c.LoopSlotCount; ++s) {
    const LoopRecord& l = c.Loops[s];
    if (!l.inUse()) continue;
    // The outline is 4 wide and the arrowheads reach 3 beyond the corners.
    r |= QRect(QPoint(static_cast<int>(std::floor(l.x1)), static_cast<int>(std::floor(l.y1))),
               QPoint(static_cast<int>(std::ceil(l.x2)), static_cast<int>(std::ceil(l.y2))))
             .adjusted(-4, -4, 4, 4);
  }
  for (int slot = 1; slot <= c.ElementSlotCount; ++slot) {
    if (c.Elements[slot].kind == kFree || !CctElement[slot]) continue;
    r |= CctElement[slot]->geometry();
    r |= lblBatRes[slot]->geometry();
  }
  return r;
}

void Form1::layoutDrawing() {
  const QRect view = drawingViewRect();
  const QRect ext = circuitExtent();
  const int right = ext.isNull() ? 0 : ext.right() + 1;
  const int bottom = ext.isNull() ? 0 : ext.bottom() + 1;
  const int bar = DrawingVScroll->sizeHint().width();
  // Scroll bars only for a circuit that does not fit, so that a circuit that
  // fits looks as it always did.
  bool needH = right > view.width();
  bool needV = bottom > view.bottom() + 1;
  needH = needH || (needV && right > view.width() - bar);
  needV = needV || (needH && bottom > view.bottom() + 1 - bar);
  const int w = std::max(0, view.width() - (needV ? bar : 0));
  const int h = std::max(0, view.height() - (needH ? bar : 0));
  // Room beyond the circuit to go on drawing.
  constexpr int kMargin = 40;
  const int surfaceW = std::max(w, needH ? right + kMargin : 0);
  const int surfaceH = std::max(view.top() + h, needV ? bottom + kMargin : 0);
  drawingView->setGeometry(view.left(), view.top(), w, h);
  {
    const QSignalBlocker hold(DrawingHScroll), holdV(DrawingVScroll);
    DrawingHScroll->setGeometry(view.left(), view.top() + h, w, bar);
    DrawingHScroll->setRange(0, surfaceW - w);
    DrawingHScroll->setPageStep(std::max(1, w));
    DrawingVScroll->setGeometry(view.left() + w, view.top(), bar, h);
    DrawingVScroll->setRange(0, surfaceH - view.top() - h);
    DrawingVScroll->setPageStep(std::max(1, h));
  }
  DrawingHScroll->setVisible(needH);
  DrawingVScroll->setVisible(needV);
  drawing->resize(surfaceW, surfaceH);
  scrollDrawing();
}

void Form1::scrollDrawing() { drawing->move(-DrawingHScroll->value(), -kToolbarHeight - DrawingVScroll->value()); }

// ---------------------------------------------------------------------------
// Element pictures and labels, and the chain after a change.

void Form1::ensureElementControls(int slot) {
  if (CctElement[slot]) return;
  CctElement[slot] = new ElementBox(drawing, slot);
  lblBatRes[slot] = new ElementLabelBox(drawing, slot);
}

void Form1::placeElementControls(int slot) {
  ensureElementControls(slot);
  const CircuitElement& e = c.Elements[slot];
  ElementBox* pic = CctElement[slot];
  ElementLabelBox* label = lblBatRes[slot];
  if (e.kind == kFree) {
    pic->hide();
    label->hide();
    return;
  }
  const bool ac = isAc();
  static std::array<std::array<QPixmap, kCapacitorH + 1>, 2> pictures;
  QPixmap& picture = pictures[ac][e.kind];
  if (picture.isNull()) picture = QPixmap::fromImage(ElementPicture(e.kind, ac));
  if (pic->property("kind").toInt() != e.kind) {
    pic->setPixmap(picture);
    pic->setProperty("kind", e.kind);
  }
  pic->move(static_cast<int>(std::lround(e.x - 16)), static_cast<int>(std::lround(e.y - 16)));
  const QPointF at = v_.program->PlaceLabel(e);
  label->move(static_cast<int>(std::lround(at.x())), static_cast<int>(std::lround(at.y())));
  pic->show();
  label->show();
  label->raise();
}

void Form1::syncElementControls() {
  for (int slot = 1; slot <= c.ElementSlotCount; ++slot) placeElementControls(slot);
}

void Form1::ShowElementLabels() {
  const QVector<ElementLabel> labels = v_.program->ShowLabels(c);
  for (int slot = 1; slot <= c.ElementSlotCount && slot < labels.size(); ++slot) {
    if (c.Elements[slot].kind == kFree || !lblBatRes[slot]) continue;
    ElementLabelBox* l = lblBatRes[slot];
    const QString name = labels[slot].font == LabelFont::Arial ? QStringLiteral("Arial") : QStringLiteral("Symbol");
    l->setFont(platform::makeFont(name, kLabelPoints));
    l->setProperty("fontName", name);
    l->setText(labels[slot].caption);
    l->adjustSize();
  }
}

void Form1::refresh(bool layout) {
  if (layout) {
    DrawMeshData();
    LayoutEquationGrids();
  }
  ShowLoopEquations();
  SizeGridColumns();
  syncElementControls();
  ShowElementLabels();
  hiddenLoops.clear();
  Toolbar->setButtonEnabled(undoButton(), c.UndoAvailable);
  layoutDrawing();
  drawing->update();
  MeshData->update();
}

void Form1::apply(const CircuitChange& ch) {
  if (ch.beep) QApplication::beep();
  if (ch.equations)
    refresh(ch.loopCount);
  else if (ch.picture)
    refresh(false);
}

// The labels' view, with its menu check mark and status text.
void Form1::mnuView_Click(int view) {
  StatusBar1->setPanelText(1, ViewStatusText(view));
  for (int i = 0; i < 4; ++i) mnuViewItem[i]->setChecked(i == view);
  c.ViewMode = view;
  ShowElementLabels();
  layoutDrawing();
  drawing->update();
}

// ---------------------------------------------------------------------------
// Painting.

void Form1::paintLoops(QPainter& p) const {
  p.setRenderHint(QPainter::Antialiasing, false);
  const bool cornerDrag = banding && CornerDragActive;
  for (int s = 1; s <= c.LoopSlotCount; ++s) {
    const LoopRecord& l = c.Loops[s];
    if (!l.inUse() || hiddenLoops.contains(s)) continue;
    PaintLoop(p, l, 0, 0, !(cornerDrag && s == cornerPick.slot));
  }
  if (banding && (PrevX != StartX || PrevY != StartY)) {
    p.setPen(QPen(platform::paletteColor(8), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(std::min(StartX, PrevX), std::min(StartY, PrevY), std::fabs(PrevX - StartX),
                      std::fabs(PrevY - StartY)));
  }
}

void Form1::DrawMeshData() {
  const int n = c.LoopCount;
  MeshData->setVisible(n != 0);
  const int h = static_cast<int>(n * c.LegendRowHeight + 1);
  MeshData->setGeometry(kLegendLeft, client->height() - 28 - gridBar_ - h, kLegendWidth, h);
  MeshData->setFont(font_);
  MeshData->update();
}

void Form1::paintLegend(QPainter& p) const {
  const int n = c.LoopCount;
  const double RH = c.LegendRowHeight;
  if (n == 0) return;
  p.setPen(QPen(platform::paletteColor(0), 1));
  p.drawLine(QPointF(32, 0), QPointF(32, n * RH));
  p.setFont(font_);
  const QFontMetricsF fm(font_);
  for (int i = 1; i <= n; ++i) {
    p.setPen(QPen(platform::paletteColor(0), 1));
    if (i > 1) p.drawLine(QPointF(0, (i - 1) * RH), QPointF(72, (i - 1) * RH));
    p.drawText(QPointF(10, (i - 1) * RH + 2 + fm.ascent()), QStringLiteral(" %1").arg(i));
    const int slot = c.LoopSlotOfNumber(i);
    if (slot == 0) continue;
    const double y = (i - 0.5) * RH;
    p.fillRect(QRectF(42, y - 2, 20, 4), platform::paletteColor(c.Loops[slot].colour));
  }
}

}  // namespace mesh

// The element pictures and value labels on the drawing: created for a slot
// when it is first used, kept as the element table says, and written for the
// current view.
#include "nodal/editor/ui/element_pictures.h"
#include "nodal/editor/ui/main_window.h"
#include "nodal/editor/ui/view_labels.h"
#include "platform/picture_box.h"
#include "platform/toolbar.h"

namespace nodal {

std::vector<QWidget*> FrmMain::topControls() const {
  return {Toolbar, picToolBox, picStep2, picStep3, StatusBar1, frInstruct1};
}

void FrmMain::ensureElementControls(int i) {
  if (i < 1 || i > MaxElements || CctElement[i]) return;
  auto* pic = new ElementPictureBox([this, i](int button, float x, float y) { onElementPress_(i, button, x, y); },
                                    drawArea);
  pic->setObjectName(QStringLiteral("CctElement%1").arg(i));
  pic->hide();
  pic->lower();
  CctElement[i] = pic;
  auto* label = new ClickLabel(drawArea, [this, i] { onValueLabelClick_(i); });
  label->setObjectName(QStringLiteral("lblBatRes%1").arg(i));
  label->setTextFormat(Qt::PlainText);
  label->setFont(ValueLabelFont(false));
  label->hide();
  lblBatRes[i] = label;
  // Status bar, panels and instructions stay above the drawing's controls.
  for (QWidget* top : topControls()) top->raise();
  for (int h = 1; h <= 2; ++h) MoveHandle[h]->raise();
}

void FrmMain::lowerElementPictures() {
  // Under every label, so a value or name reaching into a picture shows whole.
  for (int i = 1; i <= MaxElements; ++i)
    if (CctElement[i]) CctElement[i]->lower();
}

void FrmMain::positionElementControls(int i) {
  if (Cct.Elements[i].Kind == 0) return;
  const QPointF p = Cct.LabelPosition(i);
  lblBatRes[i]->move(static_cast<int>(p.x()), static_cast<int>(p.y()));
}

void FrmMain::syncElement(int i) {
  ensureElementControls(i);
  const CctElementRec& e = Cct.Elements[i];
  if (e.Kind == 0) {
    CctElement[i]->hide();
    lblBatRes[i]->hide();
    return;
  }
  const bool red = PictureTag[i] == QLatin1String("red");
  CctElement[i]->setPixmap(elementPixmap(e.Kind, red));
  CctElement[i]->move(static_cast<int>(e.X - 16), static_cast<int>(e.Y - 16));
  positionElementControls(i);
  CctElement[i]->show();
  lblBatRes[i]->show();
}

const QPixmap& FrmMain::elementPixmap(int kind, bool red) {
  const int k = kind >= 1 && kind <= 10 ? kind : 0;
  QPixmap& p = elementPixmaps_[2 * k + (red ? 1 : 0)];
  if (p.isNull()) p = QPixmap::fromImage(ElementPicture(k, red));
  return p;
}

void FrmMain::syncAllElements() {
  for (int i = 1; i <= Cct.ElementCount; ++i) syncElement(i);
  for (int i = Cct.ElementCount + 1; i <= MaxElements && CctElement[i]; ++i) {
    CctElement[i]->hide();
    lblBatRes[i]->hide();
  }
}

void FrmMain::ShowValues() {
  const ValueLabels labels = ShowValuesTexts(Cct, Anl, ViewMode, SigFigs);
  const QFont fonts[2] = {ValueLabelFont(false), ValueLabelFont(true)};
  for (int i = 1; i <= Cct.ElementCount; ++i) {
    ensureElementControls(i);
    ClickLabel* l = lblBatRes[i];
    if (ViewMode != ViewValues && Cct.Elements[i].Kind == 0) continue;
    l->setFont(fonts[labels.symbolFont[i] ? 1 : 0]);
    l->setText(labels.text[i]);
    l->adjustSize();
  }
  PowerDelivered = labels.powerDelivered;
  PowerDissipated = labels.powerDissipated;
  if (ViewMode == ViewPowers)
    setPanel(2, PowerTotalsText(PowerDelivered, PowerDissipated, SigFigs));
  else if (Step == 3)
    setPanel(2, QStringLiteral(" Step 3: Click a button above or click a tab on the report.  "));
}

}  // namespace nodal

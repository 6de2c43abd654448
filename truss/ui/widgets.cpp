#include "truss/ui/widgets.h"

#include <QPainter>

#include "truss/ui/main_form.h"

namespace truss {

RodLayer::RodLayer(MainForm* form, QWidget* parent) : QWidget(parent), form_(form) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
}

void RodLayer::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const TrussModel& m = form_->model();
  QPen rodPen(QColor(0, 0, 255), 10, Qt::SolidLine, Qt::RoundCap);
  p.setPen(rodPen);
  for (int i = 1; i <= m.nMembers(); ++i)
    if (m.member(i).visible && static_cast<size_t>(i) < form_->Rod.size()) p.drawLine(form_->Rod[i]);
  if (form_->drawingMember) p.drawLine(form_->newRod);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(255, 0, 0));
  for (int i = 1; i <= m.nMembers(); ++i) {
    if (!m.member(i).visible || static_cast<size_t>(i) >= form_->Rod.size()) continue;
    for (const QPointF& e : {form_->Rod[i].p1(), form_->Rod[i].p2()})
      p.drawEllipse(QRectF(std::floor(e.x()) - 3, std::floor(e.y()) - 3, 7, 7));
  }
  if (form_->session.CurrentStep >= 2) {
    p.setPen(QPen(QColor(255, 0, 0), 2));
    for (int k = 1; k <= m.nArrowLines() && static_cast<size_t>(k) < form_->ArLin.size(); ++k)
      if (!m.ArrowLineDel[static_cast<size_t>(k - 1)]) p.drawLine(form_->ArLin[k]);
  }
}

}  // namespace truss

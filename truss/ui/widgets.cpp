#include "truss/ui/widgets.h"

#include <QPainter>
#include <cmath>

#include "truss/ui/main_form.h"

namespace truss {

RodLayer::RodLayer(MainForm* form, QWidget* parent) : QWidget(parent), form_(form) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
}

void RodLayer::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const TrussModel& m = form_->model();
  Scene scene;
  scene.size = size();
  scene.ratio = p.device()->devicePixelRatioF();
  for (int i = 1; i <= m.nMembers(); ++i)
    if (m.member(i).visible && static_cast<size_t>(i) < form_->Rod.size()) scene.rods.push_back(form_->Rod[i]);
  if (form_->session.CurrentStep >= 2)
    for (int k = 1; k <= m.nArrowLines() && static_cast<size_t>(k) < form_->ArLin.size(); ++k)
      if (!m.ArrowLineDel[static_cast<size_t>(k - 1)]) scene.arrows.push_back(form_->ArLin[k]);
  if (form_->drawingMember) {
    // A member being drawn changes at every move of the mouse.
    paint(p, scene, &form_->newRod);
    return;
  }
  if (!(scene == shownScene_) || shown_.isNull()) {
    shown_ = QImage(scene.size * scene.ratio, QImage::Format_ARGB32_Premultiplied);
    shown_.setDevicePixelRatio(scene.ratio);
    shown_.fill(Qt::transparent);
    QPainter cache(&shown_);
    paint(cache, scene, nullptr);
    shownScene_ = std::move(scene);
  }
  p.drawImage(0, 0, shown_);
}

void RodLayer::paint(QPainter& p, const Scene& scene, const QLineF* newRod) const {
  QPen rodPen(QColor(0, 0, 255), 10, Qt::SolidLine, Qt::RoundCap);
  p.setPen(rodPen);
  for (const QLineF& rod : scene.rods) p.drawLine(rod);
  if (newRod) p.drawLine(*newRod);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(255, 0, 0));
  for (const QLineF& rod : scene.rods)
    for (const QPointF& e : {rod.p1(), rod.p2()}) p.drawEllipse(QRectF(std::floor(e.x()) - 3, std::floor(e.y()) - 3, 7, 7));
  p.setPen(QPen(QColor(255, 0, 0), 2));
  for (const QLineF& arrow : scene.arrows) p.drawLine(arrow);
}

}  // namespace truss

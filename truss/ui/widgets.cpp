#include "truss/ui/widgets.h"

#include <QEvent>
#include <QPaintEvent>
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
  if (scene.rods.empty() && scene.arrows.empty()) {
    // Nothing to show: no picture of the whole area to fill and blend.
    shown_ = QImage();
    shownScene_ = std::move(scene);
    return;
  }
  if (!(scene == shownScene_) || shown_.isNull()) {
    const QRect changed = changedArea(scene);
    if (changed.isEmpty()) {
      shown_ = QImage(scene.size * scene.ratio, QImage::Format_ARGB32_Premultiplied);
      shown_.setDevicePixelRatio(scene.ratio);
      shown_.fill(Qt::transparent);
      QPainter cache(&shown_);
      paint(cache, scene, nullptr);
    } else {
      // Only the part that moved is painted again, all that reaches into it
      // in the same order as a whole picture.
      QPainter cache(&shown_);
      cache.setCompositionMode(QPainter::CompositionMode_Source);
      cache.fillRect(changed, Qt::transparent);
      cache.setCompositionMode(QPainter::CompositionMode_SourceOver);
      cache.setClipRect(changed);
      paint(cache, scene, nullptr, changed);
    }
    shownScene_ = std::move(scene);
  }
  p.drawImage(0, 0, shown_);
}

namespace {

// Beyond a line's ends: half the member's width, its pin mark and smoothing.
constexpr int kReach = 8;

QRect reachOf(const QLineF& l) {
  return QRectF(l.p1(), l.p2()).normalized().toAlignedRect().adjusted(-kReach, -kReach, kReach + 1, kReach + 1);
}

bool reaches(const QLineF& l, const QRect& area) { return area.isEmpty() || reachOf(l).intersects(area); }

}  // namespace

QRect RodLayer::changedArea(const Scene& scene) const {
  // A whole picture is painted afresh unless a few lines moved in one of the
  // same size, scaled by a whole number.
  if (shown_.isNull() || scene.size != shownScene_.size || scene.ratio != shownScene_.ratio ||
      scene.ratio != std::floor(scene.ratio) || scene.rods.size() != shownScene_.rods.size() ||
      scene.arrows.size() != shownScene_.arrows.size())
    return QRect();
  QRect area;
  int moved = 0;
  auto compare = [&](const std::vector<QLineF>& now, const std::vector<QLineF>& before) {
    for (size_t i = 0; i < now.size(); ++i)
      if (now[i] != before[i]) {
        area |= reachOf(now[i]) | reachOf(before[i]);
        ++moved;
      }
  };
  compare(scene.rods, shownScene_.rods);
  compare(scene.arrows, shownScene_.arrows);
  const auto tooLarge = [&] {
    return moved > 8 || area.width() * area.height() * 4 > scene.size.width() * scene.size.height();
  };
  // Members and pins cut by the edge of a clip keep their pixels inside it;
  // the thin smoothed arrow lines do not, so none may cross its edge.
  for (bool grown = true; grown && !tooLarge();) {
    grown = false;
    for (const QLineF& l : scene.arrows) {
      const QRect r = reachOf(l);
      if (r.intersects(area) && !area.contains(r)) {
        area |= r;
        grown = true;
      }
    }
  }
  return tooLarge() ? QRect() : area;
}

void RodLayer::paint(QPainter& p, const Scene& scene, const QLineF* newRod, const QRect& area) const {
  QPen rodPen(QColor(0, 0, 255), 10, Qt::SolidLine, Qt::RoundCap);
  p.setPen(rodPen);
  for (const QLineF& rod : scene.rods)
    if (reaches(rod, area)) p.drawLine(rod);
  if (newRod) p.drawLine(*newRod);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(255, 0, 0));
  for (const QLineF& rod : scene.rods)
    for (const QPointF& e : {rod.p1(), rod.p2()})
      if (reaches(QLineF(e, e), area)) p.drawEllipse(QRectF(std::floor(e.x()) - 3, std::floor(e.y()) - 3, 7, 7));
  p.setPen(QPen(QColor(255, 0, 0), 2));
  for (const QLineF& arrow : scene.arrows)
    if (reaches(arrow, area)) p.drawLine(arrow);
}

NameLayer::NameLayer(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setGeometry(parent->rect());
  parent->installEventFilter(this);
}

void NameLayer::addName(ClickLabel* label) {
  label->installEventFilter(this);
  raise();
}

bool NameLayer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget()) {
    // The drawing area paints first, then its children, this layer last.
    if (event->type() == QEvent::Paint) showing_ = true;
    if (event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    if (event->type() == QEvent::ChildAdded) raise();
  } else if (event->type() == QEvent::ZOrderChange) {
    raise();  // a name raised stays under the layer that shows it
  }
  return false;
}

void NameLayer::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  // Kept pictures land on whole device pixels only under a whole scale and
  // shift; under any other the names paint through this painter.
  const QTransform t = p.deviceTransform();
  const qreal ratio = t.m11();
  const bool whole = t.type() <= QTransform::TxScale && t.m22() == ratio && ratio >= 1 &&
                     ratio == std::floor(ratio) && t.dx() == std::floor(t.dx()) && t.dy() == std::floor(t.dy());
  const QRect dirty = event->rect();
  for (QObject* child : parentWidget()->children()) {
    auto* label = qobject_cast<ClickLabel*>(child);
    if (!label || label->shownBy() != this || label->isHidden()) continue;
    const QRect r = label->geometry().translated(-pos());
    if (!r.intersects(dirty)) continue;
    if (whole)
      p.drawImage(r.topLeft(), label->picture(ratio));
    else
      label->paintOn(p, r.topLeft());
  }
  showing_ = false;
}

}  // namespace truss

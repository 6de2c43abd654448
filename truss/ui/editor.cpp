// The drawing editor of the design step: tools, snapping, the hit test, the
// selection handles, the rubber bands and the support pictures.
#include <QFrame>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "platform/controls.h"
#include "platform/manual_drag.h"
#include "platform/numbers.h"
#include "platform/picture_box.h"
#include "truss/ui/main_form.h"
#include "truss/ui/truss_drawing.h"
#include "truss/ui/widgets.h"

namespace truss {

namespace {

const QString kToolTip[9] = {
    QString(),
    QStringLiteral(" When the Truss Member Tool is selected, click and drag the mouse to create a new truss member "),
    QStringLiteral(" When the Clamp Tool is selected, click to place a new clamp "),
    QStringLiteral(" When the Roller Tool is selected, click to place a new roller "),
    QStringLiteral(" When the Force Tool is selected, click on a joint and drag in the direction of the force "),
    QStringLiteral(" When the Numerical Value Tool is selected, click on a truss member or a force to change its "
                   "value "),
    QStringLiteral(" When the Re-orientation Tool is selected, click on a roller or clamp to change its "
                   "orientation "),
    QStringLiteral(" When the Move Tool is selected, click on an object to move it "),
    QStringLiteral(" When the Erase Tool is selected, click on an object to erase it ")};

// The grid point nearest a world coordinate, in double so that any index is
// exact; false when there is none to take (an extent beyond all numbers).
bool gridPoint(double w, double min, double spacing, float& snapped) {
  const double n = std::floor((w - min) / spacing + 0.5);
  const double v = n * spacing + min;
  if (!std::isfinite(v)) return false;
  snapped = static_cast<float>(v);
  return true;
}

}  // namespace

void MainForm::OKLocation(int SelfObject, float X, float Y, float& NewX, float& NewY, float& WX,
                          float& WY) const {
  const TrussModel& m = session.model;
  const TrussSettings& s = m.Settings;
  const float tolX = std::fabs(graph.WorldX(10) - graph.WorldX(0));
  const float tolY = std::fabs(graph.WorldY(10) - graph.WorldY(0));
  const float wx = graph.WorldX(X), wy = graph.WorldY(Y);
  auto near = [&](float cx, float cy) { return std::fabs(wx - cx) < tolX && std::fabs(wy - cy) < tolY; };
  if (s.SnapToObject) {
    for (int i = 1; i <= m.nMembers(); ++i) {
      const TrussMember& r = m.member(i);
      if (i == SelfObject || !r.visible) continue;
      if (near(r.X1, r.Y1)) {
        WX = r.X1, WY = r.Y1;
        NewX = static_cast<float>(Rod[i].x1()), NewY = static_cast<float>(Rod[i].y1());
        return;
      }
      if (near(r.X2, r.Y2)) {
        WX = r.X2, WY = r.Y2;
        NewX = static_cast<float>(Rod[i].x2()), NewY = static_cast<float>(Rod[i].y2());
        return;
      }
    }
    // The member being drawn holds the last slot: its first end is there.
    if (drawingMember && near(newRodStart_.x(), newRodStart_.y())) {
      WX = newRodStart_.x(), WY = newRodStart_.y();
      NewX = static_cast<float>(newRod.x1()), NewY = static_cast<float>(newRod.y1());
      return;
    }
    auto snapTo = [&](float cx, float cy) {
      WX = cx, WY = cy;
      NewX = graph.ScreenX(WX), NewY = graph.ScreenY(WY);
    };
    for (int i = 1; i <= m.nSupports(); ++i) {
      const TrussSupport& sp = m.support(i);
      if (sp.visible && near(sp.X, sp.Y)) return snapTo(sp.X, sp.Y);
    }
    for (int i = 1; i <= m.nForces(); ++i) {
      const TrussForce& f = m.force(i);
      if (f.InUse && near(f.X, f.Y)) return snapTo(f.X, f.Y);
    }
  }
  float gx, gy;
  if (s.SnapToGrid && gridPoint(wx, s.MinX, s.GridSpacingX, gx) && gridPoint(wy, s.MinY, s.GridSpacingY, gy)) {
    WX = gx, WY = gy;
    NewX = graph.ScreenX(WX), NewY = graph.ScreenY(WY);
    return;
  }
  WX = wx, WY = wy, NewX = X, NewY = Y;
}

namespace {

// Where the pick falls along a line (0 first end, 1 second end), or a
// negative value when it misses.
double hitPosition(const QLineF& line, double X, double Y) {
  const double x1 = line.x1(), y1 = line.y1(), x2 = line.x2(), y2 = line.y2();
  if (x1 == x2 && y1 == y2) return -1;
  double t;
  if (std::fabs(y1 - y2) < std::fabs(x1 - x2)) {
    t = (X - x1) / (x2 - x1);
    if (t >= 0 && t <= 1 && std::fabs(y1 + t * (y2 - y1) - Y) < 5) return t;
  } else {
    t = (Y - y1) / (y2 - y1);
    if (t >= 0 && t <= 1 && std::fabs(x1 + t * (x2 - x1) - X) < 5) return t;
  }
  return -1;
}

}  // namespace

void MainForm::IdentifyObject(float X, float Y) {
  TrussModel& m = model();
  session.Selected = SelectedKind::None;
  for (int i = 1; i <= m.nMembers(); ++i) {
    if (!m.member(i).visible) continue;
    const double t = hitPosition(Rod[i], X, Y);
    if (t < 0) continue;
    if (t > 0.5)
      showHandles(Rod[i].p2(), Rod[i].p1());
    else
      showHandles(Rod[i].p1(), Rod[i].p2());
    session.Selected = SelectedKind::Member;
    session.SelectedIndex = i;
    session.SelectedPosition = static_cast<float>(t);
    return;
  }
  for (int i = 1; i <= m.nForces(); ++i) {
    const TrussForce& f = m.force(i);
    if (!f.InUse) continue;
    const double t = hitPosition(QLineF(f.StartX, f.StartY, f.TipX, f.TipY), X, Y);
    if (t < 0) continue;
    showHandles(QPointF(f.TipX, f.TipY), QPointF(f.StartX, f.StartY));
    session.Selected = SelectedKind::Force;
    session.SelectedIndex = i;
    session.SelectedPosition = static_cast<float>(t);
    return;
  }
}

void MainForm::centreHandle(QWidget* handle, const QPointF& p) {
  const int half = handle->width() / 2;
  handle->move(static_cast<int>(std::floor(p.x())) - half, static_cast<int>(std::floor(p.y())) - half);
}

void MainForm::showHandles(const QPointF& big, const QPointF& small) {
  centreHandle(MoveHandleB, big);
  centreHandle(MoveHandleS, small);
  MoveHandleS->raise();
  MoveHandleB->raise();
  MoveHandleS->show();
  MoveHandleB->show();
  EnableSupports(false);
}

void MainForm::hideHandles() {
  MoveHandleB->hide();
  MoveHandleS->hide();
}

bool MainForm::selectionShown() const { return MoveHandleS->isVisible(); }

void MainForm::raiseTool(int Index, bool pressed) {
  imgTool[Index]->setPixmap(QPixmap::fromImage(ToolPicture(Index, pressed)));
  if (!pressed && session.Tool == Index) session.Tool = 0;
}

void MainForm::imgTool_Click(int Index) {
  if (session.CurrentStep != 1) return;
  if (session.Tool != 0) raiseTool(session.Tool, false);
  session.Tool = Index;
  raiseTool(Index, true);
  hideValuePanels(false);
  hideHandles();
  EnableSupports(true);
}

void MainForm::imgTool_MouseMove(int Index) {
  if (Index != LastTipTool_ && Index >= 1 && Index <= 8) setStatus(1, kToolTip[Index]);
  LastTipTool_ = Index;
}

void MainForm::picDraw_MouseDown(int, int, float X, float Y) {
  TrussModel& m = model();
  MoveMode = 0;
  if (selectionShown()) {
    const int i = session.SelectedIndex;
    if (session.Selected == SelectedKind::Member) {
      const QLineF& r = Rod[i];
      if (std::fabs(r.x1() - X) < 4 && std::fabs(r.y1() - Y) < 4) {
        MoveMode = 1;
        return;
      }
      if (std::fabs(r.x2() - X) < 4 && std::fabs(r.y2() - Y) < 4) {
        MoveMode = 2;
        return;
      }
    } else if (session.Selected == SelectedKind::Force) {
      const TrussForce& f = m.force(i);
      if (std::fabs(f.TipX - X) < 4 && std::fabs(f.TipY - Y) < 4) {
        MoveMode = 3;
        picDraw->DrawMode = platform::kDrawModeXorPen;
        picDraw->setAutoRedraw(false);
        return;
      }
    }
  }
  hideValuePanels(true);
  hideHandles();
  EnableSupports(true);
  float px, py, wx, wy;
  OKLocation(0, X, Y, px, py, wx, wy);
  switch (session.Tool) {
    case 1:
      drawingMember = true;
      newRodStart_ = QPointF(wx, wy);
      newRod = QLineF(px, py, px, py);
      rods->update();
      break;
    case 2:
    case 3: {
      const int slot = m.addSupport(session.Tool == 2 ? 1 : 5, wx, wy);
      SupportImage* s = loadSupport(slot);
      s->move(static_cast<int>(std::floor(px)) - 16, static_cast<int>(std::floor(py)) - 16);
      s->raise();
      syncLabels();
      break;
    }
    case 4:
      picDraw->DrawMode = platform::kDrawModeXorPen;
      picDraw->setAutoRedraw(false);
      drawingForce_ = true;
      newForce_ = TrussForce();
      newForce_.StartX = newForce_.TipX = px;
      newForce_.StartY = newForce_.TipY = py;
      newForce_.X = wx;
      newForce_.Y = wy;
      newForce_.InUse = false;
      break;
    case 5:
      IdentifyObject(X, Y);
      if (session.Selected != SelectedKind::None) showValuePanel(static_cast<int>(session.Selected));
      break;
    case 7:
      IdentifyObject(X, Y);
      break;
    case 8:
      IdentifyObject(X, Y);
      hideHandles();
      EnableSupports(true);
      if (session.Selected == SelectedKind::Member) {
        m.eraseMember(session.SelectedIndex);
        syncLabels();
        rods->update();
      } else if (session.Selected == SelectedKind::Force) {
        m.eraseForce(session.SelectedIndex);
        RedrawTruss();
      }
      break;
    default:
      break;
  }
}

void MainForm::picDraw_MouseMove(int Button, int, float X, float Y) {
  TrussModel& m = model();
  float px, py, wx, wy;
  OKLocation(MoveMode == 1 || MoveMode == 2 ? session.SelectedIndex : 0, X, Y, px, py, wx, wy);
  setStatus(2, QStringLiteral(" (") + platform::formatPattern(wx, QStringLiteral("0.00")) + QStringLiteral(", ") +
                   platform::formatPattern(wy, QStringLiteral("0.00")) + QStringLiteral(") "));
  const int i = session.SelectedIndex;
  switch (MoveMode) {
    case 1:
    case 2: {
      TrussMember& r = m.member(i);
      const QPointF p(px, py);
      if (MoveMode == 1) {
        Rod[i].setP1(p);
        r.X1 = wx, r.Y1 = wy;
      } else {
        Rod[i].setP2(p);
        r.X2 = wx, r.Y2 = wy;
      }
      if (frNewCoords[1]->isVisible()) Update_frNewCoords(1);
      const bool secondIsBig = session.SelectedPosition > 0.5f;
      centreHandle((MoveMode == 2) == secondIsBig ? MoveHandleB : MoveHandleS, p);
      rods->update();
      break;
    }
    case 3: {
      TrussForce& f = m.force(i);
      DrawForceArrow(*picDraw, f.StartX, f.StartY, f.TipX, f.TipY, 2, 12, 8);
      f.TipX = px, f.TipY = py;
      DrawForceArrow(*picDraw, f.StartX, f.StartY, f.TipX, f.TipY, 2, 12, 8);
      f.Fx = (wx - f.X) * m.Settings.ForcePerRulerUnit;
      f.Fy = (wy - f.Y) * m.Settings.ForcePerRulerUnit;
      if (frNewCoords[2]->isVisible()) Update_frNewCoords(2);
      break;
    }
    default:
      if (Button != 1) break;
      if (session.Tool == 1 && drawingMember) {
        newRod.setP2(QPointF(px, py));
        rods->update();
      } else if (session.Tool == 4 && drawingForce_) {
        newForceRubberBand(px, py);
      }
  }
}

void MainForm::newForceRubberBand(float x, float y) {
  TrussForce& f = newForce_;
  DrawForceArrow(*picDraw, f.StartX, f.StartY, f.TipX, f.TipY, 2, 12, 8);
  f.TipX = x, f.TipY = y;
  DrawForceArrow(*picDraw, f.StartX, f.StartY, f.TipX, f.TipY, 2, 12, 8);
}

void MainForm::picDraw_MouseUp(int, int, float X, float Y) {
  TrussModel& m = model();
  float px, py, wx, wy;
  OKLocation(MoveMode == 1 || MoveMode == 2 ? session.SelectedIndex : 0, X, Y, px, py, wx, wy);
  picDraw->setAutoRedraw(true);
  const int i = session.SelectedIndex;
  if (MoveMode == 1 || MoveMode == 2) {
    const int end = MoveMode;
    MoveMode = 0;
    const QPointF p(px, py);
    if (end == 1)
      Rod[i].setP1(p);
    else
      Rod[i].setP2(p);
    if (Rod[i].p1() == Rod[i].p2()) {
      frNewCoords[1]->hide();
      hideHandles();
      EnableSupports(true);
      m.eraseMember(i);
      syncLabels();
    } else {
      m.setMemberEnd(i, end, wx, wy);
      const bool secondIsBig = session.SelectedPosition > 0.5f;
      centreHandle((end == 2) == secondIsBig ? MoveHandleB : MoveHandleS, p);
    }
    rods->update();
    return;
  }
  if (MoveMode == 3) {
    MoveMode = 0;
    TrussForce& f = m.force(i);
    centreHandle(MoveHandleB, QPointF(px, py));
    f.TipX = px, f.TipY = py;
    f.Fx = (wx - f.X) * m.Settings.ForcePerRulerUnit;
    f.Fy = (wy - f.Y) * m.Settings.ForcePerRulerUnit;
    f.InUse = !(f.StartX == px && f.StartY == py);
    picDraw->DrawMode = platform::kDrawModeCopyPen;
    RedrawTruss();
    if (f.InUse) {
      showHandles(QPointF(f.TipX, f.TipY), QPointF(f.StartX, f.StartY));
      if (session.Tool == 5) showValuePanel(2);
    }
    return;
  }
  if (session.Tool == 1 && drawingMember) {
    drawingMember = false;
    newRod.setP2(QPointF(px, py));
    if (newRod.p1() != newRod.p2()) {
      const int slot = m.addMember(static_cast<float>(newRodStart_.x()), static_cast<float>(newRodStart_.y()), wx, wy);
      Rod.resize(static_cast<size_t>(slot) + 1);
      Rod[static_cast<size_t>(slot)] = newRod;
      syncLabels();
    }
    rods->update();
  } else if (session.Tool == 4 && drawingForce_) {
    drawingForce_ = false;
    TrussForce& f = newForce_;
    DrawForceArrow(*picDraw, f.StartX, f.StartY, f.TipX, f.TipY, 2, 12, 8);
    picDraw->DrawMode = platform::kDrawModeCopyPen;
    if (!(f.StartX == px && f.StartY == py)) {
      DrawForceArrow(*picDraw, f.StartX, f.StartY, px, py, 2, 12, 12);
      const float ppu = m.Settings.ForcePerRulerUnit;
      const int slot = m.addForce(f.X, f.Y, (wx - f.X) * ppu, (wy - f.Y) * ppu);
      TrussForce& added = m.force(slot);
      added.StartX = f.StartX, added.StartY = f.StartY;
      added.TipX = px, added.TipY = py;
    }
  }
}

SupportImage* MainForm::loadSupport(int slot) {
  if (Support.size() <= static_cast<size_t>(slot)) Support.resize(static_cast<size_t>(slot) + 1, nullptr);
  SupportImage*& s = Support[static_cast<size_t>(slot)];
  if (!s) {
    s = new SupportImage(picDraw);
    connect(s, &SupportImage::pressed, this, [this, slot](QPoint pos) { Support_MouseDown(slot, pos); });
  }
  const TrussSupport& sp = model().support(slot);
  s->setPictureType(sp.Type);
  s->setVisible(sp.visible);
  s->setAccepting(!selectionShown());
  return s;
}

void MainForm::Support_MouseDown(int Index, QPoint pos) {
  switch (session.Tool) {
    case 6:
      ReOrientSupport(Index);
      break;
    case 7:
      GrabX = static_cast<float>(pos.x());
      GrabY = static_cast<float>(pos.y());
      platform::ManualDrag::begin(Support[static_cast<size_t>(Index)], Support[static_cast<size_t>(Index)]->pixmap(), pos);
      break;
    case 8:
      Support[static_cast<size_t>(Index)]->hide();
      model().eraseSupport(Index);
      syncLabels();
      break;
    default:
      break;
  }
}

void MainForm::ReOrientSupport(int Index) {
  model().ReOrientSupport(Index);
  Support[static_cast<size_t>(Index)]->setPictureType(model().support(Index).Type);
}

void MainForm::picDraw_DragDrop(QWidget* Source, QPoint pos) {
  for (int k = 1; k <= 3; ++k)
    if (Source == frNewCoords[k]) return frNewCoords_DragDrop(Source, picDraw, pos);
  const auto it = std::find(Support.begin() + 1, Support.end(), Source);
  if (it == Support.end()) return;
  const int slot = static_cast<int>(it - Support.begin());
  float px, py, wx, wy;
  OKLocation(0, static_cast<float>(pos.x()), static_cast<float>(pos.y()), px, py, wx, wy);
  (*it)->move(static_cast<int>(std::floor(px)) - 16, static_cast<int>(std::floor(py)) - 16);
  TrussSupport& s = model().support(slot);
  s.X = wx;
  s.Y = wy;
}

}  // namespace truss

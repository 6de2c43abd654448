// The truss picture of the drawing area: rulers, grid, force arrows, the
// places of the member lines and support pictures, and the name labels.
#include <QFrame>
#include <cmath>

#include "platform/fonts.h"
#include "platform/picture_box.h"
#include "platform/services.h"
#include "truss/ui/main_form.h"
#include "truss/ui/truss_drawing.h"
#include "truss/ui/widgets.h"

namespace truss {

void MainForm::placeRod(int slot) {
  if (Rod.size() <= static_cast<size_t>(slot)) Rod.resize(static_cast<size_t>(slot) + 1);
  const TrussMember& r = model().member(slot);
  Rod[static_cast<size_t>(slot)] =
      QLineF(graph.ScreenX(r.X1), graph.ScreenY(r.Y1), graph.ScreenX(r.X2), graph.ScreenY(r.Y2));
}

void MainForm::RedrawTruss() {
  TrussModel& m = model();
  const TrussSettings& s = m.Settings;
  picDraw->Cls();
  hideValuePanels(true);
  hideHandles();
  EnableSupports(true);
  graph.SetGraphWindow(session.Pix.PixL, session.Pix.PixR, session.Pix.PixB, session.Pix.PixT, s.MinX, s.MaxX,
                       s.MinY, s.MaxY);
  if (s.ShowRulers) ShowRulers(*picDraw, graph, s);
  if (s.ShowGrid && !ShowGrid(*picDraw, graph, s)) {
    // Told once for these settings, not at every redraw they stay bad.
    if (!denseToldForThese_) {
      denseToldForThese_ = true;
      if (platform::MessageBoxService* box = platform::services().messageBox)
        box->show(QStringLiteral("Grid too dense"), kProgramTitle);
    }
  }
  for (int i = 1; i <= m.nSupports(); ++i) {
    const TrussSupport& sp = m.support(i);
    if (SupportImage* img = loadSupport(i))
      img->move(static_cast<int>(std::floor(graph.ScreenX(sp.X))) - 16,
                static_cast<int>(std::floor(graph.ScreenY(sp.Y))) - 16);
  }
  for (int i = 1; i <= m.nMembers(); ++i) placeRod(i);
  for (int i = 1; i <= m.nForces(); ++i) {
    TrussForce& f = m.force(i);
    if (!f.InUse) continue;
    const float ppu = s.ForcePerRulerUnit;
    f.StartX = graph.ScreenX(f.X);
    f.StartY = graph.ScreenY(f.Y);
    f.TipX = graph.ScreenX(f.X + f.Fx / ppu);
    f.TipY = graph.ScreenY(f.Y + f.Fy / ppu);
    DrawForceArrow(*picDraw, f.StartX, f.StartY, f.TipX, f.TipY, 2, 12, 12);
  }
  syncLabels();
  for (int i = 1; i <= m.nSupports(); ++i) DoLabelPlace(2, i);
  for (int i = 1; i <= m.nMembers(); ++i) DoLabelPlace(1, i);
  CheckJoints();
  rods->update();
}

void MainForm::EnableSupports(bool Enabled) {
  for (size_t i = 1; i < Support.size(); ++i)
    if (Support[i]) Support[i]->setAccepting(Enabled);
}

namespace {

void arrowControl(std::vector<QLineF>& lines, int last, double x1, double y1, double x2, double y2, double size) {
  if (last < 4 || (x1 == x2 && y1 == y2)) return;
  if (lines.size() <= static_cast<size_t>(last)) lines.resize(static_cast<size_t>(last) + 1);
  const auto a = ArrowGeometry(x1, y1, x2, y2, size);
  for (int k = 0; k < 4; ++k) lines[static_cast<size_t>(last - 3 + k)] = a[static_cast<size_t>(k)];
}

}  // namespace

void MainForm::DoLabelPlace(int ObjType, int Index) {
  TrussModel& m = model();
  auto label = [&](int k) -> QLabel* {
    return k > 0 && static_cast<size_t>(k) < lblRodJoint.size() ? lblRodJoint[static_cast<size_t>(k)] : nullptr;
  };
  if (ObjType == 1) {
    const TrussMember& r = m.member(Index);
    if (Rod.size() <= static_cast<size_t>(Index)) return;
    const QLineF& l = Rod[static_cast<size_t>(Index)];
    const double x1 = l.x1(), y1 = l.y1(), x2 = l.x2(), y2 = l.y2();
    arrowControl(ArLin, r.Arrow1, 0.7 * x1 + 0.3 * x2, 0.7 * y1 + 0.3 * y2, 0.9 * x1 + 0.1 * x2,
                 0.9 * y1 + 0.1 * y2, 10);
    arrowControl(ArLin, r.Arrow2, 0.3 * x1 + 0.7 * x2, 0.3 * y1 + 0.7 * y2, 0.1 * x1 + 0.9 * x2,
                 0.1 * y1 + 0.9 * y2, 10);
    if (QLabel* lb = label(r.Label1)) {
      lb->move(static_cast<int>(std::lround((x1 + x2) / 2 - lb->width() / 2.0)),
               static_cast<int>(std::lround((y1 + y2) / 2 - lb->height() / 2.0)));
      lb->raise();
    }
    return;
  }
  const TrussSupport& sp = m.support(Index);
  const SupportImage* img = Support.size() > static_cast<size_t>(Index) ? Support[static_cast<size_t>(Index)] : nullptr;
  if (!img) return;
  const double cx = img->x() + 16, cy = img->y() + 16;
  auto place = [&](int lab, double left, double top) {
    if (QLabel* lb = label(lab)) {
      lb->move(static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)));
      lb->raise();
    }
  };
  auto xRight = [&](int arrow, int lab) {
    arrowControl(ArLin, arrow, cx - 42, cy + 5, cx - 20, cy + 5, 10);
    if (QLabel* lb = label(lab)) place(lab, cx - 42 - lb->width(), cy + 5 - lb->height() / 2.0);
  };
  auto yUp = [&](int arrow, int lab) {
    arrowControl(ArLin, arrow, cx + 5, cy + 42, cx + 5, cy + 20, 10);
    if (QLabel* lb = label(lab)) place(lab, cx + 5 - lb->width() / 2.0, cy + 42);
  };
  switch (isClamp(sp.Type) ? 2 : sp.Type - 2) {
    case 2:
      xRight(sp.Arrow1, sp.Label1);
      yUp(sp.Arrow2, sp.Label2);
      break;
    case 6:
      xRight(sp.Arrow1, sp.Label1);
      break;
    case 3:
      yUp(sp.Arrow1, sp.Label1);
      break;
    case 5:
      arrowControl(ArLin, sp.Arrow1, cx + 42, cy + 5, cx + 20, cy + 5, 10);
      if (QLabel* lb = label(sp.Label1)) place(sp.Label1, cx + 42, cy + 5 - lb->height() / 2.0);
      break;
    case 4:
      arrowControl(ArLin, sp.Arrow1, cx - 5, cy - 42, cx - 5, cy - 20, 10);
      if (QLabel* lb = label(sp.Label1)) place(sp.Label1, cx - 5 - lb->width() / 2.0, cy - 42 - lb->height());
      break;
    default:
      break;
  }
}

void MainForm::syncLabels() {
  const TrussModel& m = model();
  const bool shown = session.CurrentStep >= 2;
  if (lblRodJoint.size() < static_cast<size_t>(m.nLabels()) + 1)
    lblRodJoint.resize(static_cast<size_t>(m.nLabels()) + 1, nullptr);
  for (int k = 1; k <= m.nLabels(); ++k) {
    const NameLabel& nl = m.label(k);
    ClickLabel*& lb = lblRodJoint[static_cast<size_t>(k)];
    if (!lb) {
      lb = new ClickLabel(picDraw);
      lb->setTextFormat(Qt::PlainText);
      lb->setFont(nl.joint ? platform::makeFont(QStringLiteral("Arial"), 10, true)
                           : platform::makeFont(QStringLiteral("Arial"), 9.75));
      lb->setShownBy(names);
      QPalette pal = lb->palette();
      pal.setColor(QPalette::Window, Qt::white);
      lb->setPalette(pal);
      lb->hide();
      connect(lb, &ClickLabel::clicked, this, [this, k] { lblRodJoint_Click(k); });
    }
    if (lb->text() != nl.caption) {
      lb->setText(nl.caption);
      lb->adjustSize();
    }
    lb->setVisible(shown && !nl.del);
  }
  rods->update();
}

void MainForm::CheckJoints() {
  model().CheckJoints();
  syncLabels();
  const TrussModel& m = model();
  for (int j = 1; j <= m.nJoints(); ++j) {
    const TrussJoint& jt = m.joint(j);
    if (jt.Label <= 0 || static_cast<size_t>(jt.Label) >= lblRodJoint.size()) continue;
    QLabel* lb = lblRodJoint[static_cast<size_t>(jt.Label)];
    lb->move(static_cast<int>(std::floor(graph.ScreenX(jt.X))), static_cast<int>(std::floor(graph.ScreenY(jt.Y))));
    lb->raise();
  }
}

}  // namespace truss

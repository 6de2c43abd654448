#include "truss/core/truss_model.h"

#include <algorithm>
#include <cmath>

namespace truss {

void TrussSettings::deriveExtents(const DrawingRect& rect) {
  const double width = static_cast<double>(rect.PixR) - rect.PixL;
  const double height = static_cast<double>(rect.PixB) - rect.PixT;
  if (width > 0) MaxY = static_cast<float>(MinY + height * (static_cast<double>(MaxX) - MinX) / width);
  if (HatchSpacing > 0) {
    HatchCountX = static_cast<float>((static_cast<double>(MaxX) - MinX) / HatchSpacing);
    HatchCountY = static_cast<float>((static_cast<double>(MaxY) - MinY) / HatchSpacing);
  }
}

bool TrussSettings::drawable(double x, double y) const {
  const double reach = kDrawableRanges * (static_cast<double>(MaxX) - MinX);
  return std::fabs(x - MinX) <= reach && std::fabs(y - MinY) <= reach;
}

bool TrussSettings::forceDrawable(double x, double y, double fx, double fy) const {
  return drawable(x + fx / ForcePerRulerUnit, y + fy / ForcePerRulerUnit);
}

QString TrussModel::caption(int index) const {
  if (index < 1 || index > nLabels()) return QString();
  return label(index).caption;
}

int TrussModel::liveMembers() const {
  return static_cast<int>(std::count_if(Members.begin(), Members.end(), [](const TrussMember& m) { return m.visible; }));
}

int TrussModel::liveSupports() const {
  return static_cast<int>(
      std::count_if(Supports.begin(), Supports.end(), [](const TrussSupport& s) { return s.visible; }));
}

int TrussModel::forcesInUse() const {
  return static_cast<int>(std::count_if(Forces.begin(), Forces.end(), [](const TrussForce& f) { return f.InUse; }));
}

CreatedLabels TrussModel::createLabels(int count, bool hideSecond) {
  CreatedLabels c;
  c.firstLabel = nLabels() + 1;
  c.labelCount = count;
  c.firstArrowLine = nArrowLines() + 1;
  c.arrowLineCount = 4 * count;
  for (int j = 0; j < count; ++j) {
    NameLabel l;
    l.del = hideSecond && j == 1;
    Labels.push_back(l);
  }
  ArrowLineDel.resize(ArrowLineDel.size() + static_cast<size_t>(4 * count), false);
  return c;
}

int TrussModel::addMember(float x1, float y1, float x2, float y2, CreatedLabels* created) {
  TrussMember m;
  m.X1 = x1;
  m.Y1 = y1;
  m.X2 = x2;
  m.Y2 = y2;
  // A member shows one name; its second label only mirrors it.
  const CreatedLabels c = createLabels(2, true);
  m.Label1 = c.firstLabel;
  m.Label2 = c.firstLabel + 1;
  m.Arrow1 = c.firstArrowLine + 3;
  m.Arrow2 = c.firstArrowLine + 7;
  Members.push_back(m);
  if (created) *created = c;
  return nMembers();
}

int TrussModel::addSupport(int type, float x, float y, CreatedLabels* created) {
  TrussSupport s;
  s.Type = type;
  s.X = x;
  s.Y = y;
  const CreatedLabels c = createLabels(isClamp(type) ? 2 : 1, false);
  s.Label1 = c.firstLabel;
  s.Arrow1 = c.firstArrowLine + 3;
  if (c.labelCount == 2) {
    s.Label2 = c.firstLabel + 1;
    s.Arrow2 = c.firstArrowLine + 7;
  }
  Supports.push_back(s);
  if (created) *created = c;
  return nSupports();
}

int TrussModel::addForce(float x, float y, float fx, float fy) {
  TrussForce f;
  f.X = x;
  f.Y = y;
  f.Fx = fx;
  f.Fy = fy;
  f.InUse = true;
  Forces.push_back(f);
  return nForces();
}

namespace {
void tagArrowLines(std::vector<bool>& del, int last, int count) {
  for (int i = last - count + 1; i <= last; ++i)
    if (i >= 1 && i <= static_cast<int>(del.size())) del[static_cast<size_t>(i - 1)] = true;
}
}  // namespace

std::vector<int> TrussModel::eraseMember(int slot) {
  TrussMember& m = member(slot);
  m.visible = false;
  tagArrowLines(ArrowLineDel, m.Arrow2, 8);
  std::vector<int> tagged;
  for (int l : {m.Label1, m.Label2})
    if (l >= 1 && l <= nLabels()) {
      label(l).del = true;
      tagged.push_back(l);
    }
  return tagged;
}

std::vector<int> TrussModel::eraseSupport(int slot) {
  TrussSupport& s = support(slot);
  s.visible = false;
  std::vector<int> tagged;
  if (s.Label2 != 0) {
    tagArrowLines(ArrowLineDel, s.Arrow2, 8);
  } else {
    tagArrowLines(ArrowLineDel, s.Arrow1, 4);
  }
  for (int l : {s.Label1, s.Label2})
    if (l >= 1 && l <= nLabels()) {
      label(l).del = true;
      tagged.push_back(l);
    }
  return tagged;
}

void TrussModel::eraseForce(int slot) { force(slot).InUse = false; }

bool TrussModel::setMemberEnd(int slot, int end, float x, float y) {
  TrussMember& m = member(slot);
  if (end == 1) {
    m.X1 = x;
    m.Y1 = y;
  } else {
    m.X2 = x;
    m.Y2 = y;
  }
  if (m.visible && m.X1 == m.X2 && m.Y1 == m.Y2) {
    eraseMember(slot);
    return true;
  }
  return false;
}

void TrussModel::ReOrientSupport(int slot) {
  TrussSupport& s = support(slot);
  s.Type += 1;
  if (s.Type == 5) s.Type = 1;
  if (s.Type == 9) s.Type = 5;
}

void TrussModel::OnJointList(float x, float y) {
  for (const TrussJoint& j : Joints)
    if (j.X == x && j.Y == y) return;
  TrussJoint j;
  j.X = x;
  j.Y = y;
  Joints.push_back(j);
}

void TrussModel::CountJoints() {
  Joints.clear();
  for (const TrussMember& m : Members)
    if (m.visible) {
      OnJointList(m.X1, m.Y1);
      OnJointList(m.X2, m.Y2);
    }
  for (const TrussSupport& s : Supports)
    if (s.visible) OnJointList(s.X, s.Y);
  for (const TrussForce& f : Forces)
    if (f.InUse) OnJointList(f.X, f.Y);
}

JointLabelChanges TrussModel::CheckJoints() {
  JointLabelChanges changes;
  const std::vector<TrussJoint> old = Joints;
  CountJoints();
  for (const TrussJoint& o : old) {
    auto it = std::find_if(Joints.begin(), Joints.end(), [&](const TrussJoint& n) { return n.X == o.X && n.Y == o.Y; });
    const bool validLabel = o.Label >= 1 && o.Label <= nLabels();
    if (it != Joints.end()) {
      // Two old joints at one point (only from a hand-edited file): the
      // label that is displaced must not linger on screen.
      if (it->Label != 0 && it->Label != o.Label) {
        label(it->Label).del = true;
        changes.dropped.push_back(it->Label);
      }
      it->Label = validLabel ? o.Label : 0;
    } else if (validLabel) {
      label(o.Label).del = true;
      changes.dropped.push_back(o.Label);
    }
  }
  for (TrussJoint& j : Joints)
    if (j.Label == 0) {
      NameLabel l;
      l.joint = true;
      Labels.push_back(l);
      j.Label = nLabels();
      changes.created.push_back(j.Label);
    }
  return changes;
}

void TrussModel::SortJoints() {
  std::stable_sort(Joints.begin(), Joints.end(),
                   [this](const TrussJoint& a, const TrussJoint& b) { return caption(a.Label) < caption(b.Label); });
}

void TrussModel::clearObjects() {
  Members.clear();
  Supports.clear();
  Forces.clear();
  Joints.clear();
  Labels.clear();
  ArrowLineDel.clear();
}

}  // namespace truss

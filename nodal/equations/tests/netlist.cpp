#include "nodal/equations/tests/netlist.h"

#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

namespace nodal::testing {

namespace {

bool Inside(const PathPoint& p, const PathPoint& q, float x, float y) {
  const float minx = std::min(p.x, q.x), maxx = std::max(p.x, q.x);
  const float miny = std::min(p.y, q.y), maxy = std::max(p.y, q.y);
  return ((x == minx || x == maxx) && miny < y && y < maxy) || ((y == miny || y == maxy) && minx < x && x < maxx);
}

// The exact single-precision value, so both solvers see the same numbers.
QString Num(float v) { return platform::fileText(static_cast<double>(v)); }

}  // namespace

Netlist ExportNetlist(const Circuit& c, const Analysis& a, const QString& prefix) {
  Netlist n;
  int ground = 0;
  for (int i = 1; i <= c.NodeCount; ++i)
    if (c.Nodes[i].Name == QLatin1String("0")) ground = i;
  const int n0 = a.UnknownCount;
  if (ground == 0 && n0 > 0 && a.Equations.size() > n0) ground = a.NodeOrder[a.Equations[n0].Node];
  if (ground == 0) ground = 1;
  auto nodeName = [&](int i) { return i == ground ? QStringLiteral("0") : prefix + QStringLiteral("n%1").arg(i); };
  for (int i = 1; i <= c.NodeCount; ++i) {
    if (i == ground) continue;
    n.nodeVector[i] = QStringLiteral("v(%1)").arg(nodeName(i));
    n.vectors << n.nodeVector[i];
  }
  QStringList lines;
  for (int b = 1; b <= a.BranchCount; ++b) {
    const int twin = a.TwinOf(b);
    if (twin != 0 && twin < b) continue;
    const BranchRec& br = a.Branches[b];
    // A bare loop from a node back to itself carries nothing.
    if (a.IsIgnoredLoop(b) && !br.HasBattery) continue;
    const QString tag = prefix + QString::number(b);
    struct Item {
      int element;
      float distance;
      bool along;  // the element points in the direction of travel
    };
    QVector<Item> items;
    for (int k = 0; k + 1 < br.Points.size(); ++k) {
      const PathPoint p = br.Points[k], q = br.Points[k + 1];
      QVector<Item> seg;
      for (int e = 1; e <= c.ElementCount; ++e) {
        const CctElementRec& el = c.Elements[e];
        if (el.Kind == 0 || !Inside(p, q, el.X, el.Y)) continue;
        bool along = false;
        switch (el.Kind) {
          case 1: case 7: along = p.y > q.y; break;
          case 2: case 8: along = p.y < q.y; break;
          case 3: case 9: along = p.x > q.x; break;
          case 4: case 10: along = p.x < q.x; break;
          default: break;
        }
        seg.push_back({e, std::fabs(el.X - p.x) + std::fabs(el.Y - p.y), along});
      }
      std::sort(seg.begin(), seg.end(), [](const Item& l, const Item& r) { return l.distance < r.distance; });
      items += seg;
    }
    QString at = nodeName(br.FromNode);
    int internal = 0;
    auto nextNode = [&]() { return prefix + QStringLiteral("b%1_%2").arg(b).arg(++internal); };
    const QString next = items.isEmpty() ? nodeName(br.ToNode) : nextNode();
    lines << QStringLiteral("vm%1 %2 %3 DC 0").arg(tag, at, next);
    n.recordVector[b] = QStringLiteral("i(vm%1)").arg(tag);
    n.vectors << n.recordVector[b];
    at = next;
    for (int i = 0; i < items.size(); ++i) {
      const CctElementRec& el = c.Elements[items[i].element];
      const QString to = i + 1 == items.size() ? nodeName(br.ToNode) : nextNode();
      const QString name = QStringLiteral("%1_%2").arg(tag).arg(items[i].element);
      if (isResistor(el.Kind) && el.Value != 0)
        lines << QStringLiteral("r%1 %2 %3 %4").arg(name, at, to, Num(el.Value));
      else if (isResistor(el.Kind))
        lines << QStringLiteral("vz%1 %2 %3 DC 0").arg(name, at, to);
      else if (isBattery(el.Kind))  // positive terminal on the side the battery points to
        lines << QStringLiteral("vb%1 %2 %3 DC %4").arg(name, items[i].along ? to : at, items[i].along ? at : to,
                                                           Num(el.Value));
      else  // SPICE drives the current from its first node through the source to the second
        lines << QStringLiteral("is%1 %2 %3 DC %4").arg(name, items[i].along ? at : to, items[i].along ? to : at,
                                                           Num(el.Value));
      at = to;
    }
  }
  n.body = lines.join(QLatin1Char('\n'));
  return n;
}

}  // namespace nodal::testing

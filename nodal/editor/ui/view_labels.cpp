#include "nodal/editor/ui/view_labels.h"

#include <cmath>

#include "nodal/equations/analysis.h"
#include "nodal/equations/number_text.h"
#include "platform/fonts.h"
#include "platform/numbers.h"

namespace nodal {

namespace {

QString arrow(int symbolCode) { return QString(platform::symbolToUnicode(QChar(symbolCode))); }
const int kLeft = 172, kUp = 173, kRight = 174, kDown = 175;

QString before(int code, const QString& number) { return arrow(code) + QLatin1Char(' ') + number; }
QString after(const QString& number, int code) { return number + QLatin1Char(' ') + arrow(code); }

// The voltage across a current source, from its branch record; false when it has none.
bool sourceVoltage(const Circuit& c, const Analysis& a, const CctElementRec& e, double& v) {
  const int b = std::abs(e.Branch);
  if (b < 1 || b > a.BranchCount) return false;
  const BranchRec& br = a.Branches[b];
  if (br.FromNode < 1 || br.FromNode > c.NodeCount || br.ToNode < 1 || br.ToNode > c.NodeCount) return false;
  v = c.Nodes[br.ToNode].Voltage - c.Nodes[br.FromNode].Voltage - br.E + br.Is * br.R;
  return true;
}

}  // namespace

QString ValueText(float value) { return platform::generalSingle(value); }

ValueLabels ShowValuesTexts(const Circuit& c, const Analysis& a, int viewMode, int sigFigs) {
  ValueLabels out;
  auto F = [sigFigs](double x) { return FormatSigFigs(x, sigFigs); };
  for (int i = 1; i <= c.ElementCount; ++i) {
    const CctElementRec& e = c.Elements[i];
    if (viewMode == ViewValues) {
      out.text[i] = ValueText(e.Value) + UnitText(e.Kind);
      out.symbolFont[i] = isResistor(e.Kind);
      continue;
    }
    if (e.Kind == 0) continue;
    out.symbolFont[i] = true;
    const double I = e.Current;
    const bool vertical = isVerticalKind(e.Kind);
    QString& t = out.text[i];
    if (viewMode == ViewCurrents) {
      if (I > 0)
        t = before(vertical ? kUp : kLeft, F(std::fabs(I)));
      else if (I < 0)
        t = vertical ? before(kDown, F(std::fabs(I))) : after(F(std::fabs(I)), kRight);
      else
        t = QStringLiteral("0");
    } else if (viewMode == ViewVoltages) {
      if (isBattery(e.Kind)) {
        const QString v = ValueText(e.Value);
        switch (e.Kind) {
          case BatteryUp: t = before(kUp, v); break;
          case BatteryDown: t = before(kDown, v); break;
          case BatteryLeft: t = before(kLeft, v); break;
          default: t = after(v, kRight); break;
        }
      } else if (isResistor(e.Kind)) {
        const double R = e.Value;
        if (I == 0)
          t = QStringLiteral("0");
        else if (e.Kind == ResistorVertical)
          t = I > 0 ? before(kDown, F(R * I)) : before(kUp, F(R * std::fabs(I)));
        else
          t = I > 0 ? after(F(R * I), kRight) : before(kLeft, F(R * std::fabs(I)));
      } else {
        double V = 0;
        if (!sourceVoltage(c, a, e, V)) continue;
        if (V == 0) {
          t = QStringLiteral("0");
        } else {
          const bool agrees = (V > 0 && e.Branch >= 1) || (V < 0 && e.Branch <= 0);
          if (vertical)
            t = before(agrees ? kUp : kDown, F(std::fabs(V)));
          else
            t = agrees ? before(kLeft, F(std::fabs(V))) : after(F(std::fabs(V)), kRight);
        }
      }
    } else if (viewMode == ViewPowers) {
      double P = 0;
      if (e.Kind == BatteryUp || e.Kind == BatteryLeft) {
        P = e.Value * I;
        out.powerDelivered += P;
      } else if (e.Kind == BatteryDown || e.Kind == BatteryRight) {
        P = -(e.Value * I);
        out.powerDelivered += P;
      } else if (isResistor(e.Kind)) {
        P = I * I * e.Value;
        out.powerDissipated += P;
      } else {
        double V = 0;
        if (!sourceVoltage(c, a, e, V)) continue;
        P = a.Branches[std::abs(e.Branch)].Is * V;
        out.powerDelivered += P;
      }
      t = F(P);
    }
  }
  return out;
}

QString PowerTotalsText(double delivered, double dissipated, int sigFigs) {
  return QStringLiteral(" Power in = ") + FormatSigFigs(delivered, sigFigs) + QStringLiteral(" watts, Power out = ") +
         FormatSigFigs(dissipated, sigFigs) + QStringLiteral(" watts.  ");
}

int BranchOfElement(const Circuit& c, const Analysis& a, int element) {
  if (element < 1 || element > c.ElementCount) return 0;
  const float x = c.Elements[element].X, y = c.Elements[element].Y;
  for (int k = 1; k <= a.BranchCount; ++k) {
    const auto& pts = a.Branches[k].Points;
    for (int j = 0; j + 1 < pts.size(); ++j) {
      const float xlo = std::min(pts[j].x, pts[j + 1].x), xhi = std::max(pts[j].x, pts[j + 1].x);
      const float ylo = std::min(pts[j].y, pts[j + 1].y), yhi = std::max(pts[j].y, pts[j + 1].y);
      if (((x == xlo || x == xhi) && ylo < y && y < yhi) || ((y == ylo || y == yhi) && xlo < x && x < xhi))
        return k;
    }
  }
  return 0;
}

}  // namespace nodal

#include "mesh/dc/element_labels.h"

#include "mesh/dc/loop_solver.h"
#include "platform/fonts.h"
#include "platform/numbers.h"

#include <cmath>

namespace mesh {

QChar arrowLeft() { return platform::symbolToUnicode(QChar(172)); }
QChar arrowUp() { return platform::symbolToUnicode(QChar(173)); }
QChar arrowRight() { return platform::symbolToUnicode(QChar(174)); }
QChar arrowDown() { return platform::symbolToUnicode(QChar(175)); }
QChar ohmSign() { return platform::symbolToUnicode(QChar('W')); }

QString ViewStatusText(int viewMode) {
  switch (viewMode) {
    case kViewCurrents: return QStringLiteral(" Viewing: branch currents in amperes ");
    case kViewVoltages: return QStringLiteral(" Viewing: voltages in volts ");
    case kViewPowers: return QStringLiteral(" Viewing: output power in watts ");
    default: return QStringLiteral(" Viewing: circuit element values ");
  }
}

QPointF PlaceElementLabel(const CircuitElement& e) {
  if (isHorizontalKind(e.kind)) return {e.x - 16.0, e.y + 13.0};
  return {e.x + 16.0, e.y - 10.0};
}

QChar SourceArrow(int kind) {
  switch (kind) {
    case kSourceUp: return arrowUp();
    case kSourceDown: return arrowDown();
    case kSourceLeft: return arrowLeft();
    default: return arrowRight();
  }
}

QChar BranchArrow(bool horizontal, bool along) {
  if (horizontal) return along ? arrowLeft() : arrowRight();
  return along ? arrowUp() : arrowDown();
}

bool BranchCurrent(CircuitState& c, int slot, double& current) {
  std::vector<std::pair<int, int>> terms;
  current = 0;
  if (!LoopsThroughElement(c, slot, terms)) return false;
  const int n = c.LoopCount;
  float single = 0;
  for (const auto& [k, sign] : terms) {
    current += sign * c.LoopMatrix[k][n + 1];
    single += SingleOf(sign * c.LoopMatrix[k][n + 1]);
  }
  if (single == 0) current = 0;
  return true;
}

QVector<ElementLabel> ShowElementLabels(CircuitState& c) {
  QVector<ElementLabel> labels(c.ElementSlotCount + 1);
  const int sf = c.SigFigs;
  for (int s = 1; s <= c.ElementSlotCount; ++s) {
    const CircuitElement& e = c.Elements[s];
    if (e.kind == kFree) continue;
    ElementLabel& label = labels[s];
    const bool resistor = e.kind == kResistorV || e.kind == kResistorH;
    if (c.ViewMode == kViewValues) {
      label.font = resistor ? LabelFont::Symbol : LabelFont::Arial;
      label.caption = platform::generalSingle(e.value) + QLatin1Char(' ') + (resistor ? ohmSign() : QLatin1Char('V'));
      continue;
    }
    label.font = LabelFont::Symbol;
    double i = 0;
    if (!BranchCurrent(c, s, i)) {
      label.caption = QStringLiteral("???");
      continue;
    }
    const bool horizontal = isHorizontalKind(e.kind);
    const double mag = std::fabs(i);
    const double value = DecimalValueOf(e.value);
    switch (c.ViewMode) {
      case kViewCurrents:
        if (i == 0) label.caption = QStringLiteral("0");
        else
          label.caption = FormatSigFigs(mag, sf) + QLatin1Char(' ') + BranchArrow(horizontal, i > 0);
        break;
      case kViewVoltages:
        if (!resistor) {
          label.caption = platform::generalSingle(e.value) + QLatin1Char(' ') + SourceArrow(e.kind);
        } else if (i == 0) {
          label.caption = QStringLiteral("0");
        } else {
          // The arrow points to the end at the higher potential: against the current.
          label.caption = FormatSigFigs(mag * value, sf) + QLatin1Char(' ') + BranchArrow(horizontal, !(i > 0));
        }
        break;
      default: {
        const double current = i;
        if (resistor) label.caption = FormatSigFigs(current * current * value, sf);
        else if (e.kind == kSourceUp || e.kind == kSourceLeft) label.caption = FormatSigFigs(current * value, sf);
        else label.caption = FormatSigFigs(-current * value, sf);
        break;
      }
    }
  }
  return labels;
}

}  // namespace mesh

#include "mesh/ac/ac_texts.h"

#include "mesh/ac/complex_solver.h"
#include "mesh/dc/loop_solver.h"
#include "platform/numbers.h"

#include <vector>

namespace mesh {

namespace {
QString allDashes(QString text) { return text.replace(QLatin1Char('-'), enDash()); }
QString str(float v) { return platform::generalSingle(v); }
QString generatorText(const CircuitElement& e) { return str(e.value) + angleSign() + str(e.value2) + degreeSign(); }
}  // namespace

EquationGrids ShowComplexLoopEquations(CircuitState& c) {
  EquationGrids g;
  const int n = c.LoopCount;
  g.n = n;
  if (n == 0) return g;
  BuildComplexLoopEquations(c);
  auto& m = c.LoopMatrix;
  for (int i = 1; i <= n; ++i) {
    QStringList row;
    for (int j = 1; j <= n; ++j) {
      // The cells themselves are cleaned, so what is shown is what is solved.
      const ComplexText t = FormatComplex(1, m[i][j], m[i][j + 8], c.SigFigs);
      QString sign = allDashes(t.sign);
      if (j == 1 && sign == QLatin1String("+")) sign.clear();
      row << sign << allDashes(t.text) << QStringLiteral("i%1").arg(j);
    }
    const ComplexText rhs = FormatComplex(1, m[i][n + 1], m[i][n + 9], c.SigFigs);
    row << QStringLiteral("=") << allDashes(rhs.sign + QLatin1Char(' ') + rhs.text + QLatin1Char(' '));
    g.eqn << row;
  }
  SolveComplexSystem(c, n);
  RateComplexSolutions(c, n);
  for (int k = 1; k <= n; ++k) {
    QStringList row{QStringLiteral("i%1 =").arg(k)};
    switch (c.SolutionStatus[k]) {
      case kSolved: {
        const ComplexText t = FormatComplex(2, m[k][n + 1], m[k][n + 9], c.SigFigs);
        if (t.text == QLatin1String("0")) row << QStringLiteral("0 ") << QString() << QString();
        else row << t.magnitude << QString(angleSign()) << allDashes(t.angle) + degreeSign() + QLatin1Char(' ');
        break;
      }
      case kInfinite: row << QStringLiteral("infinite ") << QString() << QString(); break;
      default: row << QStringLiteral("indeterminate ") << QString() << QString(); break;
    }
    g.answer << row;
  }
  return g;
}

QPointF PlaceElementLabelAC(const CircuitElement& e) {
  switch (e.kind) {
    case kSourceLeft: case kSourceRight: return {e.x - 16.0, e.y + 13.0};
    case kResistorH: case kInductorH: case kCapacitorH: return {e.x - 4.0, e.y + 13.0};
    default: return {e.x + 16.0, e.y - 10.0};
  }
}

bool ComplexBranchCurrent(CircuitState& c, int slot, double& re, double& im) {
  std::vector<std::pair<int, int>> terms;
  re = im = 0;
  if (!LoopsThroughElement(c, slot, terms)) return false;
  const int n = c.LoopCount;
  float singleRe = 0, singleIm = 0;
  for (const auto& [k, sign] : terms) {
    re += sign * c.LoopMatrix[k][n + 1];
    im += sign * c.LoopMatrix[k][n + 9];
    singleRe += SingleOf(sign * c.LoopMatrix[k][n + 1]);
    singleIm += SingleOf(sign * c.LoopMatrix[k][n + 9]);
  }
  if (singleRe == 0) re = 0;
  if (singleIm == 0) im = 0;
  return true;
}

namespace {
// Turns a phasor so its real part is positive (on the imaginary axis: its
// imaginary part); true when it was kept as it is.
bool normalise(double& a, double& b) {
  const bool kept = a > 0 || (a == 0 && b > 0);
  if (!kept) {
    a = -a;
    b = -b;
  }
  return kept;
}

QString polar(double a, double b, int sigFigs) { return FormatComplex(3, a, b, sigFigs).text; }
}  // namespace

QVector<ElementLabel> ShowPhasorLabels(CircuitState& c) {
  QVector<ElementLabel> labels(c.ElementSlotCount + 1);
  const int sf = c.SigFigs;
  for (int s = 1; s <= c.ElementSlotCount; ++s) {
    const CircuitElement& e = c.Elements[s];
    if (e.kind == kFree) continue;
    ElementLabel& label = labels[s];
    const bool generator = isSource(e.kind);
    const bool horizontal = isHorizontalKind(e.kind);
    if (c.ViewMode == kViewValues) {
      label.font = generator ? LabelFont::Symbol : LabelFont::Arial;
      if (generator) label.caption = generatorText(e);
      else if (e.kind == kResistorV || e.kind == kResistorH) label.caption = str(e.value);
      else label.caption = str(e.value2) + QLatin1Char('j');
      continue;
    }
    label.font = LabelFont::Symbol;
    double ir = 0, ii = 0;
    if (!ComplexBranchCurrent(c, s, ir, ii)) {
      label.caption = QStringLiteral("???");
      continue;
    }
    const bool zero = ir == 0 && ii == 0;
    switch (c.ViewMode) {
      case kViewCurrents: {
        if (zero) {
          label.caption = QStringLiteral("0");
          break;
        }
        double a = ir, b = ii;
        const bool kept = normalise(a, b);
        const QChar arrow = BranchArrow(horizontal, kept);
        label.caption = polar(a, b, sf) + QLatin1Char(' ') + arrow;
        break;
      }
      case kViewVoltages: {
        if (generator) {
          label.caption = generatorText(e) + QLatin1Char(' ') + SourceArrow(e.kind);
          break;
        }
        if (zero) {
          label.caption = QStringLiteral("0");
          break;
        }
        double a = 0, b = 0;
        if (e.kind == kResistorV || e.kind == kResistorH) {
          a = ir * DecimalValueOf(e.value);
          b = ii * DecimalValueOf(e.value);
        } else {
          a = -ii * DecimalValueOf(e.value2);
          b = ir * DecimalValueOf(e.value2);
        }
        const bool kept = normalise(a, b);
        const QChar arrow = BranchArrow(horizontal, !kept);
        label.caption = polar(a, b, sf) + QLatin1Char(' ') + arrow;
        break;
      }
      default: {
        if (generator) {
          double vr = 0, vi = 0;
          GeneratorPhasor(e, vr, vi);
          if (e.kind == kSourceDown || e.kind == kSourceRight) {
            vr = -vr;
            vi = -vi;
          }
          label.caption = FormatSigFigs(ir * vr + ii * vi, sf);
        } else if (e.kind == kResistorV || e.kind == kResistorH) {
          label.caption = FormatSigFigs((ir * ir + ii * ii) * DecimalValueOf(e.value), sf);
        } else {
          label.caption = QStringLiteral("0");
        }
        break;
      }
    }
  }
  return labels;
}

QString ReversePhasorLabel(const QString& caption, int sigFigs) {
  if (caption == QLatin1String("???") || caption == QLatin1String("0")) return caption;
  const int p = caption.indexOf(angleSign());
  const int q = caption.indexOf(degreeSign());
  if (p < 0 || q <= p) return caption;
  bool ok = false;
  double angle = platform::toDouble(caption.mid(p + 1, q - p - 1), &ok);
  if (!ok) return caption;
  angle = angle <= 0 ? angle + 180 : angle - 180;
  QChar arrow = caption.back();
  if (arrow == arrowUp()) arrow = arrowDown();
  else if (arrow == arrowDown()) arrow = arrowUp();
  else if (arrow == arrowLeft()) arrow = arrowRight();
  else if (arrow == arrowRight()) arrow = arrowLeft();
  return caption.left(p + 1) + FormatSigFigs(angle, sigFigs) + degreeSign() + QLatin1Char(' ') + arrow;
}

void SplitValuePair(QString& s, QString& first, QString& second) {
  first = QStringLiteral("0");
  second = QStringLiteral("0");
  s = s.trimmed();
  if (s.isEmpty()) return;
  const int blank = s.indexOf(QLatin1Char(' '));
  if (blank < 0) {
    first = s;
  } else {
    first = s.left(blank);
    second = s.mid(blank + 1);
  }
}

QString ElementValuePrompt(const CircuitElement& e) {
  const QString crlf = QStringLiteral("\r\n");
  switch (e.kind) {
    case kResistorV: case kResistorH: return QStringLiteral("Enter the resistance in ohms:");
    case kInductorV: case kInductorH:
      return QStringLiteral("Enter the inductive reactance in ohms:") + crlf + crlf +
             QStringLiteral("(This quantity equals w*L, where w is the") + crlf +
             QStringLiteral("angular velocity of the generator in radians/sec and") + crlf +
             QStringLiteral("L is the inductance of the inductor in henries)");
    case kCapacitorV: case kCapacitorH:
      return QStringLiteral("Enter the capacitive reactance in ohms:") + crlf + crlf +
             QStringLiteral("(This quantity equals 1/(w*C), where w is the") + crlf +
             QStringLiteral("angular velocity of the generator in radians/sec and") + crlf +
             QStringLiteral("C is the capacitance of the capacitor in farads)");
    default:
      return QStringLiteral("Enter the generator's RMS voltage in volts") + crlf +
             QStringLiteral("and phase shift angle in degrees") + crlf +
             QStringLiteral("separated by a space  [For example  5 30]  :");
  }
}

QString OfferedValueText(const CircuitElement& e) {
  switch (e.kind) {
    case kResistorV: case kResistorH: return str(e.value);
    case kInductorV: case kInductorH: return str(e.value2);
    case kCapacitorV: case kCapacitorH: return str(-e.value2);
    default: return str(e.value) + QLatin1Char(' ') + str(e.value2);
  }
}

namespace {
bool acceptable(const QString& text) { return AcceptableValueText(text); }
}  // namespace

ValueEntry AcceptElementValue(CircuitElement& e, const QString& answer) {
  ValueEntry r;
  if (isSource(e.kind)) {
    QString s = answer, magnitude, phase;
    SplitValuePair(s, magnitude, phase);
    if (!s.isEmpty()) {
      if (!acceptable(magnitude) || !platform::isNumeric(phase, true)) {
        r.outcome = EntryOutcome::Invalid;
      } else {
        e.value = platform::toSingle(magnitude);
        e.value2 = platform::toSingle(phase);
        r.outcome = EntryOutcome::Stored;
      }
    }
    r.caption = generatorText(e);
    return r;
  }
  const QString s = answer.trimmed();
  if (!s.isEmpty() && !acceptable(s)) r.outcome = EntryOutcome::Invalid;
  else if (!s.isEmpty()) r.outcome = EntryOutcome::Stored;
  if (r.outcome == EntryOutcome::Stored) {
    const float v = platform::toSingle(s);
    if (e.kind == kResistorV || e.kind == kResistorH) e.value = v;
    // A capacitor's reactance is stored negative; 0 stays 0, never -0.
    else if (e.kind == kCapacitorV || e.kind == kCapacitorH) e.value2 = v == 0 ? 0.0f : -v;
    else e.value2 = v;
  }
  if (e.kind == kResistorV || e.kind == kResistorH) r.caption = str(e.value);
  else r.caption = str(e.value2) + QLatin1Char('j');
  return r;
}

const MeshProgram& quentorProgram() {
  static const MeshProgram p{&acVariant(), 4, &ShowComplexLoopEquations, &ShowPhasorLabels, &PlaceElementLabelAC};
  return p;
}

}  // namespace mesh

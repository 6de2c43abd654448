#include "gauss/core/assistant.h"

#include <cmath>
#include <utility>

#include "gauss/core/number_text.h"

namespace gauss {

const char* const kAssistDone = "We are done!";
const char* const kAssistOverflow =
    "Overflow: the next step gives a number too large to handle.  The equations are unchanged.";
const char* const kReductionOverflow =
    "Overflow: the reduction gives a number too large to handle.  The equations are unchanged.";

namespace {

bool allFinite(const AugmentedMatrix& m, int n) {
  for (int r = 1; r <= n; ++r)
    for (int c = 1; c <= n + 1; ++c)
      if (!std::isfinite(m(r, c))) return false;
  return true;
}

QStringList rowTexts(const AugmentedMatrix& m, int n, int r) {
  QStringList t;
  for (int j = 1; j <= n + 1; ++j) t << FormatCoefficient(m(r, j));
  return t;
}

QString num(int i) { return QString::number(i); }

}  // namespace

AssistStep AssistNextStep(AugmentedMatrix& m, int n) {
  // Work on a copy, so that a step that overflows leaves the matrix whole.
  AugmentedMatrix w = m;
  AssistStep step;
  const auto finish = [&]() {
    if (!allFinite(w, n)) {
      AssistStep refused;
      refused.kind = AssistKind::Refused;
      return refused;
    }
    m = w;
    return step;
  };

  for (int c = 1; c <= n; ++c) {
    int r = c;
    while (r <= n && w(r, c) == 0) ++r;
    if (r > n) continue;
    if (r != c) {
      for (int j = 1; j <= n + 1; ++j) std::swap(w(r, j), w(c, j));
      step.kind = AssistKind::Interchange;
      step.c = c;
      step.r = r;
      step.highlightBox = BoxIndex(c, c, n);
      step.label = QStringLiteral("We are starting work on column ") + num(c) +
                   QStringLiteral(".  The usual first step is to put a 1 in the diagonal position by dividing row ") +
                   num(c) + QStringLiteral(" through by the constant in the diagonal position.  ") +
                   QStringLiteral("But in this case that would mean dividing by 0.  To avoid this we interchange rows ") +
                   num(c) + QStringLiteral(" and ") + num(r) + QStringLiteral(".  (This is ERO#3)");
      return finish();
    }
    const double p = w(c, c);
    for (int j = 1; j <= n + 1; ++j) w(c, j) = w(c, j) / p;
    if (std::fabs(p - 1) > 1e-8) {
      step.kind = AssistKind::Divide;
      step.c = c;
      step.r = c;
      step.highlightBox = BoxIndex(c, c, n);
      step.previewRow = c;
      step.previewTexts = rowTexts(w, n, c);
      step.rowMessage = QStringLiteral("R") + num(c) + QStringLiteral("  /  ") + FormatCoefficient(p);
      step.label = QStringLiteral("We are working on column ") + num(c) +
                   QStringLiteral(".  We first have to get a 1 in the diagonal position by dividing row ") + num(c) +
                   QStringLiteral(" through by the constant in the diagonal position.") + QStringLiteral("\r\n") +
                   QStringLiteral("(This is ERO#1)");
      return finish();
    }
    r = 1;
    while (r <= n && (r == c || w(r, c) == 0)) ++r;
    if (r > n) continue;
    const double f = w(r, c);
    for (int j = 1; j <= n + 1; ++j) w(r, j) = w(r, j) - f * w(c, j);
    step.kind = AssistKind::Eliminate;
    step.c = c;
    step.r = r;
    step.highlightBox = BoxIndex(r, c, n);
    step.previewRow = r;
    step.previewTexts = rowTexts(w, n, r);
    step.rowMessage = QStringLiteral("R") + num(r) +
                      (f > 0 ? QStringLiteral("  -  ") + FormatCoefficient(f)
                             : QStringLiteral("  +  ") + FormatCoefficient(-f)) +
                      QStringLiteral("  *  R") + num(c);
    step.label = QStringLiteral("We are working on column ") + num(c) +
                 QStringLiteral(", getting 0's above and below the 1 on the diagonal.  To get a 0 in row ") + num(r) +
                 QStringLiteral(" we subtract a suitable multiple of row ") + num(c) + QStringLiteral(" from it.") +
                 QStringLiteral("\r\n") + QStringLiteral("(This is ERO#2)");
    return finish();
  }
  step.kind = AssistKind::Done;
  step.label = QString::fromLatin1(kAssistDone);
  return finish();
}

}  // namespace gauss

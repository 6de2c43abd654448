#include "gauss/core/entry_check.h"

#include "gauss/core/number_text.h"
#include "platform/numbers.h"

namespace gauss {

EntryCheckResult CheckEntries(const QStringList& boxTexts) {
  EntryCheckResult r;
  for (const QString& s : boxTexts) {
    bool ok = false;
    const double v = platform::toDouble(s, &ok);
    const QString f = ok ? GeneralText(v) : QStringLiteral("0");
    const bool changed = !ok || s != f;
    r.texts << (changed ? f : s);
    r.rewritten.push_back(changed);
    if (changed) r.ChangesMade = true;
  }
  return r;
}

DisplayMark DisplayCheck(const QString& boxText, double value) {
  const QString f = GeneralText(value);
  if (boxText == f) return {};
  return {true, f};
}

bool AllCoefficientsBlank(const QStringList& boxTexts) {
  for (const QString& s : boxTexts)
    if (!s.isEmpty() && s != QLatin1String("0")) return false;
  return true;
}

}  // namespace gauss

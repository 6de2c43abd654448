#include "mesh/dc/value_entry.h"

#include "mesh/dc/element_labels.h"
#include "platform/numbers.h"

namespace mesh {

QString InvalidEntryMessage() { return QStringLiteral("Warning: Invalid entry."); }

bool AcceptableValueText(const QString& text) {
  return !text.trimmed().startsWith(QLatin1Char('-')) && platform::isNumeric(text, true);
}

QString DcValuePrompt(const CircuitElement& e) {
  return e.kind > kSourceRight ? QStringLiteral("Enter the resistance in ohms:")
                               : QStringLiteral("Enter the battery voltage in volts:");
}

QString OfferedDcValueText(const CircuitElement& e, bool newElement) {
  return newElement ? QStringLiteral("0") : platform::generalSingle(e.value);
}

ValueEntry AcceptDcValue(CircuitElement& e, const QString& answer) {
  ValueEntry r;
  const QString s = answer.trimmed();
  if (!s.isEmpty()) {
    if (AcceptableValueText(s)) {
      e.value = platform::toSingle(s);
      r.outcome = EntryOutcome::Stored;
    } else {
      r.outcome = EntryOutcome::Invalid;
    }
  }
  r.caption = platform::generalSingle(e.value) + QLatin1Char(' ') +
              (e.kind > kSourceRight ? ohmSign() : QChar(QLatin1Char('V')));
  return r;
}

}  // namespace mesh

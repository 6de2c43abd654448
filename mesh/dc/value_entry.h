#pragma once
// Value entry of the DC elements: the prompt, the text it offers and what an
// answer does. The window asks; this decides.
#include "mesh/dc/circuit.h"

#include <QString>

namespace mesh {

enum class EntryOutcome { Stored, Kept, Invalid };
struct ValueEntry {
  EntryOutcome outcome = EntryOutcome::Kept;
  QString caption;  // the label text after the entry (element-value view)
};

QString InvalidEntryMessage();  // "Warning: Invalid entry."

// A value an element may take: a number in the locale that fits a single and
// is not negative. Blanks around are allowed, so the sign is looked for
// after them.
bool AcceptableValueText(const QString& text);

QString DcValuePrompt(const CircuitElement& e);
// "0" for a new element, else its value as the general text of a single.
QString OfferedDcValueText(const CircuitElement& e, bool newElement);

// An empty answer keeps the value; a refused one keeps it after the warning.
ValueEntry AcceptDcValue(CircuitElement& e, const QString& answer);

}  // namespace mesh

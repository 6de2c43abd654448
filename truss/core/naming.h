#pragma once
// Naming in the naming step: automatic names, clearing them, renaming one.
#include <QString>
#include <vector>

#include "platform/services.h"
#include "truss/core/truss_model.h"

namespace truss {

// Reactions and member forces get letters from "A" on (supports first, in slot
// order, a clamp's two in turn; then members), joints are numbered from "1".
// With clear, every one of those names becomes "[ ]". Erased objects are left
// alone. Returns the labels whose caption was set.
std::vector<int> AutoName(TrussModel& model, bool clear = false);

// The character that the automatic naming uses for character code `code`:
// codes 128..159 are those of Windows-1252. An empty text where the codes end.
QString AutoNameCharacter(int code);

// A name that a *.trs file can hold: no double quote and no line break.
bool NameAcceptable(const QString& name);

struct RenameResult {
  bool changed = false;
  QString message;  // set when the name was refused
  platform::MessageIcon icon = platform::MessageIcon::Exclamation;
};
// Renames label `index`; an empty text keeps the old name. A member's hidden
// second label takes the same caption.
RenameResult RenameLabel(TrussModel& model, int index, const QString& text);

// The prompt of the rename box.
inline const QString kRenamePrompt = QStringLiteral("Enter a new name:");

}  // namespace truss

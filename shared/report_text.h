#pragma once
// Text helpers of the report tables, the same in every program.
#include <QString>

namespace shared {

// The text with every blank removed.
QString StripBlanks(const QString& text);

// Right-justifies St in Leng characters: blanks in front when shorter, the
// first Leng characters when longer.
QString FillUp(const QString& St, int Leng);

}  // namespace shared

#pragma once
// The fonts of a tutorial's cover, the first window a student sees. Its
// captions are Latin letters and a theta that the mapped families hold, so no
// fallback fonts are looked up for them: that search cost the first paint
// more than a million instructions per font.
#include <QFont>

#include "platform/fonts.h"

namespace lessons {

inline QFont coverFont(const QString& name, double points, bool bold = false, bool italic = false) {
  QFont f = platform::makeFont(name, points, bold, italic);
  f.setStyleStrategy(QFont::NoFontMerging);
  return f;
}

}  // namespace lessons

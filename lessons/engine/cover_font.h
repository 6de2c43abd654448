#pragma once
// The fonts of a tutorial's cover, the first window a student sees. Its
// captions are Latin letters and a theta that the mapped families hold, so
// the fonts name no fallback family: Qt would look up the system's fallback
// fonts for it, more than a million instructions per font at the first paint.
#include <QFont>

#include "platform/fonts.h"

namespace lessons {

inline QFont coverFont(const QString& name, double points, bool bold = false, bool italic = false) {
  return platform::withoutFallbackFamily(platform::makeFont(name, points, bold, italic));
}

}  // namespace lessons

#pragma once
// Helpers the lesson scripts share.
#include <QRadioButton>
#include <QRegularExpression>
#include <QString>
#include <cstdint>

#include "lessons/engine/number_utils.h"
#include "lessons/waveform/waveform_window.h"

namespace waveform {

inline bool CommaLocale() { return lessons::DecimalSeparator() == QLatin1String(","); }

// A page text written with decimal points, every decimal number in the
// locale's form.
inline QString Dec(const QString& text) {
  if (!CommaLocale()) return text;
  static const QRegularExpression point(QStringLiteral("(?<=\\d)\\.(?=\\d)"));
  QString t = text;
  return t.replace(point, QStringLiteral(","));
}

// One literal through the engine's conversion (first point only).
inline QString L(const char* text) { return lessons::ToLocalDecimal(QString::fromUtf8(text)); }

// The first page of a lesson makes it the current one and selects its
// contents entry, so the contents page opens on it.
inline void BeginLesson(FrmMain& w, int16_t lesson) {
  w.state().LessonNumber = lesson;
  w.optLesson(lesson)->setChecked(true);
}

}  // namespace waveform

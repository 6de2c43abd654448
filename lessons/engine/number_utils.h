#pragma once
// Number utilities of the lesson engine (widget-free).
#include <QString>

namespace lessons {

// The value of a text the locale's numeric test accepts as a number that fits a
// 32-bit float, converted by the locale's rules; any other text gives 0.
float TextToSingle(const QString& text);

}  // namespace lessons

#include "number_utils.h"

#include "platform/numbers.h"

namespace lessons {

float TextToSingle(const QString& text) {
  bool ok = false;
  const float v = platform::toSingle(text, &ok);
  return ok ? v : 0.0f;
}

}  // namespace lessons

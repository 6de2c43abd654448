#include "lessons/vector/core/page_chain.h"

namespace vector {

int16_t FirstPageOf(int entry) {
  static const int16_t kFirstPages[19] = {100, 107, 108, 112, 113, 114, 1141, 115, 116, 200,
                                          2001, 201, 207, 208, 212, 300, 301, 302, 303};
  if (entry < 1 || entry > 19) return 0;
  return kFirstPages[entry - 1];
}

}  // namespace vector

#pragma once
// The first page of each contents entry.
#include <cstdint>

namespace vector {

// 0 for an entry outside 1 to 19.
int16_t FirstPageOf(int entry);

}  // namespace vector

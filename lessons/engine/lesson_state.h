#pragma once
// The lesson state shared by the lesson window and the lesson scripts.
#include <cstdint>

namespace lessons {

struct LessonState {
  int16_t LessonNumber = 0;  // the lesson shown (1..19), 0 until one is chosen
  int16_t StepNumber = 0;    // the page step the next OK runs: 100 x lesson + page
  int16_t PageMode = 0;      // what the figure page does with clicks and ticks
};

constexpr int16_t kLessonCount = 19;

}  // namespace lessons

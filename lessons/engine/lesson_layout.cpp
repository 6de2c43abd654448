#include "lesson_layout.h"

#include <algorithm>

namespace lessons {

LessonLayout FormLoadSizeChange(float sw, float sh, float coverWidth, float coverHeight) {
  LessonLayout l;
  l.cover = {(sw - coverWidth) / 2, (sh - coverHeight) / 2, coverWidth, coverHeight};
  l.contents = {l.cover.left, l.cover.top, kCoverWidth, kCoverHeight};

  l.lessonPage = {120, 120, std::max(0.0f, sw - 240), std::max(0.0f, sh - 240)};
  // The lesson page has no border: its inner size is its outer size.
  const float innerW = l.lessonPage.width;
  const float innerH = l.lessonPage.height;

  l.frame = {innerW - kFrameWidth - 180, (innerH - kFrameHeight) / 2, kFrameWidth, kFrameHeight};
  l.textPage = {l.frame.left + 120, l.frame.top + 120, kTextPageWidth, kTextPageHeight};
  const float frameRight = l.frame.left + l.frame.width;
  const float frameBottom = l.frame.top + l.frame.height;
  l.shadowRight = {frameRight + 30, l.frame.top + 90, frameRight + 30, frameBottom};
  l.shadowBottom = {l.frame.left + 90, frameBottom + 30, frameRight + 30, frameBottom + 30};

  l.figurePage = {0, 0, std::max(0.0f, l.frame.left - 15), std::max(0.0f, l.lessonPage.height - 15 - 495 - 360)};
  const float rw = l.figurePage.width / kFigureDesignWidth;
  const float rh = l.figurePage.height / kFigureDesignHeight;
  // A page with no room keeps its design scale rather than dividing by zero.
  if (rw > 0 && rh > 0) {
    if (rh > rw) {
      l.figureScaleWidth = kFigureDesignWidth;
      l.figureScaleHeight = kFigureDesignHeight * rh / rw;
    } else {
      l.figureScaleWidth = kFigureDesignWidth * rw / rh;
      l.figureScaleHeight = kFigureDesignHeight;
    }
  }

  l.buttonsTop = l.lessonPage.height - 495 - 360;
  const float first = (l.figurePage.width - 4215) / 2;
  for (int i = 0; i < 4; ++i) l.buttonLefts[i] = first + 1080 * i;
  return l;
}

}  // namespace lessons

#pragma once
// The layout of the lesson window as a function of its client size (twips):
// cover and contents centred, the lesson page filling the client area, the
// text page framed at its right, the figure page in the rest with a uniform
// scale that always shows its 4785 x 5865 design area.
namespace lessons {

struct LayoutRect {
  float left = 0;
  float top = 0;
  float width = 0;
  float height = 0;
};

struct LayoutLine {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct LessonLayout {
  LayoutRect cover;     // picCover
  LayoutRect contents;  // picContents
  LayoutRect lessonPage;  // Pict(0), in the window
  // In the lesson page:
  LayoutRect frame;     // Shape1
  LayoutRect textPage;  // Pict(1)
  LayoutLine shadowRight;   // Line2(0)
  LayoutLine shadowBottom;  // Line2(1)
  LayoutRect figurePage;    // Pict(2)
  // The figure page's scale: its width and height in scale units.
  float figureScaleWidth = 4785;
  float figureScaleHeight = 5865;
  float buttonsTop = 0;
  float buttonLefts[4] = {0, 0, 0, 0};  // Exit, Contents, Previous, Next
};

// Fixed sizes of the lesson window.
constexpr float kCoverWidth = 9375;
constexpr float kCoverHeight = 6735;
constexpr float kFrameWidth = 4455;
constexpr float kFrameHeight = 6255;
constexpr float kTextPageWidth = 4215;
constexpr float kTextPageHeight = 6015;
constexpr float kFigureDesignWidth = 4785;
constexpr float kFigureDesignHeight = 5865;
constexpr float kButtonWidth = 975;
constexpr float kButtonHeight = 495;

// coverWidth/coverHeight: the cover's size (both tutorials centre their own).
// Sizes that would come out negative in a tiny window are clamped at 0.
LessonLayout FormLoadSizeChange(float clientWidth, float clientHeight, float coverWidth = kCoverWidth,
                                float coverHeight = kCoverHeight);

}  // namespace lessons

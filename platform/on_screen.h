#pragma once
// Windows open whole on the screen: a window keeps the size and place it is
// given where they fit the screen's available area; otherwise it is shrunk,
// never below its minimum size, and moved until all of it lies on the area.
#include <QRect>
#include <QSize>

class QWidget;

namespace platform {

// The frame a window of frame `wanted` and least frame size `minimum` takes on
// `available`. A window larger than the area even at its minimum keeps its
// top-left corner, where the title bar and menus are, on the area.
QRect fitOnScreen(const QRect& wanted, const QSize& minimum, const QRect& available);

// Applies the rule to a top-level window on the screen its middle lies on.
void keepOnScreen(QWidget* window);

// From now on every window, dialog and tool window is kept on the screen each
// time it is shown, before the window system maps it.
void keepWindowsOnScreen();

}  // namespace platform

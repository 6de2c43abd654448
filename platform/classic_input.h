#pragma once
// Mouse and key codes as the classic event handlers receive them.
#include <Qt>

class QKeyEvent;

namespace platform {

// Mouse buttons: 1 left, 2 right, 4 middle, or-ed together.
int mouseButtonCode(Qt::MouseButtons buttons);
// Modifiers: 1 Shift, 2 Ctrl, 4 Alt, or-ed together.
int shiftCode(Qt::KeyboardModifiers modifiers);
// The classic key code of a key: letters and digits as their capitals'
// codes, 13 Enter, 27 Esc, 33-40 the paging and arrow keys, 45 Insert,
// 46 Delete, 112-123 F1-F12; 0 for keys without one.
int keyCode(const QKeyEvent* event);
// The character code a key press types: 32-126 and Latin-1 letters as they
// are, 8 Backspace, 13 Enter, 27 Esc, 9 Tab; 0 when it types nothing.
int keyAscii(const QKeyEvent* event);

}  // namespace platform

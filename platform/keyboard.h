#pragma once
// Keyboard habits of a desktop program that Qt leaves to dialogs: Return or
// Enter presses the focused push or tool button in every window, not only in
// dialogs (installed once for the process by installQtServices() and by the
// GUI test entry point, so tests see what a user sees), and Esc closes the
// report, help and equation windows that ask for it.

class QWidget;

namespace platform {

void installKeyboardConventions();

// Esc closes the window, whatever its close does (hide, keep its contents or
// step back), wherever the focus is inside it.
void closeOnEscape(QWidget& window);

}  // namespace platform

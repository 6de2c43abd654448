#pragma once
// The application style with the menu bar's and toolbars' overflow-button
// icons made on their first use. Qt reads those pictures when it builds every
// menu bar and toolbar, and reading a picture loads every picture-format
// plugin: a cost of each program's start for a button that shows only when a
// bar is too narrow for its items.
class QStyle;

namespace platform {

// Wraps the application's current style; the icons are the same when drawn.
void deferOverflowIcons();

// The style that wraps `base` (taken over) so.
QStyle* createDeferredIconStyle(QStyle* base);

}  // namespace platform

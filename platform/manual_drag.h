#pragma once
// Manual drag and drop of controls, as the classic toolkit does it: a
// program starts the drag of a control (usually from its mouse-down), an
// outline of the control, or its drag picture, follows the pointer, and the
// release of the button (or end()) drops it on the control under the
// pointer: after the source's own mouse-up, that control's drop handler gets
// the source and the drop point. A control without a handler passes the drop
// to the nearest parent that has one; a drop that reaches none is ignored.
#include <QPixmap>
#include <QPoint>
#include <QWidget>
#include <functional>

namespace platform {

namespace ManualDrag {

// pos: the drop point in the target's client pixels (inside its frame).
using DropHandler = std::function<void(QWidget* source, QPoint pos)>;

// Lasts as long as the target; an empty handler removes it.
void setDropHandler(QWidget* target, DropHandler handler);

// Starts dragging source. grab: the pointer's point inside the source, so
// the outline keeps it under the pointer (default: where the pointer is
// now). A drag picture is shown centred on the pointer instead of the
// outline. A drag already running is ended first, without a drop.
void begin(QWidget* source, const QPixmap& dragPicture = QPixmap(), QPoint grab = QPoint(-1, -1));
// Ends the drag and drops the source where the pointer is (last seen).
void end();
// Ends the drag without a drop.
void cancel();
bool active();
QWidget* source();

}  // namespace ManualDrag

}  // namespace platform

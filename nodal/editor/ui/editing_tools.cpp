// The drawing tools of step 1 and the mouse on the drawing area: the
// toolbar's tool choice and Undo Erase, the wire tool's rubber band, placing
// and editing elements with their value prompts, erasing, dragging an
// element, moving and stretching wires, and centring the circuit.
#include <QFrame>
#include <cmath>

#include "nodal/editor/ui/main_window.h"
#include "nodal/editor/ui/messages.h"
#include "nodal/editor/ui/view_labels.h"
#include "platform/manual_drag.h"
#include "platform/numbers.h"
#include "platform/picture_box.h"
#include "platform/toolbar.h"

namespace nodal {

namespace {

const QString kBatteryPrompt =
    QStringLiteral("Enter the battery voltage in volts.\r\nA negative value reverses the battery direction.");
const QString kSourcePrompt = QStringLiteral(
    "Enter the current source current in amperes.\r\nA negative value reverses the current source direction.");
const QString kResistorPrompt = QStringLiteral("Enter the resistance in ohms:");

const char* const kToolHelp[] = {
    nullptr,
    " Wire Tool.  When selected, click and drag to create a horizontal or vertical segment of wire. ",
    " Battery Tool.  When selected, click on a wire segment to create a battery. ",
    " Resistor Tool.  When selected, click on a wire segment to create a resistor. ",
    " Current Source Tool.  When selected, click on a wire segment to create a current source. ",
    " Number Tool.  When selected, click on a device to enter a new value. Negative reverses the direction. ",
    " Move/Stretch Tool. Drag a component to move it or the end of a wire to stretch it. ",
    " Erase Tool.  When selected, click a wire segment, battery, current source or resistor to erase it. ",
    " UndoErase Tool.  Select it immediately after erasing an object to recover it. "};

int reversedKind(int kind) {
  switch (kind) {
    case 1: return 2;
    case 2: return 1;
    case 3: return 4;
    case 4: return 3;
    case 7: return 8;
    case 8: return 7;
    case 9: return 10;
    case 10: return 9;
    default: return kind;
  }
}

}  // namespace

QString FrmMain::toolHelp(int button) {
  return button >= 1 && button <= 8 ? QString::fromLatin1(kToolHelp[button]) : QString();
}

void FrmMain::setUndoButton(bool enabled) {
  Toolbar->setButtonEnabled(8, enabled);
  if (!enabled) Toolbar->setButtonValue(8, false);
}

void FrmMain::releaseToolButtons() {
  for (int i = 1; i <= 8; ++i) Toolbar->setButtonValue(i, false);
}

int FrmMain::toolDown() const {
  for (int i = 1; i <= 8; ++i)
    if (Toolbar->ButtonValue(i)) return i;
  return 0;
}

void FrmMain::hideHandles() {
  for (int h = 1; h <= 2; ++h) MoveHandle[h]->hide();
  HandleMode = 0;
}

void FrmMain::markHandle(int handle, float x, float y) {
  MoveHandle[handle]->move(static_cast<int>(x - 3), static_cast<int>(y - 3));
}

void FrmMain::Toolbar_ButtonClick(int button) {
  hideHandles();
  if (button >= 1 && button <= 7) {
    Tool = button;
    Toolbar->setButtonValue(button, true);
    Cct.UndoEraseReady = false;
    setUndoButton(false);
    return;
  }
  if (button != 8) return;
  if (!Cct.UndoEraseReady) {
    Toolbar->setButtonValue(8, false);
    return;
  }
  const EraseChange ch = Cct.UndoErase();
  for (int j : ch.elements) syncElement(j);
  Tool = 0;
  setUndoButton(false);
  releaseToolButtons();
  ShowValues();
  Form_Paint();
}

void FrmMain::Form_MouseDown(int, int, float x, float y) {
  StartX = SnapToLattice(x);
  StartY = SnapToLattice(y);
  LastX = StartX;
  LastY = StartY;
  switch (Tool) {
    case 1: drawArea->DrawWidth = 1; break;
    case 2: case 3: case 4: placeElement(); break;
    case 6: stretchPress(); break;
    case 7: {
      const WireHit hit = Cct.FindWireAtPoint(StartX, StartY);
      HandleWire = hit.wire;
      if (hit.wire == 0) break;
      const WireRec w = Cct.Wires[hit.wire];
      drawArea->DrawWidth = 4;
      strokeSegment(w.X1, w.Y1, w.X2, w.Y2, 15);
      const EraseChange ch = Cct.EraseWire(hit.wire);
      setUndoButton(true);
      for (int j : ch.elements) syncElement(j);
      ShowValues();
      Form_Paint();
      break;
    }
    default: break;
  }
}

void FrmMain::straighten(float fixedX, float fixedY, float x, float y) {
  DragX = SnapToLattice(x);
  DragY = SnapToLattice(y);
  if (std::fabs(DragY - fixedY) > std::fabs(DragX - fixedX))
    DragX = fixedX;
  else
    DragY = fixedY;
}

void FrmMain::rubberBand(float x1, float y1, float x2, float y2, int colour) {
  drawArea->Line(x1, y1, x2, y2, colour);
}

void FrmMain::wireToolMove(float x, float y, bool release) {
  straighten(StartX, StartY, x, y);
  rubberBand(StartX, StartY, LastX, LastY, 15);
  if (!release) {
    rubberBand(StartX, StartY, DragX, DragY, 8);
    LastX = DragX;
    LastY = DragY;
    return;
  }
  if (DragX != StartX || DragY != StartY) {
    const int slot = Cct.AddWire(StartX, StartY, DragX, DragY);
    if (slot != 0) HandleWire = slot;
  }
  drawArea->DrawWidth = 4;
  DrawWires();
}

void FrmMain::Form_MouseMove(int button, int, float x, float y) {
  if (Step == 1) setPanel(2, QString());
  if (button != 1) return;
  if (Tool == 1)
    wireToolMove(x, y, false);
  else if (Tool == 6)
    stretchMove(x, y);
}

void FrmMain::Form_MouseUp(int, int, float x, float y) {
  if (Tool == 1)
    wireToolMove(x, y, true);
  else if (Tool == 6)
    stretchRelease(x, y);
}

void FrmMain::placeElement() {
  const PlaceCheck place = Cct.CanPlaceElement(StartX, StartY, 0);
  if (!place.ok) return;
  const bool horizontal = place.orientation == Orientation::Horizontal;
  int kind = 0;
  QString prompt;
  if (Tool == 2) {
    kind = horizontal ? BatteryLeft : BatteryUp;
    prompt = kBatteryPrompt;
  } else if (Tool == 3) {
    kind = horizontal ? ResistorHorizontal : ResistorVertical;
    prompt = kResistorPrompt;
  } else {
    kind = horizontal ? SourceLeft : SourceUp;
    prompt = kSourcePrompt;
  }
  // A full table leaves everything as it is.
  const int s = Cct.AddElement(kind, 0, StartX, StartY);
  if (s == 0) return;
  PictureTag[s].clear();
  syncElement(s);
  lblBatRes[s]->setFont(ValueLabelFont(isResistor(kind)));
  lblBatRes[s]->setText(QString());
  QString T = AskBeside(this, prompt, QStringLiteral("0"), lblBatRes[s]).trimmed();
  const QString invalid = Tool == 2   ? QStringLiteral("Warning: Invalid entry.  Battery voltage changed to 0.")
                          : Tool == 3 ? QStringLiteral("Warning: Invalid entry.  Resistance changed to 0.")
                                      : QStringLiteral("Warning: Invalid entry.  Current changed to 0.");
  if (T.isEmpty()) {
    T = QStringLiteral("0");
  } else if (!platform::isNumeric(T, true)) {
    ShowWarning(invalid);
    T = QStringLiteral("0");
  } else if (T.startsWith(QLatin1Char('-'))) {
    if (isResistor(kind)) {
      ShowWarning(invalid);
      T = QStringLiteral("0");
    } else {
      T.remove(0, 1);
      Cct.Elements[s].Kind = reversedKind(kind);
    }
  }
  Cct.Elements[s].Value = platform::toSingle(T);
  lblBatRes[s]->setText(T + UnitText(Cct.Elements[s].Kind));
  syncElement(s);
  ShowValues();
  Form_Paint();
}

void FrmMain::editElementValue(int index) {
  CctElementRec& e = Cct.Elements[index];
  const QString defaultText = ValueText(e.Value);
  const QString prompt = isBattery(e.Kind) ? kBatteryPrompt : isResistor(e.Kind) ? kResistorPrompt : kSourcePrompt;
  QString T = AskBeside(this, prompt, defaultText, lblBatRes[index]).trimmed();
  if (T.isEmpty()) {
    T = defaultText;
  } else if (!platform::isNumeric(T, true) || (isResistor(e.Kind) && T.startsWith(QLatin1Char('-')))) {
    ShowWarning(QStringLiteral("Warning: Invalid entry."));
    T = defaultText;
  }
  if (T.startsWith(QLatin1Char('-')) && !isResistor(e.Kind)) {
    T.remove(0, 1);
    e.Kind = reversedKind(e.Kind);
  }
  e.Value = platform::toSingle(T);
  lblBatRes[index]->setText(T + UnitText(e.Kind));
  syncElement(index);
}

void FrmMain::CctElement_MouseDown(int index, int, int, float x, float y) {
  if (index < 1 || index > Cct.ElementCount || Cct.Elements[index].Kind == 0) return;
  switch (Tool) {
    case 5: editElementValue(index); break;
    case 6:
      hideHandles();
      GrabX = x;
      GrabY = y;
      platform::ManualDrag::begin(CctElement[index], CctElement[index]->pixmap(Qt::ReturnByValue),
                                  QPoint(static_cast<int>(x), static_cast<int>(y)));
      return;
    case 7: {
      Cct.EraseElement(index);
      setUndoButton(true);
      syncElement(index);
      break;
    }
    default: break;
  }
  ShowValues();
  Form_Paint();
}

void FrmMain::lblBatRes_Click(int index) {
  hideHandles();
  if (Tool == 5) CctElement_MouseDown(index, 0, 0, 0, 0);
}

void FrmMain::Form_DragDrop(int index, float x, float y) {
  if (Tool != 6) return;
  const float left = SnapToLattice(x - GrabX);
  const float top = SnapToLattice(y - GrabY);
  if (!Cct.DropElement(index, left + 16, top + 16)) return;
  syncElement(index);
  ShowValues();
  Form_Paint();
}

// ---- Move and stretch ------------------------------------------------------

void FrmMain::stretchPress() {
  const WireRec* w = HandleWire >= 1 && HandleWire <= Cct.WireCount ? &Cct.Wires[HandleWire] : nullptr;
  auto near = [this](float px, float py) { return std::fabs(StartX - px) <= 4 && std::fabs(StartY - py) <= 4; };
  if (w && w->InUse) {
    int grab = 0;
    if (HandleMode == 1 && near(w->X1, w->Y1))
      grab = 4;
    else if (HandleMode == 2 && near(w->X2, w->Y2))
      grab = 5;
    else if (HandleMode == 3 && near(w->X1, w->Y1))
      grab = 6;
    else if (HandleMode == 3 && near(w->X2, w->Y2))
      grab = 7;
    if (grab != 0) {
      HandleMode = grab;
      drawArea->DrawWidth = 1;
      // The band starts at the grabbed end.
      LastX = grab == 5 || grab == 7 ? w->X2 : w->X1;
      LastY = grab == 5 || grab == 7 ? w->Y2 : w->Y1;
      return;
    }
  }
  const int oldMode = HandleMode;
  const int oldWire = HandleWire;
  hideHandles();
  const WireHit hit = Cct.FindWireAtPoint(StartX, StartY);
  HandleWire = hit.wire;
  if (hit.wire == 0) return;
  const WireRec& sel = Cct.Wires[hit.wire];
  markHandle(1, sel.X1, sel.Y1);
  markHandle(2, sel.X2, sel.Y2);
  if (hit.fraction <= 0.15f)
    HandleMode = 1;
  else if (hit.fraction > 0.85f)
    HandleMode = 2;
  else if (oldMode == 3 && oldWire == hit.wire)
    HandleMode = 1;
  else if (oldMode == 1 && oldWire == hit.wire)
    HandleMode = 2;
  else
    HandleMode = 3;
  MoveHandle[1]->setVisible(HandleMode == 1 || HandleMode == 3);
  MoveHandle[2]->setVisible(HandleMode == 2 || HandleMode == 3);
}

void FrmMain::stretchMove(float x, float y) {
  if (HandleMode < 4 || HandleWire < 1) return;
  const WireRec& w = Cct.Wires[HandleWire];
  if (HandleMode == 4 || HandleMode == 5) {
    const float fx = HandleMode == 4 ? w.X2 : w.X1, fy = HandleMode == 4 ? w.Y2 : w.Y1;
    straighten(fx, fy, x, y);
    rubberBand(fx, fy, LastX, LastY, 15);
    rubberBand(fx, fy, DragX, DragY, 8);
    markHandle(HandleMode == 4 ? 1 : 2, DragX, DragY);
  } else {
    const float dx = HandleMode == 6 ? w.X2 - w.X1 : w.X1 - w.X2;
    const float dy = HandleMode == 6 ? w.Y2 - w.Y1 : w.Y1 - w.Y2;
    DragX = SnapToLattice(x);
    DragY = SnapToLattice(y);
    rubberBand(LastX, LastY, LastX + dx, LastY + dy, 15);
    rubberBand(DragX, DragY, DragX + dx, DragY + dy, 8);
    markHandle(HandleMode == 6 ? 1 : 2, DragX, DragY);
    markHandle(HandleMode == 6 ? 2 : 1, DragX + dx, DragY + dy);
  }
  LastX = DragX;
  LastY = DragY;
}

void FrmMain::stretchRelease(float x, float y) {
  if (HandleMode < 4 || HandleWire < 1) return;
  stretchMove(x, y);
  QVector<ElementMove> moved;
  if (HandleMode == 4 || HandleMode == 5) {
    const int end = HandleMode == 4 ? 1 : 2;
    moved = Cct.StretchWire(HandleWire, end, DragX, DragY);
    HandleMode = end;
  } else {
    moved = Cct.MoveWire(HandleWire, HandleMode == 6 ? 1 : 2, DragX, DragY);
    HandleMode = 3;
  }
  for (const ElementMove& m : moved) syncElement(m.element);
  const WireRec& w = Cct.Wires[HandleWire];
  markHandle(1, w.X1, w.Y1);
  markHandle(2, w.X2, w.Y2);
  MoveHandle[1]->setVisible(HandleMode == 1 || HandleMode == 3);
  MoveHandle[2]->setVisible(HandleMode == 2 || HandleMode == 3);
  drawArea->Cls();
  DrawGrid();
  drawArea->DrawWidth = 4;
  DrawWires();
}

// ---- Centring ---------------------------------------------------------------

void FrmMain::mnuCenter_Click() {
  float xmin = 10000, ymin = 10000, xmax = 0, ymax = 0;
  bool any = false;
  for (int i = 1; i <= Cct.WireCount; ++i) {
    const WireRec& w = Cct.Wires[i];
    if (!w.InUse) continue;
    any = true;
    xmin = std::min({xmin, w.X1, w.X2});
    xmax = std::max({xmax, w.X1, w.X2});
    ymin = std::min({ymin, w.Y1, w.Y2});
    ymax = std::max({ymax, w.Y1, w.Y2});
  }
  // Without a wire there is no extent: nothing moves.
  if (any) {
    const float W = static_cast<float>(drawArea->pixelWidth());
    const float toolbarH = static_cast<float>(Toolbar->height());
    const float room = static_cast<float>(StatusBar1->y()) - toolbarH;
    const float dx = SnapToLattice((W - (xmax - xmin)) / 2 - xmin);
    const float dy = SnapToLattice(toolbarH + (room - (ymax - ymin)) / 2 - ymin);
    for (int i = 1; i <= Cct.ElementCount; ++i) {
      if (Cct.Elements[i].Kind == 0) continue;
      Cct.Elements[i].X += dx;
      Cct.Elements[i].Y += dy;
      syncElement(i);
    }
    for (int i = 1; i <= Cct.WireCount; ++i) {
      WireRec& w = Cct.Wires[i];
      if (!w.InUse) continue;
      w.X1 += dx;
      w.X2 += dx;
      w.Y1 += dy;
      w.Y2 += dy;
    }
    for (int i = 1; i <= Cct.NodeCount; ++i) {
      Cct.Nodes[i].X += dx;
      Cct.Nodes[i].Y += dy;
    }
  }
  Form_Paint();
  Cct.UndoEraseReady = false;
  setUndoButton(false);
}

}  // namespace nodal

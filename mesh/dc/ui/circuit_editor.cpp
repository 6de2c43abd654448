// The editing tools: the toolbar's buttons and hints, and what the mouse
// does on the drawing, on the element pictures and on their labels with
// each tool, the value prompts and the undo of an erase.
#include <QApplication>
#include <cmath>

#include "mesh/dc/ui/mesh_window.h"
#include "platform/manual_drag.h"
#include "platform/toolbar.h"
#include "shared/forms/custom_input_box.h"

namespace mesh {

ToolRole Form1::roleOf(int tool) const {
  return tool >= 1 && tool <= v_.tools.size() ? v_.tools[tool - 1].role : ToolRole::None;
}

int Form1::toolOf(ToolRole role) const {
  for (int i = 0; i < v_.tools.size(); ++i)
    if (v_.tools[i].role == role) return i + 1;
  return 0;
}

void Form1::setUndoAvailable(bool on) {
  c.UndoAvailable = on;
  Toolbar->setButtonEnabled(undoButton(), on);
}

void Form1::Toolbar_ButtonClick(int index) {
  if (index == undoButton()) {
    if (!c.UndoAvailable) return;
    apply(c.UndoErase());
    setUndoAvailable(false);
    return;
  }
  CurrentTool = index;
  setUndoAvailable(false);
}

void Form1::Toolbar_MouseMove(double xTwips) {
  const int b = static_cast<int>(std::floor(xTwips / 583)) + 1;
  hint(b >= 1 && b <= v_.tools.size() ? v_.tools[b - 1].hint : QString());
}

// ---------------------------------------------------------------------------
// The drawing, the element pictures and their labels.

void Form1::Form_MouseDown(int button, double x, double y) {
  Q_UNUSED(button);
  StartX = PrevX = SnapCoordinate(static_cast<float>(x));
  StartY = PrevY = SnapCoordinate(static_cast<float>(y));
  const ToolRole role = roleOf(CurrentTool);
  auto elementKinds = [](ToolRole r, int& h, int& v) {
    switch (r) {
      case ToolRole::Source: h = kSourceLeft; v = kSourceUp; return true;
      case ToolRole::Resistor: h = kResistorH; v = kResistorV; return true;
      case ToolRole::Inductor: h = kInductorH; v = kInductorV; return true;
      case ToolRole::Capacitor: h = kCapacitorH; v = kCapacitorV; return true;
      default: return false;
    }
  };
  int horizontalKind = 0, verticalKind = 0;
  if (role == ToolRole::Loop) {
    banding = true;
  } else if (elementKinds(role, horizontalKind, verticalKind)) {
    const CircuitChange ch = c.PlaceElement(StartX, StartY, horizontalKind, verticalKind);
    if (ch.beep) QApplication::beep();
    if (!ch.any()) return;
    placeElementControls(ch.slot);
    // The slot's label may still hold the caption of an element erased before.
    lblBatRes[ch.slot]->clear();
    enterValue(ch.slot, true);
    refresh(false);
  } else if (role == ToolRole::Move) {
    cornerPick = c.PickLoopCorner(StartX, StartY);
    CornerDragActive = cornerPick.slot != 0;
    if (!CornerDragActive) return;
    StartX = cornerPick.fixedX;
    StartY = cornerPick.fixedY;
    PrevX = cornerPick.cornerX;
    PrevY = cornerPick.cornerY;
    banding = true;
  } else if (role == ToolRole::Reversal || role == ToolRole::Color || role == ToolRole::Erase) {
    const int s = c.FindLoopsAtPoint(StartX, StartY);
    if (s == 0) return;
    if (role == ToolRole::Reversal) {
      apply(c.ReverseLoop(s));
    } else if (role == ToolRole::Color) {
      // The equations do not change with a colour.
      if (c.RecolourLoop(s).any()) {
        drawing->update();
        MeshData->update();
      }
    } else {
      apply(c.EraseLoop(s));
    }
  }
}

void Form1::Form_MouseMove(Qt::MouseButtons held, double x, double y) {
  if (StatusHintShown == 1) {
    hint(QStringLiteral("  "));
    StatusHintShown = 0;
  }
  if (held != Qt::LeftButton || !banding) return;
  const ToolRole role = roleOf(CurrentTool);
  if (role != ToolRole::Loop && !(role == ToolRole::Move && CornerDragActive)) return;
  EndX = PrevX = SnapCoordinate(static_cast<float>(x));
  EndY = PrevY = SnapCoordinate(static_cast<float>(y));
  drawing->update();
}

void Form1::Form_MouseUp(double x, double y) {
  EndX = SnapCoordinate(static_cast<float>(x));
  EndY = SnapCoordinate(static_cast<float>(y));
  const ToolRole role = roleOf(CurrentTool);
  const bool wasBanding = banding;
  banding = false;
  if (role == ToolRole::Loop && wasBanding) {
    apply(c.AddLoop(StartX, StartY, EndX, EndY));
  } else if (role == ToolRole::Move && CornerDragActive && wasBanding) {
    apply(c.MoveLoopCorner(cornerPick, EndX, EndY));
  }
  drawing->update();
}

void Form1::enterValue(int slot, bool newElement) {
  CircuitElement& e = c.Elements[slot];
  const QString prompt = v_.ValuePrompt(e);
  const QString offered = v_.OfferedValue(e, newElement);
  const QPoint at = frameGeometry().topLeft();
  const float xPos = static_cast<float>(e.x * 15 + at.x() * 15 + 800);
  const float yPos = static_cast<float>(e.y * 15 + at.y() * 15);
  const QString answer = shared::CustomInputBox::InputBox2(title(), prompt, offered, xPos, yPos, this);
  const ValueEntry r = v_.AcceptValue(e, answer);
  if (r.outcome == EntryOutcome::Invalid)
    warn(InvalidEntryMessage());
  if (r.outcome != EntryOutcome::Kept || newElement) c.UndoAvailable = false;
  if (lblBatRes[slot]) lblBatRes[slot]->setText(r.caption);
}

void Form1::CctElement_MouseDown(int index, int button, double x, double y) {
  Q_UNUSED(button);
  switch (roleOf(CurrentTool)) {
    case ToolRole::Number:
      enterValue(index, false);
      refresh(false);
      break;
    case ToolRole::Reversal:
      c.ReverseSource(index);
      refresh(false);
      break;
    case ToolRole::Move:
      DragOffsetX = static_cast<float>(x);
      DragOffsetY = static_cast<float>(y);
      platform::ManualDrag::begin(CctElement[index], QPixmap(), QPoint(static_cast<int>(x), static_cast<int>(y)));
      break;
    case ToolRole::Erase:
      apply(c.EraseElement(index));
      break;
    default:
      refresh(false);
      break;
  }
}

void Form1::CctElement_MouseUp(int index) { Q_UNUSED(index); }

void Form1::lblBatRes_Click(int index) {
  const ToolRole role = roleOf(CurrentTool);
  if (role == ToolRole::Number) {
    CctElement_MouseDown(index, 0, 0, 0);
  } else if (role == ToolRole::Reversal && v_.ReverseLabel &&
             (c.ViewMode == kViewCurrents || c.ViewMode == kViewVoltages)) {
    reverseLabel(index);
  }
}

void Form1::reverseLabel(int slot) {
  ElementLabelBox* l = lblBatRes[slot];
  if (!l) return;
  l->setText(v_.ReverseLabel(l->text(), c.SigFigs));
  l->adjustSize();
  layoutDrawing();
}

void Form1::Form_DragDrop(QWidget* source, double x, double y) {
  if (roleOf(CurrentTool) != ToolRole::Move) return;
  auto* box = qobject_cast<ElementBox*>(source);
  if (!box) return;
  const float left = SnapCoordinate(static_cast<float>(x - DragOffsetX));
  const float top = SnapCoordinate(static_cast<float>(y - DragOffsetY));
  apply(c.DropElement(box->index(), left + 16, top + 16));
}

}  // namespace mesh

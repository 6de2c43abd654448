#pragma once
// How a loop is drawn, on the window and in the report's pictures: its
// outline 4 pixels wide in its colour and four arrowheads, 12 long and 6
// wide, with their tips on the corners, pointing the way its current runs.
#include <QPainter>
#include <QPolygonF>
#include <QVector>

#include "mesh/dc/circuit.h"

namespace mesh {

// The four arrowheads in drawing order, each tip first.
QVector<QPolygonF> LoopArrowheads(float x1, float y1, float x2, float y2, int direction);

// The loop shifted by (-dx, -dy): its outline unless told not to, then its marks.
void PaintLoop(QPainter& p, const LoopRecord& l, double dx = 0, double dy = 0, bool outline = true);

}  // namespace mesh

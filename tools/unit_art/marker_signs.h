#pragma once

#include <QPainter>

#include "model/base/side.h"

// The marker pictures that the 2D and 3D sheets have in common. Each is painted around the middle of a cell, about 20
// pixels wide.

namespace dunmarch::art {

void paintSupplySource(QPainter& painter, Side side);
void paintAirDefence(QPainter& painter, Side side);
void paintChemicals(QPainter& painter);
void paintBlocked(QPainter& painter);
void paintShellBurst(QPainter& painter, QPointF centre, double radius);
void paintQuestionMark(QPainter& painter, QRgb colour);

/// Shrinks or enlarges what is painted next about the middle of the cell.
void scaleAboutMiddle(QPainter& painter, double scale);

}  // namespace dunmarch::art

#pragma once

#include <QSize>

#include "model/oob/unit_kinds.h"

class QPainter;

namespace dunmarch::art {

inline constexpr QSize silhouetteSize{112, 58};

/// A side view of the equipment, facing right, in the painter's brush.
void drawSilhouette(QPainter& painter, UnitType type, UnitClass movementClass);

}  // namespace dunmarch::art

#pragma once

#include "model/battle/hex_cells.h"
#include "model/oob/unit_kinds.h"

namespace dunmarch {

/// What observers on the ground or in the air make of one enemy hex. `chance` is that of C-quality observers
/// seeing anything; half of all sightings also identify. One draw.
SpotState reconRoll(double chance, Quality observers);

}  // namespace dunmarch

#pragma once

#include <string>

#include "model/battle/parameter_data.h"
#include "model/map/hex_map.h"
#include "model/oob/order_of_battle.h"

// The texts of the data files that the game only ever reads.

namespace dunmarch {

/// Version 1, so without regions.
std::string mapFileText(const HexMap& map);
std::string oobFileText(const OrderOfBattle& orderOfBattle);
std::string parameterFileText(const ParameterData& parameters);

}  // namespace dunmarch

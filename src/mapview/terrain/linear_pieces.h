#pragma once

#include <vector>

#include "mapview/terrain/terrain_tiles.h"
#include "model/map/hex_map.h"

namespace dunmarch {

struct FlankPiece {
    tiles3d::Piece piece;
    tiles3d::Flank flank;

    bool operator==(const FlankPiece&) const = default;
};

/// The pieces of a stream, river, canal, gully or dune that one hex draws in 3D, in order. Of the two hexes that share
/// a side the lower one draws it, or on level ground the one in front.
std::vector<FlankPiece> linearPieces(const HexMap& map, GroundCondition condition, HexCoord hex,
                                     const tiles3d::LinearFeature& kind);

}  // namespace dunmarch

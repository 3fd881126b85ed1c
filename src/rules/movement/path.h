#pragma once

#include <vector>

#include "model/map/pair_list.h"

namespace dunmarch {

/// A hex that a search has reached.
struct PathNode {
    static constexpr int noParent = -1;

    HexCoord hex;
    /// The movement points spent since the start.
    int cost = 0;
    /// The index of the node that it was reached from; always an earlier one.
    int parent = noParent;

    bool operator==(const PathNode&) const = default;
};

/// All that a search has reached, in the order found: the start comes first.
using PathTree = std::vector<PathNode>;

struct Path {
    /// From the start to the target, or to the nearest hex that was found; both ends included.
    PairList route;
    /// How near the search came to the target, in hexes.
    int distanceLeft = 0;

    bool reachesTarget() const { return distanceLeft == 0; }
};

/// Whether a path is planned for units as they are, or as if they had changed to Travel Mode.
enum class PathMode { AsIs, Travel };
/// Whether mines and chemicals on the way close a hex, or only make it dear.
enum class Hazards { Risk, Avoid };

}  // namespace dunmarch

#pragma once

#include <functional>
#include <optional>

#include "model/map/hex_grid.h"
#include "rules/movement/path.h"

namespace dunmarch {

/// The movement points for a step between neighbours; 0 when it is not allowed.
using StepCost = std::function<int(HexCoord from, HexCoord to)>;

/// A search that always takes the cheapest step that does not lead further from the target than it has been.
/// An object serves for one search.
class GreedySearch {
public:
    GreedySearch(MapSize mapSize, HexCoord start, HexCoord goal, StepCost costOfStep);

    /// Until it arrives or is stuck.
    Path run() &&;
    /// Backs away from the target where it is stuck, and stops after so many steps.
    Path runBounded(int stepLimit) &&;

private:
    /// From a node of the tree to a neighbour that was not in the tree when the node was added.
    struct Step {
        int parent;
        HexCoord hex;
        /// From there to the target.
        int distance;
        /// Worked out when it is first needed.
        std::optional<int> cost;
    };

    bool hasArrived() const { return tree.back().hex == target; }
    void addNode(const PathNode& node);
    std::optional<PathNode> cheapestStep(int maxDistance);
    int nearestNode() const;
    Path pathToNearestNode() const;

    HexCoord target;
    StepCost stepCost;
    PathTree tree;
    HexGrid<bool> reached;
    /// In the order of their nodes, and for each node clockwise from Up: ties depend on it.
    std::vector<Step> openSteps;
};

/// Every hex that can be reached for the budget, cheapest first. Of equally cheap steps, the one from the earlier node
/// wins, then the first clockwise from Up.
PathTree floodFrom(HexCoord start, MapSize mapSize, int budget, const StepCost& stepCost);

/// The hexes from the root of the tree to one of its nodes.
std::vector<HexCoord> hexesLeadingTo(const PathTree& tree, int node);

}  // namespace dunmarch

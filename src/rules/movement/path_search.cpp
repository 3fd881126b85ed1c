/*
 * Searches a hex grid without knowing any movement rules: the caller's StepCost prices each step,
 * and 0 closes it. GreedySearch adds one node at a time to a tree, taking the cheapest open step
 * that is near enough to the target. Its two runs differ in what they do when stuck, and both
 * return the path to the nearest node found. floodFrom spreads in order of total cost until the
 * budget is spent. In both trees a parent stands before its children, so hexesLeadingTo can walk
 * back from any node to the root.
 */
#include "rules/movement/path_search.h"

#include <algorithm>
#include <queue>
#include <tuple>
#include <utility>

#include "model/base/random.h"
#include "model/map/hex_geometry.h"

namespace dunmarch {
namespace {

/// How often in a row a stuck search widens its view.
constexpr int maxRetries = 50;

}  // namespace

GreedySearch::GreedySearch(MapSize mapSize, HexCoord start, HexCoord goal, StepCost costOfStep)
    : target(goal), stepCost(std::move(costOfStep)), reached(mapSize) {
    // From here on the tree is never empty, which hasArrived and both runs rely on when they read
    // its last node.
    addNode({.hex = start});
}

Path GreedySearch::run() && {
    while (!hasArrived()) {
        // The search never backs away, so what lies further out is of no more use.
        const int distance = hexDistance(tree.back().hex, target);
        // Once a node at distance 3 is added, the open steps to hexes at distance 4 are gone for
        // good.
        std::erase_if(openSteps, [distance](const Step& step) { return step.distance > distance; });

        const std::optional<PathNode> next = cheapestStep(distance);
        if (!next) break;
        addNode(*next);
    }
    return pathToNearestNode();
}

Path GreedySearch::runBounded(int stepLimit) && {
    for (int steps = 0; steps < stepLimit && !hasArrived(); ++steps) {
        const int distance = hexDistance(tree.back().hex, target);
        std::optional<PathNode> next = cheapestStep(distance);
        // Stuck at distance 4, it looks at hexes up to 5 away, then 6, and so on up to 54. Each
        // retry uses up a step of the limit: success on the third retry costs four steps in all.
        for (int retry = 1; !next && retry <= maxRetries; ++retry, ++steps) next = cheapestStep(distance + retry);
        if (!next) break;
        addNode(*next);
    }
    return pathToNearestNode();
}

void GreedySearch::addNode(const PathNode& node) {
    const int index = static_cast<int>(tree.size());
    tree.push_back(node);
    reached[node.hex] = true;

    // Drops the other ways into this hex and the steps found to be forbidden. A step without a
    // price is not equal to 0 and stays.
    std::erase_if(openSteps, [&node](const Step& step) { return step.hex == node.hex || step.cost == 0; });
    for (auto [direction, next] : Neighbors(node.hex, reached.size())) {
        if (!reached[next]) openSteps.push_back({index, next, hexDistance(next, target), std::nullopt});
    }
}

std::optional<PathNode> GreedySearch::cheapestStep(int maxDistance) {
    std::optional<PathNode> choice;
    RandomPick pick;
    int scannedNode = PathNode::noParent;
    for (Step& step : openSteps) {
        if (step.distance > maxDistance) continue;
        const PathNode& parent = tree[step.parent];
        // Priced once and then kept. Steps beyond the distance are skipped above, so they cost no
        // call until they come within range.
        if (!step.cost) step.cost = stepCost(parent.hex, step.hex);
        if (step.cost == 0) continue;

        // Ties are counted for each node anew, so a later node always wins against an earlier one.
        if (std::exchange(scannedNode, step.parent) != step.parent) pick.count = 1;

        // Steps compete by their total from the start, not by their own price: a step of 2 from a
        // node at 5 counts as 7.
        const PathNode candidate{step.hex, parent.cost + *step.cost, step.parent};
        if (!choice || candidate.cost < choice->cost) {
            choice = candidate;
            pick.count = 2;
        } else if (candidate.cost == choice->cost && pick.accept()) {
            choice = candidate;
        }
    }
    return choice;
}

int GreedySearch::nearestNode() const {
    // Distance decides first and cost only between equals, so a node 2 hexes away at cost 9 ranks
    // before one 3 hexes away at cost 4.
    const auto rank = [this](int node) { return std::pair(hexDistance(tree[node].hex, target), tree[node].cost); };
    int nearest = 0;
    RandomPick pick;
    pick.count = 2;
    for (int node = 1; node < std::ssize(tree); ++node) {
        if (rank(node) < rank(nearest)) {
            nearest = node;
            pick.count = 2;
        } else if (rank(node) == rank(nearest) && pick.accept()) {
            nearest = node;
        }
    }
    return nearest;
}

Path GreedySearch::pathToNearestNode() const {
    const int end = nearestNode();
    Path path{.route = {}, .distanceLeft = hexDistance(tree[end].hex, target)};
    for (HexCoord hex : hexesLeadingTo(tree, end)) path.route.append(hex);
    return path;
}

PathTree floodFrom(HexCoord start, MapSize mapSize, int budget, const StepCost& stepCost) {
    // The total cost, the parent and the direction's index.
    using Step = std::tuple<int, int, int>;
    // std::greater puts the smallest tuple on top, and the order of its fields settles ties: (5,
    // 2, 3) comes out before (5, 3, 0).
    std::priority_queue<Step, std::vector<Step>, std::greater<>> openSteps;
    HexGrid<bool> reached(mapSize);
    PathTree tree;

    const auto addNode = [&](const PathNode& node) {
        reached[node.hex] = true;
        for (auto [direction, next] : Neighbors(node.hex, mapSize)) {
            const int cost = reached[next] ? 0 : stepCost(node.hex, next);
            if (cost == 0 || node.cost + cost > budget) continue;
            // The size of the tree is the index that this node gets, because it is pushed after
            // the loop.
            openSteps.emplace(node.cost + cost, static_cast<int>(tree.size()), directionIndex(direction));
        }
        tree.push_back(node);
    };

    addNode({.hex = start});
    while (!openSteps.empty()) {
        const auto [cost, parent, direction] = openSteps.top();
        openSteps.pop();
        const HexCoord hex = adjacentHex(tree[parent].hex, directionFromIndex(direction));
        // Several nodes may have queued the same hex. The cheapest way comes out first, and the
        // later ones are dropped here.
        if (!reached[hex]) addNode({hex, cost, parent});
    }
    return tree;
}

std::vector<HexCoord> hexesLeadingTo(const PathTree& tree, int node) {
    std::vector<HexCoord> hexes;
    for (; node != PathNode::noParent; node = tree[node].parent) hexes.push_back(tree[node].hex);
    std::ranges::reverse(hexes);
    return hexes;
}

}  // namespace dunmarch

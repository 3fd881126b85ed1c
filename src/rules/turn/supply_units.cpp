/*
 * Draws supplies for a unit from a supply unit of the side to move and charges that supplier for
 * them. `collectSupplyHexes` must have filled `supplyUnitHexes` first; `drawOnSupplyUnit` then
 * looks for suppliers whose reach covers the path, picks one and passes it to `consumeSupply`. The
 * hexes drawn on gather in `drawnSupplyHexes` until `listDrawnSupplyHexes` hands them over.
 */
#include <algorithm>

#include "rules/logistics_layer.h"

namespace dunmarch {
namespace {

/// In hexes; below 0 for a unit that hands out no supplies.
int supplyReach(const HexUnit& unit, Side side) {
    // -1 is below every distance, so such a unit fails each comparison, whereas 0 still lets a
    // broken supplier serve its own hex.
    if (!unit.is(UnitType::Supply) || unit.side() != side || unit.isInTravelOrRailMode()) return -1;
    if (unit.has(Status::Broken)) return 0;
    return unit.has(Status::Disrupted) ? unit.unit->supplyRange() / 2 : unit.unit->supplyRange();
}

}  // namespace

void LogisticsLayer::collectSupplyHexes() {
    supplyUnitHexes.clear();
    for (HexCoord hex : ownHexes()) {
        if (hasSupplyUnit(hex)) supplyUnitHexes.push_back(hex);
    }
}

bool LogisticsLayer::drawOnSupplyUnit(const HexUnit& unit, HexCoord hex) {
    int longestUsefulPath = -1;
    for (HexCoord depot : supplyUnitHexes) {
        for (const HexUnit& supplier : stackAt(depot)) {
            // No path is shorter than the straight distance, so this pass drops hopeless suppliers
            // and bounds the search: at distance 3, reaches of 2 and 5 give a limit of 5.
            const int reach = supplyReach(supplier, clock.sideToMove);
            if (hexDistance(hex, depot) <= reach) longestUsefulPath = std::max(longestUsefulPath, reach);
        }
    }
    if (longestUsefulPath < 0) return false;

    const auto pathLengths = supplyPathLengths(hex, longestUsefulPath);
    RandomPick pick;
    LocatedUnit source;
    for (HexCoord depot : supplyUnitHexes) {
        const auto path = pathLengths.find(depot);
        if (path == pathLengths.end()) continue;
        const auto supplier = std::ranges::find_if(stackAt(depot), [&](const HexUnit& candidate) {
            return path->second <= supplyReach(candidate, clock.sideToMove);
        });
        // Each depot enters the pick at most once, with the first supplier in its stack that
        // reaches far enough.
        if (supplier != stackAt(depot).end() && pick.accept()) source = {&*supplier, depot};
    }
    if (source.unit == nullptr) return false;

    consumeSupply(unit, source);
    return true;
}

// The steps that supplies need to come to `start`, from every hex from which they need at most `limit`.
std::unordered_map<HexCoord, int> LogisticsLayer::supplyPathLengths(HexCoord start, int limit) const {
    std::unordered_map<HexCoord, int> lengths{{start, 0}};
    std::vector<HexCoord> ring{start};
    for (int length = 1; length <= limit && !ring.empty(); ++length) {
        std::vector<HexCoord> nextRing;
        for (HexCoord hex : ring) {
            for (auto [direction, next] : map.neighbors(hex)) {
                // The search runs outward from the receiver but supplies travel inward, so the
                // step is tested from `next` to `hex`. Rings grow by one step, so the first length
                // found is the shortest.
                if (lengths.contains(next) || blocksSupplyUnits(next) || !supplyStepAllowed(next, hex)) continue;
                lengths.emplace(next, length);
                nextRing.push_back(next);
            }
        }
        ring = std::move(nextRing);
    }
    return lengths;
}

bool LogisticsLayer::blocksSupplyUnits(HexCoord hex) const {
    // Own units keep a hex open even beside the enemy; an empty hex is closed by a single enemy
    // neighbour.
    if (isOccupied(hex)) return isEnemyHex(hex);
    return std::ranges::any_of(map.neighbors(hex), [this](const Neighbor& next) { return isEnemyHex(next.hex); });
}

void LogisticsLayer::consumeSupply(const HexUnit& unit, const LocatedUnit& source) {
    HexUnit& supplier = *source.unit;
    const int amount = randomRound(unit.strength, unit.unit->countsMen() ? 100 : 10);
    drawnSupplyHexes.appendOnce(source.hex);

    // Strictly less: a supplier with 3 left that must give 3 is removed, not left at 0.
    if (amount < supplier.strength) {
        supplier.strength -= amount;
    } else if (&supplier != &unit) {
        // A supply unit that refuels itself stays: the caller is still working on it.
        stackAt(source.hex).remove(supplier);
    }
}

void LogisticsLayer::listDrawnSupplyHexes(PairList& changedHexes) {
    for (HexCoord hex : drawnSupplyHexes) changedHexes.appendOnce(hex);
    drawnSupplyHexes.clear();
}

}  // namespace dunmarch

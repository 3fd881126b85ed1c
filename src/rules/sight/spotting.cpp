/*
 * Works out what each side sees and hears, and keeps it in the spotted grids. respotAll rebuilds
 * them from nothing: stacks of the side to move exchange sightings with enemies in range, stacks
 * of the other side are tested for noise and dust, and empty hexes with visible features come
 * last. Between such rebuilds spotHex can identify a single hex, and respotAndCollectChanges lists
 * what has changed since. The remaining queries read the grids or test lines of sight without
 * changing what is known.
 */
#include <algorithm>

#include "rules/spotting_layer.h"

namespace dunmarch {
namespace {

/// What can be seen of a hex without units.
constexpr HexFlags visibleFeatures = anyFortification | anyMinesOrObstacles | HexFlag::Chemicals;
/// How far away the guns of a battery can be heard, in hexes.
constexpr int earshot = 10;

}  // namespace

bool SpottingLayer::reloadDataFiles() {
    const bool filesRead = LineOfSightLayer::reloadDataFiles();
    // Follows the reload in the base class, so that the grid fits the map as it is afterwards.
    spottedNow.reset(map.size());
    return filesRead;
}

void SpottingLayer::respotAll() {
    for (HexGrid<SpotState>& grid : spotted) grid.fill(SpotState::NotSeen);
    for (HexFlags& flags : hexFlags) flags.clear(HexFlag::ReconSpotted);

    // Until it is reset below, canSee counts all units as blockers, so the result does not hang on
    // which units are shown while the grids are being refilled.
    allUnitsBlockSight = true;
    for (HexCoord hex : occupiedHexes()) {
        spotted[occupyingSide(hex)][hex] = SpotState::Identified;
        // One side's stacks are enough here, because spotMutually records the sightings of both;
        // running it for the other side too would repeat each pair.
        if (occupyingSide(hex) == clock.sideToMove) {
            spotMutually(hex);
        } else {
            detectUnits(hex);
        }
    }
    for (HexCoord hex : map.allHexes()) {
        if (testHexFlag(hex, visibleFeatures) && !isOccupied(hex)) spotFeatures(hex);
    }
    allUnitsBlockSight = false;
}

void SpottingLayer::respotAndCollectChanges(PairList& changedHexes) {
    // The copy has to be taken before respotAll wipes the grids.
    const PerSide<HexGrid<SpotState>> previous = spotted;
    respotAll();
    for (HexCoord hex : map.allHexes()) {
        const bool differs = previous[0][hex] != spotted[0][hex] || previous[1][hex] != spotted[1][hex];
        // Hexes identified by spotHex were already in the grid when the copy was made, so the
        // comparison alone can miss them; spottedNow brings them into the list.
        if (differs || spottedNow[hex] || testHexFlag(hex, HexFlag::ReconSpotted)) changedHexes.appendOnce(hex);
    }
    spottedNow.fill(false);
}

void SpottingLayer::spotHex(HexCoord hex) {
    if (isSpottedByEnemy(hex) == SpotState::Identified) return;

    const Side spotter = sideOrMover(otherSide(occupyingSide(hex)));
    if (!canSideSpot(hex, spotter)) return;
    spotted[spotter][hex] = SpotState::Identified;
    spottedNow[hex] = true;
}

bool SpottingLayer::canSideSpot(HexCoord hex, Side side) const {
    return std::ranges::any_of(occupiedHexesInSightRange(hex), [&](HexCoord post) {
        return occupyingSide(post) == side && !allUnitsBroken(post) && canSee(hex, post);
    });
}

bool SpottingLayer::isSpotted(HexCoord hex, Side side) const {
    const Side spotter = side == noSide ? otherSide(occupyingSide(hex)) : side;
    return spotter != noSide && (spotted[spotter][hex] == SpotState::Identified || canSideSpot(hex, spotter));
}

bool SpottingLayer::canSpotForIndirectFire(const HexUnit& firer, HexCoord target) const {
    if (testHexFlag(target, HexFlag::ReconSpotted)) return true;

    const Organization* formation = commandFormation(firer, CommandLink::ParentOrHq);
    // Without a formation, any unbroken unit on the firer's side may observe.
    const auto canObserve = [formation](const HexUnit& unit) {
        return !unit.has(Status::Broken) && (formation == nullptr || formation->containsEntry(*unit.unit));
    };
    return std::ranges::any_of(occupiedHexesInSightRange(target), [&](HexCoord post) {
        return occupyingSide(post) == firer.side() && stacks[post].any(canObserve) && canSee(post, target);
    });
}

void SpottingLayer::spotMutually(HexCoord hex) {
    const Side side = occupyingSide(hex);
    const Side enemy = otherSide(side);
    // A stack of nothing but broken units still sees the enemy but cannot identify it. Each side's
    // knowledge therefore depends on the state of its own observers, not on that of the units
    // seen.
    const auto reportFrom = [this](HexCoord post) {
        return allUnitsBroken(post) ? SpotState::Unidentified : SpotState::Identified;
    };
    for (HexCoord other : occupiedHexesInSightRange(hex)) {
        // One line of sight serves both sides.
        if (occupyingSide(other) != enemy || !canSee(hex, other)) continue;
        noteSighting(hex, enemy, reportFrom(other));
        noteSighting(other, side, reportFrom(hex));
    }
}

void SpottingLayer::spotFeatures(HexCoord hex) {
    // Neighbours see the hex even when the visibility is nil.
    for (HexCoord post : occupiedHexes(map.clampSquare(hex, std::max(maxVisibility(), 1)))) {
        SpotState& known = spotted[occupyingSide(post)][hex];
        if (known != SpotState::Identified && canSee(hex, post)) known = SpotState::Identified;
    }
}

// Noise is rolled for the whole stack before dust. The first success sets ReconSpotted on the hex,
// and rollDetection then returns at once for the remaining units, without another draw.
void SpottingLayer::detectUnits(HexCoord hex) {
    const Side listener = clock.sideToMove;
    for (HexUnit& unit : stacks[hex]) {
        if (unit.has(Status::CounterbatteryTarget)) {
            rollDetection(unit, hex, earshot, parameters.counterbattery[listener]);
        }
    }
    const bool dustShows = isDaytime() && groundCondition == GroundCondition::Normal;
    for (HexUnit& unit : stacks[hex]) {
        if (dustShows && unit.has(Status::RaisedDust)) {
            rollDetection(unit, hex, 2 * maxVisibility(), parameters.dustSpotting[listener]);
        }
        // Both marks go whether or not the unit was detected, so one shot or one march is tested
        // only once.
        unit.clear(Status::CounterbatteryTarget | Status::RaisedDust);
    }
}

void SpottingLayer::rollDetection(const HexUnit& unit, HexCoord hex, int radius, int percent) {
    if (testHexFlag(hex, HexFlag::ReconSpotted)) return;
    const int distance = nearestEnemyDistance(hex, radius);
    if (distance > radius) return;

    const double size = unit.strength * 10.0 / parameters.roadStacking;
    // The chance grows with strength and falls with distance. Strength 50 at a road stacking of
    // 100 gives a size of 5; at distance 4 and 20 percent the chance is 5 * 0.25 * 0.2 = 0.25.
    if (randomUniform() < size * (1.0 / distance) * percent * 0.01) {
        noteSighting(hex, clock.sideToMove, SpotState::Unidentified);
        setHexFlag(hex, HexFlag::ReconSpotted);
    }
}

}  // namespace dunmarch
